#pragma once
// The class exercise window "Les classes IP": decode an address (tick its class, type and
// default mask) or propose one (type an address of the ticked class and type), in
// training or as a marked exam of ten exercises. The grading lives in ModeleClasses; this
// window reads the controls into it and shows its results.

#include "FExercice.h"
#include "ModeleClasses.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FClasses : public FExercice
{
    Q_OBJECT
public:
    using Visage = ModeleClasses::Visage;

    FClasses();

    void OptMode_Click(int index);
    void OptClasse_Click(int index);
    void OptType_Click(int index);
    void OptMasque_Click(int index);

    const ModeleClasses& Modele() const { return m_modele; }

    // Closing an exam early costs 1000 errors: never by a stray Escape.
    bool EchapAutorise() const override { return !m_modele.DevoirEnCours(); }
    bool TravailEnCours() const override { return m_modele.DevoirEnCours(); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& annuler) override;

    ModeleExercice& ModeleDuCycle() override { return m_modele; }
    void AfficherSujet() override;
    void SujetTire() override;
    QStringList LireReponse() const override;
    void AfficherCorrection(const Correction& correction) override;
    void ViderReponse() override;
    void TerminerSerie() override;
    void DecrireVisage(QLabel* vue, QLabel* source, Visage visage) override;
    Explication Expliquer() const override;
    // Neither the steps nor the help's worked example during an exam.
    bool ExplicationPermise() const override { return !ModeleClasses::Devoir(); }

private:
    void ConstruireSujet();
    void ConstruireChoix();
    void ConstruireSolution();
    void ConstruireBoutons();
    void Disposer();
    QGroupBox* ConstruireGroupe(const char* nom, const QString& titre, const char* prefixe,
                                QString (*libelle)(int16_t), int dernier, QRadioButton** options,
                                void (FClasses::*clic)(int));

    void ViderFrame();
    // Shows the end of an exam: a warning when the file could not be written, then the
    // message for the candidate.
    void AnnoncerFinDevoir(const ModeleClasses::FinDevoir& fin);
    void ActiverChoix(bool actif);
    // The exam's progress; `sujetSuivant` while the generator runs towards the next one.
    void AfficherProgression(bool sujetSuivant);

    ModeleClasses m_modele;

    QGroupBox* Fsujet = nullptr;
    std::array<QLabel*, 5> LOctet{};
    QGroupBox* FPropose = nullptr;
    std::array<QLineEdit*, 5> TOctet{};
    QGroupBox* FClasse = nullptr;
    QRadioButton* OptClasse[7] = {};
    QGroupBox* FType = nullptr;
    QRadioButton* OptType[7] = {};
    QGroupBox* FMasque = nullptr;
    QRadioButton* OptMasque[6] = {};
    QGroupBox* FMode = nullptr;
    QRadioButton* OptMode[3] = {};
    QPushButton* bCommencer = nullptr;
    QPushButton* bArreter = nullptr;
    QPushButton* BReponse = nullptr;
    QPushButton* BRetour = nullptr;
    QLabel* LSolution = nullptr;
    QLabel* LSolClasse = nullptr;
    QLabel* LSolType = nullptr;
    QLabel* LSolMasque = nullptr;
    QLabel* LNombreExo = nullptr;
    QLabel* LNombreErreur = nullptr;
    // During an exam: "Exercice n / 10" and what closing early costs.
    QLabel* LProgression = nullptr;
    QLabel* LAvertissementDevoir = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* ImaVisage = nullptr;
    QLabel* ImaGagne = nullptr;
    QLabel* ImaNeutre = nullptr;
    QLabel* ImaPerdu = nullptr;
};
