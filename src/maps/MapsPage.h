#pragma once

#include "widgets/HandbookPage.h"


class MobPage;
class NpcMapPage;
class PageLinks;
class QScrollArea;
class QTabWidget;
class UniquePage;

// The maps page `tsMaps`: NPC maps of the three towns and of the NPCs outside them, the
// monster catalogue and the unique monsters, each on a page of `pcMaps`.
// Its place: the inner page by object name ("tsNPC1" … "tsNPC4", "tsMOB", "tsUnique"); the
// NPC's name, the band's number and the monster's name as stored, or the unique monster's name;
// the scroll of the inner page's map.
class MapsPage : public HandbookPage
{
    Q_OBJECT

public:
    explicit MapsPage(PageLinks *links, QWidget *parent = nullptr);

    PagePlace place() const override;
    bool goTo(const PagePlace &place) override;

    // Whether the monster map is fitted into the visible area (the "MobMapStretch" setting).
    bool mobMapStretch() const;
    void setMobMapStretch(bool on);

    // See PageLinks.
    bool GetNPCMap(bool Show, const QString &Name);
    bool GetMOBMap(const QString &Name);
    // Shows NPC map `map` with list row `row` framed, and monster `row` of band `band` with its
    // spawn squares; false when there is no such row.
    bool showNpc(int map, int row);
    bool showMob(int band, int row);

    QTabWidget *pages() const { return pcMaps; }
    NpcMapPage *npcPage(int map) const;
    MobPage *mobPage() const { return tsMOB; }
    UniquePage *uniquePage() const { return tsUnique; }

private:
    // The scroll area whose position is the place's scroll, of the inner page shown.
    QScrollArea *mapScroll(const QWidget *page) const;
    void innerPageChanged(QWidget *page);

    PageLinks *m_links;
    QTabWidget *pcMaps;
    NpcMapPage *m_npcPages[4];
    MobPage *tsMOB;
    UniquePage *tsUnique;
};
