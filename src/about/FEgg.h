#pragma once
// The hidden card game: a card falls, a click sends it up; if it reaches the top the game
// is won. F3 and F4 speed the card up or slow it down; the window closes by itself after
// fifty seconds.

#include "Fenetre.h"
#include "PartieCartes.h"

#include <QList>

class EtiquetteCliquable;
class QLabel;
class QPushButton;

class FEgg : public Fenetre
{
    Q_OBJECT
public:
    FEgg();

    static constexpr int IntervalleDepart = 250;
    static constexpr int DureeJeu = 50000;
    // The pause between the card's arrival and the "&Ok" button.
    static constexpr int DureePause = 2000;

    void Timer1_Timer();
    void PicCarteMontante_Click();
    void Label5_Click();
    void Form_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void TimerFin_Timer();
    void TimerPause_Timer();
    void BFin_Click();
    void MouvementCarte(bool boolChange, int16_t intCoul);

    const PartieCartes& Partie() const { return m_partie; }
    bool Details() const { return m_details; }
    Minuterie* Timer1 = nullptr;
    Minuterie* TimerFin = nullptr;
    Minuterie* TimerPause = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void ConstruireJeu();
    void ConstruireTextes();
    void Disposer();
    void MontrerCarte();
    void MontrerLigne();

    PartieCartes m_partie;
    bool m_details = false;
    bool m_couleurUn = false;
    EtiquetteCliquable* PicCarteMontante = nullptr;
    QLabel* PicAs[PartieCartes::NombreFaces] = {};
    EtiquetteCliquable* Label5 = nullptr;
    QPushButton* BFin = nullptr;
    // The card's lane, where the card moves by positions of its own.
    QWidget* Piste = nullptr;
    // The texts beside the lane, top to bottom.
    QList<QLabel*> Textes;
};
