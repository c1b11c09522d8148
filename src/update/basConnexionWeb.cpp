#include "basConnexionWeb.h"
#include "Globales.h"

#include "Transport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef ADRELO_URL_TELECHARGEMENT
#define ADRELO_URL_TELECHARGEMENT "http://127.0.0.1:8080/download/"
#endif
#ifndef ADRELO_URL_TEST_CONNEXION
#define ADRELO_URL_TEST_CONNEXION "http://127.0.0.1:8080/"
#endif
// Where the network module is installed, relative to the executable's folder.
#ifndef ADRELO_MODULES_RELATIF
#define ADRELO_MODULES_RELATIF "."
#endif

namespace Web {

namespace {

QUrl gDossier;
QUrl gTest;
int gDelai = 0;

QString gDossierModule;

// The network module, loaded at the first exchange and kept for the rest of the run; none
// when it cannot be found or loaded. It is looked for in the executable's folder (a build
// tree), then where the installation puts it; a test names its own folder.
FonctionEchange Transport()
{
    static QString dossierEssaye;
    static FonctionEchange fonction = nullptr;
    static bool essaye = false;
    if (essaye && dossierEssaye == gDossierModule)
        return fonction;
    essaye = true;
    dossierEssaye = gDossierModule;
    fonction = nullptr;

    QStringList dossiers;
    if (!gDossierModule.isEmpty()) {
        dossiers << gDossierModule;
    } else {
        const QDir programme(QCoreApplication::applicationDirPath());
        dossiers << programme.path() << programme.filePath(QStringLiteral(ADRELO_MODULES_RELATIF));
    }
    for (const QString& dossier : dossiers) {
        // An absolute file name: nothing is searched along the library path.
        QLibrary module(QDir(dossier).absoluteFilePath(QStringLiteral("adrelo_reseau.so")));
        if (!QFileInfo(module.fileName()).isFile() || !module.load())
            continue;
        fonction = reinterpret_cast<FonctionEchange>(module.resolve("adrelo_echanger"));
        if (fonction)
            break;
    }
    return fonction;
}

// One exchange through the module. Without the module the network cannot be reached, and
// the update check says so.
ResultatEchange Echanger(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax)
{
    ResultatEchange resultat;
    if (const FonctionEchange echanger = Transport())
        echanger(adresse, enTeteSeulement, tailleMax, Delai(), gNomProgram.toUtf8(), &resultat);
    else
        resultat.erreur = true;
    return resultat;
}

} // namespace

QUrl DossierTelechargement()
{
    QUrl dossier = gDossier.isEmpty() ? QUrl(QStringLiteral(ADRELO_URL_TELECHARGEMENT)) : gDossier;
    // A folder given without its final "/" would lose its last name when a file name is
    // resolved against it.
    if (!dossier.path().endsWith(QLatin1Char('/')))
        dossier.setPath(dossier.path() + QLatin1Char('/'));
    return dossier;
}

QUrl AdresseTestConnexion()
{
    return gTest.isEmpty() ? QUrl(QStringLiteral(ADRELO_URL_TEST_CONNEXION)) : gTest;
}

int Delai()
{
    return gDelai > 0 ? gDelai : DelaiParDefaut;
}

void DefinirServeur(const QUrl& dossierTelechargement, const QUrl& testConnexion)
{
    gDossier = dossierTelechargement;
    gTest = testConnexion;
}

void DefinirDelai(int millisecondes)
{
    gDelai = millisecondes;
}

void DefinirDossierModule(const QString& dossier)
{
    gDossierModule = dossier;
}

bool TesterConnexion()
{
    const ResultatEchange e = Echanger(AdresseTestConnexion(), true, 0);
    // Any HTTP answer, even an error status, proves that the network can be reached.
    return !e.expire && e.statut >= 0;
}

std::optional<QByteArray> TelechargerFichier(const QUrl& adresse, qint64 tailleMax)
{
    const ResultatEchange e = Echanger(adresse, false, tailleMax);
    if (e.expire || e.tropLong || e.erreur)
        return std::nullopt;
    const int statut = e.statut;
    if (statut < 200 || statut > 299)
        return std::nullopt;
    return e.corps;
}

bool AdresseWebValide(const QString& adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString schema = url.scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

} // namespace Web
