#include "CalcGridDelegate.h"

#include "CalcGridView.h"

#include "widgets/CellFocus.h"
#include "widgets/ImageList.h"
#include "data/Colors.h"
#include "data/DataValues.h"
#include "data/DrawCellText.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// The left line runs up the cell's left edge, the top line along its top edge.
void leftLine(QPainter &p, const QRect &r)
{
    p.drawLine(r.left(), r.bottom(), r.left(), r.top());
}
void topLine(QPainter &p, const QRect &r, int fromX)
{
    p.drawLine(fromX, r.top(), r.right(), r.top());
}
// One pixel above the bottom edge.
void bottomLine(QPainter &p, const QRect &r, int fromX)
{
    p.drawLine(fromX, r.bottom(), r.right(), r.bottom());
}
} // namespace

CalcGridDelegate::CalcGridDelegate(CalcGridView *view) : QStyledItemDelegate(view), m_view(view)
{
}

QString CalcGridDelegate::textAt(const QModelIndex &index, int row, int col) const
{
    const QAbstractItemModel *model = index.model();
    if (row < 0 || col < 0 || row >= model->rowCount() || col >= model->columnCount())
        return {};
    return model->index(row, col).data(Qt::DisplayRole).toString();
}

QModelIndex CalcGridDelegate::mergedAnchor(const QModelIndex &index) const
{
    const int row = index.row();
    const int col = index.column();
    if (!index.isValid() || textAt(index, row, col) == u"x"_s)
        return index;
    if (col == 0)
        return row % 2 == 0 ? index : index.siblingAtRow(row - 1);
    if (row % 2 == 0)
        return col % 2 == 1 ? index : index.siblingAtColumn(col - 1);
    return index;
}

QRect CalcGridDelegate::mergedRect(const QModelIndex &index, const QRect &cell) const
{
    const int row = index.row();
    const int col = index.column();
    QRect r = cell;
    if (textAt(index, row, col) == u"x"_s)
        return r;
    if (col == 0) {
        // The two rows of a series.
        if (row % 2 == 0)
            r.setBottom(r.bottom() + m_view->rowHeight(row + 1));
        else
            r.setTop(r.top() - m_view->rowHeight(row - 1));
    } else if (row % 2 == 0) {
        // The Now and Want columns of a skill header.
        if (col % 2 == 1)
            r.setRight(r.right() + m_view->columnWidth(col));
        else
            r.setLeft(r.left() - m_view->columnWidth(col - 1));
    }
    return r;
}

void CalcGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!m_drawing)
        return;
    const int row = index.row();
    const int col = index.column();
    const bool lastRow = row == index.model()->rowCount() - 1;
    const QString text = textAt(index, row, col);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(Qt::black, 0));
    // Merged cells are drawn whole by each of their parts; each part keeps to its own cell.
    painter->setClipRect(text == u"x"_s ? option.rect.adjusted(-1, 0, 0, 0) : option.rect);
    if (text == u"x"_s)
        paintFiller(*painter, option.rect, index);
    else if (col == 0)
        paintSeries(*painter, option.rect, index, lastRow);
    else if (row % 2 == 0)
        paintSkillHeader(*painter, option.rect, index);
    else
        paintValue(*painter, option.rect, index, lastRow);
    painter->restore();
    paintFocus(*painter, option, index);
}

void CalcGridDelegate::paintFocus(QPainter &p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!m_view->showsFocusFrame() || mergedAnchor(index) != mergedAnchor(m_view->currentIndex()))
        return;
    // Every part of a merged cell draws the frame of the whole, so it is whole whichever part
    // is current and whichever part is repainted. Dark dots: the grid shows no selection colour.
    QStyleOptionViewItem focus = option;
    focus.rect = mergedRect(index, option.rect);
    focus.state |= QStyle::State_HasFocus;
    focus.state &= ~QStyle::State_Selected;
    paintCellFocus(p, focus);
}

void CalcGridDelegate::paintFiller(QPainter &p, const QRect &cell, const QModelIndex &index) const
{
    const int row = index.row();
    const int col = index.column();
    p.fillRect(cell, m_view->palette().color(QPalette::Button));
    // The lines close the right side of a series' last skill and the bottom of a longer series above.
    if (textAt(index, row, col - 1) != u"x"_s)
        leftLine(p, cell);
    const QString above = textAt(index, row - 1, col);
    if (row != 0 && !above.isEmpty() && above != u"x"_s)
        topLine(p, cell, cell.left() - 1);
}

void CalcGridDelegate::paintSeries(QPainter &p, const QRect &cell, const QModelIndex &index, bool lastRow) const
{
    const int row = mergedAnchor(index).row();
    const QRect r = mergedRect(index, cell);
    const QString name = textAt(index, row, 0);
    p.fillRect(r, m_view->palette().color(QPalette::Button));
    // A grid of one empty row (a mastery file without series) has no series to show.
    if (index.model()->rowCount() < 2)
        return;
    ImageList::list2().draw(p, r.left() + r.width() / 2 - 10, r.top() + 2, m_firstSeriesPicture + row / 2);
    leftLine(p, r);
    topLine(p, r, r.left());
    if (lastRow)
        bottomLine(p, r, r.left());
    QRect textRect = r.adjusted(0, 24, 0, 0);
    DrawCellText(name, p, textRect, 2, 0, true);
}

void CalcGridDelegate::paintSkillHeader(QPainter &p, const QRect &cell, const QModelIndex &index) const
{
    const int row = index.row();
    const int col = index.column();
    const int nowCol = col % 2 == 1 ? col : col - 1;
    const QRect r = mergedRect(index, cell);

    // The cell shows the grid's face, also over the view's selection colour of a current header;
    // an empty header (no series at all) shows nothing more.
    p.fillRect(cell, m_view->palette().color(QPalette::Base));
    const QString picture = textAt(index, row, nowCol);
    const QString name = textAt(index, row, nowCol + 1);
    if (picture.isEmpty() && name.isEmpty())
        return;
    int pictureIndex = 0;
    if (DataValues::parseInteger(picture, pictureIndex))
        ImageList::list1().draw(p, r.left() + 2, r.top() + 2, pictureIndex);
    leftLine(p, r);
    topLine(p, r, r.left());
    p.setPen(QPen(m_view->palette().color(QPalette::Dark), 0));
    bottomLine(p, r, r.left() + 1);
    p.setPen(QPen(Qt::black, 0));
    QRect textRect = r.adjusted(35, 0, 0, -2);
    DrawCellText(name, p, textRect, 0, 0, true);
}

void CalcGridDelegate::paintValue(QPainter &p, const QRect &cell, const QModelIndex &index, bool lastRow) const
{
    const int row = index.row();
    const int col = index.column();
    const QString text = textAt(index, row, col);
    const bool want = col % 2 == 0;
    const QColor background = fromBgr(want ? kWantBackground : kNowBackground);
    QColor textColour = fromBgr(kNowText);
    if (want)
        textColour = fromBgr(text == textAt(index, row, col - 1) ? kSameText : kWantText);
    const QPen pen(want ? m_view->palette().color(QPalette::Dark) : QColor(Qt::black), 0);

    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    const bool none = text == u"-"_s;
    p.fillRect(cell, none ? m_view->palette().color(QPalette::Button) : background);
    p.setPen(pen);
    leftLine(p, cell);
    if (lastRow) {
        p.setPen(QPen(Qt::black, 0));
        bottomLine(p, cell, cell.left());
    }
    if (none) {
        // No level: a cross-hatch in the column's colour and no text.
        p.fillRect(QRect(cell.left() + 1, cell.top(), cell.width(), cell.height()),
                   QBrush(background, Qt::DiagCrossPattern));
        return;
    }
    p.setPen(textColour);
    QRect textRect = cell.adjusted(2, 0, -2, 0);
    DrawCellText(text, p, textRect, 2, 1, false);
}
