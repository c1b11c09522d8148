#pragma once
// The calculator: a dotted-decimal address to its 32-bit decimal value and back, showing
// the octets, their 8-bit groups and the whole binary string one step after the other.

#include "Fenetre.h"
#include "basCalculatrice.h"

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FCalculatrice : public Fenetre
{
    Q_OBJECT
public:
    FCalculatrice();

    // How long each step stays on view before the next one, in ms (100 by default). The
    // steps still let the window's events run when it is 0; tests and screenshots use 0.
    static void DefinirDureePause(int ms);
    static int DureePause();

    void BDec2Ipv4_Click();
    void BIpv42Dec_Click();
    void BCopier_Click();
    void BRetour_Click();

    // True while a conversion is showing its steps.
    bool ConversionEnCours() const { return m_enCours; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& annuler) override;

private:
    class Occupation;

    void ConstruireEntrees();
    void ConstruireAffichage();
    void ConstruireResume();
    void EffaceTout();
    // Pause between two steps. False when the window was closed meanwhile: the caller must
    // then stop without touching it.
    bool Patienter();
    // Shows the refusal; false when the window was closed while the message was up.
    bool Refuser(const QString& message);

    QLabel* Label1 = nullptr;
    QLineEdit* Tipv4 = nullptr;
    QPushButton* BIpv42Dec = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* TDec = nullptr;
    QPushButton* BDec2Ipv4 = nullptr;
    std::array<QLabel*, 5> LOctet{}; // 1 to 4
    std::array<QLabel*, 5> LBin{};   // 0 to 4
    QLabel* LDec = nullptr;
    QPlainTextEdit* TextResume = nullptr;
    QPushButton* BCopier = nullptr;
    QPushButton* BRetour = nullptr;

    std::array<QString, 5> BinIpv4;
    std::array<QString, 5> OctetIpv4;
    QString AdresseIpv4;
    QString DecIpv4;
    int16_t DelaiAffichage = 0;

    bool m_enCours = false;
};
