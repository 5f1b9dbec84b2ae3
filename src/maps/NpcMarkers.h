#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The spots of the NPCs on the four NPC maps: one rectangle per list row, in row order,
// in pixels of the map picture. Two NPCs standing at one spot have identical rectangles.
struct NPCMarkers
{
    const quint16 *Lefts;
    const quint16 *Tops;
    const quint16 *Widths;
    const quint16 *Heights;
    int Count;

    // Entry k (1-based), right and bottom exclusive.
    QRect rect(int k) const { return QRect(Lefts[k - 1], Tops[k - 1], Widths[k - 1], Heights[k - 1]); }
};

namespace NpcMaps {

constexpr int kMapCount = 4;
// The three towns, then the NPCs outside the towns.
const NPCMarkers &markers(int map);
// The rows of the NPC list of a map: number, TAB, name, TAB, role.
const QStringList &rows(int map);
// The list's tab stops and, for the town lists, the width the list scrolls over.
QList<int> tabStops(int map);
int scrollExtent(int map);
// The compiled-in map picture.
QString pictureResource(int map);

// The first entry whose rectangle holds the point, both edges included; -1 for none.
int hitTest(const NPCMarkers &table, QPoint point);

// The three one-pixel outlines that frame entry k: green, lime and yellow, each one pixel
// further in; empty for a marker number outside the table (0 and -1 frame nothing).
struct Outline
{
    QRect rect;     // the band is one pixel wide just inside it
    quint32 bgr;
};
QList<Outline> frame(const NPCMarkers &table, int k);

// Where a map's NPCs stand: the town's name, "вне городов" for the NPCs outside the towns.
QString placeName(int map);
// The caption of a map's tab.
QString mapCaption(int map);

// The name of a list row: its second tab-separated word.
QString rowName(const QString &row);

// Where an NPC is listed: the map and row of the last match, comparing names exactly.
struct NpcPlace
{
    int map;
    int row;
};
std::optional<NpcPlace> findNpc(const QList<QStringList> &lists, const QString &name);

} // namespace NpcMaps
