#pragma once

#include "data/DataFiles.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class TIniFile;

// The monster catalogue of "MOBs\\mobs.ini": bands of monsters with their levels, spawn points
// on the band's map and the arithmetic of drawing and hitting the spawn squares.
namespace MobCatalogue {

constexpr int kBandCount = 4;
inline const QString kUniqueSuffix = QStringLiteral(" (Уникальный)");
inline const QString kMobsFile = DataFiles::kMobs.toString();

struct SpawnPoint
{
    int x, y; // top-left corner of the spawn square, in map-picture pixels
    int row;  // the monster's list row
};

struct Band
{
    QString mapFile;           // value of "MAPs", relative to "MOBs\\"; empty: no map
    QStringList levels;        // per row, shown as is
    QStringList keys;          // per row, the name as stored: the key of [MOBs<n>] and [XY<n>]
    QStringList names;         // displayed names, with the unique suffix
    std::vector<SpawnPoint> SpawnPoints;
    int SpawnSize = 50;
    QStringList problems;      // points that were skipped, each naming the monster
};

// The caption of band n (1 to 4): its levels, "1-18".
QString bandCaption(int n);

// Far beyond any map picture; keeps the drawing and scrolling arithmetic inside an int.
constexpr int kMaxSpawnCoordinate = 1'000'000;
constexpr int kMaxSpawnSize = 10'000;

// Reads band n (1 to 4). Spawn points that are not two integers joined by ":", or that lie
// further than kMaxSpawnCoordinate from the map's corner either way, are skipped and described
// in problems; a square size outside 0 .. kMaxSpawnSize is described there too and read as 50.
Band loadBand(const TIniFile &reader, int n);

// "MOBs\\<level>-<name>.jpg" with every unique suffix taken out.
QString picturePath(const QString &level, const QString &displayedName);

// The attack codes of a monster, one per line (each followed by CR LF); empty for none.
QString attackText(const TIniFile &reader, const QString &displayedName);
bool isAggressive(const TIniFile &reader, const QString &displayedName);
// The legend of every code of "Attack.Rus" and the closing note.
QString attackLegend(const TIniFile &reader);

// The first band (1 to 4) whose monster section holds name; 0 for none.
int findBand(const TIniFile &reader, const QString &name);

// The outer and inner rectangles of a spawn square at scale s, each coordinate rounded to
// the nearest integer with halves to even; right and bottom exclusive.
struct Square
{
    QRect outer, inner;
};
Square square(int x, int y, int size, double scale);

// The first spawn entry whose square at scale s holds the point, edges included; -1 for none.
int hitTest(const std::vector<SpawnPoint> &points, int size, double scale, QPointF point);

// The scroll position that brings a square at coord (side size) into a view of client
// pixels scrolled to position, with a 10-pixel margin; unchanged when it is visible.
int scrollToShow(int coord, int size, int client, int position);

// The fit factor of a picture shown in an image of the given size: the smaller of the two
// axis factors, each leaving a one-pixel border. 1.0 when no picture is loaded.
double fitScale(QSize image, QSize picture);

// The top visible row that shows row as the sixth row.
inline int topRowFor(int row) { return row - 5 < 0 ? 0 : row - 5; }

} // namespace MobCatalogue
