/*
 * Serves the GuideEntry rows to item views: the list text for display and tooltip, a fixed
 * kRowHeight size hint, and the file name and title under their own roles, which roleNames adds as
 * "fileName" and "title". setEntries swaps the whole list inside one model reset.
 */
#include "GuideListModel.h"

#include <QSize>

int GuideListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant GuideListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const GuideEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return entry.text;
    case Qt::SizeHintRole:
        return QSize(0, kRowHeight);
    case FileNameRole:
        return entry.fileName;
    case TitleRole:
        return entry.title;
    default:
        return {};
    }
}

QHash<int, QByteArray> GuideListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(FileNameRole, "fileName");
    names.insert(TitleRole, "title");
    return names;
}

void GuideListModel::setEntries(const QList<GuideEntry> &entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

// Linear search: the first row whose file name matches exactly, letter case included; -1 when none
// does.
int GuideListModel::rowOf(const QString &fileName) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).fileName == fileName)
            return row;
    }
    return -1;
}
