#pragma once

#include "MobCatalogue.h"

#include <QWidget>

#include <functional>

class MarkerImage;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class DataWarningLabel;
class QLabel;
class QScrollArea;
class QTreeWidget;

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

    bool mobMapStretch() const;
    void setMobMapStretch(bool on);

    int band() const { return m_band; }
    double mapScale() const { return MapScale; }
    int spawnSize() const { return SpawnSize; }
    const std::vector<MobCatalogue::SpawnPoint> &spawnPoints() const { return SpawnPoints; }
    QString dataWarning() const;

Q_SIGNALS:
    // A jump by name wants this page on screen (the maps page shows it).
    void pageWanted();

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

    QGroupBox *rgMOBLvlBox;
    QButtonGroup *rgMOBLvl;
    QTreeWidget *lvMOBs;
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
};
