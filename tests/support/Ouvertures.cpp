#include "Ouvertures.h"
#include "Dialogues.h"
#include "Essais.h"
#include "FLanceur.h"
#include "FPrincipal.h"
#include "Fenetre.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>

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
    if (!b)
        qFatal("control %s is missing", nom);
    b->click();
}

void Ouvrir(const QString& ouverture)
{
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
        Cliquer(p, ouverture == QLatin1String("devoir-proposition") ? "OptMode_2" : "OptMode_1");
        Cliquer(p, "BDevoir");
    } else if (ouverture == QLatin1String("aide")) {
        Principale()->findChild<QAction*>(QStringLiteral("MNUAide"))->trigger();
    } else if (ouverture == QLatin1String("explication")) {
        // The supernet exercise corrected, then its steps.
        FPrincipal* p = Principale();
        Cliquer(p, "OptMode_4");
        Cliquer(p, "BEntrainement");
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
    } else if (ouverture == QLatin1String("message")) {
        Principale();
        Dialogues::AfficherMessage(QStringLiteral("Une autre instance du programme est déjà lancée."), 3,
                                   QStringLiteral("Fermez-la avant d'en ouvrir une autre."), QString());
    } else {
        Cliquer(Principale(), qPrintable(ouverture));
    }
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
    if (modale->objectName() == m_attendue && !m_vue) {
        m_vue = true;
        if (m_action)
            m_action(modale);
        modale->close();
        return;
    }
    for (const char* bouton : {"BFermer", "BOk"})
        if (auto* b = modale->findChild<QAbstractButton*>(QLatin1String(bouton)))
            return b->click();
    // A message box on the way, which no test expects: as if the user closed it.
    modale->close();
}
