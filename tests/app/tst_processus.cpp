// The rules that only real processes show: one running instance per user, a lock left by
// a killed process, and the goodbye window that ends the process.
#include "Essais.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Each test starts the helper program ESSAI_PROCESSUS in one of the modes "premier", "second" or
// "aurevoir". The two temporary folders are passed as its program and configuration folders, so
// every instance started in one run uses the same folders, and the lock file the kill test looks
// for lies in the configuration folder.
class TestProcessus : public QObject
{
    Q_OBJECT

    QTemporaryDir programme;
    QTemporaryDir configuration;

    // The process runs on the offscreen platform so its windows can open without a display. It is
    // parented to the test object, which deletes it. start() does not wait, so callers must wait
    // for output or for the process to end.
    QProcess* Lancer(const QString& mode)
    {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(ESSAI_PROCESSUS), {mode, programme.path(), configuration.path()});
        return p;
    }

    // Output is added up across reads because the marker can arrive split over two chunks. The
    // loop polls every 200 ms and gives up after 15 s. Whatever is read here is consumed and will
    // not come back from a later readAllStandardOutput().
    static bool AttendreLigne(QProcess* p, const QByteArray& ligne)
    {
        QElapsedTimer chrono;
        chrono.start();
        QByteArray lu;
        while (chrono.elapsed() < 15000) {
            p->waitForReadyRead(200);
            lu += p->readAllStandardOutput();
            if (lu.contains(ligne))
                return true;
        }
        return false;
    }

    // Each "key=value" line is split at its first '='. For example, "titre=[Velquin] Informations
    // ..." gives the key "titre". Lines with no '=', or that start with '=', are skipped, and a
    // repeated key keeps its last value.
    static QMap<QString, QString> Lignes(const QByteArray& sortie)
    {
        QMap<QString, QString> valeurs;
        for (const QByteArray& l : sortie.split('\n')) {
            const QString ligne = QString::fromUtf8(l);
            const auto egal = ligne.indexOf(QLatin1Char('='));
            if (egal > 0)
                valeurs.insert(ligne.left(egal), ligne.mid(egal + 1));
        }
        return valeurs;
    }

private slots:
    void secondeInstanceRefusee()
    {
        QProcess* premier = Lancer(QStringLiteral("premier"));
        // The second start only tests refusal once the first instance has printed "pret", meaning
        // it holds the instance.
        QVERIFY(AttendreLigne(premier, "pret"));

        QProcess* second = Lancer(QStringLiteral("second"));
        // The refused instance ends by itself with code 0 after its message, and reports its
        // windows and the message fields on standard output.
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const auto vu = Lignes(second->readAllStandardOutput());
        QCOMPARE(vu.value("visibles"), QStringLiteral("FMessage"));
        QCOMPARE(vu.value("titre"), QStringLiteral("[Velquin] Informations ..."));
        QCOMPARE(vu.value("texte"), QStringLiteral("Une seule instance de programme doit être active"));
        QCOMPARE(vu.value("icone"), QStringLiteral("3"));
        // value() also returns an empty string for a missing key, so these two checks pass whether
        // the keys are absent or empty.
        QCOMPARE(vu.value("ligne1"), QString());
        QCOMPARE(vu.value("ligne2"), QString());
        QCOMPARE(vu.value("main"), QStringLiteral("0"));
        // Nothing written: no settings file appeared.
        QVERIFY(QDir(programme.path()).entryList(QDir::Files).isEmpty());

        // The first instance goes on, undisturbed.
        QTest::qWait(200);
        QCOMPARE(premier->state(), QProcess::Running);
        premier->kill();
        premier->waitForFinished();
    }

    void verrouAbandonneParUnProcessusTue()
    {
        QProcess* premier = Lancer(QStringLiteral("premier"));
        QVERIFY(AttendreLigne(premier, "pret"));
        ::kill(static_cast<pid_t>(premier->processId()), SIGKILL);
        QVERIFY(premier->waitForFinished(5000));
        QVERIFY(QFile::exists(configuration.filePath(QStringLiteral("Adrelo.lock"))));

        // The lock of a process that has gone does not block the next start.
        QProcess* suivant = Lancer(QStringLiteral("premier"));
        QVERIFY(AttendreLigne(suivant, "pret"));
        suivant->kill();
        suivant->waitForFinished();
    }

    void auRevoirTermineLeProcessus()
    {
        QProcess* p = Lancer(QStringLiteral("aurevoir"));
        QVERIFY(AttendreLigne(p, "pret"));
        // Timing starts only after "pret", so the 2000 to 6000 ms window below brackets the
        // roughly 3 seconds between the window opening and the process exiting.
        QElapsedTimer chrono;
        chrono.start();
        QVERIFY(p->waitForFinished(10000));
        const qint64 duree = chrono.elapsed();
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        // About 3 seconds after it opened, with another window still open.
        QVERIFY2(duree > 2000 && duree < 6000, qPrintable(QString::number(duree)));
    }
};

QTEST_GUILESS_MAIN(TestProcessus)
#include "tst_processus.moc"
