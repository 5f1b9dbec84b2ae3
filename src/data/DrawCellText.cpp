/*
 * Draws and measures owner-drawn cell text with CellTextLayout. DrawCellText shrinks the cell and
 * breaks the text into lines for that width. It places the block vertically, then draws each
 * line's pieces from its aligned left edge, with the baseline one ascent below the line's top.
 */
#include "DrawCellText.h"

#include "CellTextLayout.h"

#include <QPainter>

void DrawCellText(const QString &text, QPainter &painter, QRect &rect, int alignment, int layout, bool wordWrap)
{
    // The whole text is drawn, however long: nothing is cut off at a fixed length.
    rect = CellTextLayout::shrink(rect);
    const QFontMetrics metrics = painter.fontMetrics();
    const CellTextLayout cell(metrics);
    const QList<CellTextLayout::Line> lines = cell.breakLines(text, rect.width(), wordWrap);
    rect = CellTextLayout::placeBlock(rect, int(lines.size()) * cell.lineHeight(), layout);
    // When the placed block has no area, nothing is drawn and the painter is left untouched.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;

    // save/restore keeps the narrowed clip from outliving this call.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const int bottom = rect.top() + rect.height();
    int y = rect.top();
    for (const CellTextLayout::Line &line : lines) {
        // Lines below the cell's bottom are not drawn.
        if (y >= bottom)
            break;
        const int left = CellTextLayout::lineLeft(rect, line.width, alignment);
        const int baseline = y + metrics.ascent();
        cell.forEachPiece(QStringView(text).sliced(line.start, line.length), [&](int x, QStringView piece) {
            painter.drawText(QPoint(left + x, baseline), piece.toString());
        });
        y += cell.lineHeight();
    }
    painter.restore();
}

int MeasureCellText(const QString &text, const QPainter &painter, int width, bool wordWrap)
{
    return CellTextLayout(painter.fontMetrics()).blockHeight(text, width, wordWrap);
}
