// Start-up: identity globals, the settings file and its INI layer.
#include "Dialogues.h"
#include "Dossiers.h"
#include "Essais.h"
#include "Globales.h"
#include "Ini.h"
#include "basMiseAJour.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>


namespace {
// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty one compare the same.
QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates so no earlier content survives; a failing QVERIFY here records the failure and returns
// from this helper only, and the calling test goes on.
void Ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}
} // namespace

// Each test gets its own temporary program folder and cleared update globals in init, so no test
// depends on what an earlier one left behind.
class TestDemarrage : public QObject
{
    Q_OBJECT

    QTemporaryDir* dossier = nullptr;
    // Path the settings file has when it lives in the program folder; tests compare
    // FichierParametres() against it or against the per-user path.
    QString fichier;

private slots:
    void initTestCase() { Essais::Preparer(); }

    void init()
    {
        // A new folder for every test; cleanup deletes it, and QTemporaryDir removes it with
        // everything inside, links included.
        dossier = new QTemporaryDir;
        // Points the program folder at the temporary one, so FichierParametres() resolves there
        // unless the folder is refused.
        Dossiers::DefinirDossierProgramme(dossier->path());
        fichier = dossier->filePath(QStringLiteral("Adrelo.ini"));
        // Cleared so every test starts as a first launch would; premierDemarrageCreeLeFichier
        // relies on the globals being refilled by LireParametresMAJ alone.
        gSectionIni.clear();
        gVersionLocale.clear();
        gModeMAJ.clear();
    }

    void cleanup()
    {
        delete dossier;
        dossier = nullptr;
        // The per-user file lies outside the temporary folder and would otherwise carry over into
        // the next test that expects it absent or fresh.
        QFile::remove(Essais::DossierConfiguration() + QStringLiteral("/Adrelo.ini"));
    }

    void identite()
    {
        Identite::InitialiserIdentite();
        QCOMPARE(gVersion, QStringLiteral("Ver 1.0.29 du : 09-03-2009"));
        QCOMPARE(gNomProgram, QStringLiteral("Adrelo"));
        QCOMPARE(gappli, QStringLiteral("Adrelo"));
        QCOMPARE(gBuild, QStringLiteral("20090309-17h00"));
        QCOMPARE(gAuteur, QStringLiteral("Équipe Adrelo"));
        // 13 is the fixed author width: "Équipe Adrelo" counts 13 QChars, "Li" is padded with 11
        // spaces to 13, and the long name is cut after its 13th character, "t".
        QCOMPARE(gAuteur.size(), 13);
        QCOMPARE(Identite::FormaterAuteur(QStringLiteral("Li")), QStringLiteral("Li           "));
        QCOMPARE(Identite::FormaterAuteur(QStringLiteral("Un nom bien trop long")), QStringLiteral("Un nom bien t"));
    }

    void premierDemarrageCreeLeFichier()
    {
        // With no file yet the local version reads as "0" and the update mode as empty.
        LireParametresMAJ();
        QCOMPARE(gVersionLocale, QStringLiteral("0"));
        QCOMPARE(gModeMAJ, QString());
        CreerFichierParametres();
        QCOMPARE(FichierParametres(), fichier);
        // Default file: CRLF line ends, keys in this order, and Version equal to the gBuild
        // checked in identite.
        const QByteArray attendu = "[adrelo]\r\n"
                                   "URL=http://127.0.0.1:8080/download/distribrelo.zip\r\n"
                                   "Version=20090309-17h00\r\n"
                                   "MAJ=auto\r\n"
                                   "Infos=Mise \xc3\xa0 jour\r\n";
        QCOMPARE(Lire(fichier), attendu);
        // A second read picks up the defaults just written.
        LireParametresMAJ();
        QCOMPARE(gVersionLocale, QStringLiteral("20090309-17h00"));
        QCOMPARE(gModeMAJ, QStringLiteral("auto"));
    }

    void fichierExistantIntact()
    {
        // LF line ends, a comment line, an upper-case header and a spaced lower-case key: headers
        // and keys match whatever their case, and "maj = manuel" reads as "manuel".
        const QByteArray existant = "; notes\n[ADRELO]\nmaj = manuel\nVERSION=20080101-10h00\n";
        Ecrire(fichier, existant);
        LireParametresMAJ();
        // An existing file is kept byte for byte; creation only writes when there is none.
        CreerFichierParametres();
        QCOMPARE(Lire(fichier), existant);
        QCOMPARE(gVersionLocale, QStringLiteral("20080101-10h00"));
        QCOMPARE(gModeMAJ, QStringLiteral("manuel"));
    }

    void dossierProgrammeProtege()
    {
        // An installed program's folder is not writable: the per-user folder takes over.
        QFile::setPermissions(dossier->path(), QFile::ReadOwner | QFile::ExeOwner);
        // An account that can write even without the permission bits would not reach the fallback,
        // so the test cannot run.
        if (QFileInfo(dossier->path()).isWritable())
            QSKIP("running as a user who can write anywhere");
        // The program folder cannot take the file, so it is created in the per-user folder, and
        // FichierParametres() names that path afterwards.
        CreerFichierParametres();
        QCOMPARE(FichierParametres(), Essais::DossierConfiguration() + QStringLiteral("/Adrelo.ini"));
        QVERIFY(QFile::exists(FichierParametres()));
        QFile::remove(FichierParametres());
        // Gives write permission back so the temporary folder can be removed at cleanup.
        QFile::setPermissions(dossier->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Each row gives a damaged file and the version and mode read from it; in no row is the file
    // rewritten.
    void fichiersAbimes_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("maj");
        // An empty file yields empty strings, unlike the missing file at the first-start test,
        // which yields "0".
        QTest::newRow("vide") << QByteArray() << QString() << QString();
        QByteArray binaire;
        // Arbitrary but fixed bytes, the same on every run.
        for (int i = 0; i < 4096; ++i)
            binaire.append(char((i * 7919) & 0xFF));
        QTest::newRow("binaire") << binaire << QString() << QString();
        // A 1 MiB value is read cut down to its first 255 characters.
        QTest::newRow("ligne de 1 Mo") << ("[adrelo]\r\nMAJ=" + QByteArray(1 << 20, 'x') + "\r\n")
                                       << QString() << QString(255, QLatin1Char('x'));
        // Keys above any header belong to no section and are not read.
        QTest::newRow("sans section") << QByteArray("Version=1\r\nMAJ=auto\r\n") << QString() << QString();
        // Spaces around key and value are dropped, the section and key match in any case, and the
        // value keeps its own case.
        QTest::newRow("casse mélangée") << QByteArray("[AdReLo]\r\n  vErSiOn = 20100101-08h00 \r\nmaj=Manuel\r\n")
                                        << QStringLiteral("20100101-08h00") << QStringLiteral("Manuel");
        // A header without its closing bracket opens no section, so MAJ under it is not read.
        QTest::newRow("section sans crochet fermant") << QByteArray("[adrelo\r\nMAJ=auto\r\n") << QString() << QString();
        // A section ends at the next header: Version under [autre] is not taken for [adrelo].
        QTest::newRow("autre section ensuite") << QByteArray("[adrelo]\nMAJ=auto\n[autre]\nVersion=9\n")
                                               << QString() << QStringLiteral("auto");
    }

    void fichiersAbimes()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, version);
        QFETCH(QString, maj);
        Ecrire(fichier, contenu);
        LireParametresMAJ();
        CreerFichierParametres();
        QCOMPARE(gVersionLocale, version);
        QCOMPARE(gModeMAJ, maj);
        QCOMPARE(Lire(fichier), contenu); // never rewritten by the start-up
    }

    void dossierALaPlaceDuFichier()
    {
        // A directory under the settings name: reading finds no mode and creation leaves the
        // directory as it is.
        QVERIFY(QDir(dossier->path()).mkdir(QStringLiteral("Adrelo.ini")));
        LireParametresMAJ();
        CreerFichierParametres();
        QVERIFY(QFileInfo(fichier).isDir());
        QCOMPARE(gModeMAJ, QString());
    }

    // A replaced line takes the key as passed ("maj") while the header keeps its spelling; a new
    // key goes after the section's last key, before the blank line; an unknown section is added at
    // the end.
    void ecrireRemplaceOuAjoute()
    {
        Ecrire(fichier, "[adrelo]\r\nURL=u\r\nMAJ=auto\r\n\r\n[autre]\r\nMAJ=x\r\n");
        QVERIFY(EcrireIni(fichier, QStringLiteral("ADRELO"), QStringLiteral("maj"), QStringLiteral("manuel")));
        QVERIFY(EcrireIni(fichier, QStringLiteral("adrelo"), QStringLiteral("Infos"), QStringLiteral("i")));
        QVERIFY(EcrireIni(fichier, QStringLiteral("neuve"), QStringLiteral("Cle"), QStringLiteral("v")));
        QCOMPARE(Lire(fichier), QByteArray("[adrelo]\r\nURL=u\r\nmaj=manuel\r\nInfos=i\r\n\r\n[autre]\r\nMAJ=x\r\n"
                                           "[neuve]\r\nCle=v\r\n"));
        // Reading another section, an absent section or a missing file; the last two give an empty
        // string.
        QCOMPARE(LireIni(fichier, QStringLiteral("autre"), QStringLiteral("maj")), QStringLiteral("x"));
        QCOMPARE(LireIni(fichier, QStringLiteral("absente"), QStringLiteral("maj")), QString());
        QCOMPARE(LireIni(dossier->filePath(QStringLiteral("manquant.ini")), QStringLiteral("a"), QStringLiteral("b")),
                 QString());
    }

    // A program folder that another account can write could get a link planted under the
    // settings' name at any time: the per-user folder is used instead.
    void dossierProgrammePartage_data()
    {
        // Folder modes given as octal; the last one adds the sticky bit.
        QTest::addColumn<int>("mode");
        QTest::newRow("écrit par le groupe") << 0770;
        QTest::newRow("écrit par tous") << 0777;
        QTest::newRow("écrit par tous, collant") << 01777;
    }

    void dossierProgrammePartage()
    {
        QFETCH(int, mode);
        // ::chmod is called directly so that the sticky bit can be set as well.
        QCOMPARE(::chmod(QFile::encodeName(dossier->path()).constData(), mode_t(mode)), 0);
        // A group- or world-writable program folder, sticky or not, sends the settings to the
        // per-user folder.
        QCOMPARE(FichierParametres(), Essais::DossierConfiguration() + QStringLiteral("/Adrelo.ini"));
        QCOMPARE(::chmod(QFile::encodeName(dossier->path()).constData(), 0700), 0);
        // The choice is made again on every call: back at 0700 the program folder is used again.
        QCOMPARE(FichierParametres(), fichier);
    }

    // Whatever the link points to is not the settings file: it stays as it was (or absent),
    // the link stays a link, and the settings live in the per-user folder.
    void lienALaPlaceDuFichier_data()
    {
        // True for a dangling link, whose target does not exist.
        QTest::addColumn<bool>("pendant");
        QTest::newRow("lien vers un fichier de l'utilisateur") << false;
        QTest::newRow("lien pendant") << true;
    }

    void lienALaPlaceDuFichier()
    {
        QFETCH(bool, pendant);
        QTemporaryDir maison;
        QVERIFY(maison.isValid());
        // The target lies in a separate folder standing for the user's own files.
        const QString cible = maison.filePath(pendant ? QStringLiteral(".bash_login") : QStringLiteral("notes.txt"));
        // LF line ends and more than one key: any rewrite would show.
        const QByteArray contenu = "[adrelo]\nMAJ=auto\n; " + QByteArray(1500 * 1000, 'n') + "\n";
        // In the dangling case the target is never created, so any file found there later was made
        // through the link.
        if (!pendant)
            Ecrire(cible, contenu);
        // Plants the link under the settings' name in the program folder.
        QVERIFY(QFile::link(cible, fichier));

        QCOMPARE(FichierParametres(), Essais::DossierConfiguration() + QStringLiteral("/Adrelo.ini"));
        CreerFichierParametres();
        // Writing and reading back go to the per-user file named by FichierParametres().
        QVERIFY(EcrireIni(FichierParametres(), QStringLiteral("adrelo"), QStringLiteral("MAJ"), QStringLiteral("manuel")));
        QCOMPARE(LireIni(FichierParametres(), QStringLiteral("adrelo"), QStringLiteral("MAJ")), QStringLiteral("manuel"));
        // Even named directly, the link is not written through.
        QVERIFY(!EcrireIni(fichier, QStringLiteral("adrelo"), QStringLiteral("MAJ"), QStringLiteral("manuel")));

        // The link still points where it did, and its target is as it was or still absent.
        QCOMPARE(QFileInfo(fichier).symLinkTarget(), cible);
        if (pendant)
            QVERIFY(!QFileInfo::exists(cible));
        else
            QVERIFY(Lire(cible) == contenu);
    }

    // A file larger than what is read of it is never rewritten: what was not read would be
    // lost. The change holds for the session, and the user is told once.
    void fichierTropGrand()
    {
        // About 2 MB of padding puts Infos=fin past what is read of the file.
        const QByteArray contenu = "[adrelo]\r\nMAJ=auto\r\n; " + QByteArray(2 * 1000 * 1000, 'x') + "\r\nInfos=fin\r\n";
        Ecrire(fichier, contenu);
        QCOMPARE(FichierParametres(), fichier);
        // The texts and icons of the messages asked for while this object lives are read back at
        // 238 and 242.
        Dialogues::Scenario scenario;
        // Both writes are refused, yet each value is kept for the session, as the reads at 236 and
        // 237 show.
        QVERIFY(!EcrireIni(fichier, QStringLiteral("adrelo"), QStringLiteral("MAJ"), QStringLiteral("manuel")));
        QVERIFY(!EcrireIni(fichier, QStringLiteral("adrelo"), QStringLiteral("Version"), QStringLiteral("2")));
        QVERIFY(Lire(fichier) == contenu);
        QCOMPARE(LireIni(fichier, QStringLiteral("ADRELO"), QStringLiteral("maj")), QStringLiteral("manuel"));
        QCOMPARE(LireIni(fichier, QStringLiteral("adrelo"), QStringLiteral("Version")), QStringLiteral("2"));
        // Two refused writes give one message only.
        QCOMPARE(scenario.Textes(),
                 QStringList{QStringLiteral("Le fichier de paramètres ") + fichier
                             + QStringLiteral(" est trop volumineux pour être réécrit sans perte.\r\n"
                                              "Les réglages modifiés ne vaudront que jusqu'à la fermeture du programme.")});
        QCOMPARE(scenario.Demandes().first().icone, Dialogues::Icone::Exclamation);
    }

    // A write that fails for want of room leaves the former file whole and nothing beside it.
    void disquePlein()
    {
        // Moyen() says how the full disk was made and is logged for a failing run.
        Essais::DisquePlein disque(dossier->path());
        qInfo("full disk made with %s", qPrintable(disque.Moyen()));
        // Writes the default file while there is still room.
        CreerFichierParametres();
        const QByteArray avant = Lire(fichier);
        QVERIFY(avant.contains("MAJ=auto\r\n"));
        disque.Remplir();
        QVERIFY(!EcrireIni(fichier, QStringLiteral("adrelo"), QStringLiteral("MAJ"), QStringLiteral("manuel")));
        // A 4000-character value needs more room than the short one, so neither a small nor a
        // large change can get through.
        QVERIFY(!EcrireIni(fichier, QStringLiteral("adrelo"), QStringLiteral("Infos"), QString(4000, QLatin1Char('i'))));
        QCOMPARE(Lire(fichier), avant);
        // Only the settings file and the filler, if there is one, may remain: a failed write
        // leaves no other file in the folder.
        QStringList attendus{QStringLiteral("Adrelo.ini")};
        if (!disque.Remplissage().isEmpty())
            attendus << QFileInfo(disque.Remplissage()).fileName();
        QCOMPARE(QDir(dossier->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 attendus);
    }

    void ecritureImpossible()
    {
        // The parent folder does not exist, so the write fails.
        QVERIFY(!EcrireIni(dossier->filePath(QStringLiteral("absent/x.ini")), QStringLiteral("a"), QStringLiteral("b"),
                           QStringLiteral("c")));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
