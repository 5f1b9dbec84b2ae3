/*
 * A table view set up for the calculator grid: headers hidden, no editing, one current cell. Mouse
 * presses and keyboard moves both pass through selectCell, so only cells it accepts become
 * current. The view reports hover as pointerMoved(row, column), with -1 for neither, and a left
 * release or a keyboard move of the current cell as gridClicked. Enter, Return, Space and F4 emit
 * openRequested. m_keyboardCue records whether the keyboard or the mouse was used last, and each
 * change repaints the viewport.
 */
#include "CalcGridView.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

CalcGridView::CalcGridView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum size of 1 lets columns and rows be set narrower than the style's default minimum.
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
    // x holds the column and y the row, (-1, -1) when the point is off every cell.
    return index.isValid() ? QPoint(index.column(), index.row()) : QPoint(-1, -1);
}

bool CalcGridView::allowed(const QModelIndex &index) const
{
    // Without a selectCell callback, every valid cell is accepted.
    return index.isValid() && (!selectCell || selectCell(index.row(), index.column()));
}

void CalcGridView::mousePressEvent(QMouseEvent *event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    Q_EMIT pointerMoved(cell.y(), cell.x());
    setKeyboardCue(false);
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Any button takes the focus, but only a left press on an accepted cell moves the current
    // cell. The base handler is never called, so no selection drag starts.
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
    // This fires even when the press was refused or landed off the cells.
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
    setKeyboardCue(true);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F4:
        // These keys never reach QTableView, so they never move the current cell.
        event->accept();
        Q_EMIT openRequested();
        return;
    default:
        break;
    }
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    // Keys that leave the current cell where it was emit nothing.
    if (currentIndex() != before)
        Q_EMIT gridClicked();
}

QModelIndex CalcGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    // A refused target keeps the current cell, so the cursor stops there rather than skipping over
    // the cell.
    return allowed(target) ? target : currentIndex();
}

void CalcGridView::focusInEvent(QFocusEvent *event)
{
    // Arriving by Tab or a shortcut is keyboard use; the program giving the focus back (after the
    // picker, on reloading) keeps whatever the user last did.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        // Set directly because the repaint below follows in every case.
        m_keyboardCue = true;
        break;
    case Qt::MouseFocusReason:
        m_keyboardCue = false;
        break;
    default:
        break;
    }
    QTableView::focusInEvent(event);
    viewport()->update();
}

void CalcGridView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void CalcGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // A frame around a merged cell reaches into neighbouring cells the view would not repaint.
    viewport()->update();
}

void CalcGridView::setKeyboardCue(bool on)
{
    // An unchanged cue skips the repaint.
    if (m_keyboardCue == on)
        return;
    m_keyboardCue = on;
    viewport()->update();
}
