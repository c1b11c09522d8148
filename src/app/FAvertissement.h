/*
 * Declares the window that shows the subnet rules: three static texts, the three labels that show
 * them and a Close button.
 */
#pragma once
// The subnet rules shown before the subnet exercise.

#include "Fenetre.h"

class QLabel;
class QPushButton;

class FAvertissement : public Fenetre
{
    Q_OBJECT
public:
    FAvertissement();
    static QString TexteA();
    static QString TexteB();
    static QString TexteC();

    void BFermer_Click();

protected:
    void Form_Load() override;

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BFermer = nullptr;
};
