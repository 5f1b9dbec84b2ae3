#include "ReferencePage.h"

#include "widgets/ZeroMargins.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReferencePage::ReferencePage(QWidget *parent) : QWidget(parent)
{
    pcInfoTable = new QTabWidget(this);
    pcInfoTable->setObjectName(u"pcInfoTable"_s);
    pcInfoTable->setAccessibleName(u"Справочные таблицы"_s);
    const QStringList captions = {u"Mastery/EXP/SP"_s, u"Алхимический лут"_s, u"\"Таблетки\""_s,
                                  u"Справочник FARM'ера"_s};
    const QStringList names = {u"tsMasterySP"_s, u"tsDrop"_s, u"tsTablets"_s, u"cxTabSheet1"_s};
    for (int i = 0; i < captions.size(); ++i) {
        auto *page = new QWidget;
        page->setObjectName(names.at(i));
        pcInfoTable->addTab(page, captions.at(i));
    }
    pcInfoTable->setCurrentIndex(0);
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(pcInfoTable);
}
