/*
 * Answers the requests that ServeurEssai accepts: each connection is read until its headers end,
 * the path in the request line selects the rule stored by Definir, and the rule decides what is
 * written back. Per-connection progress (bytes received, whether answered, bytes of long body
 * sent) is kept as dynamic properties on the socket itself, so the server keeps no table of
 * connections. Counters of connections, requests by path and long-body bytes are shared by the
 * reading and sending code and read by the tests.
 */
#include "ServeurEssai.h"

#include <QTcpSocket>

namespace {
constexpr qint64 Paquet = 64 * 1024;

QByteArray EnTete(int statut, const char* raison, qint64 longueur)
{
    // "Connection: close" matches the single request served on each connection.
    return "HTTP/1.1 " + QByteArray::number(statut) + ' ' + raison + "\r\nContent-Type: text/plain\r\n"
        + "Content-Length: " + QByteArray::number(longueur) + "\r\nConnection: close\r\n\r\n";
}
} // namespace

ServeurEssai::ServeurEssai(const QHostAddress& hote, quint16 port)
{
    connect(&m_serveur, &QTcpServer::newConnection, this, &ServeurEssai::NouvelleConnexion);
    // A failure to listen is not reported here; callers check Ecoute().
    m_serveur.listen(hote, port);
}

QUrl ServeurEssai::Adresse(const QString& chemin) const
{
    // `chemin` is appended as given, so it must start with "/".
    return QUrl(QStringLiteral("http://%1:%2%3")
                    .arg(m_serveur.serverAddress().toString())
                    .arg(m_serveur.serverPort())
                    .arg(chemin));
}

void ServeurEssai::Definir(const QString& chemin, Conduite conduite, const QByteArray& corps)
{
    m_regles.insert(chemin, Regle{conduite, corps});
}

int ServeurEssai::RequetesTotales() const
{
    int total = 0;
    for (int n : m_requetes)
        total += n;
    return total;
}

QUrl ServeurEssai::AdresseSansServeur()
{
    QTcpServer libre;
    // Port 0 lets the system pick a free port, which is then released so that connecting to it is
    // refused.
    libre.listen(QHostAddress::LocalHost, 0);
    const quint16 port = libre.serverPort();
    libre.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

void ServeurEssai::NouvelleConnexion()
{
    // One newConnection signal can cover several waiting connections, so all pending ones are
    // taken.
    while (QTcpSocket* socket = m_serveur.nextPendingConnection()) {
        ++m_connexions;
        // Parenting to the server means sockets still open are destroyed with it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Lire(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ServeurEssai::Lire(QTcpSocket* socket)
{
    // One request per connection: everything up to the blank line that ends the headers.
    QByteArray recu = socket->property("recu").toByteArray() + socket->readAll();
    socket->setProperty("recu", recu);
    // Bytes arriving after the request was answered are kept but never parsed again.
    if (socket->property("servi").toBool() || !recu.contains("\r\n\r\n"))
        return;
    socket->setProperty("servi", true);
    // "GET /download/versions.ini HTTP/1.1" splits into "GET", the path and the version; value()
    // gives an empty entry when a part is missing.
    const QList<QByteArray> ligne = recu.left(recu.indexOf("\r\n")).split(' ');
    const QString chemin = QString::fromLatin1(ligne.value(1));
    m_requetes[chemin] += 1;
    Repondre(socket, ligne.value(0), chemin);
}

void ServeurEssai::Repondre(QTcpSocket* socket, const QByteArray& methode, const QString& chemin)
{
    // An undefined path yields the default Regle, whose conduct is Erreur404.
    const Regle regle = m_regles.value(chemin);
    switch (regle.conduite) {
    case Conduite::Repondre:
        socket->write(EnTete(200, "OK", regle.corps.size()));
        // HEAD gets the same Content-Length as GET but no body.
        if (methode != "HEAD")
            socket->write(regle.corps);
        socket->disconnectFromHost();
        break;
    case Conduite::Erreur404:
        socket->write(EnTete(404, "Not Found", 0));
        socket->disconnectFromHost();
        break;
    case Conduite::Fermer:
        socket->disconnectFromHost();
        break;
    // Nothing is written and the connection stays open, so the client must give up on its own.
    case Conduite::Muet:
        break;
    case Conduite::Rediriger:
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + regle.corps
                      + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        break;
    case Conduite::Brut:
        socket->write(regle.corps);
        socket->disconnectFromHost();
        break;
    case Conduite::Enorme:
        socket->write(EnTete(200, "OK", TailleEnorme));
        // Each bytesWritten signal sends the next chunk, so the body advances only as the system
        // accepts the previous one.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { EnvoyerEnorme(socket); });
        EnvoyerEnorme(socket);
        break;
    }
}

void ServeurEssai::EnvoyerEnorme(QTcpSocket* socket)
{
    // Only as fast as the client reads, so that the server itself holds little in memory.
    const qint64 envoye = socket->property("envoye").toLongLong();
    // A chunk is sent only when the previous one has fully left Qt's buffer; 10 MiB at 64 KiB
    // takes 160 chunks.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 0 || envoye >= TailleEnorme)
        return;
    const qint64 n = qMin(Paquet, TailleEnorme - envoye);
    socket->write(QByteArray(n, 'x'));
    socket->setProperty("envoye", envoye + n);
    m_octetsEnormes += n;
}
