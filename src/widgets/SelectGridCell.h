#pragma once

class QTableWidget;

// Focuses the grid, makes (col, row) its current cell and that single cell its selection.
void SelectGridCell(QTableWidget *grid, int row, int col);
