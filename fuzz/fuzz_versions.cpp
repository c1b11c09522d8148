// The update check reading the version file downloaded from the server: any bytes, in any
// code page. Nothing here may crash, and every value stays within the INI layer's limit.
#include "Entree.h"
#include "basVerificationMAJ.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    const QString section = donnees.ConsumeBool() ? QStringLiteral("adrelo") : Fuzz::Texte(donnees, 16);
    const QString versionLocale = Fuzz::Texte(donnees, 24);
    const std::string reste = donnees.ConsumeRemainingBytesAsString();
    const QByteArray contenu(reste.data(), static_cast<qsizetype>(reste.size()));

    const auto distante = LireFichierVersions(contenu, section);
    VERIFIER(distante.has_value() == !contenu.contains('\0'));
    if (!distante)
        return 0;
    VERIFIER(distante->Version.size() <= 255 && distante->Infos.size() <= 255 && distante->URL.size() <= 255);
    // Newer is a strict order: never both ways.
    VERIFIER(!(VersionPlusRecente(versionLocale, distante->Version)
               && VersionPlusRecente(distante->Version, versionLocale)));
    VERIFIER(!VersionPlusRecente(distante->Version, distante->Version));
    VERIFIER(QuestionNouvelleVersion(versionLocale, *distante).contains(distante->Infos));
    return 0;
}
