/*
 * Builds the maps page as a tab widget holding one NpcMapPage per NPC map, then the monster page
 * and the unique-monster page, and turns changes on the visible inner page into placeChanged.
 * place() records the current tab's object name, the scroll of its map and a key naming what is
 * chosen there. goTo() finds the tab by that object name and checks the key against the inner
 * page's model before switching, so a place that no longer matches leaves the page as it was. The
 * scroll is restored last. GetNPCMap and showNpc also bring the Maps category forward through
 * PageLinks when one was given.
 */
#include "MapsPage.h"

#include "MobListModel.h"
#include "MobPage.h"
#include "NpcListModel.h"
#include "NpcMapPage.h"
#include "NpcMarkers.h"
#include "UniqueListModel.h"
#include "UniquePage.h"
#include "data/DataValues.h"
#include "widgets/ErrorReport.h"
#include "widgets/PageLinks.h"
#include "widgets/StickyScroll.h"
#include "widgets/ZeroMargins.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MapsPage::MapsPage(PageLinks *links, QWidget *parent) : HandbookPage(parent), m_links(links)
{
    pcMaps = new QTabWidget(this);
    pcMaps->setObjectName(u"pcMaps"_s);
    pcMaps->setAccessibleName(u"Карты"_s);
    pcMaps->tabBar()->setAccessibleName(u"Карты"_s);
    // The NPC maps take tabs 0 to kMapCount - 1 in order, so showNpc can use a map number directly
    // as the tab index; map 0 becomes "tsNPC1", the name place() stores.
    for (int map = 0; map < NpcMaps::kMapCount; ++map) {
        m_npcPages[map] = new NpcMapPage(map);
        m_npcPages[map]->setObjectName(u"tsNPC%1"_s.arg(map + 1));
        pcMaps->addTab(m_npcPages[map], NpcMaps::mapCaption(map));
        // The lambda captures map by value, so each connection reports its own page;
        // innerPageChanged then drops the signal unless that page is the current tab.
        connect(m_npcPages[map], &NpcMapPage::shownChanged, this, [this, map] { innerPageChanged(m_npcPages[map]); });
    }
    tsMOB = new MobPage;
    tsMOB->setObjectName(u"tsMOB"_s);
    pcMaps->addTab(tsMOB, u"МОБы"_s);
    connect(tsMOB, &MobPage::pageWanted, this, [this] {
        if (m_links)
            m_links->showCategoryTag(CategoryTag::Maps);
        pcMaps->setCurrentWidget(tsMOB);
    });
    connect(tsMOB, &MobPage::shownChanged, this, [this] { innerPageChanged(tsMOB); });
    tsUnique = new UniquePage;
    tsUnique->setObjectName(u"tsUnique"_s);
    pcMaps->addTab(tsUnique, u"Уникальные"_s);
    connect(tsUnique, &UniquePage::shownChanged, this, [this] { innerPageChanged(tsUnique); });
    // Index 0 is selected before currentChanged is connected, so building the page emits no
    // placeChanged.
    pcMaps->setCurrentIndex(0);
    connect(pcMaps, &QTabWidget::currentChanged, this, [this] { Q_EMIT placeChanged(); });
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(pcMaps);
}

NpcMapPage *MapsPage::npcPage(int map) const
{
    // An out-of-range map gives null instead of reading past m_npcPages; showNpc relies on this to
    // refuse it.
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
    // The rows of every map are gathered so that findNpc searches all of them in one call; true is
    // returned on a match even when Show is false.
    QList<QStringList> lists;
    for (int map = 0; map < NpcMaps::kMapCount; ++map)
        lists.append(NpcMaps::rows(map));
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
    // A stale or negative row is refused before the tab changes, so nothing on screen moves.
    if (!page || row < 0 || row >= page->model()->rowCount())
        return false;
    if (m_links)
        m_links->showCategoryTag(CategoryTag::Maps);
    pcMaps->setCurrentIndex(map);
    // Pending events from the tab switch are handled before showRow runs, so the row is framed on
    // the page now shown.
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

QScrollArea *MapsPage::mapScroll(const QWidget *page) const
{
    if (page == tsMOB)
        return tsMOB->mapScroll();
    if (page == tsUnique)
        return tsUnique->scrollArea();
    for (NpcMapPage *npc : m_npcPages) {
        if (page == npc)
            return npc->scrollArea();
    }
    return nullptr;
}

void MapsPage::innerPageChanged(QWidget *page)
{
    // A hidden inner page changing its choice does not change this page's place.
    if (page == pcMaps->currentWidget())
        Q_EMIT placeChanged();
}

PagePlace MapsPage::place() const
{
    QWidget *page = pcMaps->currentWidget();
    PagePlace place;
    place.tab = page->objectName();
    place.scroll = scrollPosition(mapScroll(page));
    QString shown;
    if (page == tsMOB) {
        place.key = tsMOB->shownKey();
        // key[0] is the band number as text; with no key, value(0) is empty and toInt gives 0, so
        // no band caption is added. Key {"2", "Wolf"} gives "Карты — МОБы 19-30 — " followed by
        // Wolf's listed name.
        const int band = place.key.value(0).toInt();
        shown = u"МОБы"_s;
        if (band >= 1)
            shown += u" "_s + MobCatalogue::bandCaption(band);
        if (place.key.size() > 1) {
            const MobListModel *mobs = tsMOB->model();
            const int row = mobs->rowOfName(place.key.at(1));
            shown += u" — "_s + mobs->index(row, 0).data(MobListModel::ListedNameRole).toString();
        }
    } else if (page == tsUnique) {
        shown = u"Уникальные"_s;
        if (const QString name = tsUnique->chosenName(); !name.isEmpty()) {
            place.key = QStringList{name};
            shown += u" — "_s + name;
        }
    } else {
        // Every other tab is an NPC map, since the constructor adds only these three kinds.
        const auto *npc = static_cast<const NpcMapPage *>(page);
        shown = NpcMaps::placeName(npc->map());
        const int marker = npc->chosenMarker();
        // chosenMarker counts from 1, so marker 3 is model row 2; 0 or a value past the list means
        // no NPC is chosen and the key stays empty.
        if (marker >= 1 && marker <= npc->model()->rowCount()) {
            const QString name = npc->model()->index(marker - 1).data(NpcListModel::NameRole).toString();
            place.key = QStringList{name};
            shown += u" — "_s + name;
        }
    }
    place.title = u"Карты — "_s + shown;
    return place;
}

bool MapsPage::goTo(const PagePlace &place)
{
    QWidget *page = nullptr;
    for (int i = 0; i < pcMaps->count(); ++i) {
        if (pcMaps->widget(i)->objectName() == place.tab)
            page = pcMaps->widget(i);
    }
    if (!page)
        return false;
    if (page == tsMOB) {
        // With no key the band stays 1; otherwise key[0] must parse to 1 … kBandCount, so "5" or
        // "x" refuses the place before anything is loaded.
        int band = 1;
        if (!place.key.isEmpty() && (!DataValues::parseInteger(place.key.first(), band) || band < 1
                                     || band > MobCatalogue::kBandCount))
            return false;
        bool found = true;
        ErrorReport::guarded(this, [&] {
            // With no key an already loaded band is kept and band 1 is loaded only when nothing
            // is; with a key, showKey decides whether the monster still exists.
            if (place.key.isEmpty()) {
                if (!tsMOB->isLoaded())
                    tsMOB->LoadMobs(1);
            } else {
                found = tsMOB->showKey(band, place.key.value(1));
            }
        });
        if (!found)
            return false;
        pcMaps->setCurrentWidget(tsMOB);
    } else if (page == tsUnique) {
        const QString name = place.key.value(0);
        // An empty name just shows the tab; a name the model does not know refuses the place.
        if (!name.isEmpty() && tsUnique->model()->rowOfName(name) < 0)
            return false;
        pcMaps->setCurrentWidget(tsUnique);
        if (!name.isEmpty())
            tsUnique->choose(name);
    } else {
        auto *npc = static_cast<NpcMapPage *>(page);
        const QString name = place.key.value(0);
        // An empty key passes row -1 to showRow.
        const int row = name.isEmpty() ? -1 : npc->model()->rowOfName(name);
        if (!name.isEmpty() && row < 0)
            return false;
        pcMaps->setCurrentWidget(npc);
        npc->showRow(row);
    }
    // The stored scroll is applied after any row framing above, so it is the position that is left
    // in place.
    setStickyScroll(mapScroll(page), place.scroll);
    return true;
}
