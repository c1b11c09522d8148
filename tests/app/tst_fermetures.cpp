// Closing any window, by whatever means the window manager offers (its close box, Alt+F4,
// even on the windows without a title bar), never leaves the program running with no
// window on screen: the window the user came from shows again, or the program ends.
// Escape takes the same road as the close box, except where a stray key would cost the
// user: the main window (it would quit) and an exam (it would end it with its penalty).
#include "Dialogues.h"
#include "Essais.h"
#include "FRapport.h"
#include "Fenetres.h"
#include "Globales.h"
#include "Ouvertures.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <optional>

class TestFermetures : public QObject
{
    Q_OBJECT

    QTimer surveillant;
    QString fermee;
    bool parEchap = false;
    bool modaleFermee = false;
    // A modal window still there long after its close: closed by force, the row fails.
    int relances = 0;
    bool modaleRestee = false;

    // The close box, or Escape.
    void FermerParLeMoyen(QWidget* f) const
    {
        if (parEchap)
            QTest::keyClick(f, Qt::Key_Escape);
        else
            f->close();
    }

    // The result files, with their sizes: an exam ended again by the same candidate
    // appends to the same file.
    static QStringList Resultats()
    {
        QStringList fichiers;
        for (const QFileInfo& f : QDir(Essais::DossierResultats()).entryInfoList(QDir::Files))
            fichiers << f.fileName() + QLatin1Char(':') + QString::number(f.size());
        return fichiers;
    }

    // The modal window under test is closed as the window manager would; any other (the
    // subnet warning on the way to its exercise) is left by its own button.
    void SurveillerModales()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        if (modale->objectName() == fermee) {
            if (modaleFermee && ++relances > 50) {
                modaleRestee = true;
                modale->close();
                return;
            }
            modaleFermee = true;
            FermerParLeMoyen(modale);
            return;
        }
        for (const char* bouton : {"BFermer", "BOk"})
            if (auto* b = modale->findChild<QAbstractButton*>(QLatin1String(bouton)))
                return b->click();
    }

private slots:
    void initTestCase()
    {
        Ouvertures::PreparerEssais();
        connect(&surveillant, &QTimer::timeout, this, &TestFermetures::SurveillerModales);
    }

    void init()
    {
        Ouvertures::AvantChaqueEssai();
        modaleFermee = false;
        relances = 0;
        modaleRestee = false;
        parEchap = false;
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
        QTest::addColumn<bool>("echap");
        // Visible afterwards; none means that the program's end was asked.
        QTest::addColumn<QStringList>("restent");
        const QStringList principale {QStringLiteral("FPrincipal")};
        struct Cas
        {
            const char* nom;
            const char* ouverture;
            const char* fenetre;
            QStringList restent;
            bool echapRefuse = false;
        };
        const Cas cas[] = {
            {"écran d'accueil", "demarrage", "FLanceur", principale},
            {"fenêtre principale", "principale", "FPrincipal", {QStringLiteral("FAuRevoir")}, true},
            {"au revoir", "BFin", "FAuRevoir", {}},
            {"décoder une adresse", "OptMode_1", "FClasses", principale},
            {"proposer une adresse", "OptMode_2", "FClasses", principale},
            {"devoir de décodage", "devoir", "FClasses", principale, true},
            {"devoir de proposition", "devoir-proposition", "FClasses", principale, true},
            {"avertissement des sous-réseaux", "OptMode_3", "FAvertissement", {QStringLiteral("FSousReseau")}},
            {"sous-réseau", "OptMode_3", "FSousReseau", principale},
            {"sur-réseau", "OptMode_4", "FSurReseau", principale},
            {"tableau", "OptMode_5", "FTableau", principale},
            {"rapport du tableau", "rapport", "FRapport", {QStringLiteral("FTableau")}},
            {"calculatrice", "BCalcul", "FCalculatrice", principale},
            {"à propos", "BAbout", "FAbout", principale},
            {"web", "web", "FInfosWeb", principale},
            {"ma progression", "progression", "FProgression", principale},
            {"jeu de cartes", "cartes", "FEgg", principale},
            {"bilan des devoirs", "bilan", "FBilan", principale},
            {"message", "message", "FMessage", principale},
            {"aide", "aide", "FAide", principale},
            {"explication", "explication", "FExplication", {QStringLiteral("FSurReseau")}},
        };
        for (const Cas& c : cas) {
            const QString nom = QString::fromUtf8(c.nom);
            const QString fenetre = QLatin1String(c.fenetre);
            QTest::addRow("%s", qPrintable(nom)) << QString::fromLatin1(c.ouverture) << fenetre << false << c.restent;
            // A refused Escape leaves the window where it was, alone on screen.
            QTest::addRow("%s, Échap", qPrintable(nom)) << QString::fromLatin1(c.ouverture) << fenetre << true
                                                       << (c.echapRefuse ? QStringList {fenetre} : c.restent);
        }
    }

    void fermer()
    {
        QFETCH(QString, ouverture);
        QFETCH(QString, fenetre);
        QFETCH(bool, echap);
        QFETCH(QStringList, restent);
        fermee = fenetre;
        parEchap = echap;
        std::optional<Dialogues::Scenario> scenario;
        const QStringList resultatsAvant = Resultats();

        if (ouverture.startsWith(QLatin1String("devoir"))) {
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
            FermerParLeMoyen(f);
            // At once, not by some timer of the window's own.
            QCOMPARE(Fenetres::Existante(fenetre) != nullptr, restent == QStringList {fenetre});
        } else {
            // A modal window: closed while it showed.
            QVERIFY(modaleFermee);
            QVERIFY(!modaleRestee);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(Essais::FenetresVisibles(), restent);
        QCOMPARE(Essais::FinsDemandees(), restent.isEmpty() ? 1 : 0);
        if (restent == QStringList {fenetre}) {
            // Escape refused: nothing happened, not even the exam's early end.
            QVERIFY(Fenetres::Existante(fenetre));
            QCOMPARE(Resultats(), resultatsAvant);
            if (scenario) // the candidate's name, and no end-of-exam message
                QCOMPARE(scenario->Textes().size(), 1);
        } else {
            QVERIFY(!Fenetres::Existante(fenetre));
        }
    }
};

QTEST_MAIN(TestFermetures)
#include "tst_fermetures.moc"
