#include "QuestPage.h"

#include "widgets/ZeroMargins.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuestPage::QuestPage(PageLinks *links, QWidget *parent) : QWidget(parent), m_links(links)
{
    sgQuest = new QTableWidget(0, 4, this);
    sgQuest->setObjectName(u"sgQuest"_s);
    sgQuest->setAccessibleName(u"Квесты уровня"_s);
    sgQuest->verticalHeader()->hide();
    const QStringList headers = {u"Название квеста"_s, u"Требования"_s, u"Повтор"_s, u"NPC дающий квест"_s};
    for (int column = 0; column < headers.size(); ++column)
        sgQuest->setHorizontalHeaderItem(column, new QTableWidgetItem(headers.at(column)));
    sgQuest->horizontalHeader()->setFixedHeight(18);
    // The grid changes size while the main window does not, when the page is first shown.
    sgQuest->viewport()->installEventFilter(this);
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(sgQuest);
}

bool QuestPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sgQuest->viewport() && event->type() == QEvent::Resize)
        FormResize();
    return QWidget::eventFilter(watched, event);
}

void QuestPage::FormResize()
{
    const int width = sgQuest->viewport()->width() - 33;
    sgQuest->setColumnWidth(0, width * 35 / 100);
    sgQuest->setColumnWidth(1, width * 40 / 100);
    sgQuest->setColumnWidth(2, 25);
    sgQuest->setColumnWidth(3, width * 25 / 100);
}
