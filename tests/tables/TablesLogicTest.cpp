/*
 * Tests, with Qt Test, how level listings, drop tables, tablet tables and farm tables are parsed
 * and formatted, and how their item models show the results. Each slot with a matching _data slot
 * is data driven: QTest first calls the _data slot to build named rows, then runs the test slot
 * once per row, and the slot reads the columns with QFETCH. Inputs are built in memory: the ini
 * helper and Cp1251::encode turn literal Cyrillic text into the bytes a file would hold, so disk
 * is used only for paths that must be missing. Failures are checked through HandbookError messages
 * that quote the bad text in «», and every model runs under QAbstractItemModelTester so that any
 * breach of the model contract fails the test.
 */
#include "TestRegistry.h"
#include "data/Cp1251.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "tables/DropTable.h"
#include "tables/DropTableModel.h"
#include "tables/FarmTable.h"
#include "tables/FarmTableModel.h"
#include "tables/LevelListModel.h"
#include "tables/LevelTableListing.h"
#include "tables/TabletsTable.h"
#include "tables/TabletsTableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds an INI file from text as if it had been read from a CP1251-encoded file, so fixtures can
// be written as readable Cyrillic literals.
TIniFile ini(const QString &text)
{
    return TIniFile::fromBytes(Cp1251::encode(text));
}

// Whether the call throws HandbookError whose message names `text` in quotes.
template <typename Call>
bool failsNaming(Call &&call, const QString &text)
{
    try {
        call();
    } catch (const HandbookError &e) {
        // Only HandbookError is caught here. Any other exception leaves the helper and fails the
        // calling slot, and a call that returns normally falls through to false.
        return e.message().contains(u'«' + text + u'»');
    }
    return false;
}

// Shared tablet fixture. Main declares 3 levels but only Level1 and Level2 exist, so Level3 yields
// no rows. Other adds two more radio captions. Level1 holds a key with an empty value ("Пустая")
// and a row with an empty inner field ("Капля"). The info entry Vigor supplies the hint that
// tabletRows expects after the matching name.
const QString kTablets = u"[Main]\r\nLevels=3\r\n"
    "[Other]\r\nGuild=Гильдейские\r\nOdd=Уровень особый\r\n"
    "[Level1]\r\nПилюля of Vigor=1 (1);2 (2);3 (3);4 (4)\r\nПилюля of Nothing=1;2;3;4\r\nПустая=\r\n"
    "Капля=5 (1);;6 (2);7 (3)\r\n"
    "[Level2]\r\nОдна=1;1;1;1\r\n"
    "[Guild]\r\nЗнамя=9 (9);9 (9);9 (9);9 (9)\r\n"
    "[info]\r\nVigor=+здоровье\r\n"_s;

} // namespace

// Declared in this .cpp file, so the .moc include at the end is what gives QTest the slot metadata
// it uses to find and run these test functions.
class TablesLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelField_data();
    void levelField();
    void levelListingInFileOrder();
    void levelListingStopsAtBadField();

    void dropLineCells_data();
    void dropLineCells();
    void dropFileRowsAndErrors_data();
    void dropFileRowsAndErrors();
    void dropMissingFile();
    void levelBox_data();
    void levelBox();
    void highlightLevel_data();
    void highlightLevel();
    void selectCellJumps_data();
    void selectCellJumps();
    void stepping_data();
    void stepping();
    void dropModelRolesAndMarks();

    void tabletItemsAndSections();
    void tabletRows();

    void farmOrder_data();
    void farmOrder();
    void farmRowCaption_data();
    void farmRowCaption();
    void farmFields();
    void farmModelRowsAndKeys();
    void tabletsModelRowsAndKeys();
    void levelListModelRowsAndKeys();
};

void TablesLogicTest::levelField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // empty: an invalid-number error naming the text

    QTest::newRow("zero is a dash") << u"0"_s << u"-"_s;
    // Expected output groups thousands with spaces, and a short number gets leading spaces. For
    // "-1000" the minus sign stays first and the padding follows it.
    QTest::newRow("thousand") << u"1000"_s << u"  1 000"_s;
    QTest::newRow("largest") << u"2147483647"_s << u"2 147 483 647"_s;
    QTest::newRow("negative") << u"-1000"_s << u"-  1 000"_s;
    // 2147483648 is one more than the largest 32-bit signed int, so the value is rejected rather
    // than wrapped.
    QTest::newRow("beyond 32 bits") << u"2147483648"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("trailing letters") << u"12a"_s << QString();
}

void TablesLogicTest::levelField()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // An empty expected text selects the error path. The test then requires that formatField
    // throws and names the input.
    if (shown.isEmpty())
        QVERIFY(failsNaming([&] { LevelTableListing::formatField(text); }, text));
    else
        QCOMPARE(LevelTableListing::formatField(text), shown);
}

void TablesLogicTest::levelListingInFileOrder()
{
    // Keys 3, 01, 2 appear here out of numeric order. The expected rows keep file order and the
    // verbatim key "01", a zero value shows as "-", and the second argument 2 gives two value
    // columns.
    const LevelTableListing listing = LevelTableListing::read(
        ini(u"[Main]\r\n3=30;300\r\n01=10;100\r\n2=0;-5\r\n[Captions]\r\nColumn_0=Ур.\r\nTitle=Мастерство\r\n"_s), 2);
    QCOMPARE(listing.error, QString());
    const QList<QStringList> rows{{u"3"_s, u"   30"_s, u"   300"_s},
                                  {u"01"_s, u"   10"_s, u"   100"_s},
                                  {u"2"_s, u"-"_s, u"-   5"_s}};
    QCOMPARE(listing.rows, rows);
    // The caption list has one entry more than the value count. Column_0 fills the first entry,
    // and each column without a caption gets "?".
    QCOMPARE(listing.captions, (QStringList{u"Ур."_s, u"?"_s, u"?"_s}));
    QCOMPARE(listing.title, u"Мастерство"_s);

    // For a file that does not exist, read still returns a listing. It has no rows, all 4+1
    // captions are "?" and the title is "?".
    const LevelTableListing missing = LevelTableListing::read(TIniFile(u"/no/such/folder/spexp.inf"_s), 4);
    QVERIFY(missing.rows.isEmpty());
    QCOMPARE(missing.captions, QStringList(5, u"?"_s));
    QCOMPARE(missing.title, u"?"_s);
}

void TablesLogicTest::levelListingStopsAtBadField()
{
    TIniFile file = ini(u"[Main]\r\n1=5;7\r\n2=8;x9\r\n3=1;1\r\n[Captions]\r\nTitle=T\r\n"_s);
    // Row 2 fails at "x9". Its good field "8" is kept, row 3 is never read, and captions and title
    // stay empty because reading stops before the Captions section.
    LevelTableListing listing = LevelTableListing::read(file, 2);
    QCOMPARE(listing.rows, (QList<QStringList>{{u"1"_s, u"   5"_s, u"   7"_s}, {u"2"_s, u"   8"_s}}));
    QVERIFY2(listing.error.contains(u"«x9»"_s), qPrintable(listing.error));
    QVERIFY(listing.captions.isEmpty());
    QVERIFY(listing.title.isEmpty());

    // A row with fewer fields than the table shows stops at the first missing one.
    listing = LevelTableListing::read(ini(u"[Main]\r\n1=5;7\r\n"_s), 4);
    QCOMPARE(listing.rows, (QList<QStringList>{{u"1"_s, u"   5"_s, u"   7"_s}}));
    // The missing third field is reported as an empty quoted text.
    QVERIFY(listing.error.contains(u"«»"_s));
}

void TablesLogicTest::dropLineCells_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");

    // The empty first field is kept as a blank monster cell. Such a line continues the monster
    // above it.
    QTest::newRow("further row of a monster")
        << u";Смола;1 (2);3 (4);5 (6);7 (8)"_s
        << QStringList{QString(), u"Смола"_s, u"1 (2)"_s, u"3 (4)"_s, u"5 (6)"_s, u"7 (8)"_s};
    // Fields are trimmed. Only six cells are returned, so "лишнее" is dropped.
    QTest::newRow("trimmed, extra fields ignored")
        << u"5 Волк ; Клык ;1 (2);2;3 (1);4 (1);лишнее"_s
        << QStringList{u"5 Волк"_s, u"Клык"_s, u"1 (2)"_s, u"2"_s, u"3 (1)"_s, u"4 (1)"_s};
    // An empty field after the first one is skipped rather than kept blank, so the later fields
    // shift left.
    QTest::newRow("empty inner field merges")
        << u"A;;B;1;2;3;4"_s << QStringList{u"A"_s, u"B"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s};
}

void TablesLogicTest::dropLineCells()
{
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    QCOMPARE(DropTable::splitLine(line), cells);
}

void TablesLogicTest::dropFileRowsAndErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maxLevel");
    QTest::addColumn<QString>("error"); // a part of the error, empty when none

    // Mixes CR LF and bare LF endings. The largest level in the level columns is 7, taken from "7
    // (2)".
    const QString good = u"3 Волк;Клык;1 (1);7 (2);2 (1);1 (1)\r\n;Шкура;1 (1);1 (1);1 (1);4 (3)\n"_s;
    QTest::newRow("CR LF and LF lines") << good << 2 << 7 << QString();
    QTest::newRow("last line without a break") << u"Волк;Клык;1;2;3;5"_s << 1 << 5 << QString();
    QTest::newRow("no lines") << QString() << 0 << 0 << QString();
    // Parsing stops at the bad line. The bad row is still counted as row 3, the ";Лапка" line
    // after it is not read, and maxLevel stays 7 because "x" adds nothing.
    QTest::newRow("level not a number")
        << good + u"Жук;Хитин;1 (1);2 (1);x (1);1 (1)\r\n;Лапка;1;1;1;1\r\n"_s << 3 << 7
        << u"строка 3: «x»"_s;
    // The short row is still kept and counted. The check below shows it padded to six cells.
    QTest::newRow("fewer than six fields") << good + u"Жук;Хитин;1 (1);2 (1)\r\n"_s << 3 << 7
                                           << u"строка 3: «»"_s;
    // A blank first line is itself the failing row, so parsing stops at once, with 1 row and no
    // level seen.
    QTest::newRow("blank line") << u"\r\n"_s + good << 1 << 0 << u"строка 1"_s;
    // A level must be set apart from its count, so "1(1)" is not read as level 1 and maxLevel
    // stays 0.
    QTest::newRow("level glued to the count") << u"Жук;Хитин;1(1);2;3;4\r\n"_s << 1 << 0 << u"«1(1)»"_s;
    // A line far longer than any row is cut field by field: the fields after a huge one still count.
    QTest::newRow("endless material, levels after it")
        << u"3 Волк;"_s + QString(100000, u'z') + u";;;1 (1);7 (3);2 (1);1 (1)\r\n;Коготь;1;1;1;1\r\n"_s << 2 << 7 << QString();
    // The run of separators counts as empty inner fields and is skipped, so "1;2;3;4" still lands
    // in the level columns and gives maxLevel 4.
    QTest::newRow("endless run of separators")
        << u";Шкура"_s + QString(100000, u';') + u"1;2;3;4\r\n"_s << 1 << 4 << QString();
}

void TablesLogicTest::dropFileRowsAndErrors()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(int, maxLevel);
    QFETCH(QString, error);
    // The file name is used only in error texts, which the check below requires to contain it.
    const DropTable table = DropTable::parse(Cp1251::encode(text), u"adrop.inf"_s);
    QCOMPARE(table.rows.size(), rows);
    QCOMPARE(table.maxLevel, maxLevel);
    if (error.isEmpty())
        QCOMPARE(table.error, QString());
    else
        QVERIFY2(table.error.contains(u"adrop.inf"_s) && table.error.contains(error), qPrintable(table.error));
    // Each kept row has exactly six cells, including a row cut short by an error.
    for (const QStringList &row : table.rows)
        QCOMPARE(row.size(), 6);
}

void TablesLogicTest::dropMissingFile()
{
    try {
        // Unlike parse, which reports problems in its error field, read throws when the file is
        // missing.
        DropTable::read(u"/no/such/folder/adrop.inf"_s);
        QFAIL("a missing file was read");
    } catch (const HandbookError &e) {
        QVERIFY(e.message().contains(u"не найден"_s) && e.message().contains(u"adrop.inf"_s));
    }
}

void TablesLogicTest::levelBox_data()
{
    QTest::addColumn<int>("maxLevel");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("chosen");

    // levelItems gives "1".."maxLevel", and middleItem picks the preselected entry. With 7 items
    // it picks "4" and with 8 items "5", which is index count / 2 (3 and 4).
    QTest::newRow("1..7") << 7 << 7 << u"4"_s;
    QTest::newRow("1..8") << 8 << 8 << u"5"_s;
    QTest::newRow("1") << 1 << 1 << u"1"_s;
    QTest::newRow("none") << 0 << 0 << QString();
    // The list is capped at kMaxLevelItems entries. Its middle entry is "501".
    QTest::newRow("absurd level is capped") << 2000000000 << DropTable::kMaxLevelItems << u"501"_s;
}

void TablesLogicTest::levelBox()
{
    QFETCH(int, maxLevel);
    QFETCH(int, count);
    QFETCH(QString, chosen);
    const QStringList items = DropTable::levelItems(maxLevel);
    QCOMPARE(items.size(), count);
    // Guarded because first, last and at would read past an empty list when maxLevel is 0.
    if (count > 0) {
        QCOMPARE(items.first(), u"1"_s);
        QCOMPARE(items.last(), QString::number(count));
        QCOMPARE(items.at(DropTable::middleItem(count)), chosen);
    }
}

void TablesLogicTest::highlightLevel_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("match");

    QTest::newRow("3 with count 1") << u"3 (1)"_s << u"3"_s << true;
    QTest::newRow("3 with count 12") << u"3 (12)"_s << u"3"_s << true;
    // The level before the parenthesised count must equal the chosen level as a whole number: "13"
    // does not match "3", and the count itself is ignored.
    QTest::newRow("13 is not 3") << u"13 (2)"_s << u"3"_s << false;
    QTest::newRow("1 is not 3") << u"1 (3)"_s << u"3"_s << false;
    QTest::newRow("3 is not 1") << u"3 (1)"_s << u"1"_s << false;
    QTest::newRow("level alone") << u"3"_s << u"3"_s << true;
}

void TablesLogicTest::highlightLevel()
{
    QFETCH(QString, cell);
    QFETCH(QString, level);
    QFETCH(bool, match);
    QCOMPARE(DropTable::matchesLevel(cell, level), match);
}

void TablesLogicTest::selectCellJumps_data()
{
    // Data rows 0..6; monsters start at rows 0, 3 and 5; rows 1, 2, 4 and 6 are further rows.
    QTest::addColumn<int>("lastColumn");
    // Columns give the remembered cell (lastColumn, lastRow), the clicked cell, whether the click
    // is accepted, the row to jump to (-1 for none) and the remembered cell afterwards.
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("jumpRow");
    QTest::addColumn<int>("newLastColumn");
    QTest::addColumn<int>("newLastRow");

    QTest::newRow("data cell") << 0 << 0 << 2 << 1 << true << -1 << 2 << 1;
    QTest::newRow("monster's first row") << 1 << 1 << 0 << 3 << true << -1 << 0 << 3;
    QTest::newRow("past the last column never") << 1 << 1 << 6 << 2 << false << -1 << 1 << 1;
    // Column 0 of a further row is refused. Moving down jumps to the next monster's first row, 3,
    // and that row becomes the remembered one.
    QTest::newRow("down onto further row: next monster") << 0 << 0 << 0 << 1 << false << 3 << 0 << 3;
    // Moving up onto further row 2 jumps back to the monster that owns it, row 0.
    QTest::newRow("up onto further row: its monster") << 0 << 3 << 0 << 2 << false << 0 << 0 << 0;
    QTest::newRow("left from material: its monster") << 1 << 4 << 0 << 4 << false << 3 << 1 << 3;
    // No monster follows row 5, so there is no jump. The click is refused, but the remembered row
    // still moves to 6.
    QTest::newRow("down past the last monster") << 0 << 5 << 0 << 6 << false << -1 << 0 << 6;
    // Coming from column 2 on the same row 4, the click on column 0 is refused without a jump, yet
    // the remembered column becomes 0.
    QTest::newRow("same row from an element column") << 2 << 4 << 0 << 4 << false << -1 << 0 << 4;
}

void TablesLogicTest::selectCellJumps()
{
    QFETCH(int, lastColumn);
    QFETCH(int, lastRow);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(bool, accept);
    QFETCH(int, jumpRow);
    QFETCH(int, newLastColumn);
    QFETCH(int, newLastRow);

    // Monster first rows are 0, 3 and 5. The callback tells the rules which rows have a monster
    // name.
    const QList<int> monsters{0, 3, 5};
    const auto hasMonster = [&](int r) { return monsters.contains(r); };
    DropCellRules rules;
    // Reach the starting cell the way the grid does.
    QVERIFY(rules.select(1, lastRow, 7, hasMonster).accept);
    // DropCellRules keeps the last cell between calls, so the starting cell must be set up before
    // the checked call. The column-1 select above already placed it, so a second select is needed
    // only for another column.
    if (lastColumn != 1)
        QVERIFY(rules.select(lastColumn, lastRow, 7, hasMonster).accept);

    const DropCellRules::Decision decision = rules.select(column, row, 7, hasMonster);
    QCOMPARE(decision.accept, accept);
    QCOMPARE(decision.jumpRow, jumpRow);
    QCOMPARE(rules.lastColumn(), newLastColumn);
    QCOMPARE(rules.lastRow(), newLastRow);
}

void TablesLogicTest::stepping_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("found");

    QTest::newRow("next") << 1 << 1 << 3;
    QTest::newRow("next after the last mark") << 3 << 1 << -1;
    QTest::newRow("previous") << 3 << -1 << 1;
    QTest::newRow("previous before the first mark") << 1 << -1 << -1;
    QTest::newRow("next from no current row") << -1 << 1 << 1;
    QTest::newRow("from an unmarked row") << 2 << -1 << 1;
}

void TablesLogicTest::stepping()
{
    QFETCH(int, from);
    QFETCH(int, step);
    QFETCH(int, found);
    // Marked rows are 1 and 3. The search starts next to `from` in the direction of `step` and
    // skips `from` itself, and it returns -1 when no mark lies that way. From -1 going forward it
    // finds the first mark, 1.
    QCOMPARE(DropTable::findMarked({false, true, false, true, false}, from, step), found);
}

void TablesLogicTest::dropModelRolesAndMarks()
{
    const QString longName = QString(300, u'я');
    // Four rows: rows 0 and 3 are monsters' first rows, and rows 1 and 2 are further rows of "3
    // Волк". The last material is 300 characters long, to exercise capping.
    const DropTable table = DropTable::parse(
        Cp1251::encode(QString(u"3 Волк;Клык;1 (1);3 (2);2 (1);1 (1)\r\n;Шкура;1 (1);13 (1);1 (1);4 (3)\r\n"
                       ";Коготь;2 (1);3 (12);1 (1);7 (1)\r\n5 Жук;"_s + longName + u";1 (1);3 (3);1 (1);1 (1)\r\n"_s)),
        u"adrop.inf"_s);
    DropTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTable(table);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), u"Вода"_s);
    QCOMPARE(model.index(1, 1).data().toString(), u"Шкура"_s);
    // A further row reports its owning monster through MonsterRole, taken from the monster row
    // above it.
    QCOMPARE(model.index(2, 0).data(DropTableModel::MonsterRole).toString(), u"3 Волк"_s);
    QCOMPARE(model.index(2, 0).data(DropTableModel::MonsterRowRole).toBool(), false);
    QCOMPARE(model.index(3, 2).data(DropTableModel::MonsterRowRole).toBool(), true);
    // findRow matches monster and material together. "Коготь" exists only under "3 Волк", so the
    // lookup under "5 Жук" gives -1.
    QCOMPARE(model.findRow(u"3 Волк"_s, u"Коготь"_s), 2);
    QCOMPARE(model.findRow(u"5 Жук"_s, u"Коготь"_s), -1);

    // A long text is capped in its cell and told in its hint; a short one has a hint only when
    // the view says it is cut off.
    QCOMPARE(model.index(3, 1).data().toString().size(), DropTable::kMaxShownChars + 1);
    QCOMPARE(model.index(3, 1).data(Qt::ToolTipRole).toString(), longName);
    QVERIFY(model.index(0, 1).data(Qt::ToolTipRole).isNull());
    // The callback gets the column and the text, and here it claims only column-1 texts longer
    // than 4 characters are cut. "Клык" (4) still has no hint, while "Шкура" (5) gets its full
    // text.
    model.setCutOffCheck([](int col, const QString &text) { return col == 1 && text.size() > 4; });
    QVERIFY(model.index(0, 1).data(Qt::ToolTipRole).isNull());
    QCOMPARE(model.index(1, 1).data(Qt::ToolTipRole).toString(), u"Шкура"_s);

    // Water level 3 whatever the count; 13 is not 3. Only the chosen column is told highlighted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Column 3 cells are "3 (2)", "13 (1)", "3 (12)" and "3 (3)", so rows 0, 2 and 3 are marked.
    // The return value is the first marked row, 0, and one dataChanged signal covers the whole
    // change.
    QCOMPARE(model.mark(true, 3, u"3"_s), 0);
    QCOMPARE(model.marks(), (QList<bool>{true, false, true, true}));
    QCOMPARE(changed.count(), 1);
    // MarkedRole is true on every column of a marked row. The accessible "подсвечено" text is
    // given only in the chosen column 3 of a marked row.
    QCOMPARE(model.index(2, 5).data(DropTableModel::MarkedRole).toBool(), true);
    QCOMPARE(model.index(2, 3).data(Qt::AccessibleDescriptionRole).toString(), u"подсвечено"_s);
    QVERIFY(model.index(2, 2).data(Qt::AccessibleDescriptionRole).isNull());
    QVERIFY(model.index(1, 3).data(Qt::AccessibleDescriptionRole).isNull());
    // Unmarking returns -1 and clears every mark.
    QCOMPARE(model.mark(false, 3, u"3"_s), -1);
    QCOMPARE(model.marks(), QList<bool>(4, false));
    QVERIFY(model.index(2, 3).data(Qt::AccessibleDescriptionRole).isNull());
    // A new table starts unmarked.
    model.mark(true, 2, u"1"_s);
    // Marks set before setTable do not carry over to the new table.
    model.setTable(table);
    QCOMPARE(model.marks(), QList<bool>(4, false));
}

void TablesLogicTest::tabletItemsAndSections()
{
    const TIniFile file = ini(kTablets);
    // Level items come first as "Уровень 1".."Уровень N", with N taken from Main/Levels. The
    // values of Other follow in file order.
    QCOMPARE(TabletsTable::radioItems(file), (QStringList{u"Уровень 1"_s, u"Уровень 2"_s, u"Уровень 3"_s,
                                                          u"Гильдейские"_s, u"Уровень особый"_s}));
    // A level item maps by its position, index 1 giving Level2. Another caption maps to the key in
    // Other that holds it, here Guild.
    QCOMPARE(TabletsTable::sectionFor(file, u"Уровень 2"_s, 1), u"Level2"_s);
    QCOMPARE(TabletsTable::sectionFor(file, u"Гильдейские"_s, 3), u"Guild"_s);
    // A caption that reads like a level item is taken for one, by its position.
    QCOMPARE(TabletsTable::sectionFor(file, u"Уровень особый"_s, 4), u"Level5"_s);
    // A caption found nowhere is returned as the section name itself.
    QCOMPARE(TabletsTable::sectionFor(file, u"Прочие"_s, 5), u"Прочие"_s);

    // Without Main/Levels no item is listed at all, not even the Other captions.
    QVERIFY(TabletsTable::radioItems(ini(u"[Other]\r\n"_s)).isEmpty());
    // An absurd level count is cut down to kMaxLevels items.
    QCOMPARE(TabletsTable::radioItems(ini(u"[Main]\r\nLevels=99999\r\n"_s)).size(), TabletsTable::kMaxLevels);
}

void TablesLogicTest::tabletRows()
{
    const TIniFile file = ini(kTablets);
    // The "Пустая" key with an empty value is left out. The empty inner field of "Капля" is
    // skipped, so its last cell is blank. The Vigor name gets its info hint after two spaces.
    const QList<QStringList> rows{
        {u"Пилюля of Vigor  (+здоровье)"_s, u"1 (1)"_s, u"2 (2)"_s, u"3 (3)"_s, u"4 (4)"_s},
        {u"Пилюля of Nothing"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s},
        {u"Капля"_s, u"5 (1)"_s, u"6 (2)"_s, u"7 (3)"_s, QString()},
    };
    QCOMPARE(TabletsTable::rows(file, u"Level1"_s), rows);
    // The keys of the same rows, the empty one left out as it is.
    QCOMPARE(TabletsTable::rowKeys(file, u"Level1"_s),
             (QStringList{u"Пилюля of Vigor"_s, u"Пилюля of Nothing"_s, u"Капля"_s}));
    // Level3 is declared in Main but has no section, so it has no rows.
    QCOMPARE(TabletsTable::rows(file, u"Level3"_s), QList<QStringList>());
    // This name gains no info hint and is returned unchanged.
    QCOMPARE(TabletsTable::tabletName(file, u"Ветер of vigor of Rain"_s), u"Ветер of vigor of Rain"_s);
}

void TablesLogicTest::farmOrder_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("sorted");

    // Keys sort as case-insensitive text. Zero padding is what puts the levels in numeric order,
    // and "sum" comes last because letters sort after digits.
    QTest::newRow("zero-padded levels and sum")
        << QStringList{u"10"_s, u"sum"_s, u"02"_s, u"01"_s, u"09"_s, u"03"_s}
        << QStringList{u"01"_s, u"02"_s, u"03"_s, u"09"_s, u"10"_s, u"sum"_s};
    // Without padding the text order puts "10" before "2".
    QTest::newRow("plain levels sort as text") << QStringList{u"2"_s, u"10"_s, u"1"_s}
                                               << QStringList{u"1"_s, u"10"_s, u"2"_s};
    QTest::newRow("letter case ignored") << QStringList{u"b"_s, u"Sum"_s, u"A"_s}
                                         << QStringList{u"A"_s, u"b"_s, u"Sum"_s};
}

void TablesLogicTest::farmOrder()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, sorted);
    QCOMPARE(FarmTable::sortedKeys(keys), sorted);
}

void TablesLogicTest::farmRowCaption_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption"); // empty: an invalid-number error naming the key

    // Leading zeros are dropped from the caption. Only the lower-case key "sum" is the total row,
    // and any other non-number throws an error naming the key.
    QTest::newRow("zero-padded") << u"07"_s << u"7"_s;
    QTest::newRow("plain") << u"10"_s << u"10"_s;
    QTest::newRow("total") << u"sum"_s << u"ИТОГО:"_s;
    QTest::newRow("total in capitals") << u"Sum"_s << QString();
    QTest::newRow("word") << u"итого"_s << QString();
}

void TablesLogicTest::farmRowCaption()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    if (caption.isEmpty())
        QVERIFY(failsNaming([&] { FarmTable::rowCaption(key); }, key));
    else
        QCOMPARE(FarmTable::rowCaption(key), caption);
}

void TablesLogicTest::farmFields()
{
    // Fewer than ten fields leave the remaining cells empty.
    QCOMPARE(FarmTable::fields(u"1;2;;3"_s),
             (QStringList{u"1"_s, u"2"_s, u"3"_s} + QStringList(FarmTable::kFields - 3)));
}

void TablesLogicTest::farmModelRowsAndKeys()
{
    FarmTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Empty: one blank row under the headers.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), FarmTable::kFields + 1);
    QVERIFY(model.index(0, 0).data().isNull());
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Фарм 0"_s);

    model.setCaptionBrush(QBrush(Qt::gray));
    // Each row is {key, caption, fields}. The empty middle row is the blank row the test calls
    // left by a bad key, and the last row has only one field.
    model.setRows({{u"07"_s, u"7"_s, FarmTable::fields(u"70;1"_s)}, {}, {u"sum"_s, u"ИТОГО:"_s, {u"5"_s}}});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, 0).data().toString(), u"7"_s);
    QCOMPARE(model.index(0, 2).data().toString(), u"1"_s);
    QCOMPARE(model.index(0, 0).data(FarmTableModel::KeyRole).toString(), u"07"_s);
    // The caption brush paints only column 0, and data columns get no background.
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::gray));
    QVERIFY(model.index(0, 1).data(Qt::BackgroundRole).isNull());
    // The blank row left by a bad key has neither texts nor a key; a short row has empty cells.
    QVERIFY(model.index(1, 0).data().isNull());
    QVERIFY(model.index(1, 0).data(FarmTableModel::KeyRole).toString().isEmpty());
    QVERIFY(model.index(2, 3).data().isNull());
    // rowOf needs the exact key, so "SUM" is not found. An empty key never finds the blank row,
    // even though that row's key is empty.
    QCOMPARE(model.rowOf(u"sum"_s), 2);
    QCOMPARE(model.rowOf(u"SUM"_s), -1);
    QCOMPARE(model.rowOf(QString()), -1);
    QCOMPARE(model.keyOf(5), QString());
}

void TablesLogicTest::tabletsModelRowsAndKeys()
{
    TabletsTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Nothing shown yet: no rows; an empty table: one blank row without a key.
    QCOMPARE(model.rowCount(), 0);
    // Before setTable the model has no rows. An empty table shows one blank row whose key is null.
    model.setTable({}, {});
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(model.index(0, 0).data().isNull());
    QVERIFY(model.keyOf(0).isNull());

    model.setTable({{u"Капля  (+сила)"_s, u"1 (1)"_s, u"2"_s, u"3"_s, u"4 (4)"_s}, {u"Щепоть"_s, u"1"_s}},
                   {u"Капля of Might"_s, u"Щепоть"_s});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), u"Воздух"_s);
    QCOMPARE(model.index(0, 0).data().toString(), u"Капля  (+сила)"_s);
    QCOMPARE(model.index(0, 4).data().toString(), u"4 (4)"_s);
    // KeyRole returns the row's key from any column, not just the first.
    QCOMPARE(model.index(0, 3).data(TabletsTableModel::KeyRole).toString(), u"Капля of Might"_s);
    // A row shorter than the header leaves the missing cells null.
    QVERIFY(model.index(1, 3).data().isNull());
    QCOMPARE(model.rowOf(u"Щепоть"_s), 1);
    QCOMPARE(model.rowOf(u"Пряник"_s), -1);
}

void TablesLogicTest::levelListModelRowsAndKeys()
{
    // Headers come from the constructor list, one column per entry.
    LevelListModel model({u"Уровень"_s, u"Стоимость"_s, u"Сумма"_s});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Сумма"_s);
    // The last row stops short where a bad field ended the listing.
    model.setRows({{u"01"_s, u"   5"_s, u"   5"_s}, {u"2"_s, u"   7"_s}});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 1).data().toString(), u"   5"_s);
    // KeyRole gives the row's first cell verbatim, "01", whichever column is asked.
    QCOMPARE(model.index(0, 2).data(LevelListModel::KeyRole).toString(), u"01"_s);
    // Value columns are centred. The level column and cells missing from a short row carry no
    // alignment.
    QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    QVERIFY(model.index(0, 0).data(Qt::TextAlignmentRole).isNull());
    QVERIFY(model.index(1, 2).data().isNull());
    QVERIFY(model.index(1, 2).data(Qt::TextAlignmentRole).isNull());
    QCOMPARE(model.rowOf(u"2"_s), 1);
    // rowOf compares keys as text, so "1" does not find the row keyed "01".
    QCOMPARE(model.rowOf(u"1"_s), -1);
    QCOMPARE(model.keyOf(1), u"2"_s);
}

// Expands to the test runner's main function for this class. The .moc include below it compiles in
// the meta-object code that moc generates from this file.
HANDBOOK_TEST_GUILESS_MAIN(TablesLogicTest)
#include "TablesLogicTest.moc"
