/*
 * Qt Test cases for the map pages' logic, run without a GUI. The first group covers the NPC marker
 * tables of the maps: hit testing, selection frames, list rows, name lookup and the NPC list
 * model, and one test compares those lists with the content generator's by running Python. The
 * second group covers monster bands read from a mobs.ini-style file: spawn points and the problems
 * they raise, the unique suffix, aggressiveness, attacks, the two monster list models, and the
 * square, hit, scroll and fit-scale geometry. Every X_data slot fills QTest columns that slot X
 * fetches row by row. Tests share only the constant kMobs text, which each test parses again with
 * iniOf.
 */
#include "TestRegistry.h"
#include "data/Cp1251.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"
#include "maps/MobCatalogue.h"
#include "maps/MobListModel.h"
#include "maps/NpcListModel.h"
#include "maps/NpcMarkers.h"
#include "maps/UniqueListModel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Builds an INI the way a data file on disk arrives: the text is first encoded to single-byte
// CP1251 and TIniFile parses those bytes, so Cyrillic keys take the same path as real data.
TIniFile iniOf(const QString &text)
{
    return TIniFile::fromBytes(Cp1251::encode(text));
}

// Band 1 mixes good and broken points. Wolf's empty entry and trailing semicolon raise no problem.
// Кабан's "1:2:3", "x:5" and "7:" are the three broken entries, and only 100:200 is kept. Лис's
// "$10" is hexadecimal and loads as 16. Dragon is in [Unique], so [Aggressive] and [Attack] key it
// by its suffixed name. [MOBS3] is spelled unlike [MOBs1] and is still found. [Area] gives band 2
// squares of 40, while band 1 falls back to 50.
const QString kMobs = u"[MAPs]\r\nmobs1=band1.jpg\r\n[Area]\r\nmobs2=40\r\n"
    "[MOBs1]\r\nWolf=3\r\nКабан=5\r\nDragon=20\r\nЛис=7\r\n"
    "[XY1]\r\nWolf=10:20;;30:40;\r\nКабан=1:2:3;x:5;7:;100:200\r\nDragon=500:600\r\nЛис=$10:8\r\n"
    "[MOBS3]\r\nTroll=40\r\n"
    "[Unique]\r\nDragon=1\r\n"
    "[Aggressive]\r\nDragon (Уникальный)=1\r\nWolf=\r\n"
    "[Attack]\r\nDragon (Уникальный)=Fire,,Magic\r\nDragon=Melee\r\n"
    "[Attack.Rus]\r\nFire=жжёт огнём\r\nMagic=\r\n"_s;
} // namespace

// Each private slot is one test case, and each slot ending in _data supplies the rows for the slot
// of the same name without the suffix.
class MapsLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void npcHitTest_data();
    void npcHitTest();
    void npcFrame_data();
    void npcFrame();
    void listsMatchTheirMarkerTables();
    void listsMatchTheContentGenerator();
    void findNpc_data();
    void findNpc();
    void npcListModel();

    void loadBand();
    void spawnFiguresBeyondAnyMap_data();
    void spawnFiguresBeyondAnyMap();
    void uniqueSuffixLookups();
    void attackLegend();
    void findBandAndNames();
    void mobListModel();
    void uniqueListModel();
    void spawnSquare_data();
    void spawnSquare();
    void spawnHitTest_data();
    void spawnHitTest();
    void scrollToShow_data();
    void scrollToShow();
    void fitScale_data();
    void fitScale();
};

// Expected markers are 1-based, and -1 means no hit. x + 18 still hits while x + 19 misses, so the
// far edges belong to the marker. Where two rows share one rect the lower number (16) is returned,
// and where distinct rects overlap the entry lower in the table (31) wins.
void MapsLogicTest::npcHitTest_data()
{
    QTest::addColumn<int>("map");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("marker");
    QTest::newRow("top-left corner") << 0 << QPoint(108, 69) << 1;
    QTest::newRow("right and bottom edges count") << 0 << QPoint(108 + 18, 69 + 18) << 1;
    QTest::newRow("one past the right edge") << 0 << QPoint(108 + 19, 69) << -1;
    QTest::newRow("one past the bottom edge") << 0 << QPoint(108, 69 + 19) << -1;
    QTest::newRow("shared spot gives the first row") << 0 << QPoint(70, 225) << 16;
    QTest::newRow("overlap: lower entry wins") << 0 << QPoint(250, 276) << 31;
    QTest::newRow("events spot") << 0 << QPoint(215, 250) << 37;
    QTest::newRow("nothing there") << 0 << QPoint(5, 5) << -1;
    QTest::newRow("second town events spot") << 1 << QPoint(205 + 57, 201 + 41) << 21;
    QTest::newRow("third town touching spots") << 2 << QPoint(116, 120) << 2;
    QTest::newRow("outside the towns") << 3 << QPoint(293 + 20, 324) << 6;
}

void MapsLogicTest::npcHitTest()
{
    QFETCH(int, map);
    QFETCH(QPoint, point);
    QFETCH(int, marker);
    QCOMPARE(NpcMaps::hitTest(NpcMaps::markers(map), point), marker);
}

// Marker 0, -1 and 38 (one past the 37 rows of map 0) all produce an empty frame; any valid marker
// produces three outlines.
void MapsLogicTest::npcFrame_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("outlines");
    QTest::newRow("none chosen") << 0 << 0;
    QTest::newRow("pointer over nothing") << -1 << 0;
    QTest::newRow("past the table") << 38 << 0;
    QTest::newRow("first") << 1 << 3;
    QTest::newRow("events") << 37 << 3;
}

void MapsLogicTest::npcFrame()
{
    QFETCH(int, marker);
    QFETCH(int, outlines);
    const QList<NpcMaps::Outline> frame = NpcMaps::frame(NpcMaps::markers(0), marker);
    QCOMPARE(frame.size(), outlines);
    // The events marker's frame is three nested rects, each inset by one pixel on every side
    // (41x28, 39x26, 37x24), with its colour stored in BGR order.
    if (marker == 37) {
        QCOMPARE(frame.at(0).rect, QRect(190, 246, 41, 28));
        QCOMPARE(frame.at(0).bgr, 0x008000u);
        QCOMPARE(frame.at(1).rect, QRect(191, 247, 39, 26));
        QCOMPARE(frame.at(1).bgr, 0x00FF00u);
        QCOMPARE(frame.at(2).rect, QRect(192, 248, 37, 24));
        QCOMPARE(frame.at(2).bgr, 0x00FFFFu);
    }
}

// Each list has one row per marker; rows at one spot share their printed number and no
// other rows do; the town lists end with the events row.
void MapsLogicTest::listsMatchTheirMarkerTables()
{
    // Holds one row count per map, indexed by map, so it must grow whenever kMapCount does.
    const int counts[] = {37, 21, 20, 6};
    for (int map = 0; map < NpcMaps::kMapCount; ++map) {
        const NPCMarkers &table = NpcMaps::markers(map);
        const QStringList &rows = NpcMaps::rows(map);
        QCOMPARE(table.Count, counts[map]);
        QCOMPARE(rows.size(), counts[map]);
        // Table markers are 1-based and list rows are 0-based, hence a - 1; a row's printed number
        // is its text before the first tab.
        for (int a = 1; a <= table.Count; ++a) {
            for (int b = a + 1; b <= table.Count; ++b) {
                const bool sameSpot = table.rect(a) == table.rect(b);
                const bool sameNumber = rows.at(a - 1).section(u'\t', 0, 0) == rows.at(b - 1).section(u'\t', 0, 0);
                QVERIFY2(sameSpot == sameNumber, qPrintable(u"map %1 rows %2 and %3"_s.arg(map).arg(a).arg(b)));
            }
        }
        // Only the three town maps end with the events row; map 3 lies outside the towns and has
        // none.
        if (map < 3)
            QVERIFY(rows.last().endsWith(u"\tместо появления квестового NPC во время ивентов"_s));
    }
}

// The data files name these NPCs (quest givers, quest texts), so the program's lists and the
// content generator's must not drift apart.
void MapsLogicTest::listsMatchTheContentGenerator()
{
#if !defined(HANDBOOK_SYSTEM_PYTHON3)
    // Fails instead of skipping, so a build configured without Python cannot pass this check
    // unnoticed.
    QFAIL("no Python was found when the build was configured: the content generator's world table cannot be read");
#else
    QProcess python;
    // argv[1] is the content tools directory. It goes to the front of sys.path so that `import
    // world` loads the generator's module, and NPC_LISTS is printed as JSON on stdout.
    python.start(QStringLiteral(HANDBOOK_SYSTEM_PYTHON3),
                 {u"-c"_s, u"import json, sys; sys.path.insert(0, sys.argv[1]); import world; "
                           "print(json.dumps(world.NPC_LISTS))"_s,
                  QStringLiteral(HANDBOOK_CONTENT_TOOLS)});
    // Allows the interpreter up to 60 seconds before the test fails.
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    // Expects a top-level array with one array per map, each row being [number or null, name,
    // text].
    const QJsonArray maps = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QCOMPARE(maps.size(), NpcMaps::kMapCount);
    for (int map = 0; map < NpcMaps::kMapCount; ++map) {
        QStringList generated;
        for (const QJsonValue &row : maps.at(map).toArray()) {
            const QJsonArray fields = row.toArray();
            // The events row has no number printed on the map.
            const QString label = fields.at(0).isNull() ? QString() : fields.at(0).toString() + u'\t';
            // Rebuilds each row in the tab-joined form NpcMaps::rows uses: number, name and text,
            // or only name and text when the number is null.
            generated.append(label + fields.at(1).toString() + u'\t' + fields.at(2).toString());
        }
        QCOMPARE(NpcMaps::rows(map), generated);
    }
#endif
}

void MapsLogicTest::findNpc_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("map");
    QTest::addColumn<int>("row");
    // A map and row of -1 means no match. Lookup is exact, so a trailing space or a change of case
    // finds nothing. A name in two lists resolves to the later list: map 3, row 3.
    QTest::newRow("first town") << u"Гордей Молотобой"_s << 0 << 0;
    QTest::newRow("second of a shared spot") << u"Данила Стрелец"_s << 0 << 16;
    QTest::newRow("listed twice: the later list wins") << u"Вольга Странник"_s << 3 << 3;
    QTest::newRow("trailing space") << u"Гордей Молотобой "_s << -1 << -1;
    QTest::newRow("other case") << u"гордей молотобой"_s << -1 << -1;
    QTest::newRow("unknown") << u"Никто"_s << -1 << -1;
}

void MapsLogicTest::findNpc()
{
    QFETCH(QString, name);
    QFETCH(int, map);
    QFETCH(int, row);
    // Lists are appended in map order, so "later list" means the higher map index.
    QList<QStringList> lists;
    for (int m = 0; m < NpcMaps::kMapCount; ++m)
        lists.append(NpcMaps::rows(m));
    const auto place = NpcMaps::findNpc(lists, name);
    QCOMPARE(place.has_value(), map >= 0);
    if (place) {
        QCOMPARE(place->map, map);
        QCOMPARE(place->row, row);
    }
    // Within one list the last row wins too.
    const auto inOne = NpcMaps::findNpc({{u"1\tA\tx"_s, u"2\tB"_s, u"3\tA\ty"_s}}, u"A"_s);
    // Row 2 is the 0-based index of "3\tA\ty". The middle row has only two fields and is still
    // parsed without harm.
    QVERIFY(inOne && inOne->row == 2);
}

void MapsLogicTest::npcListModel()
{
    for (int map = 0; map < NpcMaps::kMapCount; ++map) {
        // QAbstractItemModelTester checks the model's structural consistency as long as it lives,
        // and reports breaches as QtTest failures.
        NpcListModel model(map);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList &rows = NpcMaps::rows(map);
        QCOMPARE(model.rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(index.data().toString(), rows.at(row));
            QCOMPARE(index.data(NpcListModel::NameRole).toString(), NpcMaps::rowName(rows.at(row)));
            // MarkerRole is row + 1, matching the 1-based marker numbering of the tables.
            QCOMPARE(index.data(NpcListModel::MarkerRole).toInt(), row + 1);
            QVERIFY(!index.data(Qt::ToolTipRole).toString().contains(u'\t'));
        }
    }
    // By name as the data spell it: the second of a shared spot, the later of two rows in one
    // list (as a jump shows it), nothing for another case.
    QCOMPARE(NpcListModel(0).rowOfName(u"Данила Стрелец"_s), 16);
    QCOMPARE(NpcListModel(3).rowOfName(u"Вольга Странник"_s), 3);
    QCOMPARE(NpcListModel(0).rowOfName(u"данила стрелец"_s), -1);
    // Row 36 of map 0 is the unnumbered events row; its accessible text joins name and text with
    // ", " instead of a tab.
    QCOMPARE(NpcListModel(0).index(36).data(Qt::AccessibleTextRole).toString(),
             u"Ярмила Вестница, место появления квестового NPC во время ивентов"_s);
}

void MapsLogicTest::loadBand()
{
    const TIniFile ini = iniOf(kMobs);
    const MobCatalogue::Band band = MobCatalogue::loadBand(ini, 1);
    QCOMPARE(band.mapFile, u"band1.jpg"_s);
    QCOMPARE(band.levels, (QStringList{u"3"_s, u"5"_s, u"20"_s, u"7"_s}));
    QCOMPARE(band.keys, (QStringList{u"Wolf"_s, u"Кабан"_s, u"Dragon"_s, u"Лис"_s}));
    // keys keep the INI key, while names add the unique suffix for Dragon, which is listed in
    // [Unique].
    QCOMPARE(band.names, (QStringList{u"Wolf"_s, u"Кабан"_s, u"Dragon (Уникальный)"_s, u"Лис"_s}));
    // 50 is the fallback, because [Area] has no mobs1 entry.
    QCOMPARE(band.SpawnSize, 50);
    std::vector<std::array<int, 3>> points;
    for (const auto &p : band.SpawnPoints)
        points.push_back({p.x, p.y, p.row});
    // Each row field is the monster's index in keys. Wolf gives two points, Кабан only 100:200,
    // Dragon 500:600, and Лис "$10:8" becomes 16, 8.
    const std::vector<std::array<int, 3>> expected = {
        {10, 20, 0}, {30, 40, 0}, {100, 200, 1}, {500, 600, 2}, {16, 8, 3}};
    QCOMPARE(points, expected);
    // Three broken points of one monster are skipped, each named with the monster.
    QCOMPARE(band.problems.size(), 3);
    for (const QString &problem : band.problems) {
        QVERIFY2(problem.contains(u"«Кабан»"_s), qPrintable(problem));
        QVERIFY(problem.contains(u"mobs.ini"_s));
    }
    // The first problem quotes the first broken entry exactly as written.
    QVERIFY(band.problems.at(0).contains(u"«1:2:3»"_s));

    // Band 2 has no monster or point sections and no map file, yet [Area] mobs2=40 still sets its
    // square size.
    const MobCatalogue::Band other = MobCatalogue::loadBand(ini, 2);
    QVERIFY(other.names.isEmpty());
    QVERIFY(other.SpawnPoints.empty());
    QCOMPARE(other.SpawnSize, 40);
    QVERIFY(other.mapFile.isEmpty());
}

// Every row loads "10:10" plus `point`, with `size` as the square. Coordinates up to ±1000000 are
// kept, while the int extremes, including hexadecimal ones, are rejected with one problem each. A
// square of 2147483647 or -5 raises a problem and falls back to 50, while 0 is accepted silently.
void MapsLogicTest::spawnFiguresBeyondAnyMap_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("points"); // kept of "10:10" and `point`
    QTest::addColumn<int>("problems");

    QTest::newRow("largest int") << u"2147483647:0"_s << 50 << 1 << 1;
    QTest::newRow("smallest int") << u"0:-2147483648"_s << 50 << 1 << 1;
    QTest::newRow("hexadecimal beyond") << u"$7FFFFFFF:$7FFFFFFF"_s << 50 << 1 << 1;
    QTest::newRow("edge of the range") << u"1000000:-1000000"_s << 50 << 2 << 0;
    QTest::newRow("huge square") << u"20:20"_s << 2147483647 << 2 << 1;
    QTest::newRow("negative square") << u"20:20"_s << -5 << 2 << 1;
    QTest::newRow("no square") << u"20:20"_s << 0 << 2 << 0;
}

void MapsLogicTest::spawnFiguresBeyondAnyMap()
{
    QFETCH(QString, point);
    QFETCH(int, size);
    QFETCH(int, points);
    QFETCH(int, problems);
    // [Area] comes after [XY1] here, so section order in the file must not matter.
    const TIniFile ini = iniOf(u"[MOBs1]\r\nWolf=3\r\n[XY1]\r\nWolf=10:10;%1\r\n[Area]\r\nmobs1=%2\r\n"_s.arg(point).arg(size));
    const MobCatalogue::Band band = MobCatalogue::loadBand(ini, 1);
    QCOMPARE(int(band.SpawnPoints.size()), points);
    QCOMPARE(band.problems.size(), problems);
    QCOMPARE(band.SpawnSize, (size < 0 || size > MobCatalogue::kMaxSpawnSize) ? 50 : size);
    // What the page then works out for every square stays inside an int.
    for (const MobCatalogue::SpawnPoint &p : band.SpawnPoints) {
        for (const double scale : {0.5, 1.0, 2.5}) {
            const MobCatalogue::Square sq = MobCatalogue::square(p.x, p.y, band.SpawnSize, scale);
            QVERIFY(sq.outer.width() >= 0);
            // The outer top-left corner must hit some square, because edges count as inside.
            QVERIFY(MobCatalogue::hitTest(band.SpawnPoints, band.SpawnSize, scale, sq.outer.topLeft()) >= 0);
        }
        // Its result is unused; the call only exercises the scroll arithmetic on each kept point.
        MobCatalogue::scrollToShow(p.x, band.SpawnSize, 500, 0);
    }
}

void MapsLogicTest::uniqueSuffixLookups()
{
    const TIniFile ini = iniOf(kMobs);
    // The picture path drops the unique suffix and joins level and key with "-" under MOBs\.
    QCOMPARE(MobCatalogue::picturePath(u"20"_s, u"Dragon (Уникальный)"_s), u"MOBs\\20-Dragon.jpg"_s);
    QVERIFY(MobCatalogue::isAggressive(ini, u"Dragon (Уникальный)"_s));
    QVERIFY(!MobCatalogue::isAggressive(ini, u"Dragon"_s));
    // Wolf's entry in [Aggressive] is empty, yet it counts because only the key's presence is
    // checked.
    QVERIFY(MobCatalogue::isAggressive(ini, u"Wolf"_s)); // presence counts, not the value
    // Reads the suffixed key, not Dragon=Melee. The comma list is split, the empty item dropped,
    // and each attack ends with CRLF.
    QCOMPARE(MobCatalogue::attackText(ini, u"Dragon (Уникальный)"_s), u"Fire\r\nMagic\r\n"_s);
    QCOMPARE(MobCatalogue::attackText(ini, u"Wolf"_s), QString());
}

void MapsLogicTest::attackLegend()
{
    const QString ps =
        u"\r\nP.S. Если монстр агрессивный [Aggressive], то он нападает сам, иначе только в ответ на вашу атаку"_s;
    // Each [Attack.Rus] key becomes "[key] - value" plus CRLF, an empty value included, followed
    // by the fixed P.S. paragraph; an empty INI yields only the P.S.
    QCOMPARE(MobCatalogue::attackLegend(iniOf(kMobs)), u"[Fire] - жжёт огнём\r\n[Magic] - \r\n"_s + ps);
    QCOMPARE(MobCatalogue::attackLegend(iniOf(QString())), ps);
}

void MapsLogicTest::findBandAndNames()
{
    const TIniFile ini = iniOf(kMobs);
    // findBand returns a 1-based band number, or 0 when no band lists the name, and it matches
    // case-insensitively.
    QCOMPARE(MobCatalogue::findBand(ini, u"wolf"_s), 1);
    QCOMPARE(MobCatalogue::findBand(ini, u"Troll"_s), 3);
    QCOMPARE(MobCatalogue::findBand(ini, u"Nobody"_s), 0);
    QVERIFY(DataValues::sameName(u"Wolf"_s, u"wOLF"_s));
    // The band is found by a lookup that folds Cyrillic too; the row must then be found as well.
    QCOMPARE(MobCatalogue::findBand(ini, u"кабан"_s), 1);
    QVERIFY(DataValues::sameName(u"Кабан"_s, u"кабан"_s));
    // Folding case never strips the unique suffix, so the suffixed and plain names stay distinct.
    QVERIFY(!DataValues::sameName(u"Dragon (Уникальный)"_s, u"Dragon"_s));
}

void MapsLogicTest::mobListModel()
{
    const TIniFile ini = iniOf(kMobs);
    MobListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Empty until setBand is called.
    QCOMPARE(model.rowCount(), 0);
    model.setBand(1, MobCatalogue::loadBand(ini, 1));
    QCOMPARE(model.bandNumber(), 1);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 2);
    const QModelIndex dragon = model.index(2, MobListModel::NameColumn);
    QCOMPARE(model.index(2, MobListModel::LevelColumn).data().toString(), u"20"_s);
    QCOMPARE(dragon.data().toString(), u"Dragon (Уникальный)"_s);
    // NameRole strips the suffix, ListedNameRole keeps it, and PictureRole equals picturePath
    // built from level and name.
    QCOMPARE(dragon.data(MobListModel::NameRole).toString(), u"Dragon"_s);
    QCOMPARE(dragon.data(MobListModel::ListedNameRole).toString(), u"Dragon (Уникальный)"_s);
    QCOMPARE(dragon.data(MobListModel::LevelRole).toString(), u"20"_s);
    QCOMPARE(dragon.data(MobListModel::PictureRole).toString(), u"MOBs\\20-Dragon.jpg"_s);
    // Stored names and listed names are looked up apart, folded as the data files fold them.
    QCOMPARE(model.rowOfName(u"dragon"_s), 2);
    QCOMPARE(model.rowOfName(u"кабан"_s), 1);
    QCOMPARE(model.rowOfName(u"Dragon (Уникальный)"_s), -1);
    QCOMPARE(model.rowOfListedName(u"dragon (уникальный)"_s), 2);
    QCOMPARE(model.rowOfListedName(u"Dragon"_s), -1);
    // A band without monsters empties the list.
    model.setBand(2, MobCatalogue::loadBand(ini, 2));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.rowOfName(u"Wolf"_s), -1);
}

void MapsLogicTest::uniqueListModel()
{
    UniqueListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Three fixed rows exist before any icons are set, and until then DecorationRole stays null.
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(model.index(0).data(Qt::DecorationRole).isNull());
    model.setIcons({QIcon(), QIcon(), QIcon()});
    const QModelIndex second = model.index(1);
    QCOMPARE(second.data().toString(), u"Змей Златогрив"_s);
    QCOMPARE(second.data(UniqueListModel::LevelRole).toString(), u"40"_s);
    QCOMPARE(second.data(Qt::ToolTipRole).toString(), u"Змей Златогрив, уровень 40"_s);
    // The map path is "MOBs\Map" followed by the name and ".jpg".
    QCOMPARE(second.data(UniqueListModel::MapPathRole).toString(), u"MOBs\\MapЗмей Златогрив.jpg"_s);
    QCOMPARE(model.rowOfName(u"Серый Саван"_s), 2);
    QCOMPARE(model.rowOfName(u"Никто"_s), -1);
}

void MapsLogicTest::spawnSquare_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("inner");
    // At scale 1 the outer square is exactly size by size, and the inner square is inset by 3 on
    // each side (50 - 6 = 44).
    QTest::newRow("natural size") << 100 << 200 << 50 << 1.0 << QRect(100, 200, 50, 50) << QRect(103, 203, 44, 44);
    // 5 * 0.5 = 2.5 -> 2, 7 * 0.5 = 3.5 -> 4; sides 25 end at 27.5 -> 28 and 28.5 -> 28.
    QTest::newRow("halves to even") << 5 << 7 << 50 << 0.5 << QRect(2, 4, 26, 24) << QRect(4, 5, 22, 22);
    // 200 * 0.5375 = 107.5 -> 108, 600 * 0.5375 = 322.5 -> 322; right 134.375 -> 134; inner left 109.1125 -> 109.
    QTest::newRow("fit scale") << 200 << 600 << 50 << 0.5375 << QRect(108, 322, 26, 27) << QRect(109, 324, 24, 24);
}

void MapsLogicTest::spawnSquare()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, size);
    QFETCH(double, scale);
    QFETCH(QRect, outer);
    QFETCH(QRect, inner);
    const MobCatalogue::Square sq = MobCatalogue::square(x, y, size, scale);
    QCOMPARE(sq.outer, outer);
    QCOMPARE(sq.inner, inner);
}

void MapsLogicTest::spawnHitTest_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("entry");
    // Squares of 50 at (100, 200) and (140, 240) overlap between 140 and 150, and there the first
    // entry wins. At scale 0.5375 the first square spans 53.75 to 80.625 in x and 107.5 to 134.375
    // in y, so (80, 134) hits. (150, 250) lies beyond the second square's right edge at 102.125,
    // so it misses.
    QTest::newRow("far edge inside") << 1.0 << QPointF(150, 250) << 0;
    QTest::newRow("past the edge") << 1.0 << QPointF(151, 200) << -1;
    QTest::newRow("overlap: first entry") << 1.0 << QPointF(140, 240) << 0;
    QTest::newRow("second square") << 1.0 << QPointF(175, 275) << 1;
    QTest::newRow("fit scale") << 0.5375 << QPointF(80, 134) << 0;
    QTest::newRow("fit scale, natural coordinates miss") << 0.5375 << QPointF(150, 250) << -1;
}

void MapsLogicTest::spawnHitTest()
{
    QFETCH(double, scale);
    QFETCH(QPointF, point);
    QFETCH(int, entry);
    const std::vector<MobCatalogue::SpawnPoint> points = {{100, 200, 0}, {140, 240, 1}};
    QCOMPARE(MobCatalogue::hitTest(points, 50, scale, point), entry);
}

void MapsLogicTest::scrollToShow_data()
{
    QTest::addColumn<int>("coord");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("result");
    // Client 400 wide, squares of 50.
    QTest::newRow("visible") << 100 << 0 << 0;
    QTest::newRow("right edge: square plus margin") << 380 << 0 << 40;
    QTest::newRow("left of the view") << 50 << 100 << 40;
    QTest::newRow("near the left margin") << 5 << 0 << -5;
}

void MapsLogicTest::scrollToShow()
{
    QFETCH(int, coord);
    QFETCH(int, position);
    QFETCH(int, result);
    QCOMPARE(MobCatalogue::scrollToShow(coord, 50, 400, position), result);
}

void MapsLogicTest::fitScale_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("scale");
    // Expected values fit 2 pixels taken off each image side before dividing, with the smaller
    // ratio chosen. min(543/1000, 430/800) = 0.5375 and min(500/1000, 798/800) = 0.5. An empty
    // picture gives 1.0.
    QTest::newRow("height decides") << QSize(545, 432) << QSize(1000, 800) << 0.5375;
    QTest::newRow("width decides") << QSize(502, 800) << QSize(1000, 800) << 0.5;
    QTest::newRow("no picture") << QSize(545, 432) << QSize(0, 0) << 1.0;
}

void MapsLogicTest::fitScale()
{
    QFETCH(QSize, image);
    QFETCH(QSize, picture);
    QFETCH(double, scale);
    QCOMPARE(MobCatalogue::fitScale(image, picture), scale);
}

HANDBOOK_TEST_GUILESS_MAIN(MapsLogicTest)
#include "MapsLogicTest.moc"
