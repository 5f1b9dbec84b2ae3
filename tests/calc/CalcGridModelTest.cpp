/*
 * Tests CalcGrid as a Qt item model, built through CalcFixture on a plan where Удар is 2 now and 4
 * wanted. It runs the model tester over edits and row-count changes, and compares display and
 * accessible text cell by cell. It checks tooltips before and after a skill SP table is set, and
 * that one level edit sends a single dataChanged.
 */
#include "TestRegistry.h"
#include "CalcFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The calculator grid as a model: what a view and a screen reader read of its cells.
class CalcGridModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passesTheModelTester();
    void cellNames_data();
    void cellNames();
    void skillHintPricesThePlan();
    void levelChangeRefreshesItsSlot();
};

namespace {
// Lines end in CRLF. Удар has a now and a want level, while Рывок has neither and shows "-".
const QString kPlan = u"[NowSkills]\r\nУдар=2\r\n[WantSkills]\r\nУдар=4\r\n"_s;
}

void CalcGridModelTest::passesTheModelTester()
{
    CalcFixture f(kPlan);
    // In QtTest mode the tester reports through test failures, so every notification sent later in
    // this function is checked as it happens.
    QAbstractItemModelTester tester(&f.grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(f.grid.rowCount(), 6);
    QCOMPARE(f.grid.columnCount(), 13);
    // Reloading and editing go through the same notifications.
    f.rules->CalcSaveNewValue(u"3"_s, 1, 1, CalcSide::Now);
    // Shrinking to one row, then writing column 14 (beyond the 13 columns), puts row removal and a
    // write outside the columns through the tester.
    f.grid.setRowCount(1);
    f.grid.setText(0, 14, u"x"_s);
}

void CalcGridModelTest::cellNames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("spoken");

    // Row 0 holds headers and row 1 holds levels. Each skill takes two columns: columns 1 and 2
    // belong to Удар, and column 3 starts Рывок.
    QTest::newRow("series header") << 0 << 0 << u"Клинок"_s << u"Клинок"_s;
    QTest::newRow("series value row speaks the series") << 1 << 0 << QString() << u"Клинок"_s;
    QTest::newRow("header picture cell speaks the skill") << 0 << 1 << u"4"_s << u"Удар"_s;
    QTest::newRow("header name cell") << 0 << 2 << u"Удар"_s << u"Удар"_s;
    QTest::newRow("now level") << 1 << 1 << u"2"_s << u"Удар, сейчас: 2"_s;
    QTest::newRow("want level") << 1 << 2 << u"4"_s << u"Удар, хочу: 4"_s;
    QTest::newRow("no level") << 1 << 3 << u"-"_s << u"Рывок, сейчас: нет"_s;
    QTest::newRow("empty slot") << 3 << 5 << u"x"_s << u"пусто"_s;
}

void CalcGridModelTest::cellNames()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, display);
    QFETCH(QString, spoken);

    CalcFixture f(kPlan);
    const QModelIndex index = f.grid.index(row, col);
    QCOMPARE(index.data(Qt::DisplayRole).toString(), display);
    QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), spoken);
}

void CalcGridModelTest::skillHintPricesThePlan()
{
    CalcFixture f(kPlan);
    const TIniFile table = TIniFile::fromBytes(Cp1251::encode(u"[Удар]\r\nsp1=10\r\nsp2=30\r\nsp3=60\r\nsp4=1100\r\n"_s));
    // With no SP table set, the hint gives only the name and the two levels.
    QCOMPARE(f.grid.index(0, 2).data(Qt::ToolTipRole).toString(), u"Удар\nСейчас: 2, хочу: 4"_s);
    f.grid.setSkillSpTable(&table);
    // Running totals: level 4 costs 1100 - 30 over level 2.
    QCOMPARE(f.grid.index(0, 1).data(Qt::ToolTipRole).toString(), u"Удар\nСейчас: 2, хочу: 4\nНужно SP: 1 070"_s);
    // A skill with no levels on either side is priced at 0.
    QCOMPARE(f.grid.index(0, 4).data(Qt::ToolTipRole).toString(), u"Рывок\nСейчас: -, хочу: -\nНужно SP: 0"_s);
    // Level cells and empty slots carry no hint at all.
    QVERIFY(!f.grid.index(1, 1).data(Qt::ToolTipRole).isValid());
    QVERIFY(!f.grid.index(2, 5).data(Qt::ToolTipRole).isValid());
}

void CalcGridModelTest::levelChangeRefreshesItsSlot()
{
    // A view must repaint the header (its hint) and the Want cell (its colour) too.
    CalcFixture f(kPlan);
    QSignalSpy changed(&f.grid, &QAbstractItemModel::dataChanged);
    f.grid.setText(1, 1, u"3"_s);
    // A single emission whose rectangle runs from (0,1) to (1,2) covers the header and both level
    // cells of the slot.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), f.grid.index(0, 1));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), f.grid.index(1, 2));
}

HANDBOOK_TEST_GUILESS_MAIN(CalcGridModelTest)
#include "CalcGridModelTest.moc"
