/*
 * Tests CalcGridLoader::load, which fills a CalcGrid from a mastery file and a plan file and
 * returns a list of warnings. The first test writes mastery files whose Series count ranges from
 * small to the int limits. It checks that an oversized count is refused quickly, with a warning
 * naming the file and the count, while the grid still gets its rows. The second test puts a FIFO
 * where the mastery file should be and expects one warning and a single-row grid.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "calc/CalcGrid.h"
#include "calc/CalcGridLoader.h"
#include "data/TIniFile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class CalcGridLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seriesCountIsCheckedFirst_data();
    void seriesCountIsCheckedFirst();
    void unreadableFileIsSaid();
};

void CalcGridLoaderTest::seriesCountIsCheckedFirst_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("warned");
    // Two rows per series: 2 series give 4 rows and 100 give 200. Any count above 100 is warned
    // about and still yields 200 rows. A negative count yields one row and no warning.
    QTest::newRow("two series") << u"2"_s << 4 << false;
    QTest::newRow("as many as fit") << u"100"_s << 200 << false;
    QTest::newRow("one more") << u"101"_s << 200 << true;
    QTest::newRow("a hundred thousand") << u"100000"_s << 200 << true;
    QTest::newRow("two billion") << u"2000000000"_s << 200 << true;
    QTest::newRow("largest int") << u"2147483647"_s << 200 << true;
    QTest::newRow("negative") << u"-2147483648"_s << 1 << false;
}

void CalcGridLoaderTest::seriesCountIsCheckedFirst()
{
    QFETCH(QString, count);
    QFETCH(int, rows);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    // Series 0 carries INT_MAX as its skill count and as the first icon, and INT_MIN as the
    // second, so extreme numbers must come through as text.
    const QString path = TestSupport::writeFile(dir.path(), u"Sword.inf"_s,
        u"[Main]\r\nSeries=%1\r\n[0]\r\nname=Клинки\r\nskills=2147483647\r\n"
        "[0/0]\r\nname=Удар\r\nicon=2147483647\r\n[0/1]\r\nname=Блок\r\nicon=-2147483648\r\n"_s.arg(count));
    const TIniFile mastery(path);
    const TIniFile plan(dir.filePath(u"sp_calc.spc"_s));
    CalcGrid grid;
    QElapsedTimer clock;
    clock.start();
    const QStringList warnings = CalcGridLoader::load(grid, mastery, plan);
    // With a count of two billion, building rows before checking the count would blow far past
    // this five-second bound.
    QVERIFY2(clock.elapsed() < 5000, "the count was not checked before the rows were made");
    QCOMPARE(grid.rowCount(), rows);
    QCOMPARE(!warnings.isEmpty(), warned);
    if (warned) {
        QVERIFY(warnings.first().contains(path));
        QVERIFY(warnings.first().contains(count));
    }
    // Cell contents are checked only when series rows exist. Row 1, column 2 shows "-" because the
    // plan file was never written.
    if (rows > 1) {
        QCOMPARE(grid.text(0, 0), u"Клинки"_s);
        QCOMPARE(grid.text(0, 1), u"2147483647"_s);
        QCOMPARE(grid.text(0, 3), u"-2147483648"_s);
        QCOMPARE(grid.text(1, 2), u"-"_s);
        QCOMPARE(grid.text(2, 1), u"x"_s); // a series without skills: filler slots
    }
}

void CalcGridLoaderTest::unreadableFileIsSaid()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Sword.inf"_s);
    // Opening a FIFO for reading blocks until a writer appears, so this test only finishes if the
    // loader does not wait on it.
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    const TIniFile mastery(path);
    const TIniFile plan(dir.filePath(u"sp_calc.spc"_s));
    CalcGrid grid;
    const QStringList warnings = CalcGridLoader::load(grid, mastery, plan);
    QCOMPARE(grid.rowCount(), 1);
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains(path));
    QVERIFY(warnings.first().contains(u"не удаётся прочитать"_s));
}

HANDBOOK_TEST_GUILESS_MAIN(CalcGridLoaderTest)
#include "CalcGridLoaderTest.moc"
