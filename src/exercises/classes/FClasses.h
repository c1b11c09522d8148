#pragma once
// The class exercise window "Les classes IP": decode an address (tick its class, type and
// default mask) or propose one (type an address of the ticked class and type), in
// training or as a marked exam of ten exercises. The grading lives in ModeleClasses; this
// window reads the controls into it and shows its results.

#include "Fenetre.h"
#include "ModeleClasses.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FClasses : public Fenetre
{
    Q_OBJECT
public:
    using Visage = ModeleClasses::Visage;

    FClasses();

    void OptMode_Click(int index);
    void OptClasse_Click(int index);
    void OptType_Click(int index);
    void OptMasque_Click(int index);
    void Timer1_Timer();
    void bArreter_Click();
    void Bcommencer_Click();
    void BReponse_Click();
    void BRetour_Click();

    const ModeleClasses& Modele() const { return m_modele; }
    Visage VisageAffiche() const { return m_visage; }
    Minuterie* Timer1 = nullptr;

    // Closing an exam early costs 1000 errors: never by a stray Escape.
    bool EchapAutorise() const override { return !m_modele.DevoirEnCours(); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& annuler) override;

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
    void AfficheImage();
    void RepondreDecoder();
    void RepondreProposer();
    // Shows the end of an exam: a warning when the file could not be written, then the
    // message for the candidate.
    void AnnoncerFinDevoir(const ModeleClasses::FinDevoir& fin);
    void ActiverChoix(bool actif);
    void AfficherSolutions(bool classe, bool type, bool masque);

    ModeleClasses m_modele;
    Visage m_visage = Visage::Perdu;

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
    QGroupBox* Frame2 = nullptr;
    QLabel* ImaVisage = nullptr;
    QLabel* ImaGagne = nullptr;
    QLabel* ImaNeutre = nullptr;
    QLabel* ImaPerdu = nullptr;
};
