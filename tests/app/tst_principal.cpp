// The main window, the splash and the goodbye window, and the presentation helpers.
#include "Dialogues.h"
#include "Essais.h"
#include "FAuRevoir.h"
#include "FAvertissement.h"
#include "FLanceur.h"
#include "FMessage.h"
#include "FPrincipal.h"
#include "Globales.h"
#include "Programme.h"
#include "basZUPresentation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWindow>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QPointer>
#include <QTimer>

// Stands for a window built elsewhere (an exercise, the card game).
class FFactice : public Fenetre
{
    Q_OBJECT
};

// FFactice replaces the exercise windows and the card game, so choosing one only shows an empty,
// named window. verifications collects the mode of each update check, and every row starts from a
// fixed clock.
class TestPrincipal : public QObject
{
    Q_OBJECT

    QStringList verifications;

    static FPrincipal* Principale()
    {
        // Charger returns the loaded instance; the splash rows show that a main window loaded
        // earlier is the same object later found by Existante.
        FPrincipal* f = Fenetres::Charger<FPrincipal>();
        f->Afficher();
        return f;
    }

    template<class T = QAbstractButton>
    static T* Controle(QWidget* f, const char* nom)
    {
        // The default type lets most lookups find any button. Asking for QLabel or QRadioButton
        // only matches a control of that class; otherwise the run aborts.
        T* c = f->findChild<T*>(QLatin1String(nom));
        if (!c)
            qFatal("control %s is missing", nom);
        return c;
    }

    static QString Texte(QWidget* f, const char* nom) { return Controle<QLabel>(f, nom)->text(); }

private slots:
    void initTestCase()
    {
        Essais::Preparer();
        for (const char* nom : {"FClasses", "FSousReseau", "FSurReseau", "FEgg"})
            Fenetres::Enregistrer(QLatin1String(nom), [nom] {
                // A new FFactice for each load, named after its entry, so Existante and
                // FenetresVisibles report the exercise's name.
                auto* f = new FFactice;
                f->setObjectName(QLatin1String(nom));
                return f;
            });
        // Each update check appends its mode here; the splash rows expect exactly one "auto".
        Programme::DefinirVerificationMiseAJour([this](const QString& mode) { verifications.append(mode); });
    }

    void init()
    {
        ReinitialiserGlobalesExercice();
        verifications.clear();
        // The main window rows read their clock and date labels from this fixed instant, for
        // example "10:15:42" in horlogeUneFoisParMinute.
        Essais::FixerHorloge(QStringLiteral("06/12/2026 10:15:42"));
        Essais::FinsDemandees();
    }

    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    // Presentation helpers with a fixed clock.
    void heureEgaleJour_data()
    {
        QTest::addColumn<QString>("instant");
        QTest::addColumn<bool>("egal");
        // The rows expect true exactly when the day of the month equals the hour. Day 9 at 9 h
        // gives true, 10 h gives false, day 14 at 14 h 59 gives true, and the 1st at hour 0 gives
        // false.
        QTest::newRow("le 9 à 9 h") << "09/03/2009 09:15:00" << true;
        QTest::newRow("le 9 à 10 h") << "09/03/2009 10:15:00" << false;
        QTest::newRow("le 14 à 14 h 59") << "14/03/2026 14:59:59" << true;
        QTest::newRow("le 1er à minuit") << "01/03/2026 00:30:00" << false;
    }

    void heureEgaleJour()
    {
        QFETCH(QString, instant);
        QFETCH(bool, egal);
        Essais::FixerHorloge(instant);
        QCOMPARE(HeureEgaleJour(), egal);
    }

    void enteteEtHeure()
    {
        Essais::FixerHorloge(QStringLiteral("06/12/2026 07:05:09"));
        QWidget fenetre;
        // Each label starts as "avant", so each check below, including the empty company name,
        // proves the label was overwritten.
        for (const char* nom : {"L_Heure", "L_Titre", "L_Date", "L_Societe"})
            (new QLabel(QStringLiteral("avant"), &fenetre))->setObjectName(QLatin1String(nom));
        AfficherHeure(&fenetre);
        AfficherEntete(&fenetre, QString());
        // The hour is zero-padded: 7 h 5 min 9 s reads "07:05:09".
        QCOMPARE(Texte(&fenetre, "L_Heure"), QStringLiteral("07:05:09"));
        // An empty title still gives one space on each side, as " Titre " shows below.
        QCOMPARE(Texte(&fenetre, "L_Titre"), QStringLiteral("  "));
        QCOMPARE(Texte(&fenetre, "L_Date"), QStringLiteral(" Date : 06/12/2026 "));
        QCOMPARE(Texte(&fenetre, "L_Societe"), QString());
        AfficherEntete(&fenetre, QStringLiteral("Titre"));
        QCOMPARE(Texte(&fenetre, "L_Titre"), QStringLiteral(" Titre "));
    }

    void pointeurEtCentrage()
    {
        PreparerFenetre(Fenetres::Charger<FFactice>());
        // Loading through PreparerFenetre leaves the wait cursor set.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        DefinirPointeur(Pointeur::Sablier);
        PointeurNormal(nullptr);
        // No override may remain, even though two pointer settings came before a single
        // PointeurNormal.
        QVERIFY(!QApplication::overrideCursor());

        QWidget w;
        w.resize(200, 100);
        CentrerFenetre(&w);
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        // Dividing by ten allows a few pixels of frame or rounding: centres at 955 and 959 both
        // give 95.
        QCOMPARE(w.frameGeometry().center().x() / 10, ecran.center().x() / 10);
        QCOMPARE(w.frameGeometry().center().y() / 10, ecran.center().y() / 10);
    }

    void lanceurOkAvantTroisSecondes()
    {
        FLanceur* lanceur = Fenetres::Charger<FLanceur>();
        // The three-second timer is already running once the splash is loaded, before it is shown.
        QCOMPARE(lanceur->Timer1->Intervalle(), 3000);
        QVERIFY(lanceur->Timer1->EnMarche());
        lanceur->Afficher();
        QCOMPARE(Texte(lanceur, "LVersion"), QStringLiteral("Ver 1.0.29 du : 09-03-2009"));
        QCOMPARE(Texte(lanceur, "LProgramNom"), QStringLiteral("Adrelo"));
        QCOMPARE(Texte(lanceur, "Label2"), QStringLiteral("Copyright"));
        // The main window is loaded while the splash shows, not shown.
        FPrincipal* principale = Fenetres::Existante<FPrincipal>();
        QVERIFY(principale);
        QVERIFY(!principale->isVisible());

        QPointer<FLanceur> garde(lanceur);
        // The OK path must show only the main window and ask for one automatic update check.
        QTest::mouseClick(Controle(lanceur, "Bok"), Qt::LeftButton);
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
        QCOMPARE(verifications, QStringList{QStringLiteral("auto")});
        // The splash is unregistered at once and deleted later; the QPointer only clears once
        // DeferredDelete events are sent.
        QVERIFY(!Fenetres::Existante<FLanceur>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(garde.isNull()); // its timer is gone with it: no second opening
        // The main window shown is the one loaded during the splash, not a second instance.
        QCOMPARE(Fenetres::Existante<FPrincipal>(), principale);
    }

    void lanceurApresTroisSecondes()
    {
        FLanceur* lanceur = Fenetres::Charger<FLanceur>();
        lanceur->Afficher();
        // Calling the timer's handler directly takes the three-second path without waiting.
        lanceur->Timer1_Timer();
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
        QCOMPARE(verifications, QStringList{QStringLiteral("auto")});
    }

    // The window manager closes the splash too, though it has no title bar (Alt+F4): the
    // program then goes on as after "&Ok", once, and the timer opens nothing more.
    void lanceurFermeParLeGestionnaireDeFenetres()
    {
        FLanceur* lanceur = Fenetres::Charger<FLanceur>();
        lanceur->Afficher();
        QPointer<FLanceur> garde(lanceur);
        // close() returning true shows that the close is accepted even though the splash has no
        // title bar.
        QVERIFY(lanceur->close());
        QVERIFY(!Fenetres::Existante<FLanceur>());
        // QTRY lets the main window appear through the event loop.
        QTRY_COMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
        QCOMPARE(verifications, QStringList{QStringLiteral("auto")});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(garde.isNull());
        // The 20 ms wait gives a leftover timer time to fire; a second "auto" would then show.
        QTest::qWait(20);
        QCOMPARE(verifications, QStringList{QStringLiteral("auto")});
    }

    // Closed the same way, the goodbye window ends the program as its timer does.
    void auRevoirFermeParLeGestionnaireDeFenetres()
    {
        FPrincipal* f = Principale();
        QTest::mouseClick(Controle(f, "BFin"), Qt::LeftButton);
        FAuRevoir* a = Fenetres::Existante<FAuRevoir>();
        QVERIFY(a);
        // Before the close, no end of the program has been asked.
        QCOMPARE(Essais::FinsDemandees(), 0);
        QPointer<FAuRevoir> fenetre(a);
        // What the window manager's close request becomes in Qt.
        QVERIFY(a->windowHandle());
        // Closing the QWindow goes through the same close event a window manager request does; the
        // handle exists because Afficher showed the window.
        QVERIFY(a->windowHandle()->close());
        QCOMPARE(Essais::FinsDemandees(), 1);
        // Ending the program also drops the wait cursor the goodbye window set.
        QVERIFY(!QApplication::overrideCursor());
        // Closed, it is unloaded like any window.
        QTRY_VERIFY(!fenetre);
    }

    void chargementPrincipale()
    {
        FPrincipal* f = Principale();
        QCOMPARE(f->windowTitle(), QStringLiteral("Adressage IP et sous-réseaux"));
        QCOMPARE(Texte(f, "L_Titre"), QStringLiteral("  "));
        QCOMPARE(Texte(f, "L_Date"), QStringLiteral(" Date : 06/12/2026 "));
        QVERIFY(Controle(f, "BCalcul")->isVisible());
        QCOMPARE(Controle(f, "BCalcul")->toolTip(), QStringLiteral("exemple : 27.7.19.52 <--> 453448500"));
        // An icon must be set on the window.
        QVERIFY(!f->windowIcon().isNull());
        // The five exercise shortcut buttons stay hidden on a normal load.
        for (const char* cache : {"BDecoderAdresse", "BProposerAdresse", "BDecoderSR", "BSurReseau", "BCompleterTableau"})
            QVERIFY(!Controle(f, cache)->isVisible());
        // Loading leaves no wait cursor behind.
        QVERIFY(!QApplication::overrideCursor());
    }

    void horlogeUneFoisParMinute()
    {
        FPrincipal* f = Principale();
        QCOMPARE(Texte(f, "L_Heure"), QStringLiteral("10:15:42"));
        // QTRY waits until the clock timer settles on one minute.
        QTRY_COMPARE(f->Timer1->Intervalle(), 60000);
        Essais::FixerHorloge(QStringLiteral("06/12/2026 10:15:59"));
        QCoreApplication::processEvents();
        // Moving the clock and letting events run does not refresh the label; only the timer's
        // handler does.
        QCOMPARE(Texte(f, "L_Heure"), QStringLiteral("10:15:42")); // seconds shown, not refreshed
        Essais::FixerHorloge(QStringLiteral("06/12/2026 10:16:42"));
        f->Timer1_Timer();
        QCOMPARE(Texte(f, "L_Heure"), QStringLiteral("10:16:42"));
        QCOMPARE(f->Timer1->Intervalle(), 60000);
    }

    void aideSelonLeFichier()
    {
        const QString courant = QDir::currentPath();
        QTemporaryDir dossier;
        // In an empty temporary folder there is no Adrelo.hlp, so the help menu is hidden.
        QDir::setCurrent(dossier.path());
        QVERIFY(!Principale()->MNU_Help->isVisible());
        // Unloading the main window makes the next Principale build a new one, which checks for
        // the file again.
        Essais::ToutFermer();

        // An empty file is enough to make the menu visible.
        QFile aide(dossier.filePath(QStringLiteral("Adrelo.hlp")));
        QVERIFY(aide.open(QIODevice::WriteOnly));
        aide.close();
        QList<QUrl> ouvertes;
        // The opener records the URL instead of opening anything on the desktop.
        Bureau::DefinirOuvreur([&](const QUrl& u) { ouvertes.append(u); return true; });
        FPrincipal* f = Principale();
        QVERIFY(f->MNU_Help->isVisible());
        f->MNU_Help->trigger();
        // The opener and the current folder are restored before the comparison, which returns from
        // the row as soon as it fails.
        Bureau::DefinirOuvreur({});
        QDir::setCurrent(courant);
        QCOMPARE(ouvertes, QList<QUrl>{QUrl::fromLocalFile(aide.fileName())});
    }

    void devoirSansChoix()
    {
        Dialogues::Scenario scenario;
        FPrincipal* f = Principale();
        // With no exercise chosen, training opens nothing and the main window keeps quitting the
        // program on close.
        QTest::mouseClick(Controle(f, "BEntrainement"), Qt::LeftButton);
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
        QVERIFY(f->QuitterSurFermeture());
        QTest::mouseClick(Controle(f, "BDevoir"), Qt::LeftButton);
        // Exactly one message, an Information box with only OK, is asked for, and no window
        // changes.
        QCOMPARE(scenario.Demandes().size(), 1);
        const auto& d = scenario.Demandes().first();
        QCOMPARE(d.texte, QStringLiteral("Seuls les deux premiers items existent en mode Devoir."));
        QCOMPARE(d.titre, QStringLiteral("Velquin - Information"));
        QCOMPARE(d.icone, Dialogues::Icone::Information);
        QCOMPARE(d.boutons, Dialogues::Boutons::Ok);
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
    }

    void devoirDemandeLeNom_data()
    {
        QTest::addColumn<int>("exercice");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("nom");
        QTest::newRow("décodage") << 1 << "Décodage IP - 10 exercices" << "Dupont Jean";
        QTest::newRow("proposition") << 2 << "Proposition IP - 10 exercices" << "Martin Zoé";
        // With no name given, the Scenario supplies none; the exam still starts, with an empty
        // candidate.
        QTest::newRow("nom annulé") << 1 << "Décodage IP - 10 exercices" << "";
    }

    void devoirDemandeLeNom()
    {
        QFETCH(int, exercice);
        QFETCH(QString, titre);
        QFETCH(QString, nom);
        Dialogues::Scenario scenario;
        if (!nom.isEmpty())
            scenario.Saisir(nom);
        // A log already filled shows that the exam replaces it rather than appending to it.
        JournalExercices = QStringLiteral("ancien journal");
        FPrincipal* f = Principale();
        Controle(f, qPrintable(QStringLiteral("OptMode_%1").arg(exercice)))->click();
        QCOMPARE(gExercice, exercice);
        QTest::mouseClick(Controle(f, "BDevoir"), Qt::LeftButton);
        QCOMPARE(scenario.Demandes().size(), 1);
        QCOMPARE(scenario.Demandes().first().genre, Dialogues::Demande::Saisie);
        // The same prompt text is expected for both exercises.
        QCOMPARE(scenario.Demandes().first().texte, QStringLiteral("Module décodage \r\nEntrez vos nom et prénom : "));
        QCOMPARE(scenario.Demandes().first().titre, titre);
        QVERIFY(gModeDevoir);
        QCOMPARE(gCandidat, nom);
        // For example, "Dupont Jean" gives "Candidat : Dupont Jean\r\n", and an empty name gives
        // "Candidat : \r\n".
        QCOMPARE(JournalExercices, QStringLiteral("Candidat : ") + nom + QStringLiteral("\r\n"));
        // The exam starts in every case: the class window opens, the main window hides.
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FClasses")});
        // While the exam runs, the hidden main window no longer ends the program when closed.
        QVERIFY(!f->QuitterSurFermeture());
    }

    void optionsEffaceesAuRetour()
    {
        FPrincipal* f = Principale();
        Controle(f, "OptMode_4")->click();
        QTest::mouseClick(Controle(f, "BEntrainement"), Qt::LeftButton);
        QVERIFY(!gModeDevoir);
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FSurReseau")});
        Fenetres::Decharger(QStringLiteral("FSurReseau"));
        // Revenir shows the main window again after the exercise is unloaded.
        FPrincipal::Revenir();
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
        QVERIFY(f->QuitterSurFermeture());
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!Controle<QRadioButton>(f, qPrintable(QStringLiteral("OptMode_%1").arg(i)))->isChecked());
        // The ticks of options 1 to 4 are cleared, but the chosen exercise stays 4.
        QCOMPARE(gExercice, 4);

        // Option 5 keeps its tick on return.
        Controle(f, "OptMode_5")->click();
        // Only hidden here, since Revenir is what shows the window again.
        f->hide();
        FPrincipal::Revenir();
        QVERIFY(Controle<QRadioButton>(f, "OptMode_5")->isChecked());
        QCOMPARE(gExercice, 5);
    }

    // Whatever ticks an exercise option chooses that exercise; coming back clears options
    // 1 to 4 without changing the choice.
    void optionCocheeDeToutesLesManieres_data()
    {
        QTest::addColumn<int>("exercice");
        QTest::addColumn<Essais::Maniere>("maniere");
        // Four ways times five options give twenty rows.
        for (auto maniere : {Essais::Maniere::Souris, Essais::Maniere::Espace, Essais::Maniere::ActionBascule,
                             Essais::Maniere::ActionPression})
            for (int exercice = 1; exercice <= 5; ++exercice)
                QTest::addRow("%s, option %d", qPrintable(Essais::NomManiere(maniere)), exercice) << exercice << maniere;
    }

    void optionCocheeDeToutesLesManieres()
    {
        QFETCH(int, exercice);
        QFETCH(Essais::Maniere, maniere);
        FPrincipal* f = Principale();
        auto* option = Controle<QRadioButton>(f, qPrintable(QStringLiteral("OptMode_%1").arg(exercice)));
        // Actionner reports whether it could act on the option in that way.
        QVERIFY(Essais::Actionner(option, maniere));
        QVERIFY(option->isChecked());
        QCOMPARE(gExercice, exercice);

        f->hide();
        FPrincipal::Revenir();
        // Only option 5 keeps its tick after the return.
        QCOMPARE(option->isChecked(), exercice == 5);
        QCOMPARE(gExercice, exercice);
    }

    // Arrow keys move the tick within the group: the newly ticked option is chosen.
    void optionCocheeAuxFleches_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("exercice");
        QTest::newRow("vers le bas") << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("vers le haut") << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("jusqu'au tableau") << 4 << int(Qt::Key_Down) << 5;
    }

    void optionCocheeAuxFleches()
    {
        QFETCH(int, depart);
        QFETCH(int, touche);
        QFETCH(int, exercice);
        FPrincipal* f = Principale();
        // Key presses only reach the radio buttons once the window is active and holds the focus.
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* premiere = Controle<QRadioButton>(f, qPrintable(QStringLiteral("OptMode_%1").arg(depart)));
        premiere->setFocus();
        // Space ticks the starting option, so that the arrow key then moves the tick from a known
        // place.
        QTest::keyClick(premiere, Qt::Key_Space);
        QCOMPARE(gExercice, depart);
        QTest::keyClick(premiere, Qt::Key(touche));
        // For example, the down arrow from option 4 ticks option 5 and chooses exercise 5.
        QVERIFY(Controle<QRadioButton>(f, qPrintable(QStringLiteral("OptMode_%1").arg(exercice)))->isChecked());
        QCOMPARE(gExercice, exercice);
    }

    // After the calculator the choice is 1 whatever option shows ticked; acting on the
    // ticked option chooses it again.
    void optionDejaCocheeChoisieDeNouveau_data()
    {
        QTest::addColumn<Essais::Maniere>("maniere");
        for (auto maniere : {Essais::Maniere::Souris, Essais::Maniere::Espace, Essais::Maniere::ActionPression})
            QTest::newRow(qPrintable(Essais::NomManiere(maniere))) << maniere;
    }

    void optionDejaCocheeChoisieDeNouveau()
    {
        QFETCH(Essais::Maniere, maniere);
        FPrincipal* f = Principale();
        auto* tableau = Controle<QRadioButton>(f, "OptMode_5");
        tableau->click();
        // The calculator sets the choice to 1 without touching the ticks, so option 5 still shows
        // ticked.
        f->BCalcul_Click();
        QCOMPARE(gExercice, 1);
        QVERIFY(tableau->isChecked());
        // Option 5 is already checked, so the choice must come from the action itself, not from a
        // change of tick.
        QVERIFY(Essais::Actionner(tableau, maniere));
        QCOMPARE(gExercice, 5);
    }

    // Back from an exercise, the main window looks exactly as it did.
    void principaleCacheeRevientIdentique()
    {
        FPrincipal* f = Principale();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The image taken on first display is the reference for the return.
        const QImage avant = f->grab().toImage();

        Controle(f, "OptMode_4")->click();
        QTest::mouseClick(Controle(f, "BEntrainement"), Qt::LeftButton);
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FSurReseau")});
        QVERIFY(f->isHidden());

        Fenetres::Decharger(QStringLiteral("FSurReseau"));
        // Option 4 is ticked again before Revenir, so equality with the first image also proves
        // that Revenir clears the tick.
        Controle(f, "OptMode_4")->click();
        FPrincipal::Revenir();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FPrincipal")});
        QCOMPARE(f->windowHandle()->title(), QStringLiteral("Adressage IP et sous-réseaux"));
        QCOMPARE(f->grab().toImage(), avant);

        // Closing it while hidden still ends the program's main window as usual.
        Controle(f, "OptMode_4")->click();
        QTest::mouseClick(Controle(f, "BEntrainement"), Qt::LeftButton);
        QVERIFY(f->isHidden());
        QPointer<FPrincipal> p(f);
        // Unloading the hidden main window still deletes it, which QTRY waits for.
        f->Decharger();
        QTRY_VERIFY(!p);
    }

    void sousReseauMontreLAvertissement()
    {
        FPrincipal* f = Principale();
        QStringList pendant;
        // A zero timer runs inside the warning's modal loop that the button opens; it records the
        // windows shown then and closes the warning with its own button.
        QTimer::singleShot(0, this, [&] {
            pendant = Essais::FenetresVisibles();
            if (auto* a = Fenetres::Existante<FAvertissement>())
                QTest::mouseClick(Controle(a, "BFermer"), Qt::LeftButton);
        });
        Controle(f, "OptMode_3")->click();
        QTest::mouseClick(Controle(f, "BEntrainement"), Qt::LeftButton);
        // While the warning shows, the main window is still visible behind it; afterwards only the
        // subnet exercise remains.
        QCOMPARE(pendant, (QStringList{QStringLiteral("FAvertissement"), QStringLiteral("FPrincipal")}));
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FSousReseau")});
    }

    void avertissementTextes()
    {
        FAvertissement* a = Fenetres::Charger<FAvertissement>();
        QCOMPARE(a->windowTitle(), QStringLiteral("Avertissements ..."));
        // The texts keep their \r\n line breaks and their padding spaces as they are.
        QCOMPARE(Texte(a, "Label1"), QStringLiteral(" Nous appliquerons pour les sous-réseaux la RFC N° 1860 \r\n dans laquelle il est précisé que :"));
        QVERIFY(Texte(a, "Label2").startsWith(QStringLiteral("\r\n    une adresse de poste est composée de 3 parties \r\n")));
        QVERIFY(Texte(a, "Label2").endsWith(QStringLiteral("    les combinaisons Full 0 et Full 1 sont interdites \r\n")));
        QVERIFY(Texte(a, "Label3").endsWith(QStringLiteral("la 3 ème combinaison possible\r\netc ...")));
    }

    void messageFenetre()
    {
        FMessage* m = Fenetres::Charger<FMessage>();
        m->Remplir(QStringLiteral("Texte"), 4, QStringLiteral("un"), QStringLiteral("deux"));
        QCOMPARE(m->windowTitle(), QStringLiteral("[Velquin] Informations ..."));
        // Icon 4 is copied into PictMsg_0, the label that displays it.
        QCOMPARE(m->IconeAffichee(), 4);
        QCOMPARE(Controle<QLabel>(m, "PictMsg_0")->pixmap().toImage(),
                 Controle<QLabel>(m, "PictMsg_4")->pixmap().toImage());
        QCOMPARE(Texte(m, "Lstr1"), QStringLiteral("un"));
        m->Remplir(QStringLiteral("Texte"), 99, QString(), QString());
        // An icon number outside the known pictures, such as 99, falls back to 0.
        QCOMPARE(m->IconeAffichee(), 0);

        // Through AfficherMessage: modal, returns when OK is pressed.
        QString vu;
        // The timer fires inside AfficherMessage's modal loop, reads the message and presses OK so
        // the call returns.
        QTimer::singleShot(0, this, [&] {
            if (auto* modale = qobject_cast<FMessage*>(QApplication::activeModalWidget())) {
                vu = Texte(modale, "LTexte");
                QTest::mouseClick(Controle(modale, "BOk"), Qt::LeftButton);
            }
        });
        Dialogues::AfficherMessage(QStringLiteral("Bonjour"), 1, QString(), QString());
        QCOMPARE(vu, QStringLiteral("Bonjour"));
        // Once closed, the message window is unloaded.
        QVERIFY(!Fenetres::Existante<FMessage>());
    }

    void jeuDeCartesSurClicsQualifies()
    {
        Essais::FixerHorloge(QStringLiteral("14/03/2026 14:05:00"));
        FPrincipal* f = Principale();
        QWidget* label2 = Controle<QLabel>(f, "Label2");
        // At 14 h on day 14 the clicks qualify, and the count rises to 2.
        QTest::mouseClick(label2, Qt::LeftButton);
        QTest::mouseClick(label2, Qt::LeftButton);
        QCOMPARE(f->CompteurClics(), 2);
        // Day and hour differ: ignored, and the count is kept.
        Essais::FixerHorloge(QStringLiteral("14/03/2026 15:05:00"));
        QTest::mouseClick(label2, Qt::LeftButton);
        // When hour and day differ, the click is ignored without resetting the count.
        QCOMPARE(f->CompteurClics(), 2);
        QVERIFY(!Fenetres::Existante(QStringLiteral("FEgg")));
        Essais::FixerHorloge(QStringLiteral("14/03/2026 14:59:00"));
        QTest::mouseClick(label2, Qt::LeftButton);
        // The third qualifying click opens the card game and resets the count to 0.
        QCOMPARE(f->CompteurClics(), 0);
        QVERIFY(Fenetres::Existante(QStringLiteral("FEgg")));
        QVERIFY(Fenetres::Existante(QStringLiteral("FEgg"))->isVisible());
        QVERIFY(f->isVisible()); // not modal, the main window stays
    }

    void quitterMontreLAuRevoir()
    {
        FPrincipal* f = Principale();
        QTest::mouseClick(Controle(f, "BFin"), Qt::LeftButton);
        // Quitting unloads the main window and leaves only the goodbye window, with a three-second
        // timer and the wait cursor.
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FAuRevoir")});
        QVERIFY(!Fenetres::Existante<FPrincipal>());
        FAuRevoir* a = Fenetres::Existante<FAuRevoir>();
        QCOMPARE(Texte(a, "LReponse"), QStringLiteral("Au revoir"));
        QCOMPARE(a->Timer1->Intervalle(), 3000);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QCOMPARE(Essais::FinsDemandees(), 0);
        // The timer's handler asks for the end of the program once and restores the cursor.
        a->Timer1_Timer();
        QCOMPARE(Essais::FinsDemandees(), 1);
        QVERIFY(!QApplication::overrideCursor());
    }

    void fermerLaPrincipaleQuitteUneFois()
    {
        FPrincipal* f = Principale();
        QVERIFY(f->close());
        QCOMPARE(Essais::FenetresVisibles(), QStringList{QStringLiteral("FAuRevoir")});
        // Only the goodbye window is still loaded: the main window is gone, and only one goodbye
        // window exists.
        QCOMPARE(Fenetres::Chargees().size(), 1);
    }
};

QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
