#include "MapsPage.h"

#include "widgets/ZeroMargins.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MapsPage::MapsPage(PageLinks *links, QWidget *parent) : QWidget(parent), m_links(links)
{
    pcMaps = new QTabWidget(this);
    pcMaps->setObjectName(u"pcMaps"_s);
    pcMaps->setAccessibleName(u"Карты"_s);
    const QStringList captions = {u"NPC Тарнхольм"_s, u"NPC Вересковый Брод"_s, u"NPC Солегорск"_s,
                                  u"NPC прочие"_s,    u"МОБы"_s,               u"Уникальные"_s};
    const QStringList names = {u"tsNPC1"_s, u"tsNPC2"_s, u"tsNPC3"_s, u"tsNPC4"_s, u"tsMOB"_s, u"tsUnique"_s};
    for (int i = 0; i < captions.size(); ++i) {
        auto *page = new QWidget;
        page->setObjectName(names.at(i));
        pcMaps->addTab(page, captions.at(i));
    }
    pcMaps->setCurrentIndex(0);
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(pcMaps);
}

bool MapsPage::GetNPCMap(bool, const QString &)
{
    return false;
}

bool MapsPage::GetMOBMap(const QString &)
{
    return false;
}
