#pragma once

#include "SearchIndex.h"

#include <QAbstractListModel>

Q_DECLARE_METATYPE(SearchTarget)

// The rows of the search popup: group titles, each followed by its hits, or one note when there
// is nothing to choose. Only hits are selectable.
class SearchResultModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        TargetRole = Qt::UserRole + 1, // the hit's SearchTarget
        NameRole,                      // the hit's name; none on titles and notes
        PlaceRole,                     // kind and place, the hit's second line
        HeaderRole,                    // true on a group title
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The hits of `index`, grouped by kind, those found by name before those found in descriptions.
    void setHits(const SearchIndex &index, const QList<SearchHit> &hits);
    // A single unselectable line in place of hits.
    void setNote(const QString &note);
    void clear();

    bool isHit(int row) const;
    // The target of a hit row; null for other rows.
    const SearchTarget *target(int row) const;

private:
    struct Row
    {
        QString text; // as a screen reader reads it
        QString name;
        QString place;
        bool header = false;
        int target = -1; // into m_targets, for hits
    };
    QList<Row> m_rows;
    QList<SearchTarget> m_targets;
};
