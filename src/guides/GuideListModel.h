#pragma once

#include "GuideList.h"

#include <QAbstractListModel>

// The rows of the guide list, one per guide, in the order the list shows them.
class GuideListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { FileNameRole = Qt::UserRole + 1, TitleRole };
    static constexpr int kRowHeight = 16;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEntries(const QList<GuideEntry> &entries);
    const QList<GuideEntry> &entries() const { return m_entries; }
    // The row of the guide kept in `fileName`, -1 when the list has none.
    int rowOf(const QString &fileName) const;

private:
    QList<GuideEntry> m_entries;
};
