#pragma once

#include <vector>

// Width arithmetic of the level table's columns, over plain lists of pixel widths.
// A column's title width is its title text + 20, its data width its widest cell + 20.
namespace ColumnWidths {

// Spreads the columns over a list whose client area is clientWidth pixels wide: proportionally
// first, then no wider than title and data need, then titles as long as the room lasts (left
// columns first), and never narrower than the data. The three lists have one entry per column.
std::vector<int> spread(const std::vector<int> &widths, const std::vector<int> &titleWidths,
                        const std::vector<int> &dataWidths, int clientWidth);

// The width a column gets when its header is clicked: repeated clicks switch it between the
// width its title needs and the width its data need.
int toggle(int width, int titleWidth, int dataWidth);

} // namespace ColumnWidths
