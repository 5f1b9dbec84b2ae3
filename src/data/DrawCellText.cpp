#include "DrawCellText.h"

#include <QPainter>

void DrawCellText(const QString &text, QPainter &painter, QRect &rect, int alignment, int layout, bool wordWrap)
{
    Q_UNUSED(alignment) Q_UNUSED(layout) Q_UNUSED(wordWrap)
    rect.adjust(2, 2, -2, -2);
    painter.drawText(rect, Qt::AlignCenter, text);
}

int MeasureCellText(const QString &text, const QPainter &painter, int width, bool wordWrap)
{
    Q_UNUSED(width) Q_UNUSED(wordWrap) Q_UNUSED(text)
    return painter.fontMetrics().height();
}
