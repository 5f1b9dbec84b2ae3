#pragma once

class QAbstractItemView;

// Focuses the grid, makes (col, row) its current cell and that single cell its selection.
void SelectGridCell(QAbstractItemView *grid, int row, int col);
