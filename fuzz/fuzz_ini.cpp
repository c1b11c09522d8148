// The INI layer reading a settings file: any bytes, any section and key. Besides not
// crashing, a value written must read back, and writing it twice changes nothing more.
#include "Entree.h"
#include "Ini.h"

namespace {

// Names and values the program itself writes: letters, digits and a few signs, no line
// end, no "=", no bracket, no blank around them.
const char kNom[] = "abcXYZ019_-.";
const char kValeur[] = "aZ09 .:/-_=[]\"'";

QString Nom(FuzzedDataProvider& donnees)
{
    QString nom = Fuzz::TexteParmi(donnees, kNom, 8);
    return nom.isEmpty() ? QStringLiteral("a") : nom;
}

QString Valeur(FuzzedDataProvider& donnees)
{
    QString valeur = Fuzz::TexteParmi(donnees, kValeur, 300).trimmed();
    // A value between quotes reads back without them: keep the opening one only.
    while (valeur.size() >= 2 && valeur.startsWith(u'"') && valeur.endsWith(u'"'))
        valeur = valeur.chopped(1).trimmed();
    return valeur;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    const QString section = Nom(donnees);
    const QString cle = Nom(donnees);
    const QString autreCle = Nom(donnees);
    const QString valeur = Valeur(donnees);
    const QString sectionLue = donnees.ConsumeBool() ? section : Fuzz::Texte(donnees, 16);
    const QString cleLue = donnees.ConsumeBool() ? cle : Fuzz::Texte(donnees, 16);
    const std::string reste = donnees.ConsumeRemainingBytesAsString();
    const QByteArray contenu(reste.data(), static_cast<qsizetype>(reste.size()));

    VERIFIER(Ini::Valeur(contenu, sectionLue, cleLue).size() <= Ini::LongueurMaxValeur);

    const QByteArray ecrit = Ini::AvecValeur(contenu, section, cle, valeur);
    VERIFIER(Ini::Valeur(ecrit, section, cle) == valeur.left(Ini::LongueurMaxValeur));
    VERIFIER(Ini::AvecValeur(ecrit, section, cle, valeur) == ecrit);
    if (autreCle.compare(cle, Qt::CaseInsensitive) != 0)
        VERIFIER(Ini::Valeur(ecrit, section, autreCle) == Ini::Valeur(contenu, section, autreCle));
    return 0;
}
