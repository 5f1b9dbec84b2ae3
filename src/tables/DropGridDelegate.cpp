/*
 * Draws each drop-grid cell itself: background, grid lines and one line of text. A first-column
 * cell with empty text gets no top line and no text, so one monster's rows read as one block. The
 * highlight column is asked for on every paint, so a change of element shows at the next repaint.
 */
#include "DropGridDelegate.h"

#include "DropTable.h"
#include "DropTableModel.h"

#include "data/Colors.h"
#include "widgets/CellFocus.h"

#include <QPainter>

DropGridDelegate::DropGridDelegate(std::function<int()> elementColumn, QObject *parent)
    : QStyledItemDelegate(parent), m_elementColumn(std::move(elementColumn))
{
}

void DropGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QAbstractItemModel *model = index.model();
    const int row = index.row();
    const int col = index.column();
    const QRect r = option.rect;
    const QPalette &pal = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool marked = index.data(DropTableModel::MarkedRole).toBool();
    const bool monsterRow = index.data(DropTableModel::MonsterRowRole).toBool();
    const QString text = index.data().toString();

    painter->save();
    painter->setClipRect(r);
    QColor background = pal.color(QPalette::Base);
    // Selection takes precedence over marking. The marked fill goes only into the chosen element's
    // column of marked rows.
    if (selected)
        background = pal.color(QPalette::Highlight);
    else if (marked && col == m_elementColumn())
        background = fromBgr(0x00FFFF);
    painter->fillRect(r, background);

    painter->setPen(pal.color(QPalette::Button));
    painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    // Only the last row draws a bottom line. Every other row's bottom edge is drawn as the next
    // row's top line.
    if (row == model->rowCount() - 1)
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // An empty first cell continues the monster above, so it gets neither a top line nor text.
    if (col == 0 && text.isEmpty()) {
        painter->restore();
        return;
    }
    // The top line is darker on rows flagged as monster rows, which separates one monster from the
    // next.
    painter->setPen(monsterRow ? pal.color(QPalette::Dark) : pal.color(QPalette::Button));
    painter->drawLine(r.left(), r.top(), r.right(), r.top());

    painter->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // Element columns are centred, and the columns before them are left-aligned.
    const Qt::Alignment horizontal = col >= DropTable::kFirstElement ? Qt::AlignHCenter : Qt::AlignLeft;
    painter->drawText(r.adjusted(2, 2, -4, -2), horizontal | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
    paintCellFocus(*painter, option);
}
