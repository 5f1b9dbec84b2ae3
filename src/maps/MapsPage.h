#pragma once

#include <QWidget>

class MobPage;
class NpcMapPage;
class PageLinks;
class QTabWidget;
class UniquePage;

// The maps page `tsMaps`: NPC maps of the three towns and of the NPCs outside them, the
// monster catalogue and the unique monsters, each on a page of `pcMaps`.
class MapsPage : public QWidget
{
    Q_OBJECT

public:
    explicit MapsPage(PageLinks *links, QWidget *parent = nullptr);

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
    PageLinks *m_links;
    QTabWidget *pcMaps;
    NpcMapPage *m_npcPages[4];
    MobPage *tsMOB;
    UniquePage *tsUnique;
};
