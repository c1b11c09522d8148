#pragma once
// "Bilan des devoirs": the exams found in a folder of result files, in a table that sorts
// and filters by date, each exam's exercises told in words, the errors of each candidate
// in a bar chart, and the rows shown exported as CSV.

#include "Bilan.h"
#include "Fenetre.h"

class FiltreBilan;
namespace Graphique {
class Barres;
}
class ModeleBilan;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class FBilan : public Fenetre
{
    Q_OBJECT
public:
    FBilan();

    // Reads the folder's result files and shows them; false, with the reason in
    // `erreur`, when the folder cannot be read.
    bool OuvrirDossier(const QString& dossier, QString* erreur = nullptr);
    // Loads the window on `dossier` and shows it; when the folder cannot be read, unloads
    // it again and returns false with the reason.
    static bool Ouvrir(const QString& dossier, QString* erreur);
    const QString& Dossier() const { return m_dossier; }

    // The rows that the date filter lets through, in the table's order.
    QList<Bilan::Devoir> DevoirsAffiches() const;
    // Every candidate of those rows with the sum of their errors, as the chart shows them.
    QList<QPair<QString, int>> ErreursParCandidat() const;

    void BExporter_Click();
    void BFermer_Click();

protected:
    void Form_Load() override;
    void changeEvent(QEvent* evenement) override;

private:
    void ConstruireFiltre();
    void ConstruireTable();
    void ConstruireGraphique();
    void DatesDesDevoirs();
    void Filtrer();
    void AfficherDetail();
    void TracerGraphique();

    ModeleBilan* m_modele = nullptr;
    FiltreBilan* m_filtre = nullptr;
    QLabel* LDossier = nullptr;
    QDateEdit* DDu = nullptr;
    QDateEdit* DAu = nullptr;
    QTableView* TDevoirs = nullptr;
    QPlainTextEdit* TDetail = nullptr;
    QWidget* GErreurs = nullptr; // the chart, or a label saying it is missing
    Graphique::Barres* m_barres = nullptr;
    QPushButton* BExporter = nullptr;
    QPushButton* BFermer = nullptr;
    QString m_dossier;
};
