#include "basConnexionWeb.h"
#include "Globales.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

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

// The body is read as it comes, in pieces of this size at most, so that a long answer
// never piles up in memory before we can refuse it.
constexpr qint64 TaillePaquet = 16 * 1024;

bool EstLocale(const QUrl& adresse)
{
    const QString hote = adresse.host();
    return hote.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(hote).isLoopback();
}

struct Echange
{
    bool expire = false;
    bool tropLong = false;
    QNetworkReply::NetworkError erreur = QNetworkReply::NoError;
    QVariant statut;
    QByteArray corps;
};

// One request, waited for in a local event loop: paint events and timers go on, user input
// is held back until the exchange is over (the program behaves as if it were busy).
Echange Echanger(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax)
{
    QNetworkAccessManager reseau;
    // A request to this very machine never goes through a proxy.
    if (EstLocale(adresse))
        reseau.setProxy(QNetworkProxy::NoProxy);

    QNetworkRequest requete(adresse);
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    requete.setRawHeader("Cache-Control", "no-cache");
    requete.setRawHeader("Pragma", "no-cache");
    requete.setHeader(QNetworkRequest::UserAgentHeader, gNomProgram);

    Echange resultat;
    QNetworkReply* reponse = enTeteSeulement ? reseau.head(requete) : reseau.get(requete);
    reponse->setReadBufferSize(TaillePaquet);

    QEventLoop boucle;
    auto lire = [&] {
        while (!resultat.tropLong && reponse->bytesAvailable() > 0) {
            resultat.corps += reponse->read(qMin(TaillePaquet, tailleMax + 1 - resultat.corps.size()));
            if (resultat.corps.size() > tailleMax) {
                resultat.tropLong = true;
                resultat.corps.clear();
                reponse->abort();
            }
        }
    };
    QObject::connect(reponse, &QNetworkReply::readyRead, &boucle, lire);
    QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);

    QTimer minuterie;
    minuterie.setSingleShot(true);
    QObject::connect(&minuterie, &QTimer::timeout, &boucle, [&] {
        resultat.expire = true;
        reponse->abort();
        boucle.quit();
    });
    minuterie.start(Delai());
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    minuterie.stop();

    if (!resultat.expire)
        lire();
    resultat.erreur = reponse->error();
    resultat.statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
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
    const Echange e = Echanger(AdresseTestConnexion(), true, 0);
    // Any HTTP answer, even an error status, proves that the network can be reached.
    return !e.expire && e.statut.isValid();
}

std::optional<QByteArray> TelechargerFichier(const QUrl& adresse, qint64 tailleMax)
{
    const Echange e = Echanger(adresse, false, tailleMax);
    if (e.expire || e.tropLong || e.erreur != QNetworkReply::NoError)
        return std::nullopt;
    const int statut = e.statut.toInt();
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
