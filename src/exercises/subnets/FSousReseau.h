#pragma once
// The subnet exercise window: a classful network and a subnet mask in binary; the learner
// gives the number of subnets, the address of subnet number k and its broadcast address.
// The exercise itself lives in ExerciceSousReseau; this window shows it and reads the
// answers.

#include "ExerciceSousReseau.h"
#include "FExercice.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class FSousReseau : public FExercice
{
    Q_OBJECT
public:
    FSousReseau();

    ExerciceSousReseau& Modele() { return m_exercice; }

    void mnu_full_Click();

protected:
    void Form_Load() override;

    ModeleExercice& ModeleDuCycle() override { return m_exercice; }
    void AfficherSujet() override;
    void SujetTire() override;
    QStringList LireReponse() const override;
    void AfficherCorrection(const Correction& correction) override;
    void ViderReponse() override;
    void DecrireVisage(QLabel* vue, QLabel* source, Visage visage) override;
    Explication Expliquer() const override;

private:
    void ConstruireMenus();
    QWidget* ConstruireSujet();
    QWidget* ConstruireReponses();
    QWidget* ConstruireSolution();
    QWidget* ConstruireColonneDroite();

    // The nine answer boxes in the order the exercise corrects them.
    QList<QLineEdit*> ChampsReponse() const;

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
