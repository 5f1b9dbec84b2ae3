#pragma once

#include "SkillSource.h"

class SkillTableModel;

#include <QTreeView>

#include <vector>

// The skill page's level table `lvSkills`: its columns are as wide as their widest text, and
// share the width the table has; a click on a column's header toggles it between its title's
// and its texts' width.
class SkillTable : public QTreeView
{
public:
    explicit SkillTable(QWidget *parent = nullptr);

    // The widest data text of a column, measured in the table's font.
    int columnTag(int column) const;
    // Empty columns with these titles.
    void setColumns(const QStringList &head);
    // The rows, each column sized by its widest text the way `look` says.
    void fill(const QList<QStringList> &rows, const SkillSource::TableLook &look);
    // No columns, no rows.
    void clearAll();
    // Spreads the columns over the table's width.
    void spreadColumns();
    int columnCount() const;
    SkillTableModel *tableModel() const { return m_model; }

private:
    void toggleColumn(int column);

    SkillTableModel *m_model;
    std::vector<int> m_columnTags;
    bool m_spreading = false;
};
