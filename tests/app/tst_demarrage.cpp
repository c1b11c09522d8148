// Start-up: identity globals, the settings file and its INI layer.
#include "Dossiers.h"
#include "Essais.h"
#include "Globales.h"
#include "Ini.h"
#include "basMiseAJour.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}
} // namespace

class TestDemarrage : public QObject
{
    Q_OBJECT

    QTemporaryDir* dossier = nullptr;
    QString fichier;

private slots:
    void initTestCase() { Essais::Preparer(); }

    void init()
    {
        dossier = new QTemporaryDir;
        Dossiers::DefinirDossierProgramme(dossier->path());
        fichier = dossier->filePath(QStringLiteral("Adrelo.ini"));
        gSectionIni.clear();
        gVersionLocale.clear();
        gModeMAJ.clear();
    }

    void cleanup()
    {
        delete dossier;
        dossier = nullptr;
    }

    void identite()
    {
        Identite::InitialiserIdentite();
        QCOMPARE(gVersion, QStringLiteral("Ver 1.0.29 du : 09-03-2009"));
        QCOMPARE(gNomProgram, QStringLiteral("Adrelo"));
        QCOMPARE(gappli, QStringLiteral("Adrelo"));
        QCOMPARE(gBuild, QStringLiteral("20090309-17h00"));
        QCOMPARE(gAuteur, QStringLiteral("Équipe Adrelo"));
        QCOMPARE(gAuteur.size(), 13);
        QCOMPARE(Identite::FormaterAuteur(QStringLiteral("Li")), QStringLiteral("Li           "));
        QCOMPARE(Identite::FormaterAuteur(QStringLiteral("Un nom bien trop long")), QStringLiteral("Un nom bien t"));
    }

    void premierDemarrageCreeLeFichier()
    {
        LireParametresMAJ();
        QCOMPARE(gVersionLocale, QStringLiteral("0"));
        QCOMPARE(gModeMAJ, QString());
        CreerFichierParametres();
        QCOMPARE(FichierParametres(), fichier);
        const QByteArray attendu = "[adrelo]\r\n"
                                   "URL=http://127.0.0.1:8080/download/distribrelo.zip\r\n"
                                   "Version=20090309-17h00\r\n"
                                   "MAJ=auto\r\n"
                                   "Infos=Mise \xc3\xa0 jour\r\n";
        QCOMPARE(Lire(fichier), attendu);
        LireParametresMAJ();
        QCOMPARE(gVersionLocale, QStringLiteral("20090309-17h00"));
        QCOMPARE(gModeMAJ, QStringLiteral("auto"));
    }

    void fichierExistantIntact()
    {
        const QByteArray existant = "; notes\n[ADRELO]\nmaj = manuel\nVERSION=20080101-10h00\n";
        Ecrire(fichier, existant);
        LireParametresMAJ();
        CreerFichierParametres();
        QCOMPARE(Lire(fichier), existant);
        QCOMPARE(gVersionLocale, QStringLiteral("20080101-10h00"));
        QCOMPARE(gModeMAJ, QStringLiteral("manuel"));
    }

    void dossierProgrammeProtege()
    {
        // An installed program's folder is not writable: the per-user folder takes over.
        QFile::setPermissions(dossier->path(), QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(dossier->path()).isWritable())
            QSKIP("running as a user who can write anywhere");
        CreerFichierParametres();
        QCOMPARE(FichierParametres(), Essais::DossierConfiguration() + QStringLiteral("/Adrelo.ini"));
        QVERIFY(QFile::exists(FichierParametres()));
        QFile::remove(FichierParametres());
        QFile::setPermissions(dossier->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void fichiersAbimes_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("maj");
        QTest::newRow("vide") << QByteArray() << QString() << QString();
        QByteArray binaire;
        for (int i = 0; i < 4096; ++i)
            binaire.append(char((i * 7919) & 0xFF));
        QTest::newRow("binaire") << binaire << QString() << QString();
        QTest::newRow("ligne de 1 Mo") << ("[adrelo]\r\nMAJ=" + QByteArray(1 << 20, 'x') + "\r\n")
                                       << QString() << QString(255, QLatin1Char('x'));
        QTest::newRow("sans section") << QByteArray("Version=1\r\nMAJ=auto\r\n") << QString() << QString();
        QTest::newRow("casse mélangée") << QByteArray("[AdReLo]\r\n  vErSiOn = 20100101-08h00 \r\nmaj=Manuel\r\n")
                                        << QStringLiteral("20100101-08h00") << QStringLiteral("Manuel");
        QTest::newRow("section sans crochet fermant") << QByteArray("[adrelo\r\nMAJ=auto\r\n") << QString() << QString();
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
        QVERIFY(QDir(dossier->path()).mkdir(QStringLiteral("Adrelo.ini")));
        LireParametresMAJ();
        CreerFichierParametres();
        QVERIFY(QFileInfo(fichier).isDir());
        QCOMPARE(gModeMAJ, QString());
    }

    void ecrireRemplaceOuAjoute()
    {
        Ecrire(fichier, "[adrelo]\r\nURL=u\r\nMAJ=auto\r\n\r\n[autre]\r\nMAJ=x\r\n");
        QVERIFY(EcrireIni(fichier, QStringLiteral("ADRELO"), QStringLiteral("maj"), QStringLiteral("manuel")));
        QVERIFY(EcrireIni(fichier, QStringLiteral("adrelo"), QStringLiteral("Infos"), QStringLiteral("i")));
        QVERIFY(EcrireIni(fichier, QStringLiteral("neuve"), QStringLiteral("Cle"), QStringLiteral("v")));
        QCOMPARE(Lire(fichier), QByteArray("[adrelo]\r\nURL=u\r\nmaj=manuel\r\nInfos=i\r\n\r\n[autre]\r\nMAJ=x\r\n"
                                           "[neuve]\r\nCle=v\r\n"));
        QCOMPARE(LireIni(fichier, QStringLiteral("autre"), QStringLiteral("maj")), QStringLiteral("x"));
        QCOMPARE(LireIni(fichier, QStringLiteral("absente"), QStringLiteral("maj")), QString());
        QCOMPARE(LireIni(dossier->filePath(QStringLiteral("manquant.ini")), QStringLiteral("a"), QStringLiteral("b")),
                 QString());
    }

    void ecritureImpossible()
    {
        QVERIFY(!EcrireIni(dossier->filePath(QStringLiteral("absent/x.ini")), QStringLiteral("a"), QStringLiteral("b"),
                           QStringLiteral("c")));
    }
};

QTEST_GUILESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
