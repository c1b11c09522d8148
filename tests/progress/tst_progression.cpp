// The progress database: exercises written and read back, and every way the file can fail
// (damaged, locked by another process, not writable, the writer killed mid-write) met
// without a crash, reported once, with the session's exercises kept.
#include "Progression.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace {

// Sets the error count to the number of false marks, so the two always agree. For example, {true,
// false, true} gives 1 error. Every timestamp falls on one fixed day at the given minute, 5 s and
// 250 ms.
ExerciceCorrige Exercice(GenreExercice genre, int minute, QList<bool> justes)
{
    const int erreurs = int(justes.count(false));
    return {QDateTime(QDate(2026, 12, 13), QTime(8, minute, 5, 250)), genre, erreurs, std::move(justes)};
}

// The two exercises are of different kinds. The first has 1 false mark out of 3 and the second 2
// out of 9. Tests record this list and expect it back in the same order.
const QList<ExerciceCorrige> kSeance = {
    Exercice(GenreExercice::Decodage, 1, {true, false, true}),
    Exercice(GenreExercice::SousReseau, 2, {true, true, true, true, true, false, false, true, true}),
};

// A database of `n` exercises written by the program itself.
void Remplir(const QString& dossier, int n)
{
    // The Progression goes out of scope when this returns, so the caller only reads or rewrites
    // the file after this writer is gone.
    Progression p(dossier);
    // The minute is i % 60 so it stays between 0 and 59. The marks are 14 values, all true when i
    // % 3 != 0 and all false otherwise. For example, i = 0 gives 14 errors and i = 1 gives none.
    for (int i = 0; i < n; ++i)
        p.Enregistrer(Exercice(GenreExercice::Tableau, i % 60, QList<bool>(14, i % 3 != 0)));
}

// An unreadable file yields an empty array. A missing file and an empty one therefore compare
// equal here.
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper. The failure is still recorded against the
// running test.
void Ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(contenu), contenu.size());
}

// Records the session in `p`, checking that no exercise was lost on the way.
void Seance(Progression& p)
{
    // Lire must return exactly the session in recording order, even in the tests where the file
    // fails underneath.
    for (const ExerciceCorrige& e : kSeance)
        p.Enregistrer(e);
    QCOMPARE(p.Lire(), kSeance);
}

} // namespace

// init replaces m_dossier before each test function and each data row. Destroying the previous
// QTemporaryDir removes its folder, so every test starts with an empty directory.
class TstProgression : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dossier;

    QString Dossier() const { return m_dossier->path(); }
    // This is the database file inside the test folder, named by Progression::NomFichier.
    QString Chemin() const { return m_dossier->filePath(Progression::NomFichier); }

private slots:
    void init()
    {
        m_dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dossier->isValid());
    }

    void enregistrerEtRelire()
    {
        {
            Progression p(Dossier());
            QSignalSpy incidents(&p, &Progression::Incident);
            // A fresh folder has no history, so the first read is empty and raises no incident.
            QVERIFY(p.Lire().isEmpty());
            Seance(p);
            // EnAttente counts exercises held only in memory (dossierImpossible expects 3 there).
            // Here 0 means every one reached the file.
            QCOMPARE(p.EnAttente(), 0);
            QCOMPARE(incidents.count(), 0);

            // Another connection sees the commits, and the journal is the write-ahead log.
            QSqlDatabase autre = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("autre"));
            // This is a second, named connection, so it cannot collide with the default one. It
            // sees only committed rows.
            autre.setDatabaseName(Chemin());
            QVERIFY(autre.open());
            QSqlQuery q(autre);
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM exercices")) && q.next());
            QCOMPARE(q.value(0).toInt(), kSeance.size());
        }
        // removeDatabase is called after the block closes. By then the QSqlDatabase and QSqlQuery
        // objects using "autre" are destroyed, and Qt would warn about a connection still in use
        // otherwise.
        QSqlDatabase::removeDatabase(QStringLiteral("autre"));
        // The next session reads them back.
        Progression suivante(Dossier());
        // A new Progression on the same folder must find the session that the first one left
        // behind.
        QCOMPARE(suivante.Lire(), kSeance);
    }

    void fichierAbime_data()
    {
        QTest::addColumn<QString>("abime");
        QTest::newRow("truncated to 60 %") << QStringLiteral("tronque");
        QTest::newRow("truncated within its header") << QStringLiteral("entete");
        QTest::newRow("garbage") << QStringLiteral("ordures");
    }
    void fichierAbime()
    {
        QFETCH(QString, abime);
        // Fills 8192 bytes from a fixed arithmetic pattern, so every run writes the same garbage.
        if (abime == QLatin1String("ordures")) {
            QByteArray ordures;
            for (int i = 0; i < 8192; ++i)
                ordures += char((i * 7919 + 13) % 251);
            Ecrire(Chemin(), ordures);
        } else {
            // A real file of 3000 exercises must exceed 40000 bytes, so each cut removes much more
            // than a few bytes. The "entete" row keeps only the first 60 bytes. The other row
            // keeps 60 %, e.g. 50000 bytes become 30000.
            Remplir(Dossier(), 3000);
            QByteArray contenu = Contenu(Chemin());
            QVERIFY(contenu.size() > 40000);
            contenu.truncate(abime == QLatin1String("entete") ? 60 : contenu.size() * 6 / 10);
            Ecrire(Chemin(), contenu);
        }
        // The damaged bytes are read before Progression opens the file. This lets the set-aside
        // copy be compared byte for byte.
        const QByteArray avant = Contenu(Chemin());

        Progression p(Dossier());
        QSignalSpy incidents(&p, &Progression::Incident);
        Seance(p);
        QCOMPARE(p.EnAttente(), 0);
        // Told once, set aside untouched, and a fresh file holds the session.
        QCOMPARE(incidents.count(), 1);
        const QString message = incidents[0][0].toString();
        QVERIFY2(message.startsWith(QStringLiteral("Le fichier de votre progression est abîmé. Il a été mis de côté sous le nom ")),
                 qPrintable(message));
        QVERIFY(message.endsWith(QStringLiteral(" Un nouveau fichier est commencé ; les exercices de cette séance y sont gardés.")));
        // The set-aside name is the database path followed by ".abimee-" and a suffix. The message
        // must quote that name.
        QVERIFY(p.MisDeCote().startsWith(Chemin() + QStringLiteral(".abimee-")));
        QVERIFY(message.contains(p.MisDeCote()));
        QCOMPARE(Contenu(p.MisDeCote()), avant);
        // A temporary Progression reopens the folder. It must see only the session, nothing from
        // the damaged file.
        QCOMPARE(Progression(Dossier()).Lire(), kSeance);
    }

    void bloqueParUnAutreProcessus()
    {
        // python3 is looked for only in /usr/bin.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        if (python.isEmpty())
            QSKIP("Debian's python3 is needed to hold the lock from a second process");
        Progression p(Dossier());
        QSignalSpy incidents(&p, &Progression::Incident);
        // This first exercise is written before any lock exists, into the file that will later be
        // set aside.
        p.Enregistrer(kSeance[0]);

        // A second process takes the write lock and keeps it until its input closes.
        QProcess verrou;
        // isolation_level=None makes Python send BEGIN EXCLUSIVE as written, so SQLite's exclusive
        // lock is held at once. The path goes in sys.argv[1]. The script prints "pret", then
        // blocks reading stdin.
        verrou.start(python, {QStringLiteral("-c"), QStringLiteral(
            "import sqlite3, sys\n"
            "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
            "c.execute('BEGIN EXCLUSIVE')\n"
            "print('pret', flush=True)\n"
            "sys.stdin.read()\n"), Chemin()});
        QVERIFY(verrou.waitForStarted());
        // The test waits for "pret" so the lock is certainly held before the next write. On
        // timeout, the child's stderr explains why.
        QVERIFY2(verrou.waitForReadyRead(10000), verrou.readAllStandardError().constData());
        QVERIFY(verrou.readAllStandardOutput().startsWith("pret"));

        p.Enregistrer(kSeance[1]);
        // The write that meets the lock raises exactly one incident, and the message says the file
        // was set aside.
        QCOMPARE(incidents.count(), 1);
        QVERIFY2(incidents[0][0].toString().startsWith(QStringLiteral(
                     "Le fichier de votre progression est bloqué par un autre programme. Il a été mis de côté")),
                 qPrintable(incidents[0][0].toString()));
        QCOMPARE(p.EnAttente(), 0);
        QCOMPARE(p.Lire(), kSeance);
        // Closing stdin ends sys.stdin.read(). The script then exits with 0, which releases its
        // lock.
        verrou.closeWriteChannel();
        QVERIFY(verrou.waitForFinished());
        QCOMPARE(verrou.exitCode(), 0);
        // The fresh file took the whole session, the first exercise included.
        QCOMPARE(Progression(Dossier()).Lire(), kSeance);
    }

    // A data folder that cannot exist (a file holds its name): every exercise stays in
    // memory, and the problem is told only once.
    void dossierImpossible()
    {
        // A regular file is written at the folder's name, so Progression can never create its data
        // folder there.
        const QString dossier = m_dossier->filePath(QStringLiteral("donnees"));
        Ecrire(dossier, "un fichier");
        Progression p(dossier);
        QSignalSpy incidents(&p, &Progression::Incident);
        Seance(p);
        // The third exercise fails to be written like the other two. The incident count must still
        // stay at 1.
        p.Enregistrer(kSeance[0]);
        // All three exercises, one recorded twice, are kept in memory and read back.
        QCOMPARE(p.EnAttente(), 3);
        QCOMPARE(p.Lire().size(), 3);
        QCOMPARE(incidents.count(), 1);
        QCOMPARE(incidents[0][0].toString(),
                 QStringLiteral("Votre progression ne peut pas être écrite dans le dossier %1. Les exercices de cette "
                                "séance restent comptés dans « Ma progression » jusqu'à la fermeture du programme.")
                     .arg(dossier));
    }

    // Run as another account, as the permission bits apply to no one else than root's
    // others: a folder it cannot write, and a database file it cannot write in a folder
    // it can.
    void nonInscriptible_data()
    {
        // fichierSeul chooses which part blocks writing: the folder, or only the database file.
        // sortie is the expected start of the helper's output.
        QTest::addColumn<bool>("fichierSeul");
        QTest::addColumn<QString>("sortie");
        QTest::newRow("folder not writable") << false
            << QStringLiteral("lus=2\nattente=2\nmiseDeCote=0\nincident=Votre progression ne peut pas être écrite dans le dossier ");
        QTest::newRow("database file not writable") << true
            << QStringLiteral("lus=2\nattente=0\nmiseDeCote=1\nincident=Le fichier de votre progression ne peut pas être écrit. Il a été mis de côté sous le nom ");
    }
    void nonInscriptible()
    {
        QFETCH(bool, fichierSeul);
        QFETCH(QString, sortie);
        // setpriv can only switch to another account when the test runs as root.
        if (::geteuid() != 0)
            QSKIP("becoming another account (setpriv) needs root; as a user, the files are the test's own");
        if (!::getpwnam("nobody") || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("no account named nobody, or no setpriv, on this machine");
        const QString dossier = m_dossier->filePath(QStringLiteral("donnees"));
        QVERIFY(QDir().mkpath(dossier));
        // Others may read and enter the test folder but not write there. This lets the other
        // account reach "donnees".
        QVERIFY(QFile::setPermissions(Dossier(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadOther | QFile::ExeOther));
        // By default, others may read and enter "donnees" but not create anything in it. In the
        // file-only row, the folder gets write for others, while the database file itself is
        // read-only for them.
        QFile::Permissions lecture = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        if (fichierSeul) {
            // Root writes 5 exercises first, so the file exists before its permissions are
            // narrowed. Progression(dossier) is built only for its path.
            Remplir(dossier, 5);
            QVERIFY(QFile::setPermissions(Progression(dossier).Chemin(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
            lecture |= QFile::WriteOther;
        }
        QVERIFY(QFile::setPermissions(dossier, lecture));

        QProcess autre;
        // setpriv switches to the account nobody and the group nogroup, and clears the
        // supplementary groups. It then runs the helper named by ESSAI_PROGRESSION in "ecrire"
        // mode on the folder with a count of 2.
        autre.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                               QStringLiteral("--clear-groups"), QStringLiteral(ESSAI_PROGRESSION),
                                               QStringLiteral("ecrire"), dossier, QStringLiteral("2")});
        QVERIFY(autre.waitForFinished(30000));
        const QString lu = QString::fromUtf8(autre.readAllStandardOutput());
        QVERIFY2(autre.exitStatus() == QProcess::NormalExit && autre.exitCode() == 0,
                 qPrintable(QString::fromUtf8(autre.readAllStandardError())));
        // The output is compared by its start, because the incident line goes on with a path. A
        // second count checks that only one incident was printed.
        QVERIFY2(lu.startsWith(sortie), qPrintable(lu));
        QCOMPARE(lu.count(QStringLiteral("incident=")), 1);
    }

    // The writer killed at any moment: the database opens clean, with every exercise
    // whose commit was done.
    void arretBrutalPendantLEcriture()
    {
        QProcess ecrivain;
        // The helper runs in "boucle" mode on the test folder. Its "pret" line means it has begun;
        // after 300 ms it is killed with no chance to close the database.
        ecrivain.start(QStringLiteral(ESSAI_PROGRESSION), {QStringLiteral("boucle"), Dossier()});
        QVERIFY(ecrivain.waitForStarted());
        QVERIFY2(ecrivain.waitForReadyRead(20000), ecrivain.readAllStandardError().constData());
        QVERIFY(ecrivain.readAllStandardOutput().startsWith("pret"));
        QTest::qWait(300);
        ecrivain.kill();
        QVERIFY(ecrivain.waitForFinished());

        Progression p(Dossier());
        QSignalSpy incidents(&p, &Progression::Incident);
        const QList<ExerciceCorrige> lus = p.Lire();
        // Reopening after the kill must raise no incident and find at least one exercise. Each
        // exercise found must carry exactly the marks {true, false, true}, the only ones this test
        // accepts from the loop.
        QCOMPARE(incidents.count(), 0);
        QVERIFY(lus.size() >= 1);
        for (const ExerciceCorrige& e : lus)
            QCOMPARE(e.justes, (QList<bool>{true, false, true}));
    }
};

QTEST_GUILESS_MAIN(TstProgression)
#include "tst_progression.moc"
