// The table exercise fed any answers: the cutting of the address zones into octets, the
// ordinary correction and the correction of the kind whose network part is free, and the
// teacher's answers to the prompts of the generation.
#include "Entree.h"
#include "Aleatoire.h"
#include "ModeleTableau.h"
#include "basZUNombre.h"

#include <cmath>

namespace {

// These are the most subnet bits each class allows while still leaving two node bits: 32-8-22,
// 32-16-14 and 32-24-6 each leave 2. The array is indexed by class 1 to 3, and index 0 is never
// used.
constexpr int kMaxBitSR[4] = {0, 22, 14, 6};
// These are the zones whose answer is a dotted address that gets cut into octets.
const int kZonesAdresse[] = {1, 2, 11, 12};

// A subject given in full, within the ranges the generator draws from.
void Sujet(FuzzedDataProvider& donnees, ModeleTableau& m)
{
    const auto classe = donnees.ConsumeIntegralInRange<int16_t>(1, 3);
    const auto nbBitSR = donnees.ConsumeIntegralInRange<int16_t>(2, kMaxBitSR[classe]);
    const int bitsNoeud = 32 - 8 * classe - nbBitSR;
    // Each rank leaves out 0 and the all-ones value; with 2 subnet bits, for example, the subnet
    // rank is 1 or 2. Because nbBitSR never exceeds kMaxBitSR, bitsNoeud is at least 2, so both
    // ranges are never empty.
    const auto rangSR = donnees.ConsumeIntegralInRange<int32_t>(1, (1 << nbBitSR) - 2);
    const auto rangNoeud = donnees.ConsumeIntegralInRange<int32_t>(1, (1 << bitsNoeud) - 2);
    // The first octet falls within the class's range, and 127 is never drawn for class A.
    const std::array<int16_t, 3> reseau {
        static_cast<int16_t>(classe == 1 ? donnees.ConsumeIntegralInRange(1, 126)
                             : classe == 2 ? donnees.ConsumeIntegralInRange(128, 191)
                                           : donnees.ConsumeIntegralInRange(192, 223)),
        donnees.ConsumeIntegralInRange<int16_t>(0, 255), donnees.ConsumeIntegralInRange<int16_t>(0, 255)};
    m.CalculerSolution(classe, nbBitSR, rangSR, rangNoeud, reseau);
}

void Corriger(FuzzedDataProvider& donnees)
{
    ModeleTableau m;
    m.Ouvrir();
    Sujet(donnees, m);
    m.CasSpecial = donnees.ConsumeBool();

    // The solution itself is never wrong, whatever the kind.
    ModeleTableau juste = m;
    juste.RemplirAvecSolution();
    juste.Corriger();
    VERIFIER(juste.NbErreurs() == 0);

    // The loop consumes every remaining byte. Half of the draws aim at an address zone, and the
    // others at any number from 0 to 15.
    while (donnees.remaining_bytes() > 0) {
        const int zone = donnees.ConsumeBool() ? kZonesAdresse[donnees.ConsumeIntegralInRange(0, 3)]
                                               : donnees.ConsumeIntegralInRange(0, 15);
        m.Repondre(zone, Fuzz::Texte(donnees));
    }
    const QString verdict = m.Corriger();
    VERIFIER(m.NbErreurs() >= 0 && m.NbErreurs() <= Tableau::NbZones);
    VERIFIER(verdict.startsWith(QStringLiteral("A droite, figure ")));
    for (int i = 1; i <= Tableau::NbZones; ++i)
        VERIFIER(m.TabReponse[i] == m.Cellule(i));
    VERIFIER(!m.TexteRapport().isEmpty());
}

void Decouper(FuzzedDataProvider& donnees)
{
    ModeleTableau m;
    const int zone = donnees.ConsumeIntegralInRange(-1, 15);
    const QString texte = Fuzz::Texte(donnees);
    m.ExtraitPartieReseau(zone, texte);
    m.ExtraitPartieReseauSol(zone, texte);
    if (zone == 1 || zone == 11 || zone == 12) {
        // Zone 1 maps to row 1, and zones 11 and 12 map to rows 3 and 4 (zone - 8).
        const int ligne = zone == 1 ? 1 : zone - 8;
        // Pieces of the text, or "0" for a dot that is not there.
        for (int c = 1; c <= 3; ++c)
            VERIFIER(!m.TabZ[ligne][c].contains(u'.'));
        // With three dots or more, the four pieces rejoin into the exact text, because the fourth
        // piece keeps everything after the third dot.
        VERIFIER(texte.count(u'.') < 3 || m.TabZ[ligne][1] + u'.' + m.TabZ[ligne][2] + u'.' + m.TabZ[ligne][3]
                                                   + u'.' + m.TabZ[ligne][4] == texte);
    }
}

// The teacher types anything into the prompts; Cancel ends with a drawn value.
void Generer(FuzzedDataProvider& donnees)
{
    // Seeding from the input makes the drawn values the same each time the same input is run.
    Aleatoire::Semer(donnees.ConsumeIntegral<uint64_t>());
    ModeleTableau m;
    m.Ouvrir();
    m.ChoixClasse = donnees.ConsumeBool();
    m.ChoixNbBitSR = donnees.ConsumeBool();
    m.ChoixRangSR = donnees.ConsumeBool();
    m.ChoixRangNoeud = donnees.ConsumeBool();
    // Once the bytes run out, the prompt returns nullopt, which acts as Cancel, so every
    // generation ends with drawn values however many prompts it asks.
    const ModeleTableau::Demandeur demander = [&donnees](const QString&, const QString&) -> std::optional<QString> {
        if (donnees.remaining_bytes() == 0)
            return std::nullopt;
        return Fuzz::Texte(donnees, 24);
    };
    m.Commencer(demander);
    // Whatever the teacher types, the chosen values end up within the generator's ranges, and the
    // three bit counts still add up to 32.
    VERIFIER(m.NumClasse >= 1 && m.NumClasse <= 3);
    VERIFIER(m.NbBitSR >= 2 && m.NbBitSR <= kMaxBitSR[m.NumClasse]);
    VERIFIER(m.RangSR >= 1 && m.RangSR <= m.NbSR);
    VERIFIER(m.RangNoeud >= 1 && m.RangNoeud <= m.NbNoeud);
    VERIFIER(m.NbBitReseau + m.NbBitSR + m.NbBitNoeud == 32);
    m.RemplirAvecSolution();
    m.Corriger();
    VERIFIER(m.NbErreurs() == 0);
}

void Nombre(const QString& texte)
{
    const double v = LireNombreEnTete(texte);
    // The reading may be infinite but never NaN; any finite value must round to a whole number at
    // most 0.5 away, e.g. 2.5 becomes 2 or 3.
    VERIFIER(!std::isnan(v));
    if (std::isfinite(v)) {
        const double a = Tableau::ArrondiPair(v);
        VERIFIER(std::fabs(a - v) <= 0.5 && a == std::floor(a));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    switch (donnees.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        Corriger(donnees);
        break;
    case 1:
        Decouper(donnees);
        break;
    case 2:
        Generer(donnees);
        break;
    default:
        Nombre(Fuzz::Texte(donnees));
        break;
    }
    return 0;
}
