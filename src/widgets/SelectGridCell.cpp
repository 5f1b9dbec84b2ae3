#include "SelectGridCell.h"

#include <QItemSelectionModel>
#include <QTableWidget>

void SelectGridCell(QTableWidget *grid, int row, int col)
{
    grid->setFocus(Qt::OtherFocusReason);
    const QModelIndex index = grid->model()->index(row, col);
    grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}
