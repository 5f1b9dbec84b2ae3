#pragma once

#include <QWidget>

class QTableWidget;

// The quest guide page `tsQuest`. The grid's header cells are the horizontal header's items,
// so they stay in place while the quests scroll.
class QuestPage : public QWidget
{
    Q_OBJECT

public:
    explicit QuestPage(QWidget *parent = nullptr);

    QTableWidget *sgQuest;
};
