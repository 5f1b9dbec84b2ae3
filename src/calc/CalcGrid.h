#pragma once

#include "CalcLevelBoxes.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

class TIniFile;

// The calculator grid's cell texts, as the model the grid view shows. Series k has the header
// row 2k and the value row 2k+1; skill slot j has the Now column 2j+1 and the Want column 2j+2.
// Seven slots are stored (columns 0 to 14) while the model shows 13 columns. "-" marks no
// level, "x" an empty slot. Besides the texts, each cell has a name a screen reader speaks,
// and a skill's header cells a hint with its levels and what the plan costs.
class CalcGrid : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kStoredColumns = 15;
    static constexpr int kShownColumns = 13;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // New rows hold empty texts.
    void setRowCount(int rows);
    // Empty outside the grid.
    QString text(int row, int col) const;
    // Ignored outside the grid.
    void setText(int row, int col, const QString &text);

Q_SIGNALS:
    // A cell's text was set, also in the columns the model does not show.
    void textChanged(int row, int col);

public:
    // The running SP totals per skill level ("info\\spcalcdata.inf") the hints price the plan
    // with; none leaves the price out.
    void setSkillSpTable(const TIniFile *table) { m_skillSp = table; }

    // What a screen reader says for a cell: the series or skill name, a level with its skill
    // and side.
    QString accessibleText(int row, int col) const;
    // The hint of a skill's header cells: full name, Now and Want levels, SP of the plan.
    QString skillHint(int row, int col) const;

private:
    // The skill name of the slot of column `col` in the series of row `row`, trimmed.
    QString skillName(int row, int col) const;

    std::vector<std::array<QString, kStoredColumns>> m_rows;
    const TIniFile *m_skillSp = nullptr;
};
