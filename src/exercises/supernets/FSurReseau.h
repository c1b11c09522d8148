#pragma once
// The supernet exercise window: a running subject generator, the learner's three answers
// (last network address of the block, supernet mask, supernet address), the solution with
// its binary rows, the counters and a face that grades the last answer. The exercise
// itself lives in ModeleSurReseau; this window only moves texts between it and the controls.

#include "FExercice.h"
#include "ModeleSurReseau.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FSurReseau : public FExercice
{
    Q_OBJECT
public:
    using Visage = ModeleSurReseau::Visage;

    FSurReseau();

    void BComplement_Click();

    const ModeleSurReseau& Modele() const { return m_modele; }
    // Screenshots: fixes the subject as if "&Arrêter" had drawn it.
    void ArreterSur(int16_t tailleBloc, const ModeleSurReseau::Octets& premiere);

protected:
    void Form_Load() override;
    void Form_Activate() override;

    ModeleExercice& ModeleDuCycle() override { return m_modele; }
    Explication Expliquer() const override;
    void AfficherSujet() override;
    void SujetTire() override;
    QStringList LireReponse() const override;
    void AfficherCorrection(const Correction& correction) override;
    void ViderReponse() override;

private:
    void ConstruireSujet();
    void ConstruirePropositions();
    void ConstruireSolution();
    void ConstruireBoutons();
    void ConstruireCompteurs();
    void Disposer();

    void AfficherSolution();
    void ViderExercice();
    void AfficherCompteursVides();
    // The twelve answer boxes in reading order, as the exercise corrects them.
    QList<QLineEdit*> ChampsReponse() const;

    ModeleSurReseau m_modele;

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
