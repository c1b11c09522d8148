/*
 * Shows the list of Bilan::Devoir as a flat table, with column headers read once from
 * Bilan::Entetes at construction. DefinirDevoirs replaces the whole list inside a model reset, so
 * attached views drop their rows and ask for them again. The display text comes from
 * Bilan::Cellules, while Qt::UserRole gives each column's sort key.
 */
#include "ModeleBilan.h"

ModeleBilan::ModeleBilan(QObject* parent)
    : QAbstractTableModel(parent)
    , m_entetes(Bilan::Entetes())
{
}

void ModeleBilan::DefinirDevoirs(QList<Bilan::Devoir> devoirs)
{
    beginResetModel();
    m_devoirs = std::move(devoirs);
    endResetModel();
}

int ModeleBilan::rowCount(const QModelIndex& parent) const
{
    // A table model has no children, so any valid parent has zero rows and zero columns.
    return parent.isValid() ? 0 : int(m_devoirs.size());
}

int ModeleBilan::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entetes.size());
}

QVariant ModeleBilan::data(const QModelIndex& index, int role) const
{
    // An invalid index, or a row beyond the list, yields an empty QVariant for every role.
    if (!index.isValid() || index.row() >= m_devoirs.size())
        return QVariant();
    const Bilan::Devoir& d = m_devoirs.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return Bilan::Cellules(d).value(index.column());
    if (role == Qt::TextAlignmentRole) {
        // The count and line columns are right-aligned so that their digits line up.
        const bool nombre = index.column() == Exercices || index.column() == Erreurs || index.column() == Ligne;
        return QVariant::fromValue(Qt::Alignment((nombre ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    if (role != Qt::UserRole)
        return QVariant();
    // What the table sorts on; asked twice for each comparison, so no whole row is built
    // for it where a field of the exam will do.
    switch (index.column()) {
    case Candidat: return d.candidat;
    case Exercice: return Bilan::NomGenre(d.genre);
    case Date: return d.date;
    // An unreadable exam sorts as -1, before any real count, so 0 exercises and unreadable stay
    // apart.
    case Exercices: return d.lisible ? d.exercices : -1;
    case Erreurs: return d.lisible ? d.erreurs : -1;
    case Majoration: return d.lisible ? int(d.majoration) : -1;
    case Termine: return d.lisible ? int(d.termine) : -1;
    case Ligne: return d.ligne;
    default: return Bilan::Cellules(d).value(index.column());
    }
}

QVariant ModeleBilan::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_entetes.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
