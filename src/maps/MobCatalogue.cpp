/*
 * Reads the monster bands from an INI reader, using the sections MOBs<n>, XY<n>, MAPs, Area,
 * Unique, Attack, Attack.Rus and Aggressive. It also holds the arithmetic the monster map needs:
 * spawn squares at a scale, hit tests, scrolling a square into view and the fit factor. Bad spawn
 * data is not fatal: loadBand skips it and collects a readable message in the band's problems.
 */
#include "MobCatalogue.h"

#include "data/DataFiles.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace MobCatalogue {

namespace {
int toInt(const QString &text, bool &ok)
{
    int value = 0;
    // The text is trimmed first, so " 12 " reads as 12.
    ok = DataValues::parseInteger(TrimText(text), value);
    return value;
}

int roundHalfEven(double v)
{
    return int(std::nearbyint(v)); // the default rounding mode rounds halves to even
}
} // namespace

QString bandCaption(int n)
{
    static const QString captions[kBandCount] = {u"1-18"_s, u"19-30"_s, u"31-60"_s, u"60-70"_s};
    // Out-of-range numbers are clamped: 0 gives "1-18", 9 gives "60-70".
    return captions[qBound(1, n, kBandCount) - 1];
}

Band loadBand(const TIniFile &reader, int n)
{
    Band band;
    const QString number = QString::number(n);
    band.mapFile = reader.ReadString(u"MAPs"_s, u"mobs"_s + number, QString());
    const QString mobs = u"MOBs"_s + number;
    const QString xy = u"XY"_s + number;
    const QStringList keys = reader.ReadSection(mobs);
    for (const QString &key : keys) {
        // A monster's row is its position in levels, keys and names; every spawn point stores it
        // to link back to the list.
        const int row = int(band.levels.size());
        band.levels.append(reader.ReadString(mobs, key, QString()));
        band.keys.append(key);
        // A key also listed in [Unique] gets the suffix only in names; keys keep the stored name
        // for later lookups.
        band.names.append(reader.ValueExists(u"Unique"_s, key) ? key + kUniqueSuffix : key);
        const QString points = reader.ReadString(xy, key, QString());
        // Points are separated by ";" and each is "x:y", so "10:20;30:40" gives two points;
        // "5:6:7" fails the two-word check.
        const int count = CountWords(points, u";");
        for (int i = 1; i <= count; ++i) {
            const QString point = ExtractWord(i, points, u";");
            bool okX = false, okY = false;
            const int x = toInt(ExtractWord(1, point, u":"), okX);
            const int y = toInt(ExtractWord(2, point, u":"), okY);
            if (!okX || !okY || CountWords(point, u":") != 2) {
                band.problems.append(u"%1: у монстра «%2» в разделе [%3] точка появления «%4» не из двух целых чисел через «:», она пропущена."_s
                                         .arg(kMobsFile, key, xy, TrimText(point)));
                continue;
            }
            // The absolute values are taken in qint64, so the smallest int does not overflow.
            if (qAbs(qint64(x)) > kMaxSpawnCoordinate || qAbs(qint64(y)) > kMaxSpawnCoordinate) {
                band.problems.append(u"%1: у монстра «%2» в разделе [%3] точка появления «%4» далеко за пределами карты, она пропущена."_s
                                         .arg(kMobsFile, key, xy, TrimText(point)));
                continue;
            }
            band.SpawnPoints.push_back({x, y, row});
        }
    }
    // A missing Area entry gives 50; a value such as -5 or 20000 is reported and also replaced by
    // 50.
    band.SpawnSize = reader.ReadInteger(u"Area"_s, u"mobs"_s + number, 50);
    if (band.SpawnSize < 0 || band.SpawnSize > kMaxSpawnSize) {
        band.problems.append(u"%1: размер квадрата «%2» в разделе [Area] не от 0 до %3, взят 50."_s
                                 .arg(kMobsFile, QString::number(band.SpawnSize), QString::number(kMaxSpawnSize)));
        band.SpawnSize = 50;
    }
    return band;
}

QString picturePath(const QString &level, const QString &displayedName)
{
    // The suffix is removed after joining: level "25" and "Wolf (Уникальный)" give the pictures
    // prefix followed by "25-Wolf.jpg".
    return ReplaceStr(DataFiles::kMobPictures + level + u"-"_s + displayedName + u".jpg"_s, kUniqueSuffix, QString());
}

QString attackText(const TIniFile &reader, const QString &displayedName)
{
    QString text;
    // "bite,poison" becomes "bite\r\npoison\r\n".
    if (!reader.ValueExists(u"Attack"_s, displayedName))
        return text;
    const QString codes = reader.ReadString(u"Attack"_s, displayedName, QString());
    const int count = CountWords(codes, u",");
    for (int i = 1; i <= count; ++i)
        text += ExtractWord(i, codes, u",") + u"\r\n"_s;
    return text;
}

bool isAggressive(const TIniFile &reader, const QString &displayedName)
{
    return reader.ValueExists(u"Aggressive"_s, displayedName);
}

QString attackLegend(const TIniFile &reader)
{
    QString text;
    const QStringList keys = reader.ReadSection(u"Attack.Rus"_s);
    for (const QString &key : keys)
        text += u"["_s + key + u"] - "_s + reader.ReadString(u"Attack.Rus"_s, key, u"нет описания"_s) + u"\r\n"_s;
    text += u"\r\nP.S. Если монстр агрессивный [Aggressive], то он нападает сам, иначе только в ответ на вашу атаку"_s;
    return text;
}

int findBand(const TIniFile &reader, const QString &name)
{
    for (int n = 1; n <= kBandCount; ++n) {
        // The search stops at the first band, so a name in bands 2 and 3 gives 2.
        if (reader.ValueExists(u"mobs"_s + QString::number(n), name))
            return n;
    }
    return 0;
}

Square square(int x, int y, int size, double scale)
{
    // Each edge is rounded on its own, not the size; the inner rectangle is inset by 3 scaled
    // pixels. x 10, y 20, size 50, scale 0.5: outer (5, 10, 25x25); inner edges 6.5, 11.5, 28.5,
    // 33.5 round to 6, 12, 28, 34, giving (6, 12, 22x22).
    const double l = x * scale, t = y * scale, a = size * scale, m = 3 * scale;
    const auto box = [](double left, double top, double right, double bottom) {
        const int l = roundHalfEven(left), t = roundHalfEven(top);
        return QRect(l, t, roundHalfEven(right) - l, roundHalfEven(bottom) - t);
    };
    return {box(l, t, l + a, t + a), box(l + m, t + m, l + a - m, t + a - m)};
}

int hitTest(const std::vector<SpawnPoint> &points, int size, double scale, QPointF point)
{
    const double a = size * scale;
    // Points are scanned in order, so where squares overlap the earlier entry wins.
    for (size_t i = 0; i < points.size(); ++i) {
        const double x = points[i].x * scale, y = points[i].y * scale;
        if (x <= point.x() && point.x() <= x + a && y <= point.y() && point.y() <= y + a)
            return int(i);
    }
    return -1;
}

int scrollToShow(int coord, int size, int client, int position)
{
    // The far edge is checked first. Coord 500, size 50, client 300, position 100: 560 > 400, so
    // 260 is returned and the view spans 260-560, ending 10 pixels past the square.
    if (coord + size + 10 > client + position)
        return coord + size + 10 - client;
    if (coord - 10 < position)
        return coord - 10;
    return position;
}

double fitScale(QSize image, QSize picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return 1.0;
    // Two pixels come off each axis for a one-pixel border on each side. An image of 402x202 with
    // an 800x600 picture gives 200/600 ≈ 0.333 and 400/800 = 0.5, so 0.333 is used and the whole
    // picture fits.
    const double a = double(image.height() - 2) / picture.height();
    const double b = double(image.width() - 2) / picture.width();
    return a >= b ? b : a;
}

} // namespace MobCatalogue
