/*
 * Implements the subnet model. The generator fills OctetCourant through the replaceable draw, and
 * ReprendreReseau turns it into the classful network in AdresseReseau. RemplirSolution picks a
 * subnet bit count n and a subnet number k. CalculerSolution then builds the mask, the network,
 * subnet and host bit strings, and the subnet and broadcast addresses in binary and decimal.
 * Verifier reads the nine answer texts, counts the exercise and compares each text with the
 * solution strings. Its marks follow the answer order, and Note, 9 minus the errors, picks the
 * face.
 */
#include "ExerciceSousReseau.h"
#include "Compteurs.h"
#include "basIPv4code.h"
#include "basZUNombre.h"

#include <algorithm>

namespace {

// Beyond this number of class D draws in a row the generator is plainly broken; with the
// real pool one draw in 256 is of class D.
constexpr int kTiragesMax = 64;
// The learner is never asked for a subnet number above this one.
constexpr int kNumeroMax = 32;

// Network bits per class; 0 for any other class, which CalculerSolution rejects as no usable
// network.
int bitsReseauDeClasse(int16_t classe)
{
    switch (classe) {
    case ClasseA: return 8;
    case ClasseB: return 16;
    case ClasseC: return 24;
    default: return 0;
    }
}

// An octet in binary on 8 characters.
QString octetBinaire(int16_t octet)
{
    QString bits = DecimalVersBinaire(QString::number(octet));
    // Pads to 8 characters: 10 gives 1010, then 00001010.
    CompleterOctets(bits, true);
    return bits;
}

} // namespace

ExerciceSousReseau::ExerciceSousReseau()
    : m_tirage(GenererAdresseSousReseau)
{
}

void ExerciceSousReseau::DefinirTirage(Tirage tirage)
{
    // An empty function falls back to the real draw, so m_tirage is never empty when it is called.
    m_tirage = tirage ? std::move(tirage) : Tirage(GenererAdresseSousReseau);
}

bool ExerciceSousReseau::ReprendreReseau()
{
    auto& o = OctetCourant;
    switch (CalculerClasse(o[1])) {
    case ClasseA:
        // o is a reference, so 127 is changed in OctetCourant itself and the network kept is
        // 126.0.0.0.
        if (o[1] == 127)
            o[1] = 126;
        // Class A keeps one octet, B two and C three; the rest, and the unused element 0, are 0.
        AdresseReseau = {0, o[1], 0, 0, 0};
        return true;
    case ClasseB:
        AdresseReseau = {0, o[1], o[2], 0, 0};
        return true;
    case ClasseC:
        AdresseReseau = {0, o[1], o[2], o[3], 0};
        return true;
    default:
        // Any other class leaves AdresseReseau as it was.
        return false;
    }
}

void ExerciceSousReseau::GenerationAdresseReseau()
{
    // The pool never yields a first octet of 0, so 0 means that no network was drawn yet.
    const bool reseauConnu = AdresseReseau[1] != 0;
    // With no network yet, up to kTiragesMax draws until one of class A, B or C; if all of them
    // fail, AdresseReseau stays unchanged.
    for (int essai = 0; essai < kTiragesMax; ++essai) {
        m_tirage();
        if (ReprendreReseau() || reseauConnu)
            return;
    }
}

void ExerciceSousReseau::RemplirSolution()
{
    const int16_t classe = CalculerClasse(AdresseReseau[1]);
    // n runs 2 to 6 for class C (24 + 6 = 30) and 2 to 10 otherwise (8 + 10 and 16 + 10), all
    // within the 30-bit limit of CalculerSolution.
    const int n = static_cast<int>(NombreAleatoire(2, classe == ClasseC ? 6 : 10));
    // n = 3 gives 6 usable subnets, so k is 1 to 6; n = 6 gives 62, and k is capped at 32.
    const int nbSousReseaux = (1 << n) - 2;
    const int k = static_cast<int>(NombreAleatoire(1, std::min(nbSousReseaux, kNumeroMax)));
    CalculerSolution(n, k);
}

bool ExerciceSousReseau::CalculerSolution(int n, int k)
{
    const int16_t classe = CalculerClasse(AdresseReseau[1]);
    const int bitsReseau = bitsReseauDeClasse(classe);
    // Everything is checked before any field is written, so a false return leaves the previous
    // solution whole. More than 30 bits would leave fewer than 2 host bits.
    if (bitsReseau == 0 || n < 2 || bitsReseau + n > 30 || k < 1 || k > (1 << n) - 2)
        return false;

    Classe = classe;
    NbBitsReseau = static_cast<int16_t>(bitsReseau);
    NbBitsSousReseau = static_cast<int16_t>(n);
    // Class B with n = 3: 16 network bits, 3 subnet bits and 13 host bits.
    NbBitsPoste = static_cast<int16_t>(32 - n - bitsReseau);
    NbSousReseaux = static_cast<int16_t>((1 << n) - 2);
    NumSousReseau = static_cast<int16_t>(k);

    // The mask is bitsReseau + n ones followed by NbBitsPoste zeros, 32 characters cut into four
    // octets.
    QString masque = QString(bitsReseau + n, QLatin1Char('1'));
    RepeterMotif(masque, NbBitsPoste, QStringLiteral("0"), false);
    for (int i = 1; i <= 4; ++i)
        MasqueBinaire[i] = masque.mid(8 * (i - 1), 8);
    SolNbSousReseau = QString::number(NbSousReseaux);

    PartieReseau.clear();
    // Only whole network octets are taken: bitsReseau is 8, 16 or 24, so one to three octets.
    for (int i = 1; i <= bitsReseau / 8; ++i)
        PartieReseau += octetBinaire(AdresseReseau[i]);

    PartieSousReseau = DecimalVersBinaire(QString::number(k));
    // k in binary, padded with leading zeros to n bits: k = 5, n = 4 gives 0101.
    RepeterMotif(PartieSousReseau, static_cast<int16_t>(n - PartieSousReseau.size()), QStringLiteral("0"), true);

    QString sousReseau = PartieReseau + PartieSousReseau;
    RepeterMotif(sousReseau, NbBitsPoste, QStringLiteral("0"), false);
    PartiePoste = QString(NbBitsPoste, QLatin1Char('1'));
    // For class B network a.b.0.0 with n = 3 and k = 5, octet 3 is 101 plus zeros, 10100000 = 160,
    // giving a.b.160.0. The broadcast is 10111111 = 191 and 11111111 = 255, giving a.b.191.255.
    const QString broadcast = PartieReseau + PartieSousReseau + PartiePoste;

    for (int i = 1; i <= 4; ++i) {
        SolsrOctetBin[i] = sousReseau.mid(8 * (i - 1), 8);
        // The decimal text is what answers are compared with; AdresseSousReseau keeps its number.
        SolsrOctet[i] = BinaireVersDecimal(SolsrOctetBin[i]);
        AdresseSousReseau[i] = static_cast<int16_t>(SolsrOctet[i].toInt());
        SolBroadcastOctetBin[i] = broadcast.mid(8 * (i - 1), 8);
        SolBroadcastOctet[i] = BinaireVersDecimal(SolBroadcastOctetBin[i]);
    }
    return true;
}

void ExerciceSousReseau::CompterExercice()
{
    Compter(NbExercices);
}

CorrectionSousReseau ExerciceSousReseau::CorrectionSR(const ReponseSousReseau& reponse)
{
    CorrectionSousReseau c;
    int e = 0;
    // The comparison is exact text, so " 6" or "06" is wrong against "6".
    if (reponse.NbSousReseau != SolNbSousReseau) {
        c.NbSousReseauFaux = true;
        ++e;
    }
    for (int i = 1; i <= 4; ++i) {
        if (reponse.srOctet[i] != SolsrOctet[i]) {
            c.srOctetFaux[i] = true;
            ++e;
        }
        if (reponse.broadcastOctet[i] != SolBroadcastOctet[i]) {
            c.broadcastOctetFaux[i] = true;
            ++e;
        }
    }
    c.Erreurs = static_cast<int16_t>(e);
    Compter(NbErreurs, e);
    // Nine fields, so e runs 0 to 9 and Note 9 to 0. VisageDeNote gives Gagne for 7 to 9, Neutre
    // for 4 to 6 and Perdu for 0 to 3.
    Note = static_cast<int16_t>(9 - e);
    return c;
}

ExerciceSousReseau::Visage ExerciceSousReseau::VisageDeNote(int16_t note)
{
    if (note >= 7)
        return Visage::Gagne;
    if (note >= 4)
        return Visage::Neutre;
    return Visage::Perdu;
}

QString ExerciceSousReseau::TexteNombreExercices() const
{
    return QStringLiteral("Nombre d'exercices : ") + QString::number(NbExercices);
}

QString ExerciceSousReseau::TexteNombreErreurs() const
{
    return QStringLiteral("Nombre d'erreurs : ") + QString::number(NbErreurs);
}

Correction ExerciceSousReseau::Verifier(const QStringList& champs)
{
    ReponseSousReseau reponse;
    // value() yields an empty string for a missing index, so a short list reads the missing fields
    // as empty.
    reponse.NbSousReseau = champs.value(0);
    for (int i = 1; i <= 4; ++i) {
        reponse.srOctet[i] = champs.value(i);
        reponse.broadcastOctet[i] = champs.value(4 + i);
    }
    // The exercise is counted here, at correction, not when it is drawn.
    CompterExercice();
    const CorrectionSousReseau r = CorrectionSR(reponse);
    Correction c;
    // The marks follow the answer order (count, subnet octets 1 to 4, broadcast octets 1 to 4), so
    // mark i matches the window's field i.
    c.justes << !r.NbSousReseauFaux;
    for (int i = 1; i <= 4; ++i)
        c.justes << !r.srOctetFaux[i];
    for (int i = 1; i <= 4; ++i)
        c.justes << !r.broadcastOctetFaux[i];
    c.erreurs = r.Erreurs;
    return c;
}
