// The command line as a teacher runs it: the real program in its own process.
#include "Bilan.h"
#include "Devoirs.h"
#include "LigneDeCommande.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

// Runs the built executable (the path ADRELO names) in a child process and checks its exit code,
// standard output and standard error. The summary text is compared with what Bilan produces inside
// the test process from the same fixture folder. Lancer gives each run a throwaway home, config
// and runtime folder plus the offscreen platform, and cleanupTestCase then requires the home
// folder to be empty. One test swaps m_programme for a copy of the executable during that test
// only. LigneDeCommande::Demandee is also called directly, with no process at all. Sortie holds
// one run's exit code, or -1 when the process did not end normally, and both outputs decoded as
// UTF-8.
struct Sortie
{
    int code = -1;
    QString sortie;
    QString erreurs;
};

class TstLigneDeCommande : public QObject
{
    Q_OBJECT

    QTemporaryDir m_resultats;
    // Home folder of every child run. Since cleanupTestCase requires it to be empty at the end,
    // any file the program writes under HOME fails the test case.
    QTemporaryDir m_maison;
    // Runtime folder handed to each child through XDG_RUNTIME_DIR.
    QTemporaryDir m_execution;
    // The executable that Lancer starts. sansModule points it at a copy, and a scoped rollback
    // restores it.
    QString m_programme = QStringLiteral(ADRELO);

    // `versFichier`: the standard output goes to that file instead of the test.
    Sortie Lancer(const QStringList& arguments, const QString& versFichier = QString())
    {
        QProcess p;
        if (!versFichier.isEmpty())
            p.setStandardOutputFile(versFichier);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Nothing of the user's may be written: the settings would land here.
        env.insert(QStringLiteral("HOME"), m_maison.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_maison.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_execution.path());
        p.setProcessEnvironment(env);
        p.start(m_programme, arguments);
        // The limit is 30 s. A child that hangs is killed and reaped, and its result then reports
        // -1 because the exit was not normal.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
        }
        // Output is read only after the process has ended. When standard output was sent to a
        // file, readAllStandardOutput has nothing to return.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        // Puts QStandardPaths in this test process into its test locations.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_resultats.isValid() && m_maison.isValid());
        Devoirs::Remplir(m_resultats.path());
    }

    void cleanupTestCase()
    {
        // Hidden entries are included, so a dot file left in the home folder also fails the test
        // case.
        QCOMPARE(QDir(m_maison.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void bilan()
    {
        QList<Bilan::Devoir> devoirs;
        // The expected text comes from the library's own read of the same folder, so the child's
        // output must match it exactly.
        QVERIFY(Bilan::LireDossier(m_resultats.path(), devoirs));

        const Sortie tableau = Lancer({QStringLiteral("--bilan"), m_resultats.path()});
        QCOMPARE(tableau.code, 0);
        QCOMPARE(tableau.erreurs, QString());
        QCOMPARE(tableau.sortie, Bilan::EnTableau(devoirs));
        const QStringList lignes = tableau.sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One header line plus one line per record. Empty lines are dropped by the split, so a
        // trailing newline does not count.
        QCOMPARE(lignes.size(), devoirs.size() + 1);
        QVERIFY(lignes.first().startsWith(QLatin1String("Candidat")));
        // Columns aligned: the date column starts at the same place on every exam's line.
        const qsizetype colonne = lignes.first().indexOf(QLatin1String("Date"));
        QCOMPARE(lignes.at(1).mid(colonne, 10), QStringLiteral("02/12/2026"));
        QCOMPARE(lignes.last().mid(colonne, 10), QStringLiteral("03/12/2026"));

        const Sortie csv = Lancer({QStringLiteral("--bilan"), m_resultats.path(), QStringLiteral("--csv")});
        QCOMPARE(csv.code, 0);
        // With --csv the output must equal what Bilan::EnCsv gives for the same records.
        QCOMPARE(csv.sortie, Bilan::EnCsv(devoirs));
    }

    // A summary that cannot be written whole (a full disk) is a failure, never success.
    void sortiePleine()
    {
        // Both formats, the plain table and --csv, are written to /dev/full, where every write
        // fails for lack of space. Each must exit with 1 and the message, not 0.
        for (const QStringList& format : {QStringList(), QStringList{QStringLiteral("--csv")}}) {
            const Sortie s = Lancer(QStringList{QStringLiteral("--bilan"), m_resultats.path()} + format,
                                    QStringLiteral("/dev/full"));
            QCOMPARE(s.code, 1);
            QVERIFY2(s.erreurs.startsWith(QStringLiteral("Le bilan n'a pas pu être écrit en entier")),
                     qPrintable(s.erreurs));
        }
    }

    void aideEtVersion()
    {
        const Sortie aide = Lancer({QStringLiteral("--help")});
        QCOMPARE(aide.code, 0);
        QVERIFY(aide.sortie.startsWith(QLatin1String("Utilisation : ")));
        // Each option must appear in the help text, and QVERIFY2 names the one that is missing.
        for (const char* option : {"--bilan <dossier>", "--csv", "--fenetre", "-v, --version", "-h, --help"})
            QVERIFY2(aide.sortie.contains(QLatin1String(option)), option);
        const Sortie version = Lancer({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QCOMPARE(version.sortie, QStringLiteral("Adrelo Ver 1.0.29 du : 09-03-2009\n"));
    }

    // A copy of the executable without its windows' module beside it (or with a damaged
    // one): the summary is printed all the same, and the windows are refused with the reason.
    void sansModule_data()
    {
        QTest::addColumn<QByteArray>("module");
        // An empty array means no module file is written at all. The other row writes plain text
        // under the module's file name.
        QTest::newRow("absent") << QByteArray();
        QTest::newRow("abîmé") << QByteArray("pas une bibliothèque");
    }
    void sansModule()
    {
        QFETCH(QByteArray, module);
        QTemporaryDir copie;
        const QString programme = copie.filePath(QStringLiteral("adrelo"));
        // The copy is made alone into an empty folder, so nothing sits beside it except what is
        // written below.
        QVERIFY(QFile::copy(QStringLiteral(ADRELO), programme));
        if (!module.isEmpty()) {
            QFile f(copie.filePath(QStringLiteral("adrelo_fenetres.so")));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(module) == module.size());
        }
        // For the rest of this test Lancer starts the copy. The original path comes back when
        // autre goes out of scope.
        const QScopedValueRollback<QString> autre(m_programme, programme);

        QList<Bilan::Devoir> devoirs;
        QVERIFY(Bilan::LireDossier(m_resultats.path(), devoirs));
        // The summary alone must still work without a loadable module.
        const Sortie bilan = Lancer({QStringLiteral("--bilan"), m_resultats.path()});
        QCOMPARE(bilan.code, 0);
        QCOMPARE(bilan.sortie, Bilan::EnTableau(devoirs));

        // Both the start with no argument and --fenetre need the windows. Each must end with 1 and
        // give the reason on standard error.
        for (const QStringList& arguments :
             {QStringList(), QStringList{QStringLiteral("--bilan"), m_resultats.path(), QStringLiteral("--fenetre")}}) {
            const Sortie fenetres = Lancer(arguments);
            QCOMPARE(fenetres.code, 1);
            QVERIFY2(fenetres.erreurs.startsWith(QStringLiteral("adrelo : les fenêtres ne peuvent pas être chargées")),
                     qPrintable(fenetres.erreurs));
        }
    }

    // A result file the teacher's account cannot read (a student's file left private on
    // the share) is a row of its own, never left out without a word.
    void fichierInterdit()
    {
        // setpriv can switch to another account only with root rights, so without them the test is
        // skipped.
        if (::geteuid() != 0)
            QSKIP("becoming another account (setpriv) needs root");
        if (!::getpwnam("nobody") || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("no account named nobody, or no setpriv, on this machine");
        // Everything the other account needs in a folder it may enter: the build tree may
        // not be open to it. The summary needs the executable alone.
        QTemporaryDir ici;
        // The owner has every right, others may read and enter, and the group gets nothing.
        // Another account therefore goes through these folders with the rights of others.
        const auto ouvert = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(ici.path(), ouvert));
        const QString programme = ici.filePath(QStringLiteral("adrelo"));
        QVERIFY(QFile::copy(QStringLiteral(ADRELO), programme));
        QVERIFY(QFile::setPermissions(programme, ouvert));
        const QString dossier = ici.filePath(QStringLiteral("resultats"));
        QVERIFY(QDir().mkpath(dossier));
        QVERIFY(QFile::setPermissions(dossier, ouvert));
        for (const QString& nom : QDir(m_resultats.path()).entryList(QDir::Files)) {
            QVERIFY(QFile::copy(QDir(m_resultats.path()).filePath(nom), QDir(dossier).filePath(nom)));
            // Every result file is readable by others, so the other account can read all but the
            // one made private below.
            QVERIFY(QFile::setPermissions(QDir(dossier).filePath(nom), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        }
        const QString prive = QDir(dossier).filePath(QStringLiteral("Zoé Martin-Ipv4-decodage.txt"));
        QVERIFY(QFile::exists(prive));
        // Owner-only rights on this one result, so the other account cannot open it.
        QVERIFY(QFile::setPermissions(prive, QFile::ReadOwner | QFile::WriteOwner));

        QProcess autre;
        // The copy runs as nobody with group nogroup and no supplementary groups, so it sees the
        // folder only through the rights given to others.
        autre.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                               QStringLiteral("--clear-groups"), programme, QStringLiteral("--bilan"),
                                               dossier, QStringLiteral("--csv")});
        QVERIFY(autre.waitForFinished(30000));
        // The run must still succeed: one unreadable file is not a failure of the whole summary.
        QVERIFY2(autre.exitStatus() == QProcess::NormalExit && autre.exitCode() == 0,
                 autre.readAllStandardError().constData());
        const QString csv = QString::fromUtf8(autre.readAllStandardOutput());
        // The unreadable file still gets its row. The candidate and kind can only come from the
        // file name, the figure columns stay empty, and the remark says the file was unreadable.
        // CSV lines end in CR LF.
        QVERIFY2(csv.contains(QStringLiteral("\r\nZoé Martin,décodage,,,,,,Zoé Martin-Ipv4-decodage.txt,,illisible (fichier)\r\n")),
                 qPrintable(csv));
        // The files it can read are all there.
        QVERIFY(csv.contains(QStringLiteral("\r\nbob,")));
    }

    // Which arguments go to the command line, and which stay with the windowed start.
    void demandee_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("demandee");
        QTest::newRow("sans argument") << QStringList() << false;
        QTest::newRow("bilan") << QStringList{"--bilan", "/var/tmp"} << true;
        QTest::newRow("aide courte") << QStringList{"-h"} << true;
        QTest::newRow("option inconnue") << QStringList{"--bilam"} << true;
        // Qt's own options, with one or two dashes, stay with the windowed start.
        QTest::newRow("plateforme de Qt") << QStringList{"-platform", "offscreen"} << false;
        QTest::newRow("plateforme de Qt, deux tirets") << QStringList{"--platform", "offscreen"} << false;
        // The form with = is recognised as Qt's too.
        QTest::newRow("style de Qt avec =") << QStringList{"--style=fusion"} << false;
        // An option that comes after a Qt option and its value is still found and sends the run to
        // the command line.
        QTest::newRow("style de Qt puis bilan") << QStringList{"--style", "fusion", "--bilan", "x"} << true;
    }
    void demandee()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, demandee);
        // Prepending a program name gives an argv shaped as main receives it.
        arguments.prepend(QStringLiteral("adrelo"));
        QList<QByteArray> octets;
        // argv points into the byte arrays held by octets. These arrays stay alive until the call
        // ends, and argv is built only once octets is complete.
        std::vector<char*> argv;
        for (const QString& a : arguments)
            octets.append(a.toUtf8());
        for (QByteArray& o : octets)
            argv.push_back(o.data());
        QCOMPARE(LigneDeCommande::Demandee(int(argv.size()), argv.data()), demandee);
    }

    void erreurs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        // A missing folder exits with 1, with or without --fenetre. Usage errors (unknown option,
        // missing folder, --csv alone) exit with 2.
        QTest::newRow("dossier absent") << QStringList{QStringLiteral("--bilan"), QStringLiteral("/nulle/part")} << 1
                                        << "Le dossier « /nulle/part » n'existe pas.";
        QTest::newRow("dossier absent, fenêtre")
            << QStringList{QStringLiteral("--bilan"), QStringLiteral("/nulle/part"), QStringLiteral("--fenetre")} << 1
            << "Le dossier « /nulle/part » n'existe pas.";
        QTest::newRow("option inconnue") << QStringList{QStringLiteral("--bilam"), QStringLiteral("x")} << 2
                                         << "Option inconnue : bilam";
        QTest::newRow("dossier manquant") << QStringList{QStringLiteral("--bilan")} << 2
                                          << "Il manque le dossier après --bilan.";
        QTest::newRow("csv seul") << QStringList{QStringLiteral("--csv")} << 2
                                  << "--csv et --fenetre vont avec --bilan <dossier>.";
    }
    void erreurs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Sortie s = Lancer(arguments);
        QCOMPARE(s.code, code);
        QCOMPARE(s.sortie, QString());
        // Only the first line of standard error is compared, and standard output must stay empty.
        QCOMPARE(s.erreurs.section(QLatin1Char('\n'), 0, 0), message);
    }
};

// A QCoreApplication is enough, since no window is made in this process.
QTEST_GUILESS_MAIN(TstLigneDeCommande)
#include "tst_lignedecommande.moc"
