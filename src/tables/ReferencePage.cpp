#include "ReferencePage.h"

#include "DropPage.h"
#include "FarmPage.h"
#include "MasterySpPage.h"
#include "TabletsPage.h"

#include "widgets/ZeroMargins.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReferencePage::ReferencePage(QWidget *parent) : QWidget(parent)
{
    pcInfoTable = new QTabWidget(this);
    pcInfoTable->setObjectName(u"pcInfoTable"_s);
    pcInfoTable->setAccessibleName(u"Справочные таблицы"_s);
    pcInfoTable->tabBar()->setAccessibleName(u"Справочные таблицы"_s);
    tsMasterySP = new MasterySpPage;
    tsDrop = new DropPage;
    tsTablets = new TabletsPage;
    cxTabSheet1 = new FarmPage;
    pcInfoTable->addTab(tsMasterySP, u"Mastery/EXP/SP"_s);
    pcInfoTable->addTab(tsDrop, u"Алхимический лут"_s);
    pcInfoTable->addTab(tsTablets, u"\"Таблетки\""_s);
    pcInfoTable->addTab(cxTabSheet1, u"Справочник FARM'ера"_s);
    pcInfoTable->setCurrentIndex(0);
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(pcInfoTable);
}
