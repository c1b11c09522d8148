/*
 * Opens each window through the buttons, menu actions or calls a user would go through, usually
 * starting from the main window. ToutesLesFenetres lists every window with its way in, and
 * LignesDesFenetres turns that list into data rows for Qt's data-driven tests. PreparerEssais runs
 * once and AvantChaqueEssai before each row. SurveillantModales polls every 10 ms for a modal
 * window: it hands the awaited one to a callback and closes it, and it clicks its way out of any
 * other.
 */
#include "Ouvertures.h"
#include "Dialogues.h"
#include "Essais.h"
#include "FLanceur.h"
#include "Fenetres.h"
#include "Globales.h"
#include "FPrincipal.h"
#include "Fenetre.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

namespace Ouvertures {

FPrincipal* Principale()
{
    FPrincipal* f = Fenetres::Charger<FPrincipal>();
    f->Afficher();
    return f;
}

void Cliquer(QWidget* f, const char* nom)
{
    auto* b = f->findChild<QAbstractButton*>(QLatin1String(nom));
    // qFatal ends the process, so a renamed control stops the run instead of being skipped
    // silently.
    if (!b)
        qFatal("control %s is missing", nom);
    b->click();
}

void Ouvrir(const QString& ouverture)
{
    // Names are matched exactly, except the "OptMode_" and "devoir" prefixes; any other text is
    // clicked as a button of the main window.
    if (ouverture == QLatin1String("demarrage")) {
        Fenetres::Charger<FLanceur>()->Afficher();
    } else if (ouverture == QLatin1String("principale")) {
        Principale();
    } else if (ouverture.startsWith(QLatin1String("OptMode_"))) {
        FPrincipal* p = Principale();
        Cliquer(p, qPrintable(ouverture));
        Cliquer(p, "BEntrainement");
    } else if (ouverture.startsWith(QLatin1String("devoir"))) {
        FPrincipal* p = Principale();
        // "devoir-proposition" selects option 2; any other name starting with "devoir" selects
        // option 1.
        Cliquer(p, ouverture == QLatin1String("devoir-proposition") ? "OptMode_2" : "OptMode_1");
        Cliquer(p, "BDevoir");
    } else if (ouverture == QLatin1String("aide")) {
        Principale()->findChild<QAction*>(QStringLiteral("MNUAide"))->trigger();
    } else if (ouverture == QLatin1String("explication")) {
        // The supernet exercise corrected, then its steps.
        FPrincipal* p = Principale();
        Cliquer(p, "OptMode_4");
        Cliquer(p, "BEntrainement");
        // The exercise window is already loaded by the training click, so it is looked up, not
        // loaded.
        QWidget* exercice = Fenetres::Existante(QStringLiteral("FSurReseau"));
        for (const char* bouton : {"bArreter", "BReponse", "BExplication"})
            Cliquer(exercice, bouton);
    } else if (ouverture == QLatin1String("web")) {
        Principale()->MNUWeb_Click();
    } else if (ouverture == QLatin1String("progression")) {
        Principale()->MNU_Progression_Click();
    } else if (ouverture == QLatin1String("cartes")) {
        Principale();
        Fenetres::Charger(QStringLiteral("FEgg"))->Afficher();
    } else if (ouverture == QLatin1String("bilan")) {
        Principale();
        Programme::OuvrirBilan(Essais::DossierResultats());
    } else if (ouverture == QLatin1String("tableau") || ouverture == QLatin1String("rapport")) {
        const Dialogues::Scenario reponsesParDefaut;
        // Reuses the "OptMode_" branch, which selects option 5 and clicks training.
        Ouvrir(QStringLiteral("OptMode_5"));
        QWidget* tableau = Fenetres::Existante(QStringLiteral("FTableau"));
        for (const char* bouton : {"Bcommencer", "Bzu", "BFini", "BCorriger"})
            Cliquer(tableau, bouton);
        if (ouverture == QLatin1String("rapport"))
            Cliquer(tableau, "BImprimer");
    } else if (ouverture == QLatin1String("message")) {
        Principale();
        Dialogues::AfficherMessage(QStringLiteral("Une autre instance du programme est déjà lancée."), 3,
                                   QStringLiteral("Fermez-la avant d'en ouvrir une autre."), QString());
    } else {
        Cliquer(Principale(), qPrintable(ouverture));
    }
}

// One way in can serve two windows: OptMode_3 appears for both FAvertissement and FSurReseau is
// reached only through OptMode_4, while OptMode_1 and OptMode_2 both lead to FClasses.
QList<FenetreAOuvrir> ToutesLesFenetres()
{
    return {
        {"écran d'accueil", "demarrage", "FLanceur"},
        {"fenêtre principale", "principale", "FPrincipal"},
        {"au revoir", "BFin", "FAuRevoir"},
        {"décoder une adresse", "OptMode_1", "FClasses"},
        {"proposer une adresse", "OptMode_2", "FClasses"},
        {"avertissement des sous-réseaux", "OptMode_3", "FAvertissement"},
        {"sous-réseau", "OptMode_3", "FSousReseau"},
        {"sur-réseau", "OptMode_4", "FSurReseau"},
        {"tableau", "OptMode_5", "FTableau"},
        {"rapport du tableau", "rapport", "FRapport"},
        {"calculatrice", "BCalcul", "FCalculatrice"},
        {"à propos", "BAbout", "FAbout"},
        {"web", "web", "FInfosWeb"},
        {"ma progression", "progression", "FProgression"},
        {"jeu de cartes", "cartes", "FEgg"},
        {"bilan des devoirs", "bilan", "FBilan"},
        {"message", "message", "FMessage"},
        {"aide", "aide", "FAide"},
        {"explication", "explication", "FExplication"},
    };
}

void LignesDesFenetres()
{
    QTest::addColumn<QString>("ouverture");
    QTest::addColumn<QString>("fenetre");
    for (const FenetreAOuvrir& f : ToutesLesFenetres())
        QTest::newRow(f.nom) << QString::fromUtf8(f.ouverture) << QString::fromUtf8(f.fenetre);
}

void PreparerEssais()
{
    Essais::Preparer();
    EnregistrerFenetres();
    // The update check is replaced by a callback that does nothing.
    Programme::DefinirVerificationMiseAJour([](const QString&) {});
}

void AvantChaqueEssai()
{
    ReinitialiserGlobalesExercice();
    // The return value is dropped, which clears end requests left by the previous row.
    Essais::FinsDemandees();
}

} // namespace Ouvertures

SurveillantModales::SurveillantModales()
{
    connect(&m_minuterie, &QTimer::timeout, this, &SurveillantModales::Surveiller);
}

void SurveillantModales::Demarrer(const QString& attendue, std::function<void(QWidget*)> action)
{
    m_attendue = attendue;
    m_action = std::move(action);
    m_vue = false;
    // Clearing m_vue makes Vue report only on this run.
    m_minuterie.start(10);
}

void SurveillantModales::Arreter()
{
    m_minuterie.stop();
}

void SurveillantModales::Surveiller()
{
    QWidget* modale = QApplication::activeModalWidget();
    if (!modale)
        return;
    // Only the first appearance of the awaited window goes to the action; later appearances fall
    // through to the buttons below.
    if (modale->objectName() == m_attendue && !m_vue) {
        m_vue = true;
        if (m_action)
            m_action(modale);
        modale->close();
        return;
    }
    // BFermer is tried before BOk, and only the first one found is clicked.
    for (const char* bouton : {"BFermer", "BOk"})
        if (auto* b = modale->findChild<QAbstractButton*>(QLatin1String(bouton)))
            return b->click();
    // A message box on the way, which no test expects: as if the user closed it.
    modale->close();
}
