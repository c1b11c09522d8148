#pragma once
// The report window: shows a finished report, takes one comment, and saves the report to
// a dated file or prints it on the default printer.

#include "Fenetre.h"

class QPlainTextEdit;
class QPushButton;

class FRapport : public Fenetre
{
    Q_OBJECT
public:
    FRapport();

    // Puts the report into TRapport, replacing what was there.
    void DefinirTexte(const QString& texte);
    // The text of TRapport as it stands, lines ended by CR LF.
    QString Texte() const;
    // The name of the file the report is saved to, fixed when the window loads.
    const QString& FichierRapport() const { return m_fichierRapport; }
    // That file in the current folder.
    QString CheminRapport() const;

    void BCommentaire_Click();
    void BEfface_Click();
    void BImprim_Click();
    void BRetour_Click();

protected:
    void Form_Load() override;

private:
    void Enregistrer(const QString& texte);
    void Imprimer(const QString& texte);

    QPlainTextEdit* TRapport = nullptr;
    QPushButton* BCommentaire = nullptr;
    QPushButton* BEfface = nullptr;
    QPushButton* BImprim = nullptr;
    QPushButton* BRetour = nullptr;

    QString TexteSansCommentaire;
    QString m_fichierRapport;
    // The text last written by the program, and how the text box shows it: while the
    // learner has not edited it, Texte() gives it back exactly.
    QString m_texte;
    QString m_texteAffiche;
};
