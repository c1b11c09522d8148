// Closing any window, by whatever means the window manager offers (its close box, Alt+F4,
// even on the windows without a title bar), never leaves the program running with no
// window on screen: the window the user came from shows again, or the program ends.
#include "Dialogues.h"
#include "Essais.h"
#include "FLanceur.h"
#include "FPrincipal.h"
#include "FRapport.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <optional>

class TestFermetures : public QObject
{
    Q_OBJECT

    QTimer surveillant;
    QString fermee;
    bool modaleFermee = false;

    static FPrincipal* Principale()
    {
        FPrincipal* f = Fenetres::Charger<FPrincipal>();
        f->Afficher();
        return f;
    }

    static void Cliquer(QWidget* f, const char* nom)
    {
        auto* b = f->findChild<QAbstractButton*>(QLatin1String(nom));
        if (!b)
            qFatal("control %s is missing", nom);
        b->click();
    }

    static void Entrainement(const char* option)
    {
        FPrincipal* p = Principale();
        Cliquer(p, option);
        Cliquer(p, "BEntrainement");
    }

    // The modal window under test is closed as the window manager would; any other (the
    // subnet warning on the way to its exercise) is left by its own button.
    void SurveillerModales()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        if (modale->objectName() == fermee) {
            modaleFermee = true;
            modale->close();
            return;
        }
        for (const char* bouton : {"BFermer", "BOk"})
            if (auto* b = modale->findChild<QAbstractButton*>(QLatin1String(bouton)))
                return b->click();
    }

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
        Programme::DefinirVerificationMiseAJour([](const QString&) {});
        connect(&surveillant, &QTimer::timeout, this, &TestFermetures::SurveillerModales);
    }

    void init()
    {
        ReinitialiserGlobalesExercice();
        Essais::FinsDemandees();
        modaleFermee = false;
        surveillant.start(10);
    }

    void cleanup()
    {
        surveillant.stop();
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void fermer_data()
    {
        QTest::addColumn<QString>("ouverture");
        QTest::addColumn<QString>("fenetre");
        // Visible afterwards; none means that the program's end was asked.
        QTest::addColumn<QStringList>("restent");
        const QStringList principale {QStringLiteral("FPrincipal")};
        QTest::newRow("écran d'accueil") << "demarrage" << "FLanceur" << principale;
        QTest::newRow("fenêtre principale") << "principale" << "FPrincipal" << QStringList {QStringLiteral("FAuRevoir")};
        QTest::newRow("au revoir") << "quitter" << "FAuRevoir" << QStringList();
        QTest::newRow("décoder une adresse") << "OptMode_1" << "FClasses" << principale;
        QTest::newRow("proposer une adresse") << "OptMode_2" << "FClasses" << principale;
        QTest::newRow("devoir de décodage") << "devoir" << "FClasses" << principale;
        QTest::newRow("avertissement des sous-réseaux") << "OptMode_3" << "FAvertissement"
                                                        << QStringList {QStringLiteral("FSousReseau")};
        QTest::newRow("sous-réseau") << "OptMode_3" << "FSousReseau" << principale;
        QTest::newRow("sur-réseau") << "OptMode_4" << "FSurReseau" << principale;
        QTest::newRow("tableau") << "OptMode_5" << "FTableau" << principale;
        QTest::newRow("rapport du tableau") << "rapport" << "FRapport" << QStringList {QStringLiteral("FTableau")};
        QTest::newRow("calculatrice") << "BCalcul" << "FCalculatrice" << principale;
        QTest::newRow("à propos") << "BAbout" << "FAbout" << principale;
        QTest::newRow("web") << "web" << "FInfosWeb" << principale;
        QTest::newRow("jeu de cartes") << "cartes" << "FEgg" << principale;
        QTest::newRow("message") << "message" << "FMessage" << principale;
    }

    void fermer()
    {
        QFETCH(QString, ouverture);
        QFETCH(QString, fenetre);
        QFETCH(QStringList, restent);
        fermee = fenetre;
        std::optional<Dialogues::Scenario> scenario;

        if (ouverture == QLatin1String("demarrage")) {
            Fenetres::Charger<FLanceur>()->Afficher();
        } else if (ouverture == QLatin1String("principale")) {
            Principale();
        } else if (ouverture == QLatin1String("quitter")) {
            Cliquer(Principale(), "BFin");
        } else if (ouverture.startsWith(QLatin1String("OptMode_"))) {
            Entrainement(qPrintable(ouverture));
        } else if (ouverture == QLatin1String("devoir")) {
            scenario.emplace();
            scenario->Saisir(QStringLiteral("Dupont Jean"));
            FPrincipal* p = Principale();
            Cliquer(p, "OptMode_1");
            Cliquer(p, "BDevoir");
        } else if (ouverture == QLatin1String("rapport")) {
            Entrainement("OptMode_5");
            Fenetres::Charger<FRapport>()->AfficherModal();
        } else if (ouverture == QLatin1String("web")) {
            Principale()->MNUWeb_Click();
        } else if (ouverture == QLatin1String("cartes")) {
            Principale();
            Fenetres::Charger(QStringLiteral("FEgg"))->Afficher();
        } else if (ouverture == QLatin1String("message")) {
            Principale();
            Dialogues::AfficherMessage(QStringLiteral("Un message"), 4, QString(), QString());
        } else {
            Cliquer(Principale(), qPrintable(ouverture));
        }

        if (Fenetre* f = Fenetres::Existante(fenetre)) {
            QVERIFY(f->isVisible());
            QVERIFY(!f->isModal());
            f->close();
        } else {
            // A modal window: closed while it showed.
            QVERIFY(modaleFermee);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(Essais::FenetresVisibles(), restent);
        QCOMPARE(Essais::FinsDemandees(), restent.isEmpty() ? 1 : 0);
        QVERIFY(!Fenetres::Existante(fenetre));
    }
};

QTEST_MAIN(TestFermetures)
#include "tst_fermetures.moc"
