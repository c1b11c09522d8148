#pragma once
// The program's own message window: an icon among seven, a text and two more lines.

#include "Fenetre.h"

class QLabel;
class QPushButton;

class FMessage : public Fenetre
{
    Q_OBJECT
public:
    static constexpr int NbIcones = 7;

    FMessage();
    static QString Titre();
    // Fills the window and shows it modally; returns once it is closed.
    static void Montrer(const QString& texte, int icone, const QString& ligne1, const QString& ligne2);

    void Remplir(const QString& texte, int icone, const QString& ligne1, const QString& ligne2);
    // The icon on view (0 before any), for tests.
    int IconeAffichee() const { return m_icone; }

    void BOk_Click();

private:
    QLabel* PictMsg[NbIcones + 1] = {};
    QLabel* LTexte = nullptr;
    QLabel* Lstr1 = nullptr;
    QLabel* LStr2 = nullptr;
    QPushButton* BOk = nullptr;
    int m_icone = 0;
};
