#include "NpcListModel.h"

#include "NpcMarkers.h"

using namespace Qt::StringLiterals;

NpcListModel::NpcListModel(int map, QObject *parent) : QAbstractListModel(parent), m_map(map) {}

int NpcListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(NpcMaps::rows(m_map).size());
}

QVariant NpcListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString &row = NpcMaps::rows(m_map).at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row;
    // A screen reader reads the fields as a sentence rather than with tab characters; the
    // narrow list outside the towns cuts long roles off, so the hint has the whole row.
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return QString(row).replace(u'\t', u", "_s);
    case NameRole:
        return NpcMaps::rowName(row);
    case MarkerRole:
        return index.row() + 1;
    default:
        return {};
    }
}

int NpcListModel::rowOfName(const QString &name) const
{
    const std::optional<NpcMaps::NpcPlace> place = NpcMaps::findNpc({NpcMaps::rows(m_map)}, name);
    return place ? place->row : -1;
}
