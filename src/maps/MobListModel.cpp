/*
 * Exposes one loaded band as a two-column table of level and listed name, with roles for the
 * stored key, the listed name and the picture path. setBand replaces the whole band under a model
 * reset; rowOfName and rowOfListedName map names back to rows.
 */
#include "MobListModel.h"

#include "data/DataValues.h"

using namespace Qt::StringLiterals;

int MobListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_band.names.size());
}

int MobListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MobListModel::data(const QModelIndex &index, int role) const
{
    // Only valid top-level indexes answer; every role except DisplayRole gives the same value in
    // both columns.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == LevelColumn ? m_band.levels.at(row) : m_band.names.at(row);
    case LevelRole:
        return m_band.levels.at(row);
    case NameRole:
        // NameRole gives the key as stored, without the unique suffix, for lookups in the band's
        // sections.
        return m_band.keys.at(row);
    case ListedNameRole:
        return m_band.names.at(row);
    case PictureRole:
        return MobCatalogue::picturePath(m_band.levels.at(row), m_band.names.at(row));
    default:
        return {};
    }
}

QVariant MobListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return section == LevelColumn ? u"Lvl"_s : u"МОБ"_s;
}

void MobListModel::setBand(int number, MobCatalogue::Band band)
{
    // The reset tells attached views to drop every old row before the band changes.
    beginResetModel();
    m_number = number;
    m_band = std::move(band);
    endResetModel();
}

int MobListModel::rowOfName(const QString &name) const
{
    for (int row = 0; row < m_band.keys.size(); ++row) {
        // The first row whose stored key DataValues::sameName accepts wins; -1 when none does.
        if (DataValues::sameName(m_band.keys.at(row), name))
            return row;
    }
    return -1;
}

int MobListModel::rowOfListedName(const QString &name) const
{
    for (int row = 0; row < m_band.names.size(); ++row) {
        if (DataValues::sameName(m_band.names.at(row), name))
            return row;
    }
    return -1;
}
