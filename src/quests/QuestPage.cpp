#include "QuestPage.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuestPage::QuestPage(QWidget *parent) : QWidget(parent)
{
    sgQuest = new QTableWidget(0, 4, this);
    sgQuest->setObjectName(u"sgQuest"_s);
    sgQuest->verticalHeader()->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sgQuest);
}
