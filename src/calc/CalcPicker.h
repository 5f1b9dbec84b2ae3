#pragma once

#include <QString>
#include <QStringList>

class CalcGrid;
class CalcRules;

// What the level picker offers for a value cell.
struct CalcPickerList
{
    bool open = false; // false: the picker stays hidden (a refused requirement or a message shown)
    QString section;   // the skill's section "k/j"
    QStringList entries;
    int selected = 0;  // the entry equal to the cell's text, or the first one
};

// The logic of the in-cell level picker: which levels a cell may take, and what choosing one does.
class CalcPicker
{
public:
    explicit CalcPicker(CalcRules &rules);

    // More levels than any skill has; a larger "rows" is cut to this.
    static constexpr int kMaxLevels = 1000;

    // Whether a cell may become current: a value cell of column 1 or more that is not "x".
    static bool isSelectable(const CalcGrid &grid, int row, int col);

    // The list for the value cell (row, col). Checks the skill's own requirement first
    // (CheckCalcNeed; may ask, and filling it in may raise the mastery), then reads the mastery
    // box of the cell's side. Levels run from the
    // start level ("-" first on a Now cell and on a Want cell whose Now cell is "-", else from the
    // Now level) up to the skill's "rows", stopping at the first that needs more mastery. When only
    // "-" is left, tells the user the level-1 requirement and answers a closed list; a Want cell
    // whose start level is out of reach answers a closed, empty list (telling the requirement
    // when the level exists).
    // Throws HandbookError for texts that should be numbers.
    CalcPickerList open(int row, int col);

    // Applies a chosen value to (row, col): checks the later skills, stores it, and on a Now cell
    // brings the Want cell beside it along. False when the value was refused and nothing stored.
    bool closeUp(const QString &value, int row, int col);

    // The start of the message shown when a skill's first level needs more mastery.
    static QString needsMasteryText();

private:
    CalcRules &m_rules;
};
