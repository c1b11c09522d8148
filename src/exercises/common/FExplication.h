#pragma once
// The "Explication" window: the worked steps of the exercise just corrected, as a
// formatted page that can be printed or copied. One window serves every exercise; it
// shows the last explanation asked for, and goes when a new subject is drawn.

#include "Explication.h"
#include "Fenetre.h"

class QTextBrowser;

class FExplication : public Fenetre
{
    Q_OBJECT
public:
    FExplication();

    void Montrer(const Explication& explication);
    const Explication& Affichee() const { return m_explication; }

    void BImprimer_Click();
    void BCopier_Click();
    void BFermer_Click();

    QTextBrowser* TExplication = nullptr;
    QPushButton* BImprimer = nullptr;
    QPushButton* BCopier = nullptr;
    QPushButton* BFermer = nullptr;

protected:
    void Form_Load() override;

private:
    Explication m_explication;
};
