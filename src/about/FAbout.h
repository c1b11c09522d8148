#pragma once
// The about box: the program's name, version and date, and a small card animation. A
// code typed with clicks on the pictures opens the card game.

#include "AnimationCartes.h"
#include "Fenetre.h"

class EtiquetteCliquable;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class FAbout : public Fenetre
{
    Q_OBJECT
public:
    FAbout();

    void Timer1_Timer();
    void Picture1_Click(int16_t index);
    void Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void Label6_Click();
    void BOk_Click();

    const AnimationCartes& Animation() const { return m_animation; }
    Minuterie* Timer1 = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void ConstruireEntete();
    void ConstruireTapis();
    void ConstruireCadres();
    void Disposer();
    // Copies the pictures of the animation's places into places 1 to 4.
    void MontrerPlaces();
    void OuvrirJeu();

    AnimationCartes m_animation;
    EtiquetteCliquable* Picture1[10] = {};
    QFrame* tapis = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* LKeyCode = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QPushButton* bok = nullptr;
};
