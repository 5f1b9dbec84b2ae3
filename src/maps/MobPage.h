#pragma once

#include "MobCatalogue.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class MarkerImage;
class MobListModel;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class DataWarningLabel;
class QLabel;
class QScrollArea;
class QTreeView;

// The monster page `tsMOB`: level bands, the band's monsters, the chosen monster's picture
// and attack types, and its spawn squares on the band's map.
class MobPage : public QWidget
{
    Q_OBJECT

public:
    explicit MobPage(QWidget *parent = nullptr);

    void LoadMobs(int Band);
    void ImgMOBPaint(int Index);
    // Frames every spawn square of the list's row `row`, scrolling as ImgMOBPaint would for
    // each in turn, but moving the map once.
    void drawSquaresOf(int row);
    void SetMOBz();
    // Selects the band that lists Name and the monster's row; false (with a beep) when no band
    // or no row has it.
    bool GetMOBMap(const QString &Name);
    // Selects band Band and the monster in list row Row; false (with a beep) when there is none.
    bool showMob(int Band, int Row);

    // What the page shows by data key: the band's number, then the chosen monster's name as
    // stored (none for a band without monsters); empty before the first band is loaded.
    QStringList shownKey() const;
    // Shows band `band` with the monster stored under `name` chosen (the band's first without
    // a name); false, with nothing changed, when the file no longer has it.
    bool showKey(int band, const QString &name);
    QScrollArea *mapScroll() const { return scMOB; }

    bool mobMapStretch() const;
    void setMobMapStretch(bool on);

    bool isLoaded() const { return m_loaded; }
    int band() const { return m_band; }
    const MobListModel *model() const { return m_mobs; }
    double mapScale() const { return MapScale; }
    int spawnSize() const { return SpawnSize; }
    const std::vector<MobCatalogue::SpawnPoint> &spawnPoints() const { return SpawnPoints; }
    // The spawn entry a click on the map selects: the one under the pointer, else the one
    // framed last; -1 for none.
    int pointedSpawn() const { return m_pointedSpawn; }
    QString dataWarning() const;

Q_SIGNALS:
    // A jump by name wants this page on screen (the maps page shows it).
    void pageWanted();
    // Another band or monster is shown, or the map scrolled.
    void shownChanged();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rgMOBLvlClick(int index);
    void lvMOBsSelectItem();
    void imgMobMapMouseMove(QPoint position);
    void imgMobMapClick();
    void cbMOBMapStretchClick();
    void lMOBAttackClick();
    QPoint scrolledToShow(const MobCatalogue::SpawnPoint &p, QPoint from) const;
    void scrollMapTo(QPoint position);
    void addSquare(int Index);
    int selectedRow() const;
    void selectRow(int row);
    // What is wrong with the monster file itself, naming it; empty when it reads.
    static QString fileProblem();

    QGroupBox *rgMOBLvlBox;
    QButtonGroup *rgMOBLvl;
    MobListModel *m_mobs;
    QTreeView *lvMOBs;
    QWidget *pMOBPicture;
    QLabel *imgMOB;
    QLabel *lMOBAggressive;
    QLabel *lMOBAttack;
    QCheckBox *cbMOBMapStretch;
    QScrollArea *scMOB;
    MarkerImage *imgMobMap;
    DataWarningLabel *m_dataWarning;

    std::vector<MobCatalogue::SpawnPoint> SpawnPoints;
    int SpawnSize = 0;
    double MapScale = 0;
    int m_band = 0;
    bool m_loaded = false;
    int m_pointedSpawn = -1;
};
