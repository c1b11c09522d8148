#pragma once
// The main window: the learner picks an exercise and starts it in training or as an exam;
// it also opens the calculator, the about box, the web window and the help file.

#include "Fenetre.h"

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

class FPrincipal : public Fenetre
{
    Q_OBJECT
public:
    FPrincipal();

    // Shows the main window again when an exercise or the calculator is left.
    static void Revenir();

    void OptMode_Click(int index);
    void BEntrainement_Click();
    void BDevoir_Click();
    void BDecoderAdresse_Click();
    void BProposerAdresse_Click();
    void BDecoderSR_Click();
    void BSurReseau_Click();
    void BCompleterTableau_Click();
    void BCalcul_Click();
    void BAbout_Click();
    void MNUWeb_Click();
    // Asks for a folder of exam results and opens their summary.
    void MNUBilan_Click();
    void MNU_Progression_Click();
    void MNU_Help_Click();
    // The program's own help, at the main window's page.
    void MNUAide_Click();
    void BFin_Click();
    void Label2_Click();
    void Timer1_Timer();

    bool QuitterSurFermeture() const { return m_quitterSurFermeture; }
    int CompteurClics() const { return m_clics; }
    QAction* MNU_Help = nullptr;
    Minuterie* Timer1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& annuler) override;

private:
    void ConstruireMenus();
    void ConstruireChoix();
    void ConstruireBoutons();
    void ConstruireEntete();
    // Loads the window, hides the main window and shows it; false when that window is
    // not part of this build.
    bool Ouvrir(const QString& fenetre);
    void Quitter();

    QRadioButton* OptMode[6] = {};
    QButtonGroup* m_groupe = nullptr;
    QPushButton* BEntrainement = nullptr;
    QPushButton* BDevoir = nullptr;
    QPushButton* BCalcul = nullptr;
    QLabel* ImaCoeur = nullptr;
    bool m_quitterSurFermeture = false;
    bool m_quitte = false;
    int m_clics = 0;
};
