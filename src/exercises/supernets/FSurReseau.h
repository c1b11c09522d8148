#pragma once
// The supernet exercise window: a running subject generator, the learner's three answers
// (last network address of the block, supernet mask, supernet address), the solution with
// its binary rows, the counters and a face that grades the last answer. The exercise
// itself lives in ModeleSurReseau; this window only moves texts between it and the controls.

#include "Fenetre.h"
#include "ModeleSurReseau.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FSurReseau : public Fenetre
{
    Q_OBJECT
public:
    using Visage = ModeleSurReseau::Visage;

    FSurReseau();

    void Timer1_Timer();
    void bArreter_Click();
    void Bcommencer_Click();
    void BReponse_Click();
    void BComplement_Click();
    void BRetour_Click();

    const ModeleSurReseau& Modele() const { return m_modele; }
    // The face on view.
    Visage VisageAffiche() const { return m_visage; }
    // Screenshots: fixes the subject as if "&Arrêter" had drawn it.
    void ArreterSur(int16_t tailleBloc, const ModeleSurReseau::Octets& premiere);

    Minuterie* Timer1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& annuler) override;
    void Form_Unload() override;

private:
    void ConstruireSujet();
    void ConstruirePropositions();
    void ConstruireSolution();
    void ConstruireBoutons();
    void ConstruireCompteurs();
    void Disposer();

    void GenererSujet();
    void AfficherSujet();
    void AfficherSolution();
    void ViderExercice();
    void AfficheImage(Visage visage);
    void AfficherCompteursVides();
    ModeleSurReseau::Reponse LireReponse() const;

    ModeleSurReseau m_modele;
    Visage m_visage = Visage::Gagne;

    QLabel* Label1 = nullptr;
    QLabel* LTailleBloc = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 4> LOctet{};

    QGroupBox* FPropositions = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    std::array<QLineEdit*, 4> TIpOctet{};
    std::array<QLineEdit*, 4> TMasqueOctet{};
    std::array<QLineEdit*, 4> TsrOctet{};

    QGroupBox* FSolution = nullptr;
    std::array<QLineEdit*, 4> TSolIpOctet{};
    std::array<QLineEdit*, 4> TSolBinDebIpOctet{};
    std::array<QLineEdit*, 4> TSolBinIpOctet{};
    std::array<QLabel*, 4> LBinCommune{};
    std::array<QLineEdit*, 4> TsolMasqueOctet{};
    std::array<QLineEdit*, 4> TSolsrOctet{};
    QPushButton* BComplement = nullptr;

    QPushButton* Bcommencer = nullptr;
    QPushButton* bArreter = nullptr;
    QPushButton* BReponse = nullptr;
    QPushButton* BRetour = nullptr;

    QLabel* LNombreExo = nullptr;
    QLabel* LNombreErreur = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* ImaVisage = nullptr;
    QLabel* ImaGagne = nullptr;
    QLabel* ImaNeutre = nullptr;
    QLabel* ImaPerdu = nullptr;
};
