/*
 * Serves three fixed unique monsters, each with a name and a level, as a flat list model. The row
 * number indexes the table directly, and icons set later attach to rows by position.
 */
#include "UniqueListModel.h"

#include "data/DataFiles.h"

using namespace Qt::StringLiterals;

namespace {
struct Unique
{
    QString name;
    QString level;
};
const Unique kUniques[] = {
    {u"Болотный Рогач"_s, u"20"_s},
    {u"Змей Златогрив"_s, u"40"_s},
    {u"Серый Саван"_s, u"60"_s},
};
} // namespace

int UniqueListModel::rowCount(const QModelIndex &parent) const
{
    // Only the root has rows; any child index reports none.
    return parent.isValid() ? 0 : int(std::size(kUniques));
}

QVariant UniqueListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Unique &unique = kUniques[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return unique.name;
    case Qt::DecorationRole:
        // Rows past the end of the icon list show no picture rather than reading past it.
        return index.row() < m_icons.size() ? QVariant(m_icons.at(index.row())) : QVariant();
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return u"%1, уровень %2"_s.arg(unique.name, unique.level);
    case LevelRole:
        return unique.level;
    case MapPathRole:
        return mapPath(unique.name);
    default:
        return {};
    }
}

void UniqueListModel::setIcons(QList<QIcon> icons)
{
    m_icons = std::move(icons);
    // Only the decoration role is reported changed, across every row.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

int UniqueListModel::rowOfName(const QString &name) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (kUniques[row].name == name)
            return row;
    }
    return -1;
}

QString UniqueListModel::mapPath(const QString &name)
{
    // For a monster named X this gives kMobPictures followed by "MapX.jpg".
    return DataFiles::kMobPictures + u"Map"_s + name + u".jpg"_s;
}
