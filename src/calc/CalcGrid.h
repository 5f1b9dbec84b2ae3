#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

// The two sides of a plan: what the character has and what is planned.
enum class CalcSide { Now, Want };

// The calculator grid's cell texts. Series k has the header row 2k and the value row 2k+1;
// skill slot j has the Now column 2j+1 and the Want column 2j+2. Seven slots are stored
// (columns 0 to 14) while the window shows 13 columns. "-" marks no level, "x" an empty slot.
class CalcGrid
{
public:
    static constexpr int kStoredColumns = 15;
    static constexpr int kShownColumns = 13;

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // New rows hold empty texts.
    void setRowCount(int rows);
    // Empty outside the grid.
    QString text(int row, int col) const;
    // Ignored outside the grid.
    void setText(int row, int col, const QString &text);

    // Called after every setText, so a view can repaint the cell.
    std::function<void(int row, int col)> onChanged;

private:
    std::vector<std::array<QString, kStoredColumns>> m_rows;
};

// The four level boxes as the rules see them; the window backs them with spin boxes.
enum class CalcBox { LevelNow, LevelWant, MasteryNow, MasteryWant };

class CalcLevelBoxes
{
public:
    virtual ~CalcLevelBoxes() = default;
    virtual int value(CalcBox box) const = 0;
    // Sets the value, widening the box's upper bound when the value lies above it; the box's
    // change handler then stores the value in the plan file.
    virtual void setValue(CalcBox box, int value) = 0;
};
