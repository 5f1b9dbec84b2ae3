#include "MapsPage.h"

#include "MobPage.h"
#include "NpcMapPage.h"
#include "NpcMarkers.h"
#include "UniquePage.h"
#include "widgets/PageLinks.h"
#include "widgets/ZeroMargins.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
}

MapsPage::MapsPage(PageLinks *links, QWidget *parent) : QWidget(parent), m_links(links)
{
    pcMaps = new QTabWidget(this);
    pcMaps->setObjectName(u"pcMaps"_s);
    pcMaps->setAccessibleName(u"Карты"_s);
    pcMaps->tabBar()->setAccessibleName(u"Карты"_s);
    for (int map = 0; map < NpcMaps::kMapCount; ++map) {
        m_npcPages[map] = new NpcMapPage(map);
        m_npcPages[map]->setObjectName(u"tsNPC%1"_s.arg(map + 1));
        pcMaps->addTab(m_npcPages[map], NpcMaps::mapCaption(map));
    }
    tsMOB = new MobPage;
    tsMOB->setObjectName(u"tsMOB"_s);
    pcMaps->addTab(tsMOB, u"МОБы"_s);
    connect(tsMOB, &MobPage::pageWanted, this, [this] {
        if (m_links)
            m_links->showCategoryTag(CategoryTag::Maps);
        pcMaps->setCurrentWidget(tsMOB);
    });
    tsUnique = new UniquePage;
    tsUnique->setObjectName(u"tsUnique"_s);
    pcMaps->addTab(tsUnique, u"Уникальные"_s);
    pcMaps->setCurrentIndex(0);
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(pcMaps);
}

NpcMapPage *MapsPage::npcPage(int map) const
{
    return map >= 0 && map < NpcMaps::kMapCount ? m_npcPages[map] : nullptr;
}

bool MapsPage::mobMapStretch() const
{
    return tsMOB->mobMapStretch();
}

void MapsPage::setMobMapStretch(bool on)
{
    tsMOB->setMobMapStretch(on);
}

bool MapsPage::GetNPCMap(bool Show, const QString &Name)
{
    QList<QStringList> lists;
    for (NpcMapPage *page : m_npcPages) {
        QStringList rows;
        for (int row = 0; row < page->rowCount(); ++row)
            rows.append(page->rowText(row));
        lists.append(rows);
    }
    // Only the last match is left on screen, so it is the only one shown.
    const std::optional<NpcMaps::NpcPlace> place = NpcMaps::findNpc(lists, Name);
    if (!place)
        return false;
    if (Show)
        showNpc(place->map, place->row);
    return true;
}

bool MapsPage::showNpc(int map, int row)
{
    NpcMapPage *page = npcPage(map);
    if (!page || row < 0 || row >= page->rowCount())
        return false;
    if (m_links)
        m_links->showCategoryTag(CategoryTag::Maps);
    pcMaps->setCurrentIndex(map);
    QCoreApplication::processEvents();
    page->showRow(row);
    return true;
}

bool MapsPage::showMob(int band, int row)
{
    return tsMOB->showMob(band, row);
}

bool MapsPage::GetMOBMap(const QString &Name)
{
    return tsMOB->GetMOBMap(Name);
}
