/*
 * Records corrected exercises in an SQLite database through a named Qt SQL connection, and
 * recovers from a database that cannot be used. Enregistrer and Lire both go through Tenter, which
 * opens the database with Ouvrir and runs one step. On a Panne, Tenter calls MettreDeCote, which
 * closes and renames the file, and then tries once more on a fresh file. m_seance and m_ecrits run
 * side by side: each exercise of the session stays in memory with a flag that says whether the
 * current database holds it. So after a file is set aside, the whole session is written again.
 * Only the first Panne of the session is reported, once, through Signaler.
 */
#include "Progression.h"

#include "Dossiers.h"
#include "Horloge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Stored in the database's user_version once the table exists; Ouvrir only writes it and never
// reads it back.
constexpr int VersionSchema = 1;
// Rows are written and read with this one format, so changing it would make the moments of rows
// already stored fail to parse.
constexpr char FormatMoment[] = "yyyy-MM-ddTHH:mm:ss.zzz";

// SQLite's primary result codes that tell what went wrong.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADb = 26;

// One character per mark, '1' for right and '0' for wrong: {true, false, true} is stored as "101".
QString Marques(const QList<bool>& justes)
{
    QString texte;
    for (bool juste : justes)
        texte += juste ? QLatin1Char('1') : QLatin1Char('0');
    return texte;
}

// Reverse of Marques: any character other than '1' reads as a wrong mark, and an empty text gives
// no marks.
QList<bool> Justes(const QString& marques)
{
    QList<bool> justes;
    for (QChar c : marques)
        justes << (c == QLatin1Char('1'));
    return justes;
}

} // namespace

// The connection name comes from the object's address, so two Progression objects alive at the
// same time never share a Qt SQL connection.
Progression::Progression(const QString& dossier, QObject* parent)
    : QObject(parent)
    , m_dossier(dossier)
    , m_connexion(QStringLiteral("progression-%1").arg(quintptr(this)))
{
}

Progression::~Progression()
{
    // Closes and removes the connection this object added, if one is still there.
    Fermer();
}

QString Progression::Chemin() const
{
    return Dossiers::Joindre(m_dossier, NomFichier);
}

qsizetype Progression::EnAttente() const
{
    // m_ecrits holds one flag per exercise of m_seance; the false ones are the exercises the
    // current database does not hold.
    return m_ecrits.count(false);
}

Progression::Panne Progression::PanneDe(const QSqlError& erreur)
{
    // The native code may be an extended SQLite result code whose low byte is the primary code
    // that the constants above name: for example, 261 masks to 5, which counts as Bloque.
    const int code = erreur.nativeErrorCode().toInt() & 0xff;
    // Any code not named below counts as NonInscriptible; the driver's text is kept as the detail.
    Panne panne{Probleme::NonInscriptible, erreur.text()};
    if (code == SqliteBusy || code == SqliteLocked)
        panne.probleme = Probleme::Bloque;
    else if (code == SqliteCorrupt || code == SqliteNotADb)
        panne.probleme = Probleme::Abime;
    return panne;
}

std::optional<Progression::Panne> Progression::Ouvrir()
{
    // Already open means nothing to do, so Tenter can call Ouvrir before every attempt.
    if (m_base.isOpen())
        return std::nullopt;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_dossier))
        return Panne{Probleme::NonInscriptible, QStringLiteral("dossier impossible à créer")};
    m_base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connexion);
    m_base.setDatabaseName(Chemin());
    if (!m_base.open()) {
        const Panne panne = PanneDe(m_base.lastError());
        // Removing the connection on failure lets a later Ouvrir add it again under the same name.
        Fermer();
        return panne;
    }
    QSqlQuery q(m_base);
    // NORMAL is enough in WAL mode: a commit survives the program's crash (it is in the
    // system's cache) and the database never ends up damaged; only a power cut may lose
    // the last exercises. FULL would add a disk flush to every exercise.
    // The short wait on a lock keeps the window responsive when another program holds it.
    for (const char* reglage : {"PRAGMA busy_timeout = 10", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"}) {
        if (!q.exec(QString::fromLatin1(reglage))) {
            const Panne panne = PanneDe(q.lastError());
            // The query is reset before Fermer so that no query still uses the connection when
            // removeDatabase runs.
            q = QSqlQuery();
            Fermer();
            return panne;
        }
    }
    std::optional<Panne> panne;
    // quick_check answers a single row "ok" when it finds nothing wrong; any other first row, or
    // no row at all, marks the file as Abime with that text as the detail.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        panne = PanneDe(q.lastError());
    else if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        panne = Panne{Probleme::Abime, q.value(0).toString()};
    else if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS exercices ("
                                    "id INTEGER PRIMARY KEY, moment TEXT NOT NULL, genre TEXT NOT NULL, "
                                    "erreurs INTEGER NOT NULL, justes TEXT NOT NULL)"))
             || !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(VersionSchema)))
        panne = PanneDe(q.lastError());
    // Same reason as above: the query must release the connection before Fermer may remove it.
    q = QSqlQuery();
    if (panne)
        Fermer();
    return panne;
}

void Progression::Fermer()
{
    // Tested with isValid rather than isOpen, because a connection that was added but failed to
    // open must still be removed.
    if (!m_base.isValid())
        return;
    m_base.close();
    // The handle is dropped before removeDatabase so that no copy of the connection is still in
    // use.
    m_base = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connexion);
}

std::optional<Progression::Panne> Progression::Ecrire(const ExerciceCorrige& exercice)
{
    QSqlQuery q(m_base);
    // BEGIN IMMEDIATE takes the write lock at once, so a lock held by another program shows up
    // here rather than after the insert.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return PanneDe(q.lastError());
    q.prepare(QStringLiteral("INSERT INTO exercices (moment, genre, erreurs, justes) VALUES (?, ?, ?, ?)"));
    q.addBindValue(exercice.moment.toString(QLatin1String(FormatMoment)));
    q.addBindValue(CleGenre(exercice.genre));
    q.addBindValue(exercice.erreurs);
    q.addBindValue(Marques(exercice.justes));
    // The error is taken before ROLLBACK, because running ROLLBACK replaces the query's lastError.
    if (!q.exec() || !q.exec(QStringLiteral("COMMIT"))) {
        const Panne panne = PanneDe(q.lastError());
        q.exec(QStringLiteral("ROLLBACK"));
        return panne;
    }
    return std::nullopt;
}

std::optional<Progression::Panne> Progression::LireBase(QList<ExerciceCorrige>& exercices)
{
    QSqlQuery q(m_base);
    // Forward only: each row is read once in order, so there is no need to keep earlier rows.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT moment, genre, erreurs, justes FROM exercices ORDER BY id")))
        return PanneDe(q.lastError());
    while (q.next()) {
        const std::optional<GenreExercice> genre = GenreDeCle(q.value(1).toString());
        if (!genre)
            continue; // a kind that a later version may add
        // A moment that does not match FormatMoment gives an invalid QDateTime; the row is still
        // kept.
        exercices << ExerciceCorrige{QDateTime::fromString(q.value(0).toString(), QLatin1String(FormatMoment)),
                                     *genre, q.value(2).toInt(), Justes(q.value(3).toString())};
    }
    // next() also returns false when reading fails partway, and lastError tells that apart from
    // the end of the rows.
    if (q.lastError().isValid())
        return PanneDe(q.lastError());
    return std::nullopt;
}

template<class Essai>
bool Progression::Tenter(Essai essai)
{
    bool reussi = false;
    // At most two rounds: the first on the existing file, the second on a fresh one after
    // MettreDeCote. For example, a damaged file fails quick_check, is renamed, and the second
    // Ouvrir creates an empty table where essai runs again.
    for (int fois = 0; fois < 2 && !reussi; ++fois) {
        std::optional<Panne> panne = Ouvrir();
        if (!panne)
            panne = essai();
        if (panne)
            MettreDeCote(*panne);
        else
            reussi = true;
    }
    // Signaler runs in the same Tenter that met the first Panne, so the learner is told once;
    // utilisable tells whether the fresh file worked.
    if (m_premiere && !m_signale)
        Signaler(reussi);
    return reussi;
}

void Progression::Enregistrer(const ExerciceCorrige& exercice)
{
    // The exercise is kept in memory before any write, so it survives a database that fails.
    m_seance << exercice;
    m_ecrits << false;
    // Writes every exercise not yet flagged, not only the new one. After a MettreDeCote all flags
    // are false, so the whole session goes into the fresh file. A failure stops at that exercise,
    // and MettreDeCote then clears the flags already set.
    Tenter([this]() -> std::optional<Panne> {
        for (qsizetype i = 0; i < m_seance.size(); ++i) {
            if (m_ecrits[i])
                continue;
            if (std::optional<Panne> panne = Ecrire(m_seance[i]))
                return panne;
            m_ecrits[i] = true;
        }
        return std::nullopt;
    });
}

QList<ExerciceCorrige> Progression::Lire()
{
    QList<ExerciceCorrige> exercices;
    // exercices is cleared at each attempt, so rows from a failed first read are not kept
    // alongside those of the second.
    Tenter([this, &exercices] {
        exercices.clear();
        return LireBase(exercices);
    });
    // Not read back from a database that failed: the session's are kept in memory.
    if (!m_base.isOpen())
        exercices.clear();
    // Unwritten exercises come after the database's rows, which are in id order.
    for (qsizetype i = 0; i < m_seance.size(); ++i)
        if (!m_ecrits[i])
            exercices << m_seance[i];
    return exercices;
}

void Progression::MettreDeCote(const Panne& panne)
{
    // The database is closed before the file is renamed.
    Fermer();
    // Only the first problem is kept; later ones do not change what Signaler says.
    if (!m_premiere)
        m_premiere = panne;
    m_ecrits.fill(false);
    const QString chemin = Chemin();
    // With no file to rename, m_misDeCote keeps whatever value it had.
    if (!QFileInfo::exists(chemin))
        return;
    // The name is the path followed by ".abimee-" and the current time to the second; if that name
    // is taken, "-2", then "-3" and so on are added until one is free.
    const QString base = chemin + QStringLiteral(".abimee-")
                         + Horloge::Maintenant().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString nom = base;
    for (int n = 2; QFileInfo::exists(nom); ++n)
        nom = base + QStringLiteral("-%1").arg(n);
    // If the rename fails, m_misDeCote is not updated and the next Ouvrir reopens the same file.
    if (!QFile::rename(chemin, nom))
        return;
    m_misDeCote = nom;
    // The log and its index belong to the file: a fresh database must not replay them.
    for (const QString& suffixe : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(chemin + suffixe))
            QFile::rename(chemin + suffixe, nom + suffixe);
}

void Progression::Signaler(bool utilisable)
{
    m_signale = true;
    QString texte;
    // m_premiere is always set here, since Tenter calls Signaler only after MettreDeCote has
    // stored a Panne.
    switch (m_premiere->probleme) {
    case Probleme::Abime:
        texte = QStringLiteral("Le fichier de votre progression est abîmé.");
        break;
    case Probleme::Bloque:
        texte = QStringLiteral("Le fichier de votre progression est bloqué par un autre programme.");
        break;
    case Probleme::NonInscriptible:
        // With no set-aside file, the problem lies with the folder, so the message names the
        // folder's path.
        texte = m_misDeCote.isEmpty() ? QStringLiteral("Votre progression ne peut pas être écrite dans le dossier %1.")
                                            .arg(QDir::toNativeSeparators(m_dossier))
                                      : QStringLiteral("Le fichier de votre progression ne peut pas être écrit.");
        break;
    }
    if (!m_misDeCote.isEmpty())
        texte += QStringLiteral(" Il a été mis de côté sous le nom %1.")
                     .arg(QDir::toNativeSeparators(m_misDeCote));
    // utilisable is Tenter's result: true when the attempt on a fresh file worked.
    if (utilisable)
        texte += QStringLiteral(" Un nouveau fichier est commencé ; les exercices de cette séance y sont gardés.");
    else
        texte += QStringLiteral(" Les exercices de cette séance restent comptés dans « Ma progression »"
                                " jusqu'à la fermeture du programme.");
    emit Incident(texte);
}
