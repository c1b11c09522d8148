// Every window of the program as the user's keyboard and a screen reader meet it: Enter
// presses the window's default button (the one for the step the window is at) from a
// field that has no use for Enter, and each window reports itself as a dialog (a message
// window as an alert).
#include "Dialogues.h"
#include "Essais.h"
#include "FAuRevoir.h"
#include "FAvertissement.h"
#include "FCalculatrice.h"
#include "FEgg.h"
#include "FLanceur.h"
#include "FMessage.h"
#include "FPrincipal.h"
#include "FRapport.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

// Each entree row takes one window to a given step, records the name of every push button that
// emits clicked, presses Return once, and expects exactly the listed buttons in that order. Each
// roleDialogue row checks the accessible role Qt reports for the top-level window.
class TestFenetres : public QObject
{
    Q_OBJECT

    static QPushButton* Bouton(QWidget* f, const char* nom)
    {
        // findChild searches every descendant by objectName. qFatal aborts the whole run, not only
        // the row, so a renamed button stops all later rows.
        auto* b = f->findChild<QPushButton*>(QLatin1String(nom));
        if (!b)
            qFatal("button %s is missing", nom);
        return b;
    }

    // Opens the window and takes it to the step the row names.
    static Fenetre* Ouvrir(const QString& etape)
    {
        // The step names are "principale", "tableau N", "cartes" and "cartes fini", the four
        // windows whose classes are included, and any other registered name, which is loaded
        // through the string form of Charger.
        if (etape == QLatin1String("principale")) {
            FPrincipal* p = Fenetres::Charger<FPrincipal>();
            p->Afficher();
            // "&Entraînement" is greyed until an exercise is chosen.
            p->findChild<QAbstractButton*>(QStringLiteral("OptMode_1"))->click();
            return p;
        }
        if (etape.startsWith(QLatin1String("tableau"))) {
            Fenetre* t = Fenetres::Charger(QStringLiteral("FTableau"));
            t->Afficher();
            // Waiting, answering, ready to correct, corrected: one button further each.
            const char* boutons[] = {"Bcommencer", "BFini", "BCorriger"};
            // mid(8) skips the eight characters of "tableau " and leaves the digit. For example,
            // "tableau 2" gives 2, so Bcommencer and then BFini are clicked, and "tableau 0"
            // clicks nothing.
            const int pas = etape.mid(8).toInt();
            for (int i = 0; i < pas; ++i)
                Bouton(t, boutons[i])->click();
            return t;
        }
        if (etape.startsWith(QLatin1String("cartes"))) {
            // The cast to FEgg is needed because TimerPause_Timer belongs to the card game.
            auto* jeu = qobject_cast<FEgg*>(Fenetres::Charger(QStringLiteral("FEgg")));
            jeu->Afficher();
            if (etape == QLatin1String("cartes fini"))
                jeu->TimerPause_Timer();
            return jeu;
        }
        Fenetre* f = nullptr;
        if (etape == QLatin1String("FLanceur"))
            f = Fenetres::Charger<FLanceur>();
        else if (etape == QLatin1String("FMessage"))
            f = Fenetres::Charger<FMessage>();
        else if (etape == QLatin1String("FAvertissement"))
            f = Fenetres::Charger<FAvertissement>();
        else if (etape == QLatin1String("FRapport"))
            f = Fenetres::Charger<FRapport>();
        else
            f = Fenetres::Charger(etape);
        // Every other window is shown as it is loaded, with no step to reach.
        f->Afficher();
        return f;
    }

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        // Registering the windows lets Charger build them from a name; the FTableau, FEgg and
        // generic rows depend on it.
        EnregistrerFenetres();
        // An empty callback, so the splash and main window rows trigger no update check.
        Programme::DefinirVerificationMiseAJour([](const QString&) {});
        // Sets the calculator's pause to zero for every row that opens the calculator.
        FCalculatrice::DefinirDureePause(0);
    }

    // Clears the chosen exercise and exam globals, so a step reached in one row does not carry
    // over into the next.
    void init() { ReinitialiserGlobalesExercice(); }

    void cleanup()
    {
        Essais::ToutFermer();
        Essais::FinsDemandees();
        // A row passes only if every window it opened, or that a pressed button opened, is gone
        // after ToutFermer.
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void entree_data()
    {
        QTest::addColumn<QString>("etape");
        // Where Enter is pressed: a field by its name, or the window itself.
        QTest::addColumn<QString>("champ");
        // The buttons that Enter pressed, none when the window has nothing to press yet.
        QTest::addColumn<QStringList>("presses");
        // An empty field name sends Return to the window itself.
        QTest::newRow("écran d'accueil") << "FLanceur" << "" << QStringList {"Bok"};
        QTest::newRow("fenêtre principale") << "principale" << "" << QStringList {"BEntrainement"};
        QTest::newRow("message") << "FMessage" << "LTexte" << QStringList {"BOk"};
        QTest::newRow("avertissement") << "FAvertissement" << "Label1" << QStringList {"BFermer"};
        QTest::newRow("tableau en attente") << "tableau 0" << "LMessage" << QStringList {"Bcommencer"};
        QTest::newRow("tableau, réponses") << "tableau 1" << "LMessage" << QStringList {"BFini"};
        QTest::newRow("tableau prêt à corriger") << "tableau 2" << "LMessage" << QStringList {"BCorriger"};
        // Once corrected, the default goes back to Bcommencer for a new round.
        QTest::newRow("tableau corrigé") << "tableau 3" << "LMessage" << QStringList {"Bcommencer"};
        QTest::newRow("calculatrice, adresse") << "FCalculatrice" << "Tipv4" << QStringList {"BIpv42Dec"};
        QTest::newRow("calculatrice, décimal") << "FCalculatrice" << "TDec" << QStringList {"BDec2Ipv4"};
        QTest::newRow("rapport") << "FRapport" << "" << QStringList {"BRetour"};
        QTest::newRow("web") << "FInfosWeb" << "Label3" << QStringList {"BWeb"};
        QTest::newRow("à propos") << "FAbout" << "" << QStringList {"bok"};
        QTest::newRow("ma progression") << "FProgression" << "" << QStringList {"BFermer"};
        // The game in progress has no default button, so the empty list only matches if no button
        // fires at all.
        QTest::newRow("jeu de cartes en cours") << "cartes" << "" << QStringList();
        QTest::newRow("jeu de cartes fini") << "cartes fini" << "" << QStringList {"BFin"};
    }

    void entree()
    {
        QFETCH(QString, etape);
        QFETCH(QString, champ);
        QFETCH(QStringList, presses);
        // While the Scenario lives, dialogs that a pressed button raises are recorded instead of
        // blocking the key press.
        Dialogues::Scenario scenario;
        Fenetre* f = Ouvrir(etape);
        QVERIFY(f && f->isVisible());
        QStringList vus;
        // The buttons are connected only after Ouvrir, so the clicks that took the window to its
        // step are not counted.
        for (QPushButton* b : f->findChildren<QPushButton*>()) {
            const QString nom = b->objectName();
            connect(b, &QPushButton::clicked, this, [&vus, nom] { vus << nom; });
        }
        QWidget* cible = f;
        if (!champ.isEmpty()) {
            cible = f->findChild<QWidget*>(champ);
            QVERIFY2(cible, qPrintable(champ));
        }
        QTest::keyClick(cible, Qt::Key_Return);
        // Comparing the whole list catches a wrong button as well as a second one that fired.
        QCOMPARE(vus, presses);
    }

    void roleDialogue_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("role");
        for (const char* nom : {"FLanceur", "principale", "FAuRevoir", "FClasses", "FSousReseau", "FSurReseau",
                                "FTableau", "FCalculatrice", "FRapport", "FInfosWeb", "FAbout", "FEgg",
                                "FProgression"})
            QTest::newRow(nom) << QString::fromLatin1(nom) << int(QAccessible::Dialog);
        // The message windows are read out whole as they show.
        for (const char* nom : {"FMessage", "FAvertissement"})
            QTest::newRow(nom) << QString::fromLatin1(nom) << int(QAccessible::AlertMessage);
    }

    void roleDialogue()
    {
        QFETCH(QString, fenetre);
        QFETCH(int, role);
        Fenetre* f = nullptr;
        // These four are only loaded, not shown, so their role comes from the window as built.
        if (fenetre == QLatin1String("FAuRevoir"))
            f = Fenetres::Charger<FAuRevoir>();
        else if (fenetre == QLatin1String("FSousReseau") || fenetre == QLatin1String("FSurReseau")
                 || fenetre == QLatin1String("FClasses"))
            f = Fenetres::Charger(fenetre);
        else
            f = Ouvrir(fenetre);
        QVERIFY(f);
        // The interface is queried on the top-level window, so the role checked is the window's
        // own and not a child's.
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(f);
        QVERIFY(interface);
        QCOMPARE(interface->role(), QAccessible::Role(role));
    }
};

QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
