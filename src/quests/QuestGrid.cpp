#include "QuestGrid.h"

#include "quests/QuestGridText.h"
#include "widgets/CellFocus.h"
#include "widgets/FontSetup.h"
#include "widgets/ImageList.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

using namespace Qt::StringLiterals;

QuestGrid::QuestGrid(QWidget *parent) : QTableWidget(0, 4, parent)
{
    setMouseTracking(true);
    horizontalHeader()->setMouseTracking(true);
    horizontalHeader()->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);
}

QuestGrid::HitCell QuestGrid::cellAt(const QPoint &viewportPos) const
{
    const int row = rowAt(viewportPos.y());
    const int column = columnAt(viewportPos.x());
    if (row < 0 || column < 0)
        return {};
    const QTableWidgetItem *cell = item(row, column);
    return {true, column, row + 1, cell ? cell->text() : QString()};
}

QuestGrid::HitCell QuestGrid::headerCellAt(const QPoint &headerPos) const
{
    const int column = horizontalHeader()->logicalIndexAt(headerPos.x());
    if (column < 0)
        return {};
    const QTableWidgetItem *cell = horizontalHeaderItem(column);
    return {true, column, 0, cell ? cell->text() : QString()};
}

void QuestGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    Q_EMIT currentCellActivated();
}

void QuestGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableWidget::mouseMoveEvent(event);
    Q_EMIT pointerMoved(cellAt(event->position().toPoint()));
}

void QuestGrid::keyPressEvent(QKeyEvent *event)
{
    // Enter does from the keyboard what a double click does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT currentCellActivated();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool QuestGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        Q_EMIT pointerMoved(cellAt(help->pos()));
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTip(), viewport());
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

bool QuestGrid::eventFilter(QObject *watched, QEvent *event)
{
    QHeaderView *header = horizontalHeader();
    if (watched == header->viewport() || watched == header) {
        switch (event->type()) {
        case QEvent::MouseMove:
            Q_EMIT pointerMoved(headerCellAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
            break;
        case QEvent::ToolTip: {
            auto *help = static_cast<QHelpEvent *>(event);
            Q_EMIT pointerMoved(headerCellAt(help->pos()));
            if (toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), toolTip(), header);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The header is never current; the current quest cell is acted on.
            Q_EMIT currentCellActivated();
            return true;
        default:
            break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void QuestGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    // Empty cells are disabled only so that they never become current; they look like the rest.
    const QPalette &palette = option.palette;
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->fillRect(option.rect, palette.color(group, selected ? QPalette::Highlight : QPalette::Base));

    QFont font = pixelFont(u"Arial"_s, 13);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == 0 && text.startsWith(u'+'))
        font.setStrikeOut(true);
    const QFontMetrics metrics(font);
    const QuestGridText::Cell cell = QuestGridText::layout(
        index.column(), text, option.rect, [&metrics](QStringView s) { return metrics.horizontalAdvance(s.toString()); });
    if (cell.done)
        ImageList::list4().draw(*painter, cell.glyph.x(), cell.glyph.y(), QuestGridText::kDoneGlyph);
    painter->setFont(font);
    painter->setPen(palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(cell.textRect.intersected(option.rect));
    painter->drawText(cell.textRect.x(), cell.textRect.y() + metrics.ascent(), cell.text);
    painter->restore();
    paintCellFocus(*painter, option);
}
