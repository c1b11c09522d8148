#pragma once
// A small HTTP server on a loopback address (127.0.0.1 unless told) for the update tests.
// Each path behaves as told: it answers a body, answers 404, closes the connection, never
// answers, sends a very long body at the pace the client reads it, redirects elsewhere, or
// sends bytes of the test's own making as the whole answer. Unknown paths answer 404.
// Every request is counted by path, and every connection, even one that never asks.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class ServeurEssai : public QObject
{
    Q_OBJECT
public:
    // Rediriger: 302 to the address given as the body. Brut: the body is the whole answer,
    // status line and headers included, sent as it is before the connection is closed.
    enum class Conduite { Repondre, Erreur404, Fermer, Muet, Enorme, Rediriger, Brut };

    // Length of the body sent by Conduite::Enorme.
    static constexpr qint64 TailleEnorme = 10 * 1024 * 1024;

    explicit ServeurEssai(const QHostAddress& hote = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);

    bool Ecoute() const { return m_serveur.isListening(); }
    QUrl Adresse(const QString& chemin) const;
    void Definir(const QString& chemin, Conduite conduite, const QByteArray& corps = QByteArray());

    int Requetes(const QString& chemin) const { return m_requetes.value(chemin); }
    int RequetesTotales() const;
    int Connexions() const { return m_connexions; }
    quint16 Port() const { return m_serveur.serverPort(); }
    // Bytes of the long body handed to the system so far.
    qint64 OctetsEnormesEnvoyes() const { return m_octetsEnormes; }

    // An address on 127.0.0.1 where nothing listens (connection refused).
    static QUrl AdresseSansServeur();

private:
    struct Regle
    {
        Conduite conduite = Conduite::Erreur404;
        QByteArray corps;
    };
    void NouvelleConnexion();
    void Lire(QTcpSocket* socket);
    void Repondre(QTcpSocket* socket, const QByteArray& methode, const QString& chemin);
    void EnvoyerEnorme(QTcpSocket* socket);

    QTcpServer m_serveur;
    QHash<QString, Regle> m_regles;
    QHash<QString, int> m_requetes;
    qint64 m_octetsEnormes = 0;
    int m_connexions = 0;
};
