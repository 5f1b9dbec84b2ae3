#include "CalcGrid.h"

void CalcGrid::setRowCount(int rows)
{
    m_rows.resize(static_cast<size_t>(qMax(0, rows)));
}

QString CalcGrid::text(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= kStoredColumns)
        return {};
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void CalcGrid::setText(int row, int col, const QString &text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= kStoredColumns)
        return;
    m_rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
    if (onChanged)
        onChanged(row, col);
}
