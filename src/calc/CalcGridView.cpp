#include "CalcGridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

CalcGridView::CalcGridView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setMouseTracking(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

QPoint CalcGridView::cellAt(const QPoint &viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    return index.isValid() ? QPoint(index.column(), index.row()) : QPoint(-1, -1);
}

bool CalcGridView::allowed(const QModelIndex &index) const
{
    return index.isValid() && (!selectCell || selectCell(index.row(), index.column()));
}

void CalcGridView::mousePressEvent(QMouseEvent *event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    Q_EMIT pointerMoved(cell.y(), cell.x());
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && allowed(index))
        setCurrentIndex(index);
    event->accept();
}

void CalcGridView::mouseMoveEvent(QMouseEvent *event)
{
    // No drag selection: the current cell changes only by a press or the keyboard.
    const QPoint cell = cellAt(event->position().toPoint());
    Q_EMIT pointerMoved(cell.y(), cell.x());
    event->accept();
}

void CalcGridView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT gridClicked();
}

void CalcGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click is a second press.
    mousePressEvent(event);
}

void CalcGridView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F4:
        event->accept();
        Q_EMIT openRequested();
        return;
    default:
        break;
    }
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    if (currentIndex() != before)
        Q_EMIT gridClicked();
}

QModelIndex CalcGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    return allowed(target) ? target : currentIndex();
}
