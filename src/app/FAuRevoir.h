#pragma once
// The goodbye window: the program's last window, it ends the program after 3 seconds.

#include "Fenetre.h"

class QLabel;
class QPushButton;

class FAuRevoir : public Fenetre
{
    Q_OBJECT
public:
    FAuRevoir();

    void Timer1_Timer();
    void BOk_Click();

    Minuterie* Timer1 = nullptr;

protected:
    void Form_Load() override;
    // Closed by the window manager (Alt+F4): the program ends all the same.
    void Form_QueryUnload(bool& annuler) override;

private:
    QLabel* LReponse = nullptr;
    QLabel* LAuteur = nullptr;
    QLabel* LVersion = nullptr;
    QPushButton* BOk = nullptr;
};
