#pragma once
// The learner's own record of corrected training exercises, kept in an SQLite database in
// the user's data folder (Qt SQL's QSQLITE driver).
//
// Each exercise is written in its own transaction, in WAL mode: a crash mid-write leaves
// the database as it was before that exercise, and a commit costs an append to the log.
// A database that cannot be used (damaged, locked by another program, not writable) is
// set aside under another name and a fresh one is started; the first such problem of the
// session is reported through Incident. The session's exercises stay in memory until they
// are written, so none is lost whatever happens to the file.

#include "StatistiquesProgression.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class QSqlError;

class Progression : public QObject
{
    Q_OBJECT
public:
    static inline const QString NomFichier = QStringLiteral("progression.sqlite");

    // The database is `NomFichier` in `dossier`; it is opened at its first use.
    explicit Progression(const QString& dossier, QObject* parent = nullptr);
    ~Progression() override;

    QString Chemin() const;

    // Keeps the exercise for the session and writes it at once when the database can be
    // written (with any exercise of the session still waiting).
    void Enregistrer(const ExerciceCorrige& exercice);
    // Every exercise recorded, oldest first: the database's, then those of this session
    // that are not written yet.
    QList<ExerciceCorrige> Lire();
    // The exercises of this session that are not written yet.
    qsizetype EnAttente() const;
    // Where the last unusable database was set aside; empty when none was.
    QString MisDeCote() const { return m_misDeCote; }

signals:
    // The first problem of the session with the database, as the learner is told it.
    void Incident(const QString& message);

private:
    enum class Probleme { Abime, Bloque, NonInscriptible };
    struct Panne
    {
        Probleme probleme;
        QString detail;
    };
    static Panne PanneDe(const QSqlError& erreur);

    std::optional<Panne> Ouvrir();
    void Fermer();
    std::optional<Panne> Ecrire(const ExerciceCorrige& exercice);
    std::optional<Panne> LireBase(QList<ExerciceCorrige>& exercices);
    // Runs `essai` on an open database; on a problem the database is set aside and
    // `essai` runs once more on a fresh one. False when it failed both times.
    template<class Essai>
    bool Tenter(Essai essai);
    // Closes the database, sets the file aside and counts the session's exercises as not
    // written, so that they go into the next database.
    void MettreDeCote(const Panne& panne);
    void Signaler(bool utilisable);

    QString m_dossier;
    QString m_connexion;
    QSqlDatabase m_base;
    QList<ExerciceCorrige> m_seance;
    QList<bool> m_ecrits;
    std::optional<Panne> m_premiere;
    QString m_misDeCote;
    bool m_signale = false;
};
