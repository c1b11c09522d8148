// The class exercise fed what a learner types: the four octet boxes of the propose mode,
// and the name typed at the start of an exam, which becomes part of a file name.
#include "Entree.h"
#include "Globales.h"
#include "ModeleClasses.h"
#include "basIPv4code.h"

#include "Dossiers.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The rule, written again independently: plain digits, blanks around, 0 to 255.
bool OctetValide(const QString& texte, int& valeur)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    const QString sansZeros = t.size() > 1 ? QString(t).remove(QRegularExpression(QStringLiteral("^0+(?=.)"))) : t;
    if (sansZeros.size() > 3)
        return false;
    valeur = sansZeros.toInt();
    return valeur <= 255;
}

void Proposer(FuzzedDataProvider& donnees)
{
    gModeDevoir = donnees.ConsumeBool();
    JournalExercices.clear();
    ModeleClasses m;
    m.Demarrer(ModeleClasses::Proposer);
    m.ClasseChoisie = donnees.ConsumeIntegralInRange<int16_t>(0, 6);
    m.TypeChoisi = donnees.ConsumeIntegralInRange<int16_t>(0, 6);
    std::array<QString, 4> textes;
    std::array<int, 4> valeurs {};
    bool valide = true;
    for (int k = 0; k < 4; ++k) {
        textes[k] = donnees.ConsumeBool() ? Fuzz::TexteParmi(donnees, " 0123456789", 6) : Fuzz::Texte(donnees, 8);
        valide = OctetValide(textes[k], valeurs[k]) && valide;
    }
    VERIFIER(ModeleClasses::VerifierOctets(textes) == valide);

    const int16_t erreursAvant = m.NbErreurs;
    const ModeleClasses::Correction c = m.RepondreProposer(textes);
    VERIFIER(c.rejetee == !valide);
    VERIFIER(m.Note >= 0 && m.Note <= 2);
    VERIFIER(m.NbErreurs - erreursAvant == (c.rejetee ? 3 : 2 - m.Note));
    if (valide) {
        for (int k = 0; k < 4; ++k)
            VERIFIER(OctetCourant[k + 1] == valeurs[k]);
        VERIFIER(m.Note == int(c.classeJuste) + int(c.typeJuste));
    }
    VERIFIER(gModeDevoir || JournalExercices.isEmpty());
}

// Whatever the name, the result file stays directly in the result folder.
void Candidat(FuzzedDataProvider& donnees)
{
    gCandidat = Fuzz::Texte(donnees, 48);
    ModeleClasses m;
    m.Demarrer(donnees.ConsumeBool() ? ModeleClasses::Decoder : ModeleClasses::Proposer);
    const QString nom = ModeleClasses::NomDeFichier(gCandidat);
    VERIFIER(!nom.contains(u'/') && !nom.contains(u'\\') && !nom.contains(QStringLiteral("..")));
    for (QChar c : nom)
        VERIFIER(c.category() != QChar::Other_Control);
    const QString fichier = m.FichierResultat();
    const QString dossier = QDir::cleanPath(Dossiers::DossierResultats());
    VERIFIER(QDir::cleanPath(fichier).section(u'/', 0, -2) == dossier);
    VERIFIER(fichier.endsWith(QStringLiteral("-Ipv4-decodage.txt")) || fichier.endsWith(QStringLiteral("-Ipv4-proposition.txt")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    if (donnees.ConsumeBool())
        Proposer(donnees);
    else
        Candidat(donnees);
    return 0;
}
