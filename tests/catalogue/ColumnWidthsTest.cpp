#include "TestRegistry.h"
#include "catalogue/ColumnWidths.h"

#include <QTest>

#include <vector>

using Widths = std::vector<int>;
Q_DECLARE_METATYPE(Widths)

class ColumnWidthsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spread_data();
    void spread();
    void toggle_data();
    void toggle();
    void repeatedClicks_data();
    void repeatedClicks();
};

void ColumnWidthsTest::spread_data()
{
    QTest::addColumn<Widths>("widths");
    QTest::addColumn<Widths>("titles");
    QTest::addColumn<Widths>("data");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<Widths>("expected");

    QTest::newRow("no columns") << Widths{} << Widths{} << Widths{} << 500 << Widths{};
    // Room for everything: each column shrinks to what its title and data need.
    QTest::newRow("wide list") << Widths{40, 60} << Widths{30, 70} << Widths{50, 30} << 620 << Widths{50, 70};
    // The room freed by shrinking column 0 lets column 1 reach its title; column 2's title
    // no longer fits, so it keeps its data width (titles are handed out left to right).
    QTest::newRow("titles left first") << Widths{200, 20, 20} << Widths{60, 80, 80} << Widths{50, 20, 20} << 220
                                       << Widths{60, 80, 20};
    // A title that does not fit stops the step, even when a later one would.
    QTest::newRow("first missing title stops") << Widths{100, 100, 20} << Widths{200, 40, 40}
                                               << Widths{40, 40, 20} << 220 << Widths{90, 40, 20};
    // Narrowing the window narrows the columns, never below their data.
    QTest::newRow("narrow window") << Widths{100, 100} << Widths{60, 60} << Widths{80, 40} << 60 << Widths{80, 40};
    QTest::newRow("narrower than the margin") << Widths{100, 100} << Widths{60, 60} << Widths{80, 40} << 5
                                              << Widths{80, 40};
    QTest::newRow("proportional, rounded down") << Widths{10, 20} << Widths{100, 100} << Widths{5, 5} << 120
                                                << Widths{33, 66};
    QTest::newRow("proportional kept below both") << Widths{100, 50} << Widths{200, 20} << Widths{100, 50} << 170
                                                  << Widths{100, 50};
    // Columns dragged to nothing: nothing to divide by, titles and data still apply.
    QTest::newRow("all zero wide") << Widths{0, 0} << Widths{30, 30} << Widths{20, 20} << 220 << Widths{30, 30};
}

void ColumnWidthsTest::spread()
{
    QFETCH(Widths, widths);
    QFETCH(Widths, titles);
    QFETCH(Widths, data);
    QFETCH(int, clientWidth);
    QFETCH(Widths, expected);
    const Widths result = ColumnWidths::spread(widths, titles, data, clientWidth);
    QCOMPARE(result, expected);
    for (size_t i = 0; i < result.size(); ++i)
        QVERIFY(result[i] >= data[i]);
}

void ColumnWidthsTest::toggle_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("expected");

    QTest::newRow("at title, data narrower") << 80 << 80 << 40 << 40;
    QTest::newRow("at data, title wider") << 40 << 80 << 40 << 80;
    QTest::newRow("wider than both") << 120 << 80 << 40 << 80;
    QTest::newRow("between data and title") << 60 << 80 << 40 << 80;
    QTest::newRow("narrower than data") << 30 << 80 << 40 << 80;
    QTest::newRow("data wider than title") << 100 << 40 << 60 << 60;
    QTest::newRow("all equal") << 40 << 40 << 40 << 40;
}

void ColumnWidthsTest::toggle()
{
    QFETCH(int, width);
    QFETCH(int, title);
    QFETCH(int, data);
    QFETCH(int, expected);
    QCOMPARE(ColumnWidths::toggle(width, title, data), expected);
}

void ColumnWidthsTest::repeatedClicks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("data");
    QTest::addColumn<Widths>("sequence");

    QTest::newRow("switches title / data") << 150 << 80 << 40 << Widths{80, 40, 80, 40};
    QTest::newRow("data wider stays at data") << 100 << 40 << 60 << Widths{60, 60, 60};
}

void ColumnWidthsTest::repeatedClicks()
{
    QFETCH(int, start);
    QFETCH(int, title);
    QFETCH(int, data);
    QFETCH(Widths, sequence);
    int width = start;
    for (const int expected : sequence) {
        width = ColumnWidths::toggle(width, title, data);
        QCOMPARE(width, expected);
    }
}

HANDBOOK_TEST_APPLESS_MAIN(ColumnWidthsTest)
#include "ColumnWidthsTest.moc"
