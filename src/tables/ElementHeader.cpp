/*
 * Paints a fixed, non-clickable horizontal header. From m_firstElement on, each column gets an
 * icon from ImageList::list3 before its text, and the earlier columns show centred text. Every
 * section is kHeight tall.
 */
#include "ElementHeader.h"

#include "widgets/ImageList.h"

#include <QPainter>

ElementHeader::ElementHeader(int firstElementColumn, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), m_firstElement(firstElementColumn)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setFixedHeight(kHeight);
}

QSize ElementHeader::sectionSizeFromContents(int logicalIndex) const
{
    // Keeps the width the base header computes but pins the height, so sections always match the
    // header's fixed height.
    return QSize(QHeaderView::sectionSizeFromContents(logicalIndex).width(), kHeight);
}

void ElementHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, palette().color(QPalette::Button));
    painter->setPen(Qt::black);
    painter->setFont(font());
    const QString text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                                 : QString();
    // Column m_firstElement draws icon 0, the next column icon 1, and so on. The text starts 34
    // pixels in, to leave room for the icon drawn 2 pixels from the left.
    const int element = logicalIndex - m_firstElement;
    if (element >= 0) {
        ImageList::list3().draw(*painter, rect.left() + 2, rect.top() + 1, element);
        painter->drawText(rect.adjusted(34, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, text);
    }
    // These lines draw each section's separators along its right and bottom edges in the palette's
    // dark color.
    painter->setPen(palette().color(QPalette::Dark));
    painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
