/*
 * Moves focus to the grid, then makes the model cell at (row, col) current with ClearAndSelect, so
 * it becomes the only selected cell.
 */
#include "SelectGridCell.h"

#include <QItemSelectionModel>
#include <QAbstractItemView>

void SelectGridCell(QAbstractItemView *grid, int row, int col)
{
    grid->setFocus(Qt::OtherFocusReason);
    const QModelIndex index = grid->model()->index(row, col);
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}
