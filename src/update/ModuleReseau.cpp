// The network module: the only code of the program that uses QtNetwork. See Transport.h.
#include "Transport.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// The body is read as it comes, in pieces of this size at most, so that a long answer
// never piles up in memory before we can refuse it.
constexpr qint64 TaillePaquet = 16 * 1024;

bool EstLocale(const QUrl& adresse)
{
    const QString hote = adresse.host();
    return hote.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(hote).isLoopback();
}

// One request, waited for in a local event loop: paint events and timers go on, user input
// is held back until the exchange is over (the program behaves as if it were busy).
void Echanger(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax, int delai, const QByteArray& agent,
              Web::ResultatEchange& resultat)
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
    requete.setHeader(QNetworkRequest::UserAgentHeader, agent);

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
    minuterie.start(delai);
    if (!reponse->isFinished())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    minuterie.stop();

    if (!resultat.expire)
        lire();
    resultat.erreur = reponse->error() != QNetworkReply::NoError;
    const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    resultat.statut = statut.isValid() ? statut.toInt() : -1;
}

} // namespace

extern "C" Q_DECL_EXPORT void adrelo_echanger(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax,
                                              int delai, const QByteArray& agent, Web::ResultatEchange* resultat)
{
    *resultat = Web::ResultatEchange();
    Echanger(adresse, enTeteSeulement, tailleMax, delai, agent, *resultat);
}

// The loader checks the exported function against this type.
[[maybe_unused]] static constexpr Web::FonctionEchange kVerification = &adrelo_echanger;
