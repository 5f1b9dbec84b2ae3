#pragma once

#include <QWidget>

class QTabWidget;

// The maps page `tsMaps`: NPC maps of the three towns and of the NPCs outside them, the
// monster catalogue and the unique monsters, each on a page of `pcMaps`.
class MapsPage : public QWidget
{
    Q_OBJECT

public:
    explicit MapsPage(QWidget *parent = nullptr);

    // Whether the monster map is fitted into the visible area (the "MobMapStretch" setting).
    bool mobMapStretch() const { return m_mobMapStretch; }
    void setMobMapStretch(bool on) { m_mobMapStretch = on; }

    QTabWidget *pcMaps;
    QWidget *tsNPC1;
    QWidget *tsNPC2;
    QWidget *tsNPC3;
    QWidget *tsNPC4;
    QWidget *tsMOB;
    QWidget *tsUnique;

private:
    bool m_mobMapStretch = false;
};
