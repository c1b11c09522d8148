#pragma once
// The table to complete: the window shows the fourteen zones in six framed groups, the
// learner's answer cells and the hidden solution column; the model ModeleTableau does the
// rest.

#include "FExercice.h"
#include "ModeleTableau.h"

class QGroupBox;
class QLabel;
class QPushButton;

class FTableau : public FCorrigee
{
    Q_OBJECT
public:
    FTableau();

    const ModeleTableau& Modele() const { return m_modele; }

    void Bcommencer_Click();
    void BFini_Click();
    void BCorriger_Click();
    void BImprimer_Click();
    void Bzu_Click();
    void BClasse_Click();
    void BNbBitSR_Click();
    void BRangSR_Click();
    void BRangNoeud_Click();
    void BRetour_Click();
    // Asks for the answer of a zone (1 to 14); a given zone does not react.
    void LRep_Click(int index);

    void GenererTableau();
    void MelangeNumExo();
    void VideTableau();
    void InitTabZ();
    void EcrireUneValeurDuTableauDansFormulaire(int index, const QString& valeur);

protected:
    Explication Expliquer() const override;
    void Form_Load() override;
    void Form_QueryUnload(bool& annuler) override;

private:
    void ConstruireTableau();
    void ConstruireBoutons();
    void Disposer();
    // Copies the answer cells and the solution column from the model.
    void AfficherCellules();
    void MarquerChoix(QPushButton* bouton);
    ModeleTableau::Demandeur Demandeur();

    ModeleTableau m_modele;

    QLabel* Label[Tableau::NbZones + 1] = {};
    QLabel* LRep[Tableau::NbZones + 1] = {};
    QLabel* LSol[Tableau::NbZones + 1] = {};
    QGroupBox* Frame[7] = {};
    QLabel* LCopie = nullptr;
    QLabel* LSolution = nullptr;
    QLabel* LMessage = nullptr;

    QPushButton* BRetour = nullptr;
    QPushButton* Bcommencer = nullptr;
    QPushButton* BFini = nullptr;
    QPushButton* BCorriger = nullptr;
    QPushButton* BImprimer = nullptr;
    QPushButton* Bzu = nullptr;
    QPushButton* BClasse = nullptr;
    QPushButton* BNbBitSR = nullptr;
    QPushButton* BRangSR = nullptr;
    QPushButton* BRangNoeud = nullptr;
};
