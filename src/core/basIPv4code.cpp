/*
 * Holds one current IPv4 address in OctetCourant with its class, type and mask, and fills it in
 * three ways. GenererAdresseMelangee and GenererAdresseSousReseau draw each octet from a shuffled
 * TableOctets and then let AnalyserAdresse classify the result. GenererExercice works the other
 * way round: it picks the type and class first and builds octets that fit them.
 * ChoisirClasseEtType only sets the class and type. The three-slot history lets
 * GenererExerciceInedit avoid repeating a recent (type, class) pair, and the letter and caption
 * functions turn the numbers into log letters and option text.
 */
#include "basIPv4code.h"
#include "Aleatoire.h"
#include "Globales.h"
#include "basZUNombre.h"

#include <utility>

std::array<int16_t, 5> OctetCourant{};
int16_t ClasseCourante = 0;
int16_t TypeCourant = 0;
int16_t MasqueCourant = 0;
std::array<int16_t, 257> TableOctets{};
std::array<int16_t, 4> HistoTypes{};
std::array<int16_t, 4> HistoClasses{};

namespace {

// A whole number from mini to maxi, both 0-255, as an octet; a fixed value is not drawn.
int16_t tirerOctet(int mini, int maxi)
{
    // A fixed value is returned as it is, without drawing. A draw whose mini is 0 makes
    // NombreAleatoire reseed from the clock.
    if (mini == maxi)
        return static_cast<int16_t>(mini);
    return static_cast<int16_t>(NombreAleatoire(mini, maxi));
}

// Sum of octets 2 to 4 (or 3 to 4), in int so that it can reach 765.
int sommeOctets(int depuis)
{
    int somme = 0;
    for (int k = depuis; k <= 4; ++k)
        somme += OctetCourant[k];
    return somme;
}

// Keeps a drawn host part, octets depuis to 4, away from all zeros and all ones.
void corrigerPartieHote(int depuis)
{
    const int somme = sommeOctets(depuis);
    // For depuis = 3 (class B), a host part of 0.0 becomes 0.1 and 255.255 becomes 255.254. The
    // all-ones sum is 255 times the number of host octets, for example 765 when depuis = 2.
    if (somme == 0)
        OctetCourant[4] = 1;
    else if (somme == 255 * (5 - depuis))
        OctetCourant[4] = 254;
}

int16_t premierOctetDeClasse(int16_t classe)
{
    switch (classe) {
    // 127 is left out so that a class A exercise never lands on the loopback network. The default
    // case serves ClasseC.
    case ClasseA: return tirerOctet(1, 126);
    case ClasseB: return tirerOctet(128, 191);
    default: return tirerOctet(192, 223);
    }
}

// Character n + 1 of a letter table ("" outside it).
QString lettre(const char* table, int16_t n)
{
    // Index 0 gives the table's first letter: n = 1 with "XABCDER" gives "A", and n = 7 gives "".
    const int longueur = static_cast<int>(qstrlen(table));
    if (n < 0 || n >= longueur)
        return QString();
    return QString(QLatin1Char(table[n]));
}

void genererDepuisTable()
{
    for (int k = 1; k <= 4; ++k) {
        // Each octet takes slot k of a fresh shuffle, so the four octets come from four separate
        // shuffles and may repeat one another.
        MelangerTable();
        OctetCourant[k] = TableOctets[k];
    }
    AnalyserAdresse();
}

} // namespace

int16_t CalculerClasse(int16_t premierOctet)
{
    // 0 counts as class A, while negative values and 248-255 count as reserved.
    if (premierOctet < 0)
        return ClasseReservee;
    if (premierOctet <= 127)
        return ClasseA;
    if (premierOctet <= 191)
        return ClasseB;
    if (premierOctet <= 223)
        return ClasseC;
    if (premierOctet <= 239)
        return ClasseD;
    if (premierOctet <= 247)
        return ClasseE;
    return ClasseReservee;
}

void AnalyserAdresse()
{
    const auto& o = OctetCourant;
    ClasseCourante = CalculerClasse(o[1]);
    switch (ClasseCourante) {
    case ClasseA:
        MasqueCourant = MasqueA;
        if (o[2] == 255 && o[3] == 255 && o[4] == 255)
            TypeCourant = TypeBroadcast;
        else if (sommeOctets(2) == 0)
            TypeCourant = TypeAdresseReseau;
        else
            TypeCourant = o[1] == 127 ? TypeLoopBack : TypeUnicast;
        break;
    case ClasseB:
        MasqueCourant = MasqueB;
        if (o[3] == 255 && o[4] == 255)
            TypeCourant = TypeBroadcast;
        else if (sommeOctets(3) == 0)
            TypeCourant = TypeAdresseReseau;
        else
            TypeCourant = TypeUnicast;
        break;
    case ClasseC:
        MasqueCourant = MasqueC;
        // In class C only octet 4 is host part: x.y.z.255 is broadcast and x.y.z.0 is a network
        // address.
        if (o[4] == 255)
            TypeCourant = TypeBroadcast;
        else if (o[4] == 0)
            TypeCourant = TypeAdresseReseau;
        else
            TypeCourant = TypeUnicast;
        break;
    case ClasseD:
        TypeCourant = TypeMulticast;
        MasqueCourant = MasqueNonConcerne;
        break;
    default:
        TypeCourant = TypeNonConcerne;
        MasqueCourant = MasqueNonConcerne;
        break;
    }
}

void InitialiserTable()
{
    for (int i = 1; i <= 256; ++i)
        TableOctets[i] = static_cast<int16_t>(i - 1);
}

void InitialiserTableSousReseau()
{
    for (int i = 1; i <= 256; ++i)
        TableOctets[i] = static_cast<int16_t>(i <= 224 ? i : i - 200);
}

void MelangerTable()
{
    Aleatoire::ReensemencerHorloge();
    // Ten passes of 256 swaps, each with a position drawn over 1-256.
    constexpr int passes = 10;
    // A byte plus one is always a slot from 1 to 256, so slot 0 is never swapped.
    uint8_t tirages[passes * 256];
    Aleatoire::TirerOctets(tirages, passes * 256);
    const uint8_t* tirage = tirages;
    for (int passe = 0; passe < passes; ++passe) {
        for (int i = 1; i <= 256; ++i)
            std::swap(TableOctets[i], TableOctets[*tirage++ + 1]);
    }
}

void GenererAdresseMelangee()
{
    InitialiserTable();
    genererDepuisTable();
}

void GenererAdresseSousReseau()
{
    InitialiserTableSousReseau();
    genererDepuisTable();
}

void ChoisirClasseEtType()
{
    const auto c = static_cast<int16_t>(NombreAleatoire(1, 5));
    int16_t t = 0;
    switch (c) {
    case ClasseA:
        // Multicast exists only in class D, so class A turns it into broadcast.
        t = static_cast<int16_t>(NombreAleatoire(1, 5));
        if (t == TypeMulticast)
            t = TypeBroadcast;
        break;
    case ClasseB:
        t = static_cast<int16_t>(NombreAleatoire(1, 5));
        if (t == TypeMulticast)
            t = TypeBroadcast;
        else if (t == TypeLoopBack)
            t = TypeAdresseReseau;
        break;
    case ClasseC:
        t = static_cast<int16_t>(NombreAleatoire(1, 5));
        if (t == TypeMulticast)
            t = TypeUnicast;
        else if (t == TypeLoopBack)
            t = TypeBroadcast;
        break;
    case ClasseD:
        t = TypeMulticast;
        break;
    // Class E and any other value fall here and get no type.
    default:
        t = TypeNonConcerne;
        break;
    }
    TypeCourant = t;
    ClasseCourante = c;
    MasqueCourant = MasqueNonConcerne;
}

void GenererExercice()
{
    auto& o = OctetCourant;
    // The odd values 1, 3 and 5 build a class A, B or C address. The values 2, 4 and 6 pick a row
    // of kRegles, and any other value picks the reserved row.
    const auto d = static_cast<int>(NombreAleatoire(1, 7));
    if (d == 1 || d == 3 || d == 5) {
        // Unicast, broadcast or network address of a drawn class A, B or C: the network
        // octets after the first are drawn, the host octets follow the type.
        const int16_t type = d == 1 ? TypeUnicast : d == 3 ? TypeBroadcast : TypeAdresseReseau;
        const auto c = static_cast<int16_t>(NombreAleatoire(1, 3));
        TypeCourant = type;
        ClasseCourante = c;
        // This relies on MasqueA-MasqueC having the same numbers as ClasseA-ClasseC.
        MasqueCourant = c;
        o[1] = premierOctetDeClasse(c);
        for (int k = 2; k <= 4; ++k) {
            // The class number equals the count of network octets (A 1, B 2, C 3). A class B
            // broadcast, for example, gets o[2] drawn and o[3] = o[4] = 255.
            if (k <= c)
                o[k] = tirerOctet(0, 255);
            else if (type == TypeBroadcast)
                o[k] = 255;
            else if (type == TypeAdresseReseau)
                o[k] = 0;
            else
                o[k] = c == ClasseC ? tirerOctet(1, 254) : tirerOctet(0, 255);
        }
        if (type == TypeUnicast)
            corrigerPartieHote(c + 1);
    } else {
        // Multicast, loopback, class E, reserved: one class, octets 2-4 drawn freely.
        struct Regle {
            int16_t type, classe, masque;
            int premierMini, premierMaxi;
        };
        static constexpr Regle kRegles[] = {
            {TypeMulticast, ClasseD, MasqueNonConcerne, 224, 239},
            {TypeLoopBack, ClasseA, MasqueA, 127, 127},
            {TypeNonConcerne, ClasseE, MasqueNonConcerne, 240, 247},
            {TypeNonConcerne, ClasseReservee, MasqueNonConcerne, 248, 254},
        };
        const Regle& r = kRegles[d == 2 ? 0 : d == 4 ? 1 : d == 6 ? 2 : 3];
        TypeCourant = r.type;
        ClasseCourante = r.classe;
        MasqueCourant = r.masque;
        o[1] = tirerOctet(r.premierMini, r.premierMaxi);
        for (int k = 2; k <= 4; ++k)
            o[k] = tirerOctet(0, 255);
        corrigerPartieHote(2);
    }

    if (gModeDevoir && gExercice == 2) {
        // A class B network address logs "B" and "R", the letters from LettresClasse and
        // LettresType.
        JournalExercices += CRLF + QStringLiteral(" Proposer une adresse de classe :  ")
                            + LettreClasse(ClasseCourante) + QStringLiteral(" - de type : ")
                            + LettreType(TypeCourant) + CRLF;
    }
}

void GenererExerciceInedit()
{
    do {
        GenererExercice();
    } while (ChercherHistorique(TypeCourant, ClasseCourante) != 0);
    // The pair is recorded only once a draw has passed the check, so the history holds only pairs
    // that were actually used.
    AjouterHistorique(TypeCourant, ClasseCourante);
}

void ViderHistorique()
{
    HistoTypes.fill(0);
    HistoClasses.fill(0);
}

int16_t ChercherHistorique(int16_t type, int16_t classe)
{
    int16_t trouve = 0;
    // The loop scans every slot, so when several slots match, the highest one is returned.
    for (int16_t k = 1; k <= 3; ++k) {
        if (HistoTypes[k] == type && HistoClasses[k] == classe)
            trouve = k;
    }
    return trouve;
}

void AjouterHistorique(int16_t type, int16_t classe)
{
    // Shifts slots 2 and 3 down one place, so the oldest pair in slot 1 is lost.
    HistoTypes[1] = HistoTypes[2];
    HistoClasses[1] = HistoClasses[2];
    HistoTypes[2] = HistoTypes[3];
    HistoClasses[2] = HistoClasses[3];
    HistoTypes[3] = type;
    HistoClasses[3] = classe;
}

QString LettreClasse(int16_t classe) { return lettre(LettresClasse, classe); }
QString LettreType(int16_t type) { return lettre(LettresType, type); }
QString LettreMasque(int16_t masque) { return lettre(LettresMasque, masque); }

QString LibelleClasse(int16_t classe)
{
    switch (classe) {
    case ClasseA: return QStringLiteral("A");
    case ClasseB: return QStringLiteral("B");
    case ClasseC: return QStringLiteral("C");
    case ClasseD: return QStringLiteral("D");
    case ClasseE: return QStringLiteral("E");
    case ClasseReservee: return QStringLiteral("Réservée ...");
    default: return QString();
    }
}

QString LibelleType(int16_t type)
{
    switch (type) {
    case TypeUnicast: return QStringLiteral("Unicast");
    case TypeMulticast: return QStringLiteral("Multicast");
    case TypeBroadcast: return QStringLiteral("Broadcast");
    case TypeLoopBack: return QStringLiteral("LoopBack");
    case TypeAdresseReseau: return QStringLiteral("Adresse réseau");
    case TypeNonConcerne: return QStringLiteral("Non concerné");
    default: return QString();
    }
}

QString LibelleMasque(int16_t masque)
{
    switch (masque) {
    case MasqueA: return QStringLiteral("255.0.0.0");
    case MasqueB: return QStringLiteral("255.255.0.0");
    case MasqueC: return QStringLiteral("255.255.255.0");
    // No generator in this code sets MasqueHote; this index has a caption only.
    case MasqueHote: return QStringLiteral("255.255.255.255");
    case MasqueNonConcerne: return QStringLiteral("Non concerné");
    default: return QString();
    }
}
