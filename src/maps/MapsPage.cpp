#include "MapsPage.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MapsPage::MapsPage(QWidget *parent) : QWidget(parent)
{
    pcMaps = new QTabWidget(this);
    pcMaps->setObjectName(u"pcMaps"_s);
    tsNPC1 = new QWidget;
    tsNPC2 = new QWidget;
    tsNPC3 = new QWidget;
    tsNPC4 = new QWidget;
    tsMOB = new QWidget;
    tsUnique = new QWidget;
    pcMaps->addTab(tsNPC1, u"NPC Тарнхольм"_s);
    pcMaps->addTab(tsNPC2, u"NPC Вересковый Брод"_s);
    pcMaps->addTab(tsNPC3, u"NPC Солегорск"_s);
    pcMaps->addTab(tsNPC4, u"NPC прочие"_s);
    pcMaps->addTab(tsMOB, u"МОБы"_s);
    pcMaps->addTab(tsUnique, u"Уникальные"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcMaps);
}
