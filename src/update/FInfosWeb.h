#pragma once
// The web window: switches the automatic update check on or off and runs the check on
// request. A transparent label over the picture hides the way to the card game.

#include "Fenetre.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class FInfosWeb : public Fenetre
{
    Q_OBJECT
public:
    FInfosWeb();

    // Clicks on the hidden label needed before the one that opens the card game.
    static constexpr int ClicsAvantJeu = 3;

    void CheckMAJ_Click();
    void BWeb_Click();
    void Label1_Click();

protected:
    void Form_Load() override;

private:
    void ConstruireParametrage();
    void ConstruireTextes();
    void Disposer();

    QGroupBox* Frame1 = nullptr;
    QCheckBox* CheckMAJ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* BWeb = nullptr;
};
