//
// The answer is read here, on a plain socket, rather than through QNetworkAccessManager:
// Qt 6.4 takes an unreadable chunk size for the last chunk, and a connection cut inside a
// body may end its reply without an error. A version file read in part would then be
// compared as if it were whole. Here a body ends only the ways HTTP/1.1 allows: its
// announced length, its last chunk, or the close of a connection that announced neither.
#include "Transport.h"

#include <QEventLoop>
#include <QHash>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// The body is read as it comes, in pieces of this size at most, so that a long answer
// never piles up in memory before we can refuse it.
constexpr qint64 TaillePaquet = 16 * 1024;
// A status, header or chunk-size line longer than this is no answer of an HTTP server.
constexpr qsizetype LigneMax = 8 * 1024;
constexpr int EnTetesMax = 100;
// Redirects followed within the origin before giving up (a loop).
constexpr int RedirectionsMax = 10;

bool EstLocale(const QUrl& adresse)
{
    const QString hote = adresse.host();
    return hote.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(hote).isLoopback();
}

bool EstHttps(const QUrl& adresse)
{
    return adresse.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

int Port(const QUrl& adresse)
{
    return adresse.port(EstHttps(adresse) ? 443 : 80);
}

// Scheme, host and port: where the build told us to go.
bool MemeOrigine(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && Port(a) == Port(b);
}

// One HTTP/1.1 answer, taken in as its bytes arrive. Anything that does not follow the
// protocol to the letter makes it broken: we would rather report a read error than guess.
class LecteurHttp
{
public:
    LecteurHttp(bool enTeteSeulement, qint64 tailleMax) : m_enTeteSeulement(enTeteSeulement), m_tailleMax(tailleMax) {}

    void Recevoir(const QByteArray& donnees)
    {
        m_tampon += donnees;
        while (!Termine() && Avancer()) {
        }
    }

    // Over TLS a cut connection can pass for a close: there a body must say where it ends.
    void RefuserFinParFermeture() { m_finParFermeture = false; }

    // The connection closed: whole only when the body was to end this way.
    void Fermeture()
    {
        if (m_etat == Etat::Corps && m_longueur < 0 && m_tampon.isEmpty() && m_finParFermeture)
            m_etat = Etat::Fini;
        else if (!Termine())
            m_etat = Etat::Casse;
    }

    bool Termine() const { return m_etat == Etat::Fini || m_etat == Etat::Casse; }
    bool Entier() const { return m_etat == Etat::Fini; }
    bool TropLong() const { return m_tropLong; }
    int Statut() const { return m_statut; }
    QByteArray EnTete(const QByteArray& nom) const { return m_entetes.value(nom); }
    QByteArray Corps() const { return m_corps; }

private:
    bool m_finParFermeture = true;
    enum class Etat { Statut, EnTetes, Corps, TailleMorceau, Morceau, FinMorceau, Remorques, Fini, Casse };

    // One step; false when more bytes are needed.
    bool Avancer()
    {
        switch (m_etat) {
        case Etat::Statut:
        case Etat::EnTetes:
        case Etat::TailleMorceau:
        case Etat::FinMorceau:
        case Etat::Remorques: {
            const auto ligne = Ligne();
            if (!ligne)
                return false;
            Traiter(*ligne);
            return true;
        }
        case Etat::Corps:
        case Etat::Morceau:
            return LireDonnees();
        case Etat::Fini:
        case Etat::Casse:
            break;
        }
        return false;
    }

    // The next line ended by CR LF, without it.
    std::optional<QByteArray> Ligne()
    {
        const qsizetype fin = m_tampon.indexOf("\r\n");
        if (fin < 0) {
            if (m_tampon.size() > LigneMax)
                m_etat = Etat::Casse;
            return std::nullopt;
        }
        const QByteArray ligne = m_tampon.left(fin);
        m_tampon.remove(0, fin + 2);
        if (ligne.size() > LigneMax) {
            m_etat = Etat::Casse;
            return std::nullopt;
        }
        return ligne;
    }

    void Traiter(const QByteArray& ligne)
    {
        switch (m_etat) {
        case Etat::Statut:
            return LireStatut(ligne);
        case Etat::EnTetes:
            return ligne.isEmpty() ? DebutCorps() : LireEnTete(ligne);
        case Etat::TailleMorceau:
            return LireTailleMorceau(ligne);
        case Etat::FinMorceau:
            m_etat = ligne.isEmpty() ? Etat::TailleMorceau : Etat::Casse;
            return;
        case Etat::Remorques:
            // Trailer fields after the last chunk are read and ignored up to the blank line.
            if (ligne.isEmpty())
                m_etat = Etat::Fini;
            else if (++m_nbEnTetes > EnTetesMax)
                m_etat = Etat::Casse;
            return;
        default:
            return;
        }
    }

    // "HTTP/1.x 200 reason"
    void LireStatut(const QByteArray& ligne)
    {
        const QByteArray code = ligne.mid(9, 3);
        bool ok = ligne.size() >= 12 && ligne.startsWith("HTTP/1.") && ligne.at(8) == ' '
            && (ligne.size() == 12 || ligne.at(12) == ' ');
        for (const char c : code)
            ok = ok && c >= '0' && c <= '9';
        if (!ok) {
            m_etat = Etat::Casse;
            return;
        }
        m_statut = code.toInt();
        m_etat = Etat::EnTetes;
    }

    void LireEnTete(const QByteArray& ligne)
    {
        const qsizetype deuxPoints = ligne.indexOf(':');
        // A folded line (starting with a blank) or a name with blanks is refused.
        if (deuxPoints <= 0 || ++m_nbEnTetes > EnTetesMax || ligne.left(deuxPoints).contains(' ')
            || ligne.left(deuxPoints).contains('\t')) {
            m_etat = Etat::Casse;
            return;
        }
        const QByteArray nom = ligne.left(deuxPoints).toLower();
        const QByteArray valeur = ligne.mid(deuxPoints + 1).trimmed();
        // Two different lengths cannot both be right.
        if (nom == "content-length" && m_entetes.contains(nom) && m_entetes.value(nom) != valeur) {
            m_etat = Etat::Casse;
            return;
        }
        m_entetes.insert(nom, m_entetes.contains(nom) && nom != "content-length"
                                  ? m_entetes.value(nom) + ", " + valeur
                                  : valeur);
    }

    void DebutCorps()
    {
        // An interim answer (100 Continue) comes before the real one.
        if (m_statut >= 100 && m_statut < 200) {
            m_entetes.clear();
            m_nbEnTetes = 0;
            m_etat = Etat::Statut;
            return;
        }
        if (m_enTeteSeulement || m_statut == 204 || m_statut == 304) {
            m_etat = Etat::Fini;
            return;
        }
        if (m_entetes.contains("transfer-encoding")) {
            // We ask for no transfer coding but chunked, which HTTP/1.1 servers may always use.
            m_etat = m_entetes.value("transfer-encoding").toLower() == "chunked" ? Etat::TailleMorceau : Etat::Casse;
            return;
        }
        if (m_entetes.contains("content-length")) {
            const QByteArray texte = m_entetes.value("content-length");
            bool ok = !texte.isEmpty() && texte.size() <= 18;
            for (const char c : texte)
                ok = ok && c >= '0' && c <= '9';
            if (!ok) {
                m_etat = Etat::Casse;
                return;
            }
            m_longueur = texte.toLongLong();
            m_etat = m_longueur == 0 ? Etat::Fini : Etat::Corps;
            return;
        }
        m_longueur = -1; // up to the close of the connection
        m_etat = Etat::Corps;
    }

    // "1a2b" or "1a2b;extension"
    void LireTailleMorceau(const QByteArray& ligne)
    {
        const qsizetype extension = ligne.indexOf(';');
        const QByteArray taille = (extension < 0 ? ligne : ligne.left(extension)).trimmed();
        bool ok = !taille.isEmpty() && taille.size() <= 15;
        for (const char c : taille)
            ok = ok && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
        if (!ok) {
            m_etat = Etat::Casse;
            return;
        }
        m_longueur = taille.toLongLong(nullptr, 16);
        m_etat = m_longueur == 0 ? Etat::Remorques : Etat::Morceau;
    }

    // Body bytes: all of them up to the close, or what the length or chunk still lacks.
    bool LireDonnees()
    {
        if (m_tampon.isEmpty())
            return false;
        const qsizetype n = m_longueur < 0 ? m_tampon.size() : qsizetype(qMin<qint64>(m_longueur, m_tampon.size()));
        m_corps += m_tampon.left(n);
        m_tampon.remove(0, n);
        if (m_corps.size() > m_tailleMax) {
            m_tropLong = true;
            m_corps.clear();
            m_etat = Etat::Casse;
            return false;
        }
        if (m_longueur < 0)
            return false;
        m_longueur -= n;
        if (m_longueur == 0)
            m_etat = m_etat == Etat::Morceau ? Etat::FinMorceau : Etat::Fini;
        return true;
    }

    const bool m_enTeteSeulement;
    const qint64 m_tailleMax;
    Etat m_etat = Etat::Statut;
    QByteArray m_tampon;
    int m_statut = -1;
    QHash<QByteArray, QByteArray> m_entetes;
    int m_nbEnTetes = 0;
    qint64 m_longueur = -1; // left to read of the body or of the current chunk; -1: up to the close
    QByteArray m_corps;
    bool m_tropLong = false;
};

QByteArray Requete(const QUrl& adresse, bool enTeteSeulement, const QByteArray& agent)
{
    QByteArray chemin = adresse.path(QUrl::FullyEncoded).toLatin1();
    if (chemin.isEmpty())
        chemin = "/";
    if (adresse.hasQuery())
        chemin += '?' + adresse.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray hote = adresse.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
    // Always a fresh copy (no cache on the way), never a compressed one, one request per connection.
    return (enTeteSeulement ? "HEAD " : "GET ") + chemin + " HTTP/1.1\r\nHost: " + hote + "\r\nUser-Agent: "
        + agent + "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nCache-Control: no-cache\r\nPragma: no-cache\r\n"
        + "Connection: close\r\n\r\n";
}

// One request to `adresse`, waited for in `boucle`, no redirect followed. True when the
// answer came whole; `lecteur` holds what came.
bool Demander(const QUrl& adresse, bool enTeteSeulement, const QByteArray& agent, QEventLoop& boucle,
              LecteurHttp& lecteur)
{
    const bool https = EstHttps(adresse);
    if (!https && adresse.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
        return false;
    if (https && !QSslSocket::supportsSsl())
        return false;
    std::unique_ptr<QTcpSocket> socket(https ? new QSslSocket : new QTcpSocket);
    // A request to this very machine never goes through a proxy.
    if (EstLocale(adresse))
        socket->setProxy(QNetworkProxy::NoProxy);
    socket->setReadBufferSize(TaillePaquet);
    if (https)
        lecteur.RefuserFinParFermeture();

    bool fini = false;
    const auto terminer = [&] {
        fini = true;
        boucle.quit();
    };
    const auto lire = [&] {
        while (!lecteur.Termine() && socket->bytesAvailable() > 0)
            lecteur.Recevoir(socket->read(TaillePaquet));
        if (lecteur.Termine())
            terminer();
    };
    const QByteArray requete = Requete(adresse, enTeteSeulement, agent);
    const auto envoyer = [&] { socket->write(requete); };
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &boucle, lire);
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &boucle, [&] {
        lire();
        lecteur.Fermeture();
        terminer();
    });
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &boucle, [&](QAbstractSocket::SocketError e) {
        // The server closing its side is how some answers end: `disconnected` judges it.
        if (e != QAbstractSocket::RemoteHostClosedError)
            terminer();
    });
    if (https) {
        auto* ssl = static_cast<QSslSocket*>(socket.get());
        QObject::connect(ssl, &QSslSocket::encrypted, &boucle, envoyer);
        ssl->connectToHostEncrypted(adresse.host(), quint16(Port(adresse)));
    } else {
        QObject::connect(socket.get(), &QTcpSocket::connected, &boucle, envoyer);
        socket->connectToHost(adresse.host(), quint16(Port(adresse)));
    }
    if (!fini)
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(socket.get(), nullptr, &boucle, nullptr);
    socket->abort();
    return lecteur.Entier();
}

// One exchange, redirects followed within the origin of `adresse`; the event loop lets paint
// events and timers go on, user input is held back until the exchange is over (the program
// behaves as if it were busy).
void Echanger(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax, int delai, const QByteArray& agent,
              Web::ResultatEchange& resultat)
{
    QEventLoop boucle;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    QObject::connect(&minuterie, &QTimer::timeout, &boucle, [&] {
        resultat.expire = true;
        boucle.quit();
    });
    minuterie.start(delai);

    QUrl courante = adresse;
    for (int redirections = 0;; ++redirections) {
        LecteurHttp lecteur(enTeteSeulement, tailleMax);
        const bool entier = Demander(courante, enTeteSeulement, agent, boucle, lecteur);
        resultat.statut = lecteur.Statut();
        resultat.tropLong = lecteur.TropLong();
        if (resultat.expire || !entier) {
            resultat.erreur = true;
            return;
        }
        const int s = lecteur.Statut();
        const bool redirection = s == 301 || s == 302 || s == 303 || s == 307 || s == 308;
        if (!redirection) {
            resultat.erreur = s >= 400;
            resultat.corps = lecteur.Corps();
            return;
        }
        const QUrl suivante = courante.resolved(QUrl::fromEncoded(lecteur.EnTete("location")));
        if (lecteur.EnTete("location").isEmpty() || !suivante.isValid() || !MemeOrigine(suivante, adresse)
            || redirections >= RedirectionsMax) {
            resultat.erreur = true;
            resultat.redirectionRefusee = true;
            return;
        }
        courante = suivante;
    }
}

} // namespace

// The plugin's root object.
class PluginReseau : public QObject, public Web::Transport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ADRELO_TRANSPORT_IID)
    Q_INTERFACES(Web::Transport)

public:
    Web::ResultatEchange Echanger(const QUrl& adresse, bool enTeteSeulement, qint64 tailleMax, int delai,
                                  const QByteArray& agent) override
    {
        Web::ResultatEchange resultat;
        ::Echanger(adresse, enTeteSeulement, tailleMax, delai, agent, resultat);
        return resultat;
    }
};

#include "Transport.moc"
