/*
 * Paints each cell by filling it with the highlight or base color, drawing its text word-wrapped
 * in the matching text color, with column 0 aligned differently from the value columns, and then
 * drawing the focus frame.
 */
#include "TabletsGridDelegate.h"

#include "data/DrawCellText.h"
#include "widgets/CellFocus.h"

#include <QPainter>

void TabletsGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette &pal = option.palette;
    // Saving and restoring the painter keeps the pen and font changes from reaching paintCellFocus
    // and later cells.
    painter->save();
    painter->fillRect(option.rect, pal.color(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // A copy is made because DrawCellText takes a non-const rectangle.
    QRect rect = option.rect;
    DrawCellText(index.data().toString(), *painter, rect, index.column() == 0 ? 0 : 2, 1, true);
    painter->restore();
    paintCellFocus(*painter, option);
}
