// Appending dated blocks to report and exam-result files.

#include "Aleatoire.h"
#include "Globales.h"
#include "Horloge.h"
#include "basZUWeb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns the file's bytes, or the marker "<illisible>" when it cannot be opened, so a missing or
// unreadable file never compares equal to an expected content.
QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

// True only when the file could be opened for writing, which replaces what it held, and every byte
// of `contenu` went in.
bool ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

// Every entry under a folder: its kind, and the content of regular files, link targets.
QStringList etatDuDossier(const QString& dossier)
{
    QStringList etat;
    // Hidden and system entries are included so dotfiles, pipes and links are listed too, and
    // subfolders are walked so a file created anywhere below shows up.
    QDirIterator it(dossier, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        struct stat s {};
        ::lstat(QFile::encodeName(chemin).constData(), &s);
        // Paths are made relative so two snapshots of the same folder compare equal line by line.
        QString ligne = QDir(dossier).relativeFilePath(chemin) + " ";
        if (S_ISLNK(s.st_mode))
            ligne += "lien vers " + QFile::symLinkTarget(chemin);
        else if (S_ISREG(s.st_mode))
            ligne += "fichier " + QString::fromLatin1(lire(chemin).toHex());
        else
            ligne += QString::number(s.st_mode & S_IFMT, 8);
        etat << ligne;
    }
    // Sorting removes the dependence on the order the iterator returns entries.
    etat.sort();
    return etat;
}

QString login()
{
    // The effective account's name, used to build fallback file names. An account with no passwd
    // entry gives its numeric id instead.
    const passwd* compte = ::getpwuid(::geteuid());
    return compte ? QString::fromLocal8Bit(compte->pw_name) : QString::number(::geteuid());
}

// Another account (nobody) creates `chemin`, world-writable, as someone sharing the lab
// machine would. Empty when done, else why it could not be.
QString creerCommeUnAutreCompte(const QString& chemin, const QByteArray& contenu)
{
    // Only root may switch to another account, so without it the caller skips the test with this
    // reason.
    if (::geteuid() != 0)
        return QStringLiteral("acting as a second account needs root (the test becomes nobody)");
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return QStringLiteral("no account named nobody on this machine");
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const QByteArray nom = QFile::encodeName(chemin);
    // The fork keeps the identity change in the child; the test process stays root for its own
    // checks.
    const pid_t enfant = ::fork();
    if (enfant < 0)
        return QStringLiteral("fork failed");
    if (enfant == 0) {
        // Only async-signal-safe calls in the child.
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        // O_EXCL makes the child fail rather than take over a name that already exists. fchmod
        // follows because the umask can strip bits from the 0666 given to open.
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 || ::fchmod(fd, 0666) != 0
            || ::write(fd, contenu.constData(), size_t(contenu.size())) != ssize_t(contenu.size()))
            ::_exit(3);
        ::close(fd);
        ::_exit(0);
    }
    int etat = 0;
    // Anything but a normal exit with status 0 (a failed switch gives 2, a failed create or write
    // gives 3) is reported as the reason.
    if (::waitpid(enfant, &etat, 0) != enfant || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
        return QStringLiteral("the child could not become nobody and create the file");
    return QString();
}

} // namespace

// Every test runs with the clock fixed to 06/12/2026 07:05:09. The `dossier` folder lives as long
// as the test object, so tests that use it keep distinct file names.
class TstRapport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Horloge::Fixer(QDateTime(QDate(2026, 12, 6), QTime(7, 5, 9)));
        // The expected header lines contain gAuteur, so it is set the same way before each test.
        gAuteur = Identite::FormaterAuteur(QString::fromUtf8(Identite::Auteur));
        QVERIFY(dossier.isValid());
    }
    void cleanup() { Horloge::Liberer(); }

    void deuxAppelsAjoutentDeuxBlocs();
    void refus_data();
    void refus();
    void textesQuelconques();
    void nomPris_data();
    void nomPris();
    void nomsDeRepliDansLOrdre();

private:
    // Created once with the test object; a creation failure is caught by the QVERIFY in init.
    QTemporaryDir dossier;
};

// Byte for byte: header line, empty line, text, CR LF; the older block first, after
// whatever the file already held.
void TstRapport::deuxAppelsAjoutentDeuxBlocs()
{
    const QString fichier = dossier.filePath("Dupont-Ipv4-decodage.txt");
    // Content already in the file must survive; the blocks are expected after it.
    QVERIFY(ecrire(fichier, "ancien\r\n"));

    QVERIFY(EcrireRapport(fichier, QString::fromUtf8("Candidat : Dupont\r\nErreurs : 2")));
    // Moving the clock between the calls shows that each header takes the date at the moment of
    // its own write.
    Horloge::Fixer(QDateTime(QDate(2027, 1, 2), QTime(8, 0, 0)));
    QVERIFY(EcrireRapport(fichier, QString::fromUtf8("Réseau")));

    // The dates are day/month/year from the fixed clock. The text's own CR LF is kept, and one
    // more CR LF closes each block.
    const QByteArray attendu = "ancien\r\n"
                               "Auteur : \xc3\x89quipe Adrelo - Date : 06/12/2026\r\n"
                               "\r\n"
                               "Candidat : Dupont\r\nErreurs : 2\r\n"
                               "Auteur : \xc3\x89quipe Adrelo - Date : 02/01/2027\r\n"
                               "\r\n"
                               "R\xc3\xa9seau\r\n";
    QCOMPARE(lire(fichier), attendu);
}

void TstRapport::refus_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier absent") << "dossier absent";
    QTest::newRow("lien vers un fichier") << "lien vers un fichier";
    QTest::newRow("lien pendant") << "lien pendant";
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("tube nomme sans lecteur") << "tube";
    QTest::newRow("tube nomme avec lecteur") << "tube avec lecteur";
    QTest::newRow("nom vide") << "nom vide";
    QTest::newRow("caractere nul dans le nom") << "nul";
}

// Each refusal is told to the caller and leaves every file as it was.
void TstRapport::refus()
{
    // Each case puts a different obstacle at, or in place of, the result name; `fichier` starts as
    // a plain free name in a fresh folder.
    QFETCH(QString, cas);
    QTemporaryDir ici;
    QVERIFY(ici.isValid());
    const QString cible = ici.filePath("cible.txt");
    // `cible` holds known bytes so a write that went through a link to it would show in the folder
    // snapshot.
    QVERIFY(ecrire(cible, "intact\r\n"));
    QString fichier = ici.filePath("resultat.txt");

    if (cas == "dossier absent") {
        fichier = ici.filePath("absent/resultat.txt");
    } else if (cas == "lien vers un fichier") {
        QVERIFY(QFile::link(cible, fichier));
    } else if (cas == "lien pendant") {
        QVERIFY(QFile::link(ici.filePath("jamais.txt"), fichier));
    } else if (cas == "dossier") {
        QVERIFY(QDir(ici.path()).mkdir("resultat.txt"));
    } else if (cas.startsWith("tube")) {
        // A named pipe stands where the file would be. With no reader, nothing can be delivered;
        // the second case adds a reader that would receive any bytes written.
        QCOMPARE(::mkfifo(QFile::encodeName(fichier).constData(), 0600), 0);
    } else if (cas == "nom vide") {
        fichier.clear();
    } else if (cas == "nul") {
        // The system only sees the name up to the NUL, which would be exactly `cible`, so writing
        // there would change a file never named in full.
        fichier = cible + QChar(u'\0') + "suite";
    }

    // A reader on the pipe would receive whatever is written to it.
    int lecteur = -1;
    if (cas == "tube avec lecteur") {
        // O_NONBLOCK lets the read end open without waiting for a writer; it must be open before
        // EcrireRapport runs so that a write could succeed.
        lecteur = ::open(QFile::encodeName(fichier).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(lecteur >= 0);
    }

    const QStringList avant = etatDuDossier(ici.path());
    const bool ecrit = EcrireRapport(fichier, "texte");
    char tampon[64];
    // With no writer, or a writer that wrote nothing, the read returns 0 or -1; any positive count
    // means text reached the pipe.
    const ssize_t recu = lecteur >= 0 ? ::read(lecteur, tampon, sizeof tampon) : -1;
    if (lecteur >= 0)
        ::close(lecteur);
    QVERIFY(!ecrit);
    QVERIFY(recu <= 0);
    // Comparing the whole folder catches a change to the link target, a new file, or a pipe or
    // folder replaced by a file.
    QCOMPARE(etatDuDossier(ici.path()), avant);
}

// Any text, lone surrogates and NUL included, goes in whole, block after block.
void TstRapport::textesQuelconques()
{
    // A fixed seed gives the same 60 texts on every run, so a failure can be reproduced.
    Aleatoire::Semer(7);
    const QString fichier = dossier.filePath("quelconque.txt");
    QByteArray attendu;
    for (int k = 0; k < 60; ++k) {
        QString texte(int(Aleatoire::Tirer() * 200), Qt::Uninitialized);
        for (QChar& c : texte)
            c = QChar(char16_t(Aleatoire::Tirer() * 65536.0f));
        QVERIFY(EcrireRapport(fichier, texte));
        // The expected bytes are built with the system codec, block by block, with the same header
        // text and the date that stays 06/12/2026 since the clock is not moved here.
        QStringEncoder encodeur(QStringConverter::System, QStringConverter::Flag::Stateless);
        attendu += encodeur.encode(QStringLiteral("Auteur : ") + gAuteur
                                   + QStringLiteral(" - Date : 06/12/2026\r\n\r\n") + texte
                                   + QStringLiteral("\r\n"));
    }
    QCOMPARE(lire(fichier), attendu);
}

void TstRapport::nomPris_data()
{
    QTest::addColumn<QString>("occupant");
    QTest::addColumn<GenreDossier>("genre");
    // `partage` keeps the folder writable by everyone; `repli` says whether the result is expected
    // under the name-login fallback rather than the usual name.
    QTest::addColumn<bool>("partage");
    QTest::addColumn<bool>("repli");
    // Where every account can write (/var/tmp), another account's file is not the
    // candidate's, and a hard link could stand for any file of theirs (~/.bashrc).
    QTest::newRow("fichier d'un autre compte, dossier partagé") << "autre compte" << GenreDossier::Ordinaire << true << true;
    QTest::newRow("lien physique, dossier partagé") << "lien physique" << GenreDossier::Ordinaire << true << true;
    // Nobody else writes a private folder: whatever is there was put there for the user.
    QTest::newRow("fichier d'un autre compte, dossier privé") << "autre compte" << GenreDossier::Ordinaire << false << false;
    // Even in a private folder a hard link means the same file is reachable under another name, so
    // the usual name is still refused.
    QTest::newRow("lien physique, dossier privé") << "lien physique" << GenreDossier::Ordinaire << false << true;
    // The administrator's folder: owners are trusted, links are not.
    QTest::newRow("fichier d'un autre compte, dossier administré") << "autre compte" << GenreDossier::Administre << true << false;
    QTest::newRow("lien physique, dossier administré") << "lien physique" << GenreDossier::Administre << true << true;
}

// The name held by a file that is not the candidate's alone: the result goes to
// name-login, the occupant keeps its content, and a later exam piles up in the same file.
void TstRapport::nomPris()
{
    QFETCH(QString, occupant);
    QFETCH(GenreDossier, genre);
    QFETCH(bool, partage);
    QFETCH(bool, repli);
    QTemporaryDir ici;
    QTemporaryDir maison;
    QVERIFY(ici.isValid() && maison.isValid());
    // Mode 01777 (sticky, writable by all) is set before the occupant is made, so the nobody
    // account can create its file here.
    QCOMPARE(::chmod(QFile::encodeName(ici.path()).constData(), 01777), 0);
    const QString habituel = ici.filePath("Dupont-Ipv4-decodage.txt");
    const QString autre = maison.filePath(".bashrc");
    const QByteArray contenuOccupant = "alias ll='ls -l'\n";
    if (occupant == "autre compte") {
        // Without root or a nobody account the case cannot be set up and is skipped with the
        // reason returned.
        if (const QString pourquoi = creerCommeUnAutreCompte(habituel, contenuOccupant); !pourquoi.isEmpty())
            QSKIP(qPrintable(pourquoi));
    } else {
        QVERIFY(ecrire(autre, contenuOccupant));
        // The usual name becomes a second name of the home-folder file: writing through it would
        // change `.bashrc`.
        QCOMPARE(::link(QFile::encodeName(autre).constData(), QFile::encodeName(habituel).constData()), 0);
    }
    if (!partage)
        QCOMPARE(::chmod(QFile::encodeName(ici.path()).constData(), 0755), 0);

    const QString ecrit1 = EcrireResultat(ici.path(), "Dupont", "-Ipv4-decodage.txt", "premier", genre);
    Horloge::Fixer(QDateTime(QDate(2027, 1, 2), QTime(8, 0, 0)));
    const QString ecrit2 = EcrireResultat(ici.path(), "Dupont", "-Ipv4-decodage.txt", "second", genre);

    // The fallback puts "-" and the login between the name and the suffix, e.g. "Dupont-" + login
    // + "-Ipv4-decodage.txt".
    const QString attendu = repli ? ici.filePath("Dupont-" + login() + "-Ipv4-decodage.txt") : habituel;
    QCOMPARE(ecrit1, attendu);
    QCOMPARE(ecrit2, attendu);
    const QByteArray blocs = "Auteur : \xc3\x89quipe Adrelo - Date : 06/12/2026\r\n\r\npremier\r\n"
                             "Auteur : \xc3\x89quipe Adrelo - Date : 02/01/2027\r\n\r\nsecond\r\n";
    if (repli) {
        QCOMPARE(lire(attendu), blocs);
        QCOMPARE(lire(habituel), contenuOccupant);
        struct stat etat {};
        QCOMPARE(::stat(QFile::encodeName(attendu).constData(), &etat), 0);
        // The fallback file must belong to the running account, not to whoever owns the usual
        // name.
        QCOMPARE(etat.st_uid, ::geteuid());
    } else {
        // Without a fallback both blocks are appended after the occupant's own content.
        QCOMPARE(lire(habituel), contenuOccupant + blocs);
    }
}

// Each name held in turn: name, name-login, name-login-2 ... the first free one is taken.
void TstRapport::nomsDeRepliDansLOrdre()
{
    QTemporaryDir ici;
    QTemporaryDir maison;
    QVERIFY(ici.isValid() && maison.isValid());
    const QString autre = maison.filePath(".profile");
    QVERIFY(ecrire(autre, "export PATH\n"));
    const QString suffixe = "-Ipv4-proposition.txt";
    const QStringList noms = {"Durand" + suffixe, "Durand-" + login() + suffixe,
                              "Durand-" + login() + "-2" + suffixe, "Durand-" + login() + "-3" + suffixe};
    // In round `pris` the names 0 to `pris` are all linked to `.profile` (the file written in the
    // previous round is removed, then linked), so round 2 holds three names and expects "Durand-"
    // + login + "-3".
    for (int pris = 0; pris < 3; ++pris) {
        QCOMPARE(::link(QFile::encodeName(autre).constData(), QFile::encodeName(ici.filePath(noms[pris])).constData()), 0);
        QCOMPARE(EcrireResultat(ici.path(), "Durand", suffixe, "texte"), ici.filePath(noms[pris + 1]));
        QVERIFY(QFile::remove(ici.filePath(noms[pris + 1])));
    }
    // `.profile` is left unchanged although it stood under every taken name.
    QCOMPARE(lire(autre), QByteArray("export PATH\n"));
}

QTEST_GUILESS_MAIN(TstRapport)
#include "tst_rapport.moc"
