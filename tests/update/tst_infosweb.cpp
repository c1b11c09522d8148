// The web window, and the check as the program runs it: at the end of the splash and from
// the main window's "&Web" menu.
#include "Dialogues.h"
#include "Essais.h"
#include "FInfosWeb.h"
#include "FLanceur.h"
#include "FPrincipal.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Ini.h"
#include "ServeurEssai.h"
#include "basMiseAJour.h"
#include "basConnexionWeb.h"
#include "baszuPrincipal.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using Conduite = ServeurEssai::Conduite;

// Stands for the card game, built elsewhere.
class FFactice : public Fenetre
{
    Q_OBJECT
};

namespace {

// The exact message expected when the server offers no newer version.
const QString Aucune = QStringLiteral("Aucune nouvelle version n'est disponible.");

void EcrireParametres(const QByteArray& lignes)
{
    QFile f(FichierParametres());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // `lignes` goes between Version and Infos, so each line it holds must end with CR LF; the
    // installed version is always 20090309-17h00.
    f.write("[adrelo]\r\nURL=http://127.0.0.1/download/distribrelo.zip\r\nVersion=20090309-17h00\r\n" + lignes
            + "Infos=Mise \xc3\xa0 jour\r\n");
}

QString Maj()
{
    return LireIni(FichierParametres(), QStringLiteral("adrelo"), QStringLiteral("MAJ"));
}

template<class T>
T* Controle(QWidget* f, const char* nom)
{
    T* c = f->findChild<T*>(QLatin1String(nom));
    // qFatal stops the whole run if a control is renamed, instead of dereferencing a null pointer
    // later.
    if (!c)
        qFatal("control %s is missing", nom);
    return c;
}

// Runs the program's entry procedure and presses the splash's OK as soon as it shows.
bool LancerEtValiderLeLanceur()
{
    // The zero timer fires only once events are processed inside Main; if no splash exists at that
    // moment, nothing is pressed.
    QTimer::singleShot(0, [] {
        if (FLanceur* lanceur = Fenetres::Existante<FLanceur>())
            lanceur->BOk_Click();
    });
    return Main();
}

} // namespace

class TestInfosWeb : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServeurEssai> serveur;

    FInfosWeb* OuvrirInfosWeb()
    {
        // Null when the name is not registered; Afficher is called only on a loaded window.
        auto* f = qobject_cast<FInfosWeb*>(Fenetres::Charger(QStringLiteral("FInfosWeb")));
        if (f)
            f->Afficher();
        return f;
    }

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
        Fenetres::Enregistrer(QStringLiteral("FEgg"), [] {
            auto* f = new FFactice;
            f->setObjectName(QStringLiteral("FEgg"));
            return f;
        });
        Web::DefinirDelai(300);
        Bureau::DefinirOuvreur([](const QUrl&) { return true; });
    }

    void init()
    {
        // A new server per test gives fresh counters and a fresh port, which DefinirServeur below
        // passes to the program.
        serveur = std::make_unique<ServeurEssai>();
        QVERIFY(serveur->Ecoute());
        serveur->Definir(QStringLiteral("/"), Conduite::Repondre, "Bienvenue");
        // The advertised 20090310-09h30 is newer than the installed 20090309-17h00, so by default
        // a check finds an update.
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre,
                         "[Adrelo]\r\nVersion=20090310-09h30\r\nInfos=Nouveau\r\nURL=http://127.0.0.1/d.zip\r\n");
        Web::DefinirServeur(serveur->Adresse(QStringLiteral("/download/")), serveur->Adresse(QStringLiteral("/")));
        EcrireParametres("MAJ=auto\r\n");
    }

    void cleanup()
    {
        // Every window must be closed and none left visible before the server is destroyed.
        Instance::Liberer();
        Essais::ToutFermer();
        QCOMPARE(Essais::FenetresVisibles(), QStringList{});
        serveur.reset();
    }

    void chargement_data()
    {
        QTest::addColumn<QByteArray>("lignes");
        QTest::addColumn<bool>("coche");
        QTest::addColumn<QString>("majApres");
        QTest::newRow("auto") << QByteArray("MAJ=auto\r\n") << true << "auto";
        QTest::newRow("AUTO réécrit en minuscules") << QByteArray("MAJ=AUTO\r\n") << true << "auto";
        // The key in lower case with spaces around "=" is still read, and the value is written
        // back in lower case.
        QTest::newRow("Auto réécrit en minuscules") << QByteArray("maj = Auto\r\n") << true << "auto";
        QTest::newRow("manuel") << QByteArray("MAJ=manuel\r\n") << false << "manuel";
        // With no MAJ line the box is unchecked and opening the window writes nothing.
        QTest::newRow("MAJ absente") << QByteArray() << false << "";
    }

    void chargement()
    {
        QFETCH(QByteArray, lignes);
        QFETCH(bool, coche);
        QFETCH(QString, majApres);
        EcrireParametres(lignes);
        FInfosWeb* f = OuvrirInfosWeb();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Infos Web"));
        QCOMPARE(Controle<QCheckBox>(f, "CheckMAJ")->isChecked(), coche);
        QCOMPARE(Maj(), majApres);
        QCOMPARE(Controle<QLabel>(f, "Label3")->text(),
                 QStringLiteral("Pour télécharger MAINTENANT la dernière version ...\r\ncliquez sur le bouton WEB..."));
        QCOMPARE(Controle<QLabel>(f, "Label2")->text(),
                 QStringLiteral("Pour télécharger AUTOMATIQUEMENT  les futures MAJ, cochez la case"));
        QLabel* label4 = Controle<QLabel>(f, "Label4");
        QVERIFY(!label4->isVisible());
        // The hidden label holds the download folder address given to DefinirServeur.
        QCOMPARE(label4->text(), serveur->Adresse(QStringLiteral("/download/")).toString());
        QCOMPARE(Controle<QLabel>(f, "Label1")->text(), QString());
        // Opening the window does not check anything.
        QCOMPARE(serveur->RequetesTotales(), 0);
    }

    void caseACocherEcritLeMode()
    {
        FInfosWeb* f = OuvrirInfosWeb();
        QCheckBox* caseMaj = Controle<QCheckBox>(f, "CheckMAJ");
        QTest::mouseClick(caseMaj, Qt::LeftButton);
        QVERIFY(!caseMaj->isChecked());
        QCOMPARE(Maj(), QStringLiteral("manuel"));
        QTest::mouseClick(caseMaj, Qt::LeftButton);
        QCOMPARE(Maj(), QStringLiteral("auto"));
        // Only the mode changes; the installed version is never rewritten.
        QCOMPARE(LireIni(FichierParametres(), QStringLiteral("adrelo"), QStringLiteral("Version")),
                 QStringLiteral("20090309-17h00"));
    }

    void boutonWebVerifie()
    {
        // Here the server advertises exactly the installed version, so the check ends with the "no
        // new version" message.
        serveur->Definir(QStringLiteral("/download/versions.ini"), Conduite::Repondre,
                         "[Adrelo]\r\nVersion=20090309-17h00\r\n");
        FInfosWeb* f = OuvrirInfosWeb();
        Dialogues::Scenario scenario;
        QTest::mouseClick(Controle<QPushButton>(f, "BWeb"), Qt::LeftButton);
        QCOMPARE(scenario.Textes(), QStringList{Aucune});
        QCOMPARE(serveur->RequetesTotales(), 2);
    }

    // The card game opens on the fourth click on the hidden label made while the day of
    // the month equals the hour; the count lasts as long as the program.
    void declencheurCache()
    {
        // Day 9 at 10:15: the hour differs from the day, so the five clicks below do not count.
        Essais::FixerHorloge(QStringLiteral("09/03/2009 10:15:00"));
        FInfosWeb* f = OuvrirInfosWeb();
        auto cliquer = [&f] { QTest::mouseClick(Controle<QLabel>(f, "Label1"), Qt::LeftButton); };
        for (int i = 0; i < 5; ++i)
            cliquer();
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FInfosWeb")});

        // At 09:15 the hour equals the day: two clicks count, the window is reopened, a third
        // counts and the fourth opens the game.
        Essais::FixerHorloge(QStringLiteral("09/03/2009 09:15:00"));
        cliquer();
        cliquer();
        // Closing and opening the window again keeps the count.
        f->Decharger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = OuvrirInfosWeb();
        cliquer();
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FInfosWeb")});
        // The guard shows that the web window is deleted once the game replaces it.
        QPointer<FInfosWeb> garde(f);
        cliquer();
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FEgg")});
        QVERIFY(!Fenetres::Existante(QStringLiteral("FInfosWeb")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(garde.isNull());
        QCOMPARE(Fenetres::Existante(QStringLiteral("FEgg"))->windowModality(), Qt::NonModal);

        // The count started again from 0.
        Fenetres::Decharger(QStringLiteral("FEgg"));
        // After the game closes, three clicks at 09:15 are not enough, so the count restarted.
        f = OuvrirInfosWeb();
        for (int i = 0; i < 3; ++i)
            cliquer();
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FInfosWeb")});
    }

    // First start: the settings file is created before the check, which then runs.
    void premierDemarrageSansParametres()
    {
        QVERIFY(QFile::remove(FichierParametres()));
        Dialogues::Scenario scenario;
        // The update offer is declined, so the program continues to the main window.
        scenario.Repondre(Dialogues::Reponse::Non);
        QVERIFY(LancerEtValiderLeLanceur());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
        // Exactly one request for the version file, so the check ran once at start.
        QCOMPARE(serveur->Requetes(QStringLiteral("/download/versions.ini")), 1);
        QCOMPARE(scenario.Textes().size(), 1);
        QVERIFY(scenario.Textes().first().startsWith(
            QStringLiteral("Vous disposez actuellement de la version : 20090309-17h00\r\n")));
        // A fresh settings file starts in automatic mode.
        QCOMPARE(Maj(), QStringLiteral("auto"));
    }

    // "MAJ" = "manuel": nothing at all goes to the server at start, "&Web" still checks.
    void demarrageEnModeManuel()
    {
        EcrireParametres("MAJ=manuel\r\n");
        Dialogues::Scenario scenario;
        QVERIFY(LancerEtValiderLeLanceur());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
        QCOMPARE(serveur->RequetesTotales(), 0);
        QCOMPARE(scenario.Textes(), QStringList{});

        auto* principale = Fenetres::Existante<FPrincipal>();
        // The "&Web" menu action opens the window non-modally, and its button still checks
        // although the mode is manual.
        principale->findChild<QAction*>(QStringLiteral("MNUWeb"))->trigger();
        auto* f = Fenetres::Existante<FInfosWeb>();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->windowModality(), Qt::NonModal);
        QVERIFY(!Controle<QCheckBox>(f, "CheckMAJ")->isChecked());
        scenario.Repondre(Dialogues::Reponse::Non);
        QTest::mouseClick(Controle<QPushButton>(f, "BWeb"), Qt::LeftButton);
        QCOMPARE(serveur->RequetesTotales(), 2);
        QCOMPARE(scenario.Textes().size(), 1);
        // The offer names the server's newer version.
        QVERIFY(scenario.Textes().first().contains(QStringLiteral("Il s'agit de la version 20090310-09h30\r\n")));
    }
};

QTEST_MAIN(TestInfosWeb)
#include "tst_infosweb.moc"
