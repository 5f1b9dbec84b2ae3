#pragma once

#include <QWidget>

class PageLinks;
class QTabWidget;

// The maps page `tsMaps`: NPC maps of the three towns and of the NPCs outside them, the
// monster catalogue and the unique monsters, each on a page of `pcMaps`.
class MapsPage : public QWidget
{
    Q_OBJECT

public:
    explicit MapsPage(PageLinks *links, QWidget *parent = nullptr);

    // Whether the monster map is fitted into the visible area (the "MobMapStretch" setting).
    bool mobMapStretch() const { return m_mobMapStretch; }
    void setMobMapStretch(bool on) { m_mobMapStretch = on; }

    // See PageLinks.
    bool GetNPCMap(bool Show, const QString &Name);
    bool GetMOBMap(const QString &Name);

private:
    PageLinks *m_links;
    QTabWidget *pcMaps;
    bool m_mobMapStretch = false;
};
