/*
 * Builds and corrects one subnet table exercise. Ouvrir resets everything and shuffles the order
 * of subject kinds. Commencer empties the cells and poses a subject: GenererTableau draws or asks
 * for the class, subnet size and ranks, CalculerSolution fills the fourteen solution zones, and
 * the four zones given by the current kind are copied into the cells and locked. Repondre stores
 * the learner's answers, and for the address zones it also cuts both answer and solution into
 * octet pieces in TabZ and TabZSol. Corriger compares the cells with the solution, or checks
 * octets only for the special kind, and TexteRapport and ResultatCorrection read the result.
 */
#include "ModeleTableau.h"

#include "Aleatoire.h"
#include "Globales.h"
#include "Horloge.h"
#include "basZUNombre.h"

#include <QLocale>

#include <cmath>
#include <utility>

namespace {

// Caption and prompt of one zone; entry 0 of the table is empty so that zones can be indexed 1 to
// 14 directly.
struct Zone
{
    const char* libelle;
    const char* description;
};

// Captions and prompt titles of the fourteen zones (the trailing blanks are part of them).
constexpr Zone kZones[Tableau::NbZones + 1] = {
    {"", ""},
    {"(1) Adresse UNICAST IPv4", "Adresse IPv4 en notation décimale pointée - sans espace"},
    {"(2) Adresse en binaire", "Adresse IPv4 en binaire - sans espace, sans séparateur "},
    {"(3) La classe", "La classe - sans espace, sans séparateur               "},
    {"(4) Notation Décimale", "Le masque utilisé en Notation décimale pointée - sans espace"},
    {"(5) Notation CIDR", "Le masque utilisé en Notation CIDR - sans espace"},
    {"(6) Nb de bits Reseau", "Le nombre de bits de la zone réseau - en chiffre "},
    {"(7) Nb de bits Sous-Reseau", "Le nombre de bits de la zone sous-réseau - en chiffre "},
    {"(8) Nb de bits Noeud", "Le nombre de bits de la zone noeud - en chiffre "},
    {"(9) Nb de Sous-réseaux", "Le nombre de sous-réseaux possibles - en chiffre "},
    {"(10) Nb d'hôtes", "Le nombre de noeuds possibles - en chiffre "},
    {"(11) Adresse réseau", "Adresse réseau du sous-réseau en notation décimale pointée - sans espace"},
    {"(12) Adresse de diffusion",
     "Adresse de broadcast du sous-réseau en notation décimale pointée - sans espace"},
    {"(13) N° Sous-réseau", "Rang du sous-réseau parmi le nb de sous-réseaux possibles - en chiffre"},
    {"(14) N° Poste dans le sous-réseau", "Rang du noeud parmi le nb de noeuds possibles - en chiffre"},
};

// For each subject kind, from row 1 on, the four zones shown to the learner in advance; kind 3,
// for instance, gives zones 3, 1, 13 and 7. Row 0 is never read.
constexpr int16_t kDonnees[Tableau::NbGenres + 1][4] = {
    {0, 0, 0, 0},
    {1, 5, 13, 14}, {2, 4, 13, 12}, {3, 1, 13, 7}, {4, 7, 11, 14}, {5, 6, 11, 14},
    {6, 11, 13, 14}, {7, 11, 12, 14}, {8, 3, 12, 14}, {9, 11, 3, 14}, {5, 11, 10, 14},
    {3, 5, 13, 14},
};

// Sizes by class: network bits and the largest subnet part (the smallest is 2).
struct Classe
{
    QChar lettre;
    int16_t bitsReseau;
    int16_t maxBitSR;
};
// A 2-bit subnet field gives 2^2 - 2 = 2 subnets, the smallest count that leaves a rank to draw
// from 1.
constexpr int16_t kMinBitSR = 2;
// Entry 0 is a placeholder so NumClasse (1 to 3) indexes the table directly. In each class the
// network bits plus the largest subnet part make 30 (8+22, 16+14, 24+6), so the node part always
// keeps at least 2 bits.
const Classe kClasses[4] = {{u'X', 0, 0}, {u'A', 8, 22}, {u'B', 16, 14}, {u'C', 24, 6}};

// Row of the octet tables for an address zone, 0 for the other zones.
int Ligne(int zone)
{
    switch (zone) {
    case 1: return 1;
    case 2: return 2;
    case 11: return 3;
    case 12: return 4;
    default: return 0;
    }
}

// A zero or negative count gives an empty string, so padding to a width that is already reached
// adds nothing.
QString Repeter(QChar c, int n)
{
    return n > 0 ? QString(n, c) : QString();
}

// Binary digits of a whole number, padded on the left with "0" to `largeur` characters.
QString BitsSur(qint64 valeur, int largeur)
{
    // Example: 5 on width 4 gives "101", padded to "0101". A value wider than `largeur` is not
    // cut.
    const QString bits = DecimalVersBinaire(QString::number(valeur));
    return Repeter(u'0', largeur - int(bits.size())) + bits;
}

// 32 bits as four dotted decimal octets.
QString Pointee(const QString& bits)
{
    // Reads the 32 bits as four slices of 8; each converted octet is trimmed so the octets are
    // joined with no blanks.
    QStringList octets;
    for (int k = 0; k < 4; ++k)
        octets << BinaireVersDecimal(bits.mid(8 * k, 8)).trimmed();
    return octets.join(u'.');
}

QString Nombre(qint64 n)
{
    return QString::number(n);
}

// An octet written the way the program writes them: 0 to 255, no sign, blank or
// leading zero.
bool OctetEcrit(const QString& piece, int& valeur)
{
    // Examples: "07" and "" are refused before parsing, "2a" fails the digit check, and "256"
    // parses but fails the range test. `valeur` is written even when the range test fails.
    if (piece.isEmpty() || piece.size() > 3 || (piece.size() > 1 && piece.front() == u'0'))
        return false;
    for (QChar c : piece)
        if (c < u'0' || c > u'9')
            return false;
    valeur = piece.toInt();
    return valeur <= 255;
}

// Accepts only text of exactly 32 characters, each of them 0 or 1.
bool BitsAdresse(const QString& texte)
{
    if (texte.size() != 32)
        return false;
    for (QChar c : texte)
        if (c != u'0' && c != u'1')
            return false;
    return true;
}

// Cuts a zone's text into its four octet pieces (index 1 to 4).
std::array<QString, 5> Decouper(int zone, const QString& texte, bool rogner)
{
    // The binary zone is cut into four 8-character slices; a shorter text gives short or empty
    // slices at the end.
    std::array<QString, 5> pieces;
    if (zone == 2) {
        for (int c = 1; c <= 4; ++c)
            pieces[c] = texte.mid(8 * c - 8, 8);
        return pieces;
    }
    // p holds 1-based positions of dots, 0 when no dot was found. A search that finds
    // nothing starts the next one from the beginning again: "10.1" gives 10, 0, 10, 1.
    qsizetype precedent = 0;
    for (int k = 1; k <= 3; ++k) {
        const qsizetype trouve = texte.indexOf(u'.', precedent);
        const qsizetype position = trouve < 0 ? 0 : trouve + 1;
        pieces[k] = position >= 1 ? texte.mid(precedent, position - precedent - 1) : QStringLiteral("0");
        precedent = position;
    }
    pieces[4] = texte.mid(precedent);
    // Only the solution side is trimmed, so blanks around an octet in an answer make that piece
    // differ from the solution piece.
    if (rogner)
        for (int k = 1; k <= 4; ++k)
            pieces[k] = pieces[k].trimmed();
    return pieces;
}

} // namespace

namespace Tableau {

// Out-of-range zones give an empty caption; Description below does the same for prompts.
QString Libelle(int zone)
{
    return zone >= 1 && zone <= NbZones ? QString::fromUtf8(kZones[zone].libelle) : QString();
}

QString Description(int zone)
{
    return zone >= 1 && zone <= NbZones ? QString::fromUtf8(kZones[zone].description) : QString();
}

// A kind outside 1..NbGenres gives four zeros, so the zone list has no valid zone in it.
std::array<int16_t, 4> ZonesDonnees(int genre)
{
    if (genre < 1 || genre > NbGenres)
        return {};
    const auto& z = kDonnees[genre];
    return {z[0], z[1], z[2], z[3]};
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.7 gives 3 and 2.2 gives 2.
double ArrondiPair(double x)
{
    const double bas = std::floor(x);
    const double reste = x - bas;
    if (reste > 0.5)
        return bas + 1;
    if (reste < 0.5)
        return bas;
    return std::fmod(bas, 2.0) == 0.0 ? bas : bas + 1;
}

// Separator line of 84 dashes used in the report.
QString Trait()
{
    return QString(84, u'-');
}

QString RapportEntete()
{
    return gNomProgram + QStringLiteral(" -- [") + gVersion + QStringLiteral("]") + CRLF
         + QStringLiteral("Auteur : ") + gAuteur + CRLF
         + Trait() + CRLF
         + QStringLiteral("Rapport établi le ") + Horloge::DateCourte() + CRLF;
}

} // namespace Tableau

// IndiceExo goes back to 0 so that the first PoserSujet brings it to 1, and every teacher choice
// is switched off, so the next subject is fully drawn.
void ModeleTableau::Ouvrir()
{
    VideTableau();
    m_cellules.fill(QString());
    m_donnees.fill(false);
    m_rouges.fill(false);
    IndiceExo = 0;
    MelangeNumExo();
    ChoixClasse = ChoixNbBitSR = ChoixRangSR = ChoixRangNoeud = false;
}

void ModeleTableau::VideTableau()
{
    TabSolution.fill(QString());
}

// Starts from the identity order 1..NbGenres, then makes ten passes, each swapping every position
// with a random one from 1 to NbGenres; IndiceExo then walks through this order.
void ModeleTableau::MelangeNumExo()
{
    Aleatoire::ReensemencerHorloge();
    for (int16_t i = 1; i <= Tableau::NbGenres; ++i)
        TabNumExo[i] = i;
    for (int passe = 0; passe < 10; ++passe) {
        for (int i = 1; i <= Tableau::NbGenres; ++i) {
            const int j = int(Aleatoire::Tirer() * Tableau::NbGenres) + 1;
            std::swap(TabNumExo[i], TabNumExo[j]);
        }
    }
}

// "0" matches what Decouper writes for a missing piece, so empty rows compare the same way as
// parsed ones.
void ModeleTableau::InitTabZ()
{
    for (int l = 1; l <= 4; ++l)
        for (int c = 1; c <= 4; ++c)
            TabZ[l][c] = QStringLiteral("0");
}

// The cells are emptied before posing, so that the given zones PoserSujet writes are not wiped
// afterwards.
void ModeleTableau::Commencer(const Demandeur& demander)
{
    ViderCellules();
    PoserSujet(demander);
}

void ModeleTableau::ViderCellules()
{
    InitTabZ();
    for (int i = 1; i <= Tableau::NbZones; ++i) {
        m_rouges[i] = false;
        m_donnees[i] = false;
        m_cellules[i].clear();
        TabReponse[i].clear();
    }
}

// The solution does not depend on the kind, so generating before moving IndiceExo is harmless.
// When the index reaches 12, the order is shuffled again and restarts at 1, so indices 1 to 11 are
// used in turn.
void ModeleTableau::PoserSujet(const Demandeur& demander)
{
    GenererTableau(demander);
    ++IndiceExo;
    if (IndiceExo >= 12) {
        MelangeNumExo();
        IndiceExo = 1;
    }
    CasSpecial = false;
    // The given zones of the kind are copied from the solution and marked so Repondre ignores
    // them; CasSpecial is set only afterwards and switches Corriger to the octet rules.
    const int16_t genre = GenreCourant();
    for (int16_t zone : Tableau::ZonesDonnees(genre)) {
        EcrireUneValeurDuTableauDansFormulaire(zone, TabSolution[zone]);
        m_donnees[zone] = true;
    }
    if (genre == Tableau::GenreSpecial)
        CasSpecial = true;
}

// Gives 0 before the first subject, when IndiceExo is still 0.
int16_t ModeleTableau::GenreCourant() const
{
    return IndiceExo >= 1 && IndiceExo <= Tableau::NbGenres ? TabNumExo[IndiceExo] : int16_t(0);
}

// Asks again until A, B or C is typed in either case; cancel or an empty answer returns false, and
// GenererTableau then draws the class.
bool ModeleTableau::DemanderClasse(const Demandeur& demander)
{
    for (;;) {
        const auto reponse = demander(QStringLiteral("Classe A, B ou C ?"), QStringLiteral("Choix de la classe"));
        if (!reponse || reponse->isEmpty())
            return false;
        const QString lettre = reponse->toUpper();
        for (int16_t c = 1; c <= 3; ++c) {
            if (lettre == QString(kClasses[c].lettre)) {
                NumClasse = c;
                return true;
            }
        }
    }
}

// Asks again while the value is outside [mini; maxi]; cancel gives no value. An accepted value is
// rounded half to even, so 2.5 gives 2.
std::optional<double> ModeleTableau::DemanderNombre(const Demandeur& demander, const QString& titre,
                                                    const QString& invite, double mini, double maxi)
{
    for (;;) {
        const auto reponse = demander(invite, titre);
        if (!reponse)
            return std::nullopt;
        const double valeur = LireNombreEnTete(*reponse);
        if (valeur >= mini && valeur <= maxi)
            return Tableau::ArrondiPair(valeur);
    }
}

// The class comes first because it bounds the subnet size, and the sizes come before the ranks
// because they bound them. Example: class C with 3 subnet bits gives 32-24-3 = 5 node bits, 6
// subnets and 30 nodes.
void ModeleTableau::GenererTableau(const Demandeur& demander)
{
    if (!(ChoixClasse && DemanderClasse(demander)))
        NumClasse = int16_t(NombreAleatoire(1, 3));

    const Classe& classe = kClasses[NumClasse];
    std::optional<double> nbBitSR;
    if (ChoixNbBitSR)
        nbBitSR = DemanderNombre(demander, QStringLiteral("Taille de la partie SR"),
                                 QStringLiteral("Nb de bits pour le sous-réseau [2;%1] ?").arg(classe.maxBitSR),
                                 kMinBitSR, classe.maxBitSR);
    NbBitSR = int16_t(nbBitSR ? *nbBitSR : NombreAleatoire(kMinBitSR, classe.maxBitSR));
    NbBitReseau = classe.bitsReseau;
    NbBitNoeud = int16_t(32 - NbBitReseau - NbBitSR);
    NbSR = int32_t(std::pow(2.0, NbBitSR) - 2);
    NbNoeud = int32_t(std::pow(2.0, NbBitNoeud) - 2);

    // Each rank is the teacher's answer when asked for, otherwise a draw.
    const auto rangOuTirage = [&](bool demande, const QString& titre, const QString& invite, int32_t maxi) {
        if (demande)
            if (const auto rang = DemanderNombre(demander, titre, invite, 1, maxi))
                return int32_t(*rang);
        return int32_t(NombreAleatoire(1, maxi));
    };
    const int32_t rangSR = rangOuTirage(ChoixRangSR, QStringLiteral("Numéro du sous-réseau"),
                                        QStringLiteral("Rang du Sous-réseau [1;%1] ?").arg(NbSR), NbSR);
    const int32_t rangNoeud = rangOuTirage(ChoixRangNoeud, QStringLiteral("Numéro du Noeud"),
                                           QStringLiteral("Rang du Noeud [1;%1] ?").arg(NbNoeud), NbNoeud);

    // Only the network octets of the class are drawn (A: first octet 1-126, B: 128-191, C:
    // 192-223); the others stay 0 and are not read, since CalculerSolution takes NbBitReseau/8 of
    // them.
    std::array<int16_t, 3> reseau {};
    switch (NumClasse) {
    case 1:
        reseau[0] = int16_t(NombreAleatoire(1, 126));
        break;
    case 2:
        reseau[0] = int16_t(NombreAleatoire(128, 191));
        reseau[1] = int16_t(NombreAleatoire(0, 255));
        break;
    default:
        reseau[0] = int16_t(NombreAleatoire(192, 223));
        reseau[1] = int16_t(NombreAleatoire(0, 255));
        reseau[2] = int16_t(NombreAleatoire(0, 255));
        break;
    }
    CalculerSolution(NumClasse, NbBitSR, rangSR, rangNoeud, reseau);
}

void ModeleTableau::CalculerSolution(int16_t classe, int16_t nbBitSR, int32_t rangSR, int32_t rangNoeud,
                                     const std::array<int16_t, 3>& octetsReseau)
{
    NumClasse = classe;
    NbBitReseau = kClasses[classe].bitsReseau;
    NbBitSR = nbBitSR;
    NbBitNoeud = int16_t(32 - NbBitReseau - NbBitSR);
    NbSR = int32_t(std::pow(2.0, NbBitSR) - 2);
    NbNoeud = int32_t(std::pow(2.0, NbBitNoeud) - 2);
    RangSR = rangSR;
    RangNoeud = rangNoeud;

    const int longueurMasque = NbBitReseau + NbBitSR;
    const QString masque = Repeter(u'1', longueurMasque) + Repeter(u'0', NbBitNoeud);

    const QString champSR = BitsSur(RangSR, NbBitSR);
    const QString champNoeud = BitsSur(RangNoeud, NbBitNoeud);
    QString champReseau;
    for (int k = 0; k < NbBitReseau / 8; ++k)
        champReseau += BitsSur(octetsReseau[k], 8);

    const QString hote = champReseau + champSR + champNoeud;
    const QString sousReseau = champReseau + champSR + Repeter(u'0', NbBitNoeud);
    const QString diffusion = champReseau + champSR + Repeter(u'1', NbBitNoeud);

    // Listed in zone order, entry k being zone k; entry 0 is never copied.
    const QString valeurs[Tableau::NbZones + 1] = {
        QString(),
        Pointee(hote),
        hote,
        QString(kClasses[classe].lettre),
        Pointee(masque),
        QStringLiteral("/") + Nombre(longueurMasque),
        Nombre(NbBitReseau),
        Nombre(NbBitSR),
        Nombre(NbBitNoeud),
        Nombre(NbSR),
        Nombre(NbNoeud),
        Pointee(sousReseau),
        Pointee(diffusion),
        Nombre(RangSR),
        Nombre(RangNoeud),
    };
    for (int i = 1; i <= Tableau::NbZones; ++i)
        TabSolution[i] = valeurs[i].trimmed();
}

void ModeleTableau::EcrireUneValeurDuTableauDansFormulaire(int zone, const QString& valeur)
{
    if (zone >= 1 && zone <= Tableau::NbZones)
        m_cellules[zone] = valeur;
}

// A given zone keeps its value. Answers are upper-cased so a class written "c" equals the solution
// "C"; for an address zone, both the answer and the solution are cut into octets for the special
// correction.
void ModeleTableau::Repondre(int zone, const QString& reponse)
{
    if (zone < 1 || zone > Tableau::NbZones || m_donnees[zone])
        return;
    m_cellules[zone] = reponse.toUpper();
    if (Ligne(zone)) {
        ExtraitPartieReseau(zone, m_cellules[zone]);
        ExtraitPartieReseauSol(zone, TabSolution[zone]);
    }
}

void ModeleTableau::RemplirAvecSolution()
{
    for (int i = 1; i <= Tableau::NbZones; ++i) {
        EcrireUneValeurDuTableauDansFormulaire(i, TabSolution[i]);
        // The octet pieces follow the cells, so that the solution itself passes the
        // correction of the free-network kind too.
        if (Ligne(i)) {
            ExtraitPartieReseau(i, TabSolution[i]);
            ExtraitPartieReseauSol(i, TabSolution[i]);
        }
    }
}

// Answer pieces are kept untrimmed so a blank in the learner's octet counts in the comparisons.
void ModeleTableau::ExtraitPartieReseau(int zone, const QString& texte)
{
    if (const int ligne = Ligne(zone)) {
        const auto pieces = Decouper(zone, texte, false);
        for (int c = 1; c <= 4; ++c)
            TabZ[ligne][c] = pieces[c];
    }
}

// Solution pieces are trimmed before being stored.
void ModeleTableau::ExtraitPartieReseauSol(int zone, const QString& texte)
{
    if (const int ligne = Ligne(zone)) {
        const auto pieces = Decouper(zone, texte, true);
        for (int c = 1; c <= 4; ++c)
            TabZSol[ligne][c] = pieces[c];
    }
}

QString ModeleTableau::TitreAvertissement()
{
    return QStringLiteral("ATTENTION, cas particulier....");
}

QString ModeleTableau::TexteAvertissement()
{
    return QStringList {
        QStringLiteral(" Dans ce type de sujet, les octets de la partie RESEAU ne sont pas imposés"),
        QStringLiteral("Ils doivent néammoins : "),
        QStringLiteral("    - respecter la classe imposée,"),
        QStringLiteral("    - être identiques pour les zones 1, 2, 11 et 12."),
        QString(),
        QStringLiteral("Par contre, les Parties Sous-Réseau et Noeud sont imposées par le sujet."),
    }.join(CRLF);
}

// The cells are copied into TabReponse first; each kind except the special one demands an exact
// textual match with the solution in every zone.
QString ModeleTableau::Corriger()
{
    m_rouges.fill(false);
    for (int i = 1; i <= Tableau::NbZones; ++i)
        TabReponse[i] = m_cellules[i];

    if (CasSpecial) {
        CorrigerCasSpecial();
    } else {
        for (int i = 1; i <= Tableau::NbZones; ++i)
            m_rouges[i] = TabSolution[i] != TabReponse[i];
    }

    // In the special kind, the right column is only one valid answer among others, hence the
    // different wording.
    const QString debut = CasSpecial ? QStringLiteral("A droite, figure UNE PROPOSITION. Vous avez fait ")
                                     : QStringLiteral("A droite, figure la solution. Vous avez fait ");
    const int n = NbErreurs();
    if (n == 0)
        return debut + QStringLiteral("aucune erreur") + CRLF + QStringLiteral("Très bien");
    if (n == 1)
        return debut + QStringLiteral("UNE erreur");
    return debut + QString::number(n) + QStringLiteral(" erreurs");
}

// The network part is free: zones 1, 2, 11 and 12 are judged on their octets. The first
// octet must belong to the class, the octets of the subnet and node parts are those of the
// solution, and the network octets must be written alike in the four zones.
void ModeleTableau::CorrigerCasSpecial()
{
    struct Regle
    {
        int premierMini, premierMaxi; // first octet of zones 1, 11, 12
        int binaireMini, binaireMaxi; // first octet of zone 2
        int octetsReseau;             // octets 1 to this one are free
    };
    Regle regle {};
    // The class letter of the solution picks the rule; any other letter leaves every zone
    // unmarked.
    const QString lettre = TabSolution[3];
    if (lettre == u"A")
        regle = {0, 126, 0, 126, 1};
    else if (lettre == u"B")
        regle = {128, 191, 128, 191, 2};
    else if (lettre == u"C")
        regle = {192, 223, 192, 223, 3};
    else
        return;

    // Zones 1, 11 and 12 (rows 1, 3, 4).
    for (const auto& [zone, ligne] : {std::pair {1, 1}, std::pair {11, 3}, std::pair {12, 4}}) {
        // The first octet must be a well-written value within the class. The other network octets
        // only need to be well written, and the subnet and node octets must equal the solution's.
        // For class A, octetsReseau is 1, so only the first octet is free.
        const auto& z = TabZ[ligne];
        int premier = 0;
        if (!OctetEcrit(z[1], premier) || premier < regle.premierMini || premier > regle.premierMaxi)
            m_rouges[zone] = true;
        for (int k = 2; k <= regle.octetsReseau; ++k) {
            int octet = 0;
            if (!OctetEcrit(z[k], octet))
                m_rouges[zone] = true;
        }
        for (int k = regle.octetsReseau + 1; k <= 4; ++k)
            if (z[k] != TabZSol[ligne][k])
                m_rouges[zone] = true;
    }

    // Zone 2: 32 bits whose first octet belongs to the class and whose subnet and node
    // octets are those of the solution.
    const auto& bits = TabZ[2];
    // The first binary octet is judged by its decimal value, and the whole answer must still be 32
    // bits of 0 and 1.
    const double premierBinaire = BinaireVersDecimal(bits[1]).toDouble();
    if (!BitsAdresse(TabReponse[2]) || premierBinaire < regle.binaireMini || premierBinaire > regle.binaireMaxi)
        m_rouges[2] = true;
    for (int k = regle.octetsReseau + 1; k <= 4; ++k)
        if (bits[k] != TabZSol[2][k])
            m_rouges[2] = true;

    // Agreement of the network octets with zone 1.
    for (int k = 1; k <= std::max(2, regle.octetsReseau); ++k)
        if (TabZ[1][k] != BinaireVersDecimal(bits[k]).trimmed())
            m_rouges[2] = true;
    // Zones 12 and 11 must repeat zone 1's network octets exactly as written.
    for (int k = 1; k <= regle.octetsReseau; ++k) {
        if (TabZ[1][k] != TabZ[4][k])
            m_rouges[12] = true;
        if (TabZ[1][k] != TabZ[3][k])
            m_rouges[11] = true;
    }

    // Zones that do not hold an address are judged as in the normal kind.
    for (int i : {3, 4, 5, 6, 7, 8, 9, 10, 13, 14})
        m_rouges[i] = TabSolution[i] != TabReponse[i];
}

// Counts the zones marked wrong by the last correction.
int ModeleTableau::NbErreurs() const
{
    int n = 0;
    for (int i = 1; i <= Tableau::NbZones; ++i)
        n += m_rouges[i] ? 1 : 0;
    return n;
}

QString ModeleTableau::TitreSolution() const
{
    return CasSpecial ? QStringLiteral("Une proposition") : QStringLiteral("Le corrigé");
}

// Lists the learner's cells, then the solution, one captioned line per zone.
QString ModeleTableau::TexteRapport() const
{
    const QString separation = Tableau::Trait() + CRLF;
    QString texte = Tableau::RapportEntete() + separation + QStringLiteral("Vos Réponses") + separation;
    for (int i = 1; i <= Tableau::NbZones; ++i)
        texte += Tableau::Libelle(i) + QStringLiteral(" : ") + m_cellules[i] + CRLF;
    texte += separation
           + (CasSpecial ? QStringLiteral("Proposition corrigé CAS SPECIAL") : QStringLiteral("Le corrigé"))
           + separation;
    for (int i = 1; i <= Tableau::NbZones; ++i)
        texte += Tableau::Libelle(i) + QStringLiteral(" : ") + TabSolution[i] + CRLF;
    return texte;
}

// One entry per zone, in order, so entry k-1 stands for zone k.
Correction ModeleTableau::ResultatCorrection() const
{
    Correction c;
    for (int zone = 1; zone <= Tableau::NbZones; ++zone)
        c.justes << !EstRouge(zone);
    c.erreurs = static_cast<int16_t>(NbErreurs());
    return c;
}
