/*
 * Builds the quest table view and the delegate that paints its cells. The view watches its own
 * horizontal header and the header's viewport as an event filter, so pointer moves over cells and
 * over the header both pass through cellAt or headerCellAt into followPointer. followPointer
 * stores the hint from QuestGridText::hint as the widget's tool tip, and ToolTip events then show
 * that text or hide the tip. A double click on a cell or on the header, and Enter, all emit
 * currentCellActivated and leave the current cell to the receiver. Column widths are recomputed on
 * every viewport resize.
 */
#include "QuestGrid.h"

#include "quests/QuestGridModel.h"
#include "quests/QuestGridText.h"
#include "widgets/CellFocus.h"
#include "widgets/FontSetup.h"
#include "widgets/ImageList.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

using namespace Qt::StringLiterals;

QuestGrid::QuestGrid(QAbstractItemModel *model, QWidget *parent) : QTableView(parent)
{
    setModel(model);
    setItemDelegate(new QuestGridDelegate(this));
    setFont(pixelFont(u"Arial"_s, 13));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    QHeaderView *header = horizontalHeader();
    header->setFixedHeight(18);
    header->setFont(pixelFont(u"Arial"_s, 11));
    header->setMinimumSectionSize(4);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    // Header sections ignore clicks, so a click on a title selects no column.
    header->setSectionsClickable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Tab leaves the grid for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setMinimumSize(100, 60);
    // Tracking on the grid and on the header delivers move events with no button held, so hints
    // follow the pointer; both the header and its viewport are filtered, since either may receive
    // the events.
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
    // Rows are one-based because row 0 stands for the header in HitCell and in
    // QuestGridText::hint; with no model the cell still exists but has no text.
    return {true, column, row + 1, model() ? model()->index(row, column).data().toString() : QString()};
}

QuestGrid::HitCell QuestGrid::headerCellAt(const QPoint &headerPos) const
{
    const int column = horizontalHeader()->logicalIndexAt(headerPos.x());
    if (column < 0)
        return {};
    // A point over the third header section gives column 2, row 0 and that section's title from
    // the model.
    return {true, column, 0, model() ? model()->headerData(column, Qt::Horizontal).toString() : QString()};
}

void QuestGrid::followPointer(const HitCell &cell)
{
    // The view's own tool tip holds the hint; viewportEvent and eventFilter read it back when a
    // ToolTip event arrives.
    setToolTip(QuestGridText::hint(cell.exists, cell.column, cell.row, cell.text));
}

void QuestGrid::fitColumns()
{
    const int width = viewport()->width();
    QHeaderView *header = horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // 25 pixels at least, as in the design, or the width that shows the title whole.
    const int repeat = qMax(25, QFontMetrics(header->font()).horizontalAdvance(u"Повтор"_s) + 2 * margin + 2);
    // 8 pixels are kept back before sharing; e.g. width 500 with repeat 45 gives shared 447 and
    // widths 156, 178, 45, 111, integer division leaving 2 pixels unused.
    const int shared = width - 8 - repeat;
    setColumnWidth(0, shared * 35 / 100);
    setColumnWidth(1, shared * 40 / 100);
    setColumnWidth(2, repeat);
    setColumnWidth(3, shared * 25 / 100);
}

void QuestGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handling runs first; the signal then fires whatever cell lies under the pointer.
    QTableView::mouseDoubleClickEvent(event);
    Q_EMIT currentCellActivated();
}

void QuestGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    followPointer(cellAt(event->position().toPoint()));
}

void QuestGrid::keyPressEvent(QKeyEvent *event)
{
    // Enter does from the keyboard what a double click does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is consumed here and never reaches the base view.
        Q_EMIT currentCellActivated();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool QuestGrid::viewportEvent(QEvent *event)
{
    // The grid changes size while the main window does not, when the page is first shown.
    if (event->type() == QEvent::Resize)
        fitColumns();
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        followPointer(cellAt(help->pos()));
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTip(), viewport());
        // The event is taken in full so the base view shows no tip of its own; an empty hint hides
        // any tip still open.
        return true;
    }
    return QTableView::viewportEvent(event);
}

bool QuestGrid::eventFilter(QObject *watched, QEvent *event)
{
    QHeaderView *header = horizontalHeader();
    // Events of any other watched object go straight to the base filter.
    if (watched == header->viewport() || watched == header) {
        switch (event->type()) {
        case QEvent::MouseMove:
            followPointer(headerCellAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
            break;
        case QEvent::ToolTip: {
            auto *help = static_cast<QHelpEvent *>(event);
            followPointer(headerCellAt(help->pos()));
            if (toolTip().isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), toolTip(), header);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The header is never current; the current quest cell is acted on.
            Q_EMIT currentCellActivated();
            // Returning true keeps the header from handling the double click itself.
            return true;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// Paints the background, the done glyph and the text by hand instead of the style's item painting;
// the focus frame is added last by paintCellFocus.
void QuestGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    // Empty cells are disabled only so that they never become current; they look like the rest.
    const QPalette &palette = option.palette;
    // An inactive window draws with the inactive colour group, highlight included.
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    painter->fillRect(option.rect, palette.color(group, selected ? QPalette::Highlight : QPalette::Base));

    // The font is built anew for each cell, so the strike-out of a done name never carries over to
    // other cells.
    QFont font = pixelFont(u"Arial"_s, 13);
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool done = index.data(QuestGridModel::DoneRole).toBool();
    if (index.column() == 0 && done)
        font.setStrikeOut(true);
    // Text is measured with the very font it is drawn in, strike-out included, so the shortening
    // matches what is painted.
    const QFontMetrics metrics(font);
    const QuestGridText::Cell cell = QuestGridText::layout(
        index.column(), text, done, option.rect, [&metrics](QStringView s) { return metrics.horizontalAdvance(s.toString()); });
    if (cell.done)
        ImageList::list4().draw(*painter, cell.glyph.x(), cell.glyph.y(), QuestGridText::kDoneGlyph);
    painter->setFont(font);
    painter->setPen(palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(cell.textRect.intersected(option.rect));
    // drawText takes a baseline: the text rect's top plus the ascent puts the top of the glyphs at
    // the rect's top.
    painter->drawText(cell.textRect.x(), cell.textRect.y() + metrics.ascent(), cell.text);
    painter->restore();
    paintCellFocus(*painter, option);
}
