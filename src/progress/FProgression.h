#pragma once
// "Ma progression": for each kind of exercise, how many were corrected in training, the
// error rate day by day as a chart, and the fields most often wrong.

#include "Fenetre.h"
#include "StatistiquesProgression.h"

#include <optional>

class GraphiqueProgression;
class QComboBox;
class QLabel;
class QWidget;

class FProgression : public Fenetre
{
    Q_OBJECT
public:
    FProgression();

    static inline const QString TexteVide = QStringLiteral("Aucun exercice corrigé pour l'instant.");
    static inline const QString TexteGenreVide =
        QStringLiteral("Aucun exercice de ce genre corrigé pour l'instant.");

    QLabel* LVide = nullptr;
    QWidget* FDetail = nullptr;
    QComboBox* CboGenre = nullptr;
    QLabel* LNombre = nullptr;
    // The chart view of the chart plugin; a label that says so when the plugin is missing.
    QWidget* GraphiqueTaux = nullptr;
    QLabel* LChamps = nullptr;
    QPushButton* BFermer = nullptr;

protected:
    void Form_Activate() override;

private:
    void ConstruireDetail();
    // Reads the record again and shows it.
    void Actualiser();
    void MontrerGenre();
    void TracerTaux(GenreExercice genre);

    std::optional<StatistiquesProgression> m_stats;
    GraphiqueProgression* m_graphique = nullptr;
};
