// Closing any window, by whatever means the window manager offers (its close box, Alt+F4,
// even on the windows without a title bar), never leaves the program running with no
// window on screen: the window the user came from shows again, or the program ends.
#include "Dialogues.h"
#include "Essais.h"
#include "FRapport.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Ouvertures.h"
#include "Programme.h"

#include <QApplication>
#include <QTest>

#include <optional>

class TestFermetures : public QObject
{
    Q_OBJECT

    SurveillantModales surveillant;

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        EnregistrerFenetres();
        Programme::DefinirVerificationMiseAJour([](const QString&) {});
    }

    void init()
    {
        ReinitialiserGlobalesExercice();
        Essais::FinsDemandees();
    }

    void cleanup()
    {
        surveillant.Arreter();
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
        QTest::newRow("au revoir") << "BFin" << "FAuRevoir" << QStringList();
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
        // A modal window under test is closed as the window manager would, while it shows.
        surveillant.Demarrer(fenetre);
        std::optional<Dialogues::Scenario> scenario;

        if (ouverture == QLatin1String("devoir")) {
            scenario.emplace();
            scenario->Saisir(QStringLiteral("Dupont Jean"));
            Ouvertures::Ouvrir(ouverture);
        } else if (ouverture == QLatin1String("rapport")) {
            Ouvertures::Ouvrir(QStringLiteral("OptMode_5"));
            Fenetres::Charger<FRapport>()->AfficherModal();
        } else {
            Ouvertures::Ouvrir(ouverture);
        }

        if (Fenetre* f = Fenetres::Existante(fenetre)) {
            QVERIFY(f->isVisible());
            QVERIFY(!f->isModal());
            f->close();
        } else {
            // A modal window: closed while it showed.
            QVERIFY(surveillant.Vue());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(Essais::FenetresVisibles(), restent);
        QCOMPARE(Essais::FinsDemandees(), restent.isEmpty() ? 1 : 0);
        QVERIFY(!Fenetres::Existante(fenetre));
    }
};

QTEST_MAIN(TestFermetures)
#include "tst_fermetures.moc"
