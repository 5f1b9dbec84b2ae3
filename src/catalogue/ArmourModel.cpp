/*
 * Serves the armour grid a fixed table of ArmourFile::kRows by ArmourFile::kColumns text cells.
 * Extra roles give each row its data-file key, its band colour and whether it closes its body
 * part's band. setRows swaps in the cells of a newly loaded set, and the model tells its views
 * that the whole range changed. Cells missing from the stored lists read as empty text, so the
 * table keeps its shape before any set is loaded.
 */
#include "ArmourModel.h"

#include "ArmourFile.h"
#include "data/Colors.h"

using namespace Qt::StringLiterals;

namespace {
const QStringList kArmourColumnTitles{u"Ур."_s, u"Физ. защита"_s, u"Маг. защита"_s, u"Коэф. парир."_s,
                                u"Физ. усиление"_s, u"Маг. усиление"_s, u"Прочн."_s};
}

int ArmourModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ArmourFile::kRows;
}

int ArmourModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ArmourFile::kColumns;
}

QString ArmourModel::text(int row, int column) const
{
    // QList::value returns a default-constructed value when out of range, so a missing row or a
    // short row gives an empty string rather than an out-of-bounds read.
    return m_rows.value(row).value(column);
}

QVariant ArmourModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(index.row(), index.column());
    case KeyRole:
        // Row r names part r / kVariants and variant r % kVariants + 1, counting variants from 1.
        // With three variants, row 4 gives partNames()[1] followed by "2".
        return QString(ArmourFile::partNames().value(index.row() / ArmourFile::kVariants)
                       + QString::number(index.row() % ArmourFile::kVariants + 1));
    case BandColourRole:
        return fromBgr(ArmourGrid::bandColour(index.row()));
    case EndsBandRole:
        return ArmourGrid::endsBand(index.row());
    default:
        return {};
    }
}

QVariant ArmourModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Horizontal)
        return kArmourColumnTitles.value(section);
    // Rows are numbered from 1. A section outside 0..kRows-1 gets an invalid QVariant, so no
    // number shows for it.
    return section >= 0 && section < ArmourFile::kRows ? QVariant(section + 1) : QVariant();
}

void ArmourModel::setRows(const QList<QStringList> &rows)
{
    m_rows = rows;
    // The row and column counts never change, so one dataChanged over every cell is enough and no
    // model reset is needed. Views keep their current selection.
    Q_EMIT dataChanged(index(0, 0), index(ArmourFile::kRows - 1, ArmourFile::kColumns - 1));
}
