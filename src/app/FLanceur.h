#pragma once
// The splash window: shown modally at start, it loads the main window, then after 3
// seconds or on "&Ok" gives way to it and starts the automatic update check.

#include "Fenetre.h"

class QLabel;
class QPushButton;

class FLanceur : public Fenetre
{
    Q_OBJECT
public:
    FLanceur();

    void Timer1_Timer();
    void BOk_Click();

    Minuterie* Timer1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // Closed by the window manager (Alt+F4): the same way out as "&Ok".
    void Form_QueryUnload(bool& annuler) override;

private:
    // What follows the splash: the main window, then the automatic update check.
    static void OuvrirPrincipale();

    QLabel* LProgramNom = nullptr;
    QLabel* LVersion = nullptr;
    QLabel* LAuteur = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Bok = nullptr;
    bool m_parti = false;
};
