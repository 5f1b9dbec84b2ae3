#pragma once

#include <QTableView>

#include <functional>

// The grid `sgCalc`: a table whose current cell can be vetoed, which reports the cell under
// the pointer and announces clicks and keyboard moves of the current cell.
class CalcGridView : public QTableView
{
    Q_OBJECT

public:
    explicit CalcGridView(QWidget *parent = nullptr);

    // Whether a cell may become current.
    std::function<bool(int row, int col)> selectCell;

    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }

    // Row and column of the cell under a viewport point, -1 and -1 outside every cell.
    QPoint cellAt(const QPoint &viewportPos) const;

    // Whether the current cell shows its focus frame: the grid has the focus and the keyboard
    // was last used on it. A mouse user sees no mark.
    bool showsFocusFrame() const { return hasFocus() && m_keyboardCue; }

Q_SIGNALS:
    // The pointer moved over the viewport (also reported for a press, which happens where the
    // pointer is).
    void pointerMoved(int row, int col);
    // A click ended, or the keyboard moved the current cell.
    void gridClicked();
    // Enter, Space or F4 on the current cell: the keyboard's way to open the picker.
    void openRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    bool allowed(const QModelIndex &index) const;
    void setKeyboardCue(bool on);

    bool m_keyboardCue = false;
};
