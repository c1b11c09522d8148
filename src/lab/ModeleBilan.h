#pragma once
// The summary's rows as a table model: the text of each cell for display, and under
// Qt::UserRole a value that sorts as a reader expects (numbers as numbers, dates as dates).

#include "Bilan.h"

#include <QAbstractTableModel>

class ModeleBilan : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Colonne { Candidat, Exercice, Date, Exercices, Erreurs, Majoration, Termine, Fichier, Ligne, Remarque };

    explicit ModeleBilan(QObject* parent = nullptr);

    void DefinirDevoirs(QList<Bilan::Devoir> devoirs);
    const QList<Bilan::Devoir>& Devoirs() const { return m_devoirs; }
    const Bilan::Devoir& DevoirDe(int ligne) const { return m_devoirs.at(ligne); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Bilan::Devoir> m_devoirs;
    QStringList m_entetes;
};
