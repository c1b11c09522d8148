#pragma once
// The subnet exercise window: a classful network and a subnet mask in binary; the learner
// gives the number of subnets, the address of subnet number k and its broadcast address.
// The exercise itself lives in ExerciceSousReseau; this window shows it and reads the
// answers.

#include "ExerciceSousReseau.h"
#include "Fenetre.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class FSousReseau : public Fenetre
{
    Q_OBJECT
public:
    FSousReseau();

    ExerciceSousReseau& Modele() { return m_exercice; }

    void Timer1_Timer();
    void Bcommencer_Click();
    void bArreter_Click();
    void BReponse_Click();
    void BRetour_Click();
    void mnu_full_Click();

    Minuterie* Timer1 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& annuler) override;

private:
    void ConstruireMenus();
    QWidget* ConstruireSujet();
    QWidget* ConstruireReponses();
    QWidget* ConstruireSolution();
    QWidget* ConstruireColonneDroite();

    void GenerationAdresseReseau();
    void RemplirSolution();
    void CorrectionSR();
    void AfficheImage();

    ExerciceSousReseau m_exercice;

    QLabel* LOctet[5] = {};
    QLabel* LMasque[5] = {};
    QLabel* LNumSR1 = nullptr;
    QLabel* LNumSR2 = nullptr;
    QLabel* LClasse = nullptr;
    QLineEdit* TNbSousReseau = nullptr;
    QLineEdit* TsrOctet[5] = {};
    QLineEdit* TbroadcastOctet[5] = {};
    QGroupBox* FSolution = nullptr;
    QLineEdit* TSolNbSousReseau = nullptr;
    QLineEdit* TSolsrOctet[5] = {};
    QLineEdit* TSolsrOctetBin[5] = {};
    QLineEdit* TsolBroadcastOctet[5] = {};
    QLineEdit* TsolBroadcastOctetBin[5] = {};
    QLabel* LNombreExo = nullptr;
    QLabel* LNombreErreur = nullptr;
    QLabel* ImaVisage = nullptr;
    QLabel* ImaGagne = nullptr;
    QLabel* ImaNeutre = nullptr;
    QLabel* ImaPerdu = nullptr;
    QPushButton* Bcommencer = nullptr;
    QPushButton* bArreter = nullptr;
    QPushButton* BReponse = nullptr;
    QPushButton* BRetour = nullptr;
    QMenu* MNU_RFC = nullptr;
    QAction* mnu_full = nullptr;
};
