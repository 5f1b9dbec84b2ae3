/*
 * Turns search hits into a flat list of popup rows: group titles, hit rows and, through setNote,
 * one note row. Each hit row holds an index into m_targets, where its SearchTarget is stored.
 * Title and note rows hold -1 there, and isHit, flags and the hit-only roles test that value.
 * setHits, setNote and clear each replace every row inside one model reset.
 */
#include "SearchResultModel.h"

using namespace Qt::StringLiterals;

int SearchResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    // checkIndex with ParentIsInvalid rejects rows past the end and indexes that have a parent, so
    // the at() below stays in range.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    const bool hit = row.target >= 0;
    switch (role) {
    case Qt::DisplayRole:
        return row.text;
    case Qt::ToolTipRole:
        // Title and note rows give an invalid value, not an empty string, for the tooltip, name,
        // place and target roles.
        return hit ? QVariant(row.name + u'\n' + row.place) : QVariant();
    case TargetRole:
        return hit ? QVariant::fromValue(m_targets.at(row.target)) : QVariant();
    case NameRole:
        return hit ? QVariant(row.name) : QVariant();
    case PlaceRole:
        return hit ? QVariant(row.place) : QVariant();
    case HeaderRole:
        return row.header ? QVariant(true) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags SearchResultModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    // Title and note rows stay enabled so they are drawn normally, but they can't be selected.
    return isHit(index.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

QHash<int, QByteArray> SearchResultModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(TargetRole, "target");
    names.insert(NameRole, "name");
    names.insert(PlaceRole, "place");
    names.insert(HeaderRole, "header");
    return names;
}

void SearchResultModel::setHits(const SearchIndex &index, const QList<SearchHit> &hits)
{
    beginResetModel();
    m_rows.clear();
    m_targets.clear();
    int lastGroup = -1;
    for (const SearchHit &hit : hits) {
        const SearchEntry &entry = index.entry(hit.entry);
        const bool byDescription = isDescriptionRank(hit.rank);
        // Each kind has two groups. For kind 3, name hits fall in group 6 and description hits in
        // group 7. A title is added whenever a hit's group differs from the previous hit's, so
        // hits must arrive ordered by group for each title to appear once.
        const int group = int(entry.target.kind) * 2 + (byDescription ? 1 : 0);
        if (group != lastGroup) {
            lastGroup = group;
            const QString title = searchKindTitle(entry.target.kind);
            Row header;
            header.text = byDescription ? title + u" (в описании)"_s : title;
            header.header = true;
            m_rows.append(header);
        }
        const QString kindName = searchKindName(entry.target.kind);
        Row row;
        row.text = u"%1, %2, %3"_s.arg(kindName, entry.name, entry.place);
        row.name = entry.name;
        row.place = kindName + u" · "_s + entry.place;
        // The target list's size before the append below is the index this hit's target will take.
        row.target = int(m_targets.size());
        m_rows.append(row);
        m_targets.append(entry.target);
    }
    endResetModel();
}

void SearchResultModel::setNote(const QString &note)
{
    beginResetModel();
    // A target of -1 makes the note neither a hit nor a title, so it is shown but can't be
    // selected.
    m_rows = {Row{note, {}, {}, false, -1}};
    m_targets.clear();
    endResetModel();
}

void SearchResultModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_targets.clear();
    endResetModel();
}

bool SearchResultModel::isHit(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).target >= 0;
}

const SearchTarget *SearchResultModel::target(int row) const
{
    return isHit(row) ? &m_targets.at(m_rows.at(row).target) : nullptr;
}
