// Faults a lab machine meets, each in a real program process: a settings file that cannot
// be read, a report or an exam result that cannot be written, a program killed at the end
// of an exam. Where a permission is the fault, the process runs as an unprivileged user,
// since root reads and writes through any mode.
// Elsewhere: a lock left by a killed process (tests/app/tst_processus.cpp), a missing
// result folder and a file standing in its place (tests/exercises/classes/tst_fclasses.cpp).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QFileDevice::Permissions kTous = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::WriteOther | QFileDevice::ExeOther;

struct Sortie
{
    int code = -1;
    QMap<QString, QString> valeurs;
    QByteArray erreurs;
};

// Every folder the unprivileged process goes through must let it in.
QString Dossier(const QString& chemin)
{
    QDir().mkpath(chemin);
    QFile::setPermissions(chemin, kTous);
    return chemin;
}

} // namespace

class TestFiabilite : public QObject
{
    Q_OBJECT

    QTemporaryDir racine;
    QString maison;
    QString programme, configuration;
    int sessions = 0;

    // The helper, started with a home folder that the unprivileged user can use too.
    QProcess* Demarrer(const QStringList& arguments)
    {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), maison);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), maison);
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(ESSAI_FIABILITE), arguments);
        return p;
    }

    // Runs the helper to its end and reads its key=value lines.
    Sortie Lancer(QStringList arguments, bool sansPrivilege)
    {
        if (sansPrivilege)
            arguments.prepend(QStringLiteral("-u"));
        std::unique_ptr<QProcess> p(Demarrer(arguments));
        Sortie s;
        if (!p->waitForFinished(60000)) {
            p->kill();
            p->waitForFinished();
            return s;
        }
        s.code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -2;
        s.erreurs = p->readAllStandardError();
        for (const QByteArray& l : p->readAllStandardOutput().split('\n')) {
            const QString ligne = QString::fromUtf8(l);
            const auto egal = ligne.indexOf(QLatin1Char('='));
            if (egal > 0)
                s.valeurs.insert(ligne.left(egal), ligne.mid(egal + 1));
        }
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(racine.isValid());
        QFile::setPermissions(racine.path(), kTous);
        maison = Dossier(racine.filePath(QStringLiteral("maison")));
        programme = Dossier(racine.filePath(QStringLiteral("programme")));
        configuration = Dossier(racine.filePath(QStringLiteral("configuration")));
    }

    // Whatever stands where the settings file should be, the program starts with its
    // defaults, goes on to the main window and its automatic update check, and leaves
    // the thing in place as it found it.
    void reglagesAbimes_data()
    {
        QTest::addColumn<QString>("abime");
        // A regular file of the user's own is read where it is; anything else at the name
        // sends the settings to the per-user folder, where none exist yet ("0").
        QTest::addColumn<QString>("version");
        QTest::newRow("fichier illisible") << "illisible" << QString();
        QTest::newRow("dossier à sa place") << "dossier" << QStringLiteral("0");
        QTest::newRow("contenu binaire") << "binaire" << QString();
        QTest::newRow("tube nommé à sa place") << "tube" << QStringLiteral("0");
    }

    void reglagesAbimes()
    {
        QFETCH(QString, abime);
        QFETCH(QString, version);
        const QString programme = Dossier(racine.filePath(QStringLiteral("programme-") + abime));
        // The program's folder holds the settings only when it belongs to the account the
        // helper runs as and no other account can write it.
        const uid_t compte = ::geteuid() == 0 ? uid_t(65534) : ::geteuid();
        QCOMPARE(::chown(QFile::encodeName(programme).constData(), compte, gid_t(-1)), 0);
        QCOMPARE(::chmod(QFile::encodeName(programme).constData(), 0755), 0);
        const QString configuration = Dossier(racine.filePath(QStringLiteral("configuration-") + abime));
        const QString fichier = programme + QStringLiteral("/Adrelo.ini");
        QByteArray contenu = "[adrelo]\r\nVersion=20100101-08h00\r\nMAJ=manuel\r\n";
        if (abime == QLatin1String("binaire")) {
            contenu.clear();
            for (int i = 0; i < 4096; ++i)
                contenu.append(char((i * 7919 + 13) & 0xFF));
        }
        if (abime == QLatin1String("dossier")) {
            QVERIFY(QDir().mkdir(fichier));
        } else if (abime == QLatin1String("tube")) {
            QCOMPARE(::mkfifo(QFile::encodeName(fichier).constData(), 0666), 0);
        } else {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
            f.close();
            QCOMPARE(::chown(QFile::encodeName(fichier).constData(), compte, gid_t(-1)), 0);
            if (abime == QLatin1String("illisible"))
                QVERIFY(QFile::setPermissions(fichier, QFileDevice::Permissions()));
        }

        const Sortie s = Lancer({QStringLiteral("demarrage"), programme, configuration}, true);
        QVERIFY2(s.code == 0, s.erreurs.constData());
        QCOMPARE(s.valeurs.value("main"), QStringLiteral("1"));
        QCOMPARE(s.valeurs.value("visibles"), QStringLiteral("FPrincipal"));
        // Nothing could be read: the defaults, so the automatic check runs.
        QCOMPARE(s.valeurs.value("version"), version);
        QCOMPARE(s.valeurs.value("maj"), QString());
        QCOMPARE(s.valeurs.value("verification"), QStringLiteral("auto"));

        if (abime == QLatin1String("dossier") || abime == QLatin1String("tube")) {
            QCOMPARE(QFileInfo(fichier).isDir(), abime == QLatin1String("dossier"));
            QVERIFY(QFileInfo::exists(fichier));
            QVERIFY(QFileInfo(configuration + QStringLiteral("/Adrelo.ini")).isFile());
            return;
        }
        if (abime == QLatin1String("illisible")) {
            QCOMPARE(QFileInfo(fichier).permissions() & kTous, QFileDevice::Permissions());
            QVERIFY(QFile::setPermissions(fichier, kTous));
        }
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), contenu);
    }

    // The report's folder refuses the file: the learner is told which file could not be
    // written, nothing is left behind, and the window still takes a comment and closes.
    void rapportImpossible_data()
    {
        QTest::addColumn<bool>("supprime");
        QTest::newRow("dossier en lecture seule") << false;
        QTest::newRow("dossier supprimé") << true;
    }

    void rapportImpossible()
    {
        QFETCH(bool, supprime);
        const QString dossier = Dossier(racine.filePath(supprime ? QStringLiteral("rapport-supprime")
                                                                 : QStringLiteral("rapport-lecture-seule")));
        if (!supprime)
            QVERIFY(QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                       | QFileDevice::ExeOther));
        QStringList arguments {QStringLiteral("rapport"), dossier};
        if (supprime)
            arguments.append(QStringLiteral("supprime"));

        const Sortie s = Lancer(arguments, !supprime);
        QVERIFY2(s.code == 0, s.erreurs.constData());
        QCOMPARE(s.valeurs.value("questions"), QStringLiteral("2"));
        const QString message = s.valeurs.value("message");
        QVERIFY2(message.startsWith(QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier ")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("-Adrelo.txt.\\n")), qPrintable(message));
        QCOMPARE(s.valeurs.value("icone"), QString::number(int(4))); // Dialogues::Icone::Critique
        QCOMPARE(s.valeurs.value("visibles"), QStringLiteral("FRapport"));
        QCOMPARE(s.valeurs.value("commentaire"), QStringLiteral("1"));
        QCOMPARE(s.valeurs.value("apres retour"), QString());
        QCOMPARE(s.valeurs.value("fichiers"), QString());
        QCOMPARE(QFileInfo::exists(dossier), !supprime);
    }

    // The exam's result cannot be written: the exam still ends with its message, the
    // learner is first told to warn the teacher, and whatever stood there is untouched.
    void devoirSansFichier_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("sansPrivilege");
        QTest::newRow("dossier en lecture seule") << "lecture-seule" << true;
        QTest::newRow("dossier absent, impossible à créer") << "absent" << true;
        // As root: only the refusal to follow the link keeps the other file intact.
        QTest::newRow("lien vers un autre fichier") << "lien" << false;
    }

    void devoirSansFichier()
    {
        QFETCH(QString, cas);
        QFETCH(bool, sansPrivilege);
        const QString base = Dossier(racine.filePath(QStringLiteral("devoir-") + cas));
        QString resultats = base;
        const QString autre = base + QStringLiteral("/autre.txt");
        const QByteArray contenuAutre = "Le travail d'un autre\r\n";
        if (cas == QLatin1String("absent"))
            resultats = base + QStringLiteral("/devoirs");
        const QString fichier = resultats + QStringLiteral("/Dupont Jean-Ipv4-decodage.txt");
        if (cas == QLatin1String("lien")) {
            QFile f(autre);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenuAutre);
            f.close();
            QVERIFY(QFile::link(autre, fichier));
        } else {
            QVERIFY(QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther));
        }

        const Sortie s = Lancer({QStringLiteral("devoir"), programme, configuration, resultats, QStringLiteral("Dupont Jean"),
                                 QStringLiteral("fermer")},
                                sansPrivilege);
        QVERIFY2(s.code == 0, s.erreurs.constData());
        QCOMPARE(s.valeurs.value("question1"),
                 QStringLiteral("Le devoir n'a pas pu être enregistré dans le fichier :\\n") + fichier
                     + QStringLiteral("\\n\\nPrévenez votre enseignant avant de quitter le poste."));
        QCOMPARE(s.valeurs.value("icone1"), QStringLiteral("3")); // Dialogues::Icone::Exclamation
        QCOMPARE(s.valeurs.value("question2"),
                 QStringLiteral("Dupont Jean, Vous n'avez pas terminé les 10 exercices de décodage. "
                                "Majoration du Nb d'erreur(s) : 1000. "));
        QVERIFY(!s.valeurs.contains("question3"));
        QCOMPARE(s.valeurs.value("visibles"), QStringLiteral("FPrincipal"));

        if (cas == QLatin1String("lien")) {
            QVERIFY(QFileInfo(fichier).isSymLink());
            QFile f(autre);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), contenuAutre);
        } else {
            QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        }
    }

    // The session ends under the program (logout, shutdown, the session manager): an exam
    // under way ends early as if its window had been closed, with its penalty, stored once
    // whatever the number of requests, and no message waits for a candidate who has gone.
    // Then the program leaves by its normal end, exam or not.
    void finDeSession_data()
    {
        QTest::addColumn<QString>("etape");
        QTest::addColumn<QList<int>>("signaux");
        QTest::addColumn<bool>("gestionnaire");
        QTest::newRow("devoir, SIGTERM") << "devoir" << QList<int>{SIGTERM} << false;
        QTest::newRow("devoir, SIGHUP") << "devoir" << QList<int>{SIGHUP} << false;
        QTest::newRow("devoir, SIGTERM puis SIGHUP") << "devoir" << QList<int>{SIGTERM, SIGHUP} << false;
        // The session manager's request stores the exam and leaves the program running (the
        // logout may be cancelled); the signal that ends the session comes after it.
        QTest::newRow("devoir, gestionnaire de session puis SIGTERM") << "devoir" << QList<int>{SIGTERM} << true;
        QTest::newRow("fenêtre principale, SIGTERM") << "accueil" << QList<int>{SIGTERM} << false;
        QTest::newRow("fenêtre principale, gestionnaire de session puis SIGTERM") << "accueil" << QList<int>{SIGTERM}
                                                                                  << true;
        QTest::newRow("écran d'accueil, SIGTERM") << "lanceur" << QList<int>{SIGTERM} << false;
    }

    void finDeSession()
    {
        QFETCH(QString, etape);
        QFETCH(QList<int>, signaux);
        QFETCH(bool, gestionnaire);
        const QString resultats = Dossier(racine.filePath(QStringLiteral("session-%1").arg(++sessions)));
        QStringList arguments {QStringLiteral("session"), programme, configuration, resultats,
                               QStringLiteral("Dupont Jean"), etape};
        if (gestionnaire)
            arguments.append(QStringLiteral("gestionnaire"));
        std::unique_ptr<QProcess> p(Demarrer(arguments));
        QByteArray lu;
        QElapsedTimer chrono;
        chrono.start();
        while (!lu.contains("pret=1") && p->state() != QProcess::NotRunning && chrono.elapsed() < 60000) {
            p->waitForReadyRead(200);
            lu += p->readAllStandardOutput();
        }
        QVERIFY2(lu.contains("pret=1"), lu.constData());
        const QString fichier = resultats + QStringLiteral("/Dupont Jean-Ipv4-decodage.txt");
        if (gestionnaire) {
            while (!lu.contains("sauvegarde=1") && p->state() != QProcess::NotRunning && chrono.elapsed() < 60000) {
                p->waitForReadyRead(200);
                lu += p->readAllStandardOutput();
            }
            QVERIFY2(lu.contains("sauvegarde=1"), lu.constData());
            QCOMPARE(p->state(), QProcess::Running);
            // Back to the main window, the exam already in its file.
            QVERIFY2(lu.contains("visibles=FPrincipal\n"), lu.constData());
            QCOMPARE(QFileInfo::exists(fichier), etape == QLatin1String("devoir"));
        }
        for (const int signal : std::as_const(signaux))
            ::kill(static_cast<pid_t>(p->processId()), signal);
        const bool fini = p->waitForFinished(10000);
        if (!fini) {
            p->kill();
            p->waitForFinished();
        }
        QVERIFY2(fini, "le programme ne s'est pas terminé");
        lu += p->readAllStandardOutput();
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY2(!lu.contains("question") && !lu.contains("absent="), lu.constData());
        // Ended through the event loop's return, or before it started (the splash).
        QVERIFY2(lu.contains(etape == QLatin1String("lanceur") ? "main=0" : "fin=0"), lu.constData());

        if (etape != QLatin1String("devoir")) {
            QCOMPARE(QDir(resultats).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
            return;
        }
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenu = f.readAll();
        QVERIFY2(contenu.startsWith("Auteur : "), contenu.constData());
        QCOMPARE(contenu.count("Auteur : "), 1);
        QVERIFY(contenu.contains("\r\n\r\nCandidat : Dupont Jean\r\n"));
        QCOMPARE(contenu.count("adresse ip : "), 2);
        QCOMPARE(contenu.count("reponse et solution\r\n"), 1);
        QCOMPARE(contenu.count("Majoration"), 1);
        static const QRegularExpression fin(QStringLiteral(
            "\r\nNombre d'exercices effectuées : 2 - Nombre d'erreurs : \\d+"
            "Majoration du Nb d'erreur\\(s\\) : 1000\r\n\r\n$"));
        QVERIFY2(fin.match(QString::fromUtf8(contenu)).hasMatch(), contenu.constData());
    }

    // Killed at the end message of an exam (the plug pulled, the session closed): the
    // result file already holds the whole exam, from its header to its totals.
    void devoirTueALaFin()
    {
        const QString resultats = Dossier(racine.filePath(QStringLiteral("devoir-tue")));
        QProcess* p = Demarrer({QStringLiteral("devoir"), programme, configuration, resultats, QStringLiteral("Dupont Jean"),
                                QStringLiteral("tuer")});
        QByteArray lu;
        QElapsedTimer chrono;
        chrono.start();
        while (!lu.contains("attente=1") && p->state() != QProcess::NotRunning && chrono.elapsed() < 60000) {
            p->waitForReadyRead(200);
            lu += p->readAllStandardOutput();
        }
        QVERIFY2(lu.contains("attente=1"), lu.constData());
        QVERIFY(lu.contains("Dupont Jean, Vous avez terminé les 10 exercices de décodage."));
        ::kill(static_cast<pid_t>(p->processId()), SIGKILL);
        QVERIFY(p->waitForFinished(5000));
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);

        QFile f(resultats + QStringLiteral("/Dupont Jean-Ipv4-decodage.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenu = f.readAll();
        QVERIFY2(contenu.startsWith("Auteur : "), contenu.constData());
        QCOMPARE(contenu.count("reponse et solution\r\n"), 10);
        QVERIFY2(contenu.contains("\r\nNombre d'exercices effectuées : 10 - Nombre d'erreurs : "), contenu.constData());
        QVERIFY(contenu.endsWith("\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestFiabilite)
#include "tst_fiabilite.moc"
