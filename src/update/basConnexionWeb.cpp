#include "basConnexionWeb.h"
#include "Globales.h"
#include "Modules.h"
#include "Transport.h"

#ifndef ADRELO_URL_TELECHARGEMENT
#define ADRELO_URL_TELECHARGEMENT "http://127.0.0.1:8080/download/"
#endif
#ifndef ADRELO_URL_TEST_CONNEXION
#define ADRELO_URL_TEST_CONNEXION "http://127.0.0.1:8080/"
#endif

namespace Web {

namespace {

QUrl gDossier;
QUrl gTest;
int gDelai = 0;

// One exchange through the network plugin. Without it the network cannot be reached, and
// the update check says so.
ResultatEchange Echanger(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax)
{
    if (auto* transport = Modules::Interface<Transport>(QStringLiteral("adrelo_reseau")))
        return transport->Echanger(adresse, enTeteSeulement, tailleMax, Delai(), gNomProgram.toUtf8());
    ResultatEchange resultat;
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


bool TesterConnexion()
{
    const ResultatEchange e = Echanger(AdresseTestConnexion(), true, 0);
    // Any HTTP answer, even an error status, proves that the network can be reached; a
    // redirect we do not follow leaves the test site unopened, as a failed connection would.
    return !e.expire && e.statut >= 0 && !e.redirectionRefusee;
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
