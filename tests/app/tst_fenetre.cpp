// The window layer: default instances, load and unload, query-unload by every way of
// closing, modal display, default buttons and Escape, form timers and twips.
#include "Essais.h"
#include "Fenetre.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// Test window that counts each form event it receives and records, by name, each button clicked;
// refuser decides whether a close is cancelled.
class FEssai : public Fenetre
{
    Q_OBJECT
public:
    FEssai()
    {
        auto* pile = new QVBoxLayout(this);
        // Two fields: ChampPropre is given a button of its own in the Enter tests.
        for (QLineEdit** champ : {&Champ, &ChampPropre}) {
            *champ = new QLineEdit(this);
            pile->addWidget(*champ);
        }
        Champ->setObjectName(QStringLiteral("Champ"));
        ChampPropre->setObjectName(QStringLiteral("ChampPropre"));
        for (const char* nom : {"BOk", "BAutre", "BPropre"}) {
            auto* b = new QPushButton(QLatin1String(nom), this);
            b->setObjectName(QLatin1String(nom));
            pile->addWidget(b);
            // nom points to a string literal, which outlives the lambda.
            connect(b, &QPushButton::clicked, this, [this, nom] { clics.append(QLatin1String(nom)); });
        }
    }

    QPushButton* Bouton(const char* nom) const { return findChild<QPushButton*>(QLatin1String(nom)); }

    int chargements = 0;
    int activations = 0;
    int questions = 0;
    int dechargements = 0;
    bool refuser = false;
    bool fermerALActivation = false;
    int compteur = 0; // window state, zero on every fresh instance
    QLineEdit* Champ = nullptr;
    QLineEdit* ChampPropre = nullptr;
    QStringList clics;

protected:
    void Form_Load() override { ++chargements; }
    void Form_Activate() override
    {
        ++activations;
        // Unloading from activation covers a window closed while it is being shown.
        if (fermerALActivation)
            Decharger();
    }
    void Form_QueryUnload(bool& annuler) override
    {
        ++questions;
        // Cancels the close whenever refuser is set.
        annuler = refuser;
    }
    void Form_Unload() override { ++dechargements; }
};

class TestFenetre : public QObject
{
    Q_OBJECT

public:
    // Every way a window can be asked to close: the close box, Escape, QDialog's reject()
    // and done(), and the program's own unload.
    enum class Chemin { CaseFermeture, Echap, Reject, Done, Decharger };
    // Lets Chemin serve as a data column in the tests below.
    Q_ENUM(Chemin)

    static void Fermer(FEssai* f, Chemin chemin)
    {
        switch (chemin) {
        case Chemin::CaseFermeture: f->close(); break;
        // Escape is sent to the window itself, not to a field.
        case Chemin::Echap: QTest::keyClick(f, Qt::Key_Escape); break;
        case Chemin::Reject: f->reject(); break;
        case Chemin::Done: f->done(QDialog::Accepted); break;
        case Chemin::Decharger: f->Decharger(); break;
        }
    }

    // Shared data for the tests that run once for each way of closing.
    static void Chemins()
    {
        QTest::addColumn<Chemin>("chemin");
        QTest::newRow("case de fermeture") << Chemin::CaseFermeture;
        QTest::newRow("Échap") << Chemin::Echap;
        QTest::newRow("reject") << Chemin::Reject;
        QTest::newRow("done") << Chemin::Done;
        QTest::newRow("Decharger") << Chemin::Decharger;
    }

private slots:
    void initTestCase() { Essais::Preparer(); }
    void cleanup()
    {
        Essais::ToutFermer();
        QVERIFY(Essais::FenetresVisibles().isEmpty());
    }

    void instanceParDefautChargeeUneFois()
    {
        // The default instance is made and loaded once; the second Charger returns the same
        // object.
        FEssai* f = Fenetres::Charger<FEssai>();
        QVERIFY(f);
        QCOMPARE(f->chargements, 1);
        QVERIFY(!f->isVisible()); // loading does not show
        QCOMPARE(Fenetres::Charger<FEssai>(), f);
        QCOMPARE(f->chargements, 1);
        QCOMPARE(Fenetres::Existante<FEssai>(), f);
        // The object is named after its class.
        QCOMPARE(f->objectName(), QStringLiteral("FEssai"));
    }

    void dechargerRendUneInstanceNeuve()
    {
        QPointer<FEssai> f = Fenetres::Charger<FEssai>();
        f->compteur = 7;
        f->Afficher();
        QCOMPARE(f->activations, 1);
        // Decharger asks once, unloads, and drops the default instance at once; the object itself
        // is deleted later.
        QVERIFY(f->Decharger());
        QCOMPARE(f->questions, 1);
        QCOMPARE(f->dechargements, 1);
        QVERIFY(!Fenetres::Existante<FEssai>());
        // Delivers that deferred delete so the pointer goes null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        FEssai* neuve = Fenetres::Charger<FEssai>();
        // A new Charger builds a new object, so window state starts again from zero.
        QCOMPARE(neuve->compteur, 0);
        QCOMPARE(neuve->chargements, 1);
    }

    void questionAvantDechargementUneFoisParFermeture()
    {
        FEssai* f = Fenetres::Charger<FEssai>();
        f->Afficher();
        f->refuser = true;
        // A refused close box leaves the window shown, loaded and still the default instance.
        QVERIFY(!f->close()); // the close box
        QCOMPARE(f->questions, 1);
        QVERIFY(f->isVisible());
        QCOMPARE(f->dechargements, 0);
        QCOMPARE(Fenetres::Existante<FEssai>(), f);
        f->refuser = false;
        QVERIFY(f->Decharger());
        QCOMPARE(f->questions, 2);
        QCOMPARE(f->dechargements, 1);
        // A second request while unloading asks nothing more.
        QVERIFY(f->Decharger());
        QCOMPARE(f->questions, 2);
    }

    void modaleAttendLaFermeture()
    {
        FEssai* f = Fenetres::Charger<FEssai>();
        bool vueModale = false;
        // Runs inside AfficherModal's event loop, once the window is up.
        QTimer::singleShot(0, this, [&] {
            vueModale = QApplication::activeModalWidget() == f || f->isModal();
            f->Decharger();
        });
        // Returns only after the window is unloaded inside the timer.
        f->AfficherModal();
        QVERIFY(vueModale);
        QVERIFY(!Fenetres::Existante<FEssai>());
    }

    void chaqueFermetureDemandeUneFois_data() { Chemins(); }

    // For each way of closing, a refused close asks once and keeps the window, then an accepted
    // one asks again, unloads it and emits Dechargee once.
    void chaqueFermetureDemandeUneFois()
    {
        QFETCH(Chemin, chemin);
        QPointer<FEssai> f = Fenetres::Charger<FEssai>();
        QSignalSpy dechargee(f.data(), &Fenetre::Dechargee);
        f->Afficher();
        f->refuser = true;
        Fermer(f, chemin);
        QCOMPARE(f->questions, 1);
        QVERIFY(f->isVisible());
        QCOMPARE(f->dechargements, 0);
        QCOMPARE(Fenetres::Existante<FEssai>(), f.data());

        f->refuser = false;
        Fermer(f, chemin);
        QCOMPARE(f->questions, 2);
        QCOMPARE(f->dechargements, 1);
        QCOMPARE(dechargee.count(), 1);
        QVERIFY(!f->isVisible());
        QVERIFY(!Fenetres::Existante<FEssai>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        // The next Charger gives a new instance whose counters start at zero.
        QCOMPARE(Fenetres::Charger<FEssai>()->questions, 0);
    }

    // A modal window keeps its caller waiting through a refused close and lets it go on
    // the accepted one.
    void modaleRendLaMainALaFermeture_data() { Chemins(); }

    void modaleRendLaMainALaFermeture()
    {
        QFETCH(Chemin, chemin);
        QPointer<FEssai> f = Fenetres::Charger<FEssai>();
        f->refuser = true;
        QStringList etapes;
        // The steps record the order of events: modal first, the refused close keeps it open, and
        // the accepted close ends AfficherModal.
        QTimer::singleShot(0, this, [&] {
            etapes << (QApplication::activeModalWidget() == f ? "modale" : "non modale");
            Fermer(f, chemin);
            etapes << (f && f->isVisible() ? "refusée" : "fermée");
            f->refuser = false;
            // Queued so the second close comes after the first has fully run through the modal
            // loop.
            QTimer::singleShot(0, this, [&] {
                Fermer(f, chemin);
                etapes << "acceptée";
            });
        });
        // Should the window never close, the test goes on and fails rather than hangs.
        QTimer::singleShot(5000, this, [&] {
            etapes << "délai dépassé";
            if (f)
                f->QDialog::done(0);
        });
        f->AfficherModal();
        QCOMPARE(etapes, (QStringList {"modale", "refusée", "acceptée"}));
        // The window object still exists when AfficherModal returns, though it is no longer the
        // default instance.
        QVERIFY(f);
        QCOMPARE(f->questions, 2);
        QVERIFY(!Fenetres::Existante<FEssai>());
    }

    // Unloading from Form_Activate must end the modal call at once, well before the 5-second
    // timeout.
    void modaleFermeeDesSonActivation()
    {
        QPointer<FEssai> f = Fenetres::Charger<FEssai>();
        f->fermerALActivation = true;
        bool delaiDepasse = false;
        QTimer::singleShot(5000, this, [&] {
            delaiDepasse = true;
            if (f)
                f->QDialog::done(0);
        });
        f->AfficherModal();
        QVERIFY(!delaiDepasse);
        QCOMPARE(f->questions, 1);
        QVERIFY(!Fenetres::Existante<FEssai>());
    }

    // With Escape refused, the key does nothing from a field or from the window: no question, no
    // unload.
    void echapRefuse()
    {
        FEssai* f = Fenetres::Charger<FEssai>();
        f->Afficher();
        f->DefinirEchapAutorise(false);
        QTest::keyClick(f->Champ, Qt::Key_Escape);
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(f->questions, 0);
        QVERIFY(f->isVisible());
        QCOMPARE(Fenetres::Existante<FEssai>(), f);
        // The close box is still there: only the stray key is refused.
        QVERIFY(f->close());
        QCOMPARE(f->questions, 1);
        QCOMPARE(f->dechargements, 1);
    }

    // Each row names the default button, its state, where Enter is pressed, the key, and the
    // buttons expected to be clicked.
    void entreePresseLeBoutonParDefaut_data()
    {
        QTest::addColumn<QString>("defaut");
        QTest::addColumn<QString>("etat");   // of the default button: "", "caché", "grisé"
        QTest::addColumn<QString>("champ");  // where Enter is pressed
        QTest::addColumn<int>("touche");
        QTest::addColumn<QStringList>("presses");
        const int retour = Qt::Key_Return;
        const int entree = Qt::Key_Enter;
        QTest::newRow("depuis un champ") << "BOk" << "" << "Champ" << retour << QStringList {"BOk"};
        QTest::newRow("Entrée du pavé") << "BOk" << "" << "Champ" << entree << QStringList {"BOk"};
        QTest::newRow("un autre bouton") << "BAutre" << "" << "Champ" << retour << QStringList {"BAutre"};
        QTest::newRow("depuis la fenêtre") << "BOk" << "" << "" << retour << QStringList {"BOk"};
        QTest::newRow("champ à bouton propre") << "BOk" << "" << "ChampPropre" << retour << QStringList {"BPropre"};
        QTest::newRow("champ à bouton propre, pavé") << "BOk" << "" << "ChampPropre" << entree << QStringList {"BPropre"};
        QTest::newRow("bouton caché") << "BOk" << "caché" << "Champ" << retour << QStringList();
        QTest::newRow("bouton grisé") << "BOk" << "grisé" << "Champ" << retour << QStringList();
    }

    void entreePresseLeBoutonParDefaut()
    {
        QFETCH(QString, defaut);
        QFETCH(QString, etat);
        QFETCH(QString, champ);
        QFETCH(int, touche);
        QFETCH(QStringList, presses);
        FEssai* f = Fenetres::Charger<FEssai>();
        // Set twice: the second call replaces the first, and only that button is the default.
        f->DefinirBoutonParDefaut(f->Bouton("BOk"));
        f->DefinirBoutonParDefaut(f->Bouton(qPrintable(defaut)));
        // In ChampPropre, Enter presses its own button instead of the window's default.
        f->DefinirBoutonDuChamp(f->ChampPropre, f->Bouton("BPropre"));
        f->Afficher();
        QCOMPARE(f->BoutonParDefaut(), f->Bouton(qPrintable(defaut)));
        QVERIFY(f->Bouton(qPrintable(defaut))->isDefault());
        if (etat == QStringLiteral("caché"))
            f->Bouton(qPrintable(defaut))->hide();
        else if (etat == QStringLiteral("grisé"))
            f->Bouton(qPrintable(defaut))->setEnabled(false);
        // An empty field name sends the key to the window itself.
        QWidget* cible = champ.isEmpty() ? static_cast<QWidget*>(f) : f->findChild<QLineEdit*>(champ);
        // Keypad Enter carries KeypadModifier, as a real keyboard would send it.
        const Qt::KeyboardModifiers pave = touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(cible, Qt::Key(touche), pave);
        // A hidden or disabled default button is not pressed, and in no row does Enter close the
        // window.
        QCOMPARE(f->clics, presses);
        QVERIFY(f->isVisible());
    }

    void roleDialogue()
    {
        FEssai* f = Fenetres::Charger<FEssai>();
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(f);
        QVERIFY(interface);
        // The window is exposed to accessibility tools as a dialog.
        QCOMPARE(interface->role(), QAccessible::Dialog);
    }

    // Intervals are kept between 0 and 65535: 0 or below stops the timer, and 131070, twice the
    // ceiling, is held to 65535.
    void minuterie_data()
    {
        QTest::addColumn<int>("demande");
        QTest::addColumn<int>("retenu");
        QTest::addColumn<bool>("enMarche");
        QTest::newRow("arrêtée à 0") << 0 << 0 << false;
        QTest::newRow("négatif vaut 0") << -5 << 0 << false;
        QTest::newRow("ordinaire") << 5 << 5 << true;
        QTest::newRow("plafond") << 65535 << 65535 << true;
        QTest::newRow("au-delà du plafond") << 131070 << 65535 << true;
    }

    void minuterie()
    {
        QFETCH(int, demande);
        QFETCH(int, retenu);
        QFETCH(bool, enMarche);
        Minuterie m;
        m.DefinirIntervalle(demande);
        QCOMPARE(m.Intervalle(), retenu);
        QCOMPARE(m.EnMarche(), enMarche);
        // Disabling stops the timer whatever its interval.
        m.DefinirActive(false);
        QVERIFY(!m.EnMarche());
    }

    void minuterieTique()
    {
        Minuterie m;
        int tics = 0;
        connect(&m, &Minuterie::Tic, this, [&] { ++tics; });
        // A 1 ms interval must fire at least twice; setting 0 stops it, so no tic comes during the
        // 20 ms wait.
        m.DefinirIntervalle(1);
        QTRY_VERIFY(tics >= 2);
        m.DefinirIntervalle(0);
        const int arret = tics;
        QTest::qWait(20);
        QCOMPARE(tics, arret);
    }
};

// Runs the tests with a full QApplication, as the windows need.
QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
