#include "ReferencePage.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReferencePage::ReferencePage(QWidget *parent) : QWidget(parent)
{
    pcInfoTable = new QTabWidget(this);
    pcInfoTable->setObjectName(u"pcInfoTable"_s);
    tsMasterySP = new QWidget;
    tsDrop = new QWidget;
    tsTablets = new QWidget;
    cxTabSheet1 = new QWidget;
    pcInfoTable->addTab(tsMasterySP, u"Mastery/EXP/SP"_s);
    pcInfoTable->addTab(tsDrop, u"Алхимический лут"_s);
    pcInfoTable->addTab(tsTablets, u"\"Таблетки\""_s);
    pcInfoTable->addTab(cxTabSheet1, u"Справочник FARM'ера"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcInfoTable);
}
