#pragma once

#include <QWidget>

class PageLinks;
class QTableWidget;

// The quest guide page `tsQuest`. The grid's header cells are the horizontal header's items,
// so they stay in place while the quests scroll.
class QuestPage : public QWidget
{
    Q_OBJECT

public:
    explicit QuestPage(PageLinks *links, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormResize();

    PageLinks *m_links;
    QTableWidget *sgQuest;
};
