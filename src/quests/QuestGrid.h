#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

// The quest grid `sgQuest`: a double click or Enter acts on the current cell, whatever lies
// under the pointer; hints follow the pointer, the header included; the columns fit the width.
class QuestGrid : public QTableView
{
    Q_OBJECT

public:
    // The grid of `model`, drawn by QuestGridDelegate.
    explicit QuestGrid(QAbstractItemModel *model, QWidget *parent = nullptr);

    // The cell text under a point of the viewport, row 0 being the header.
    struct HitCell
    {
        bool exists = false;
        int column = -1;
        int row = -1;
        QString text;
    };
    HitCell cellAt(const QPoint &viewportPos) const;
    HitCell headerCellAt(const QPoint &headerPos) const;

    // Column widths for the viewport's width: the repeat column as wide as its title needs,
    // the other three sharing the rest 35 : 40 : 25.
    void fitColumns();


Q_SIGNALS:
    void currentCellActivated();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followPointer(const HitCell &cell);
};

// Draws the quest cells: the current cell highlighted, a done quest (the model's done role)
// struck out behind its glyph, texts too long for their cell shortened with "...", the repeat column centred.
class QuestGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
