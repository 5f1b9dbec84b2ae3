#pragma once

#include <QAbstractListModel>

// The NPC list of one map: a row per marker, in marker order. Each row shows its number, name
// and role separated by tabs (the list's delegate puts them at its tab stops).
class NpcListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1, // the NPC's name as the data files spell it
        MarkerRole,                  // the marker number on the map: the row + 1
    };

    // map 0 to 2: the towns; 3: the NPCs outside the towns.
    explicit NpcListModel(int map, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int map() const { return m_map; }
    // The last row naming `name` exactly (the one a jump shows); -1 for none.
    int rowOfName(const QString &name) const;

private:
    int m_map;
};
