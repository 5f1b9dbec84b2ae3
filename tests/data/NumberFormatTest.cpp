/*
 * Table-driven check of FormatNumber for the three NumberPattern layouts: Totals, Rewards and
 * Table. Each row gives a pattern, a 64-bit value and the exact string expected, blanks included.
 * Together the rows pin down how zero, small values, digits beyond the grouped places and negative
 * values, up to the smallest qint64, are laid out.
 */
#include "TestRegistry.h"
#include "data/NumberFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets QTest data columns hold NumberPattern values.
Q_DECLARE_METATYPE(NumberPattern)

class NumberFormatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formats_data();
    void formats();
};

void NumberFormatTest::formats_data()
{
    QTest::addColumn<NumberPattern>("pattern");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    // Totals shows nothing at all for zero, while Rewards keeps "0" and Table shows a dash.
    QTest::newRow("totals zero is empty") << NumberPattern::Totals << qint64(0) << QString();
    QTest::newRow("totals trimmed") << NumberPattern::Totals << qint64(1234567) << u"1 234 567"_s;
    QTest::newRow("totals small") << NumberPattern::Totals << qint64(42) << u"42"_s;
    // Only three separators are placed; digits beyond them run on ungrouped, as in "12345678 901
    // 234 567".
    QTest::newRow("totals more digits than places") << NumberPattern::Totals << qint64(12345678901234567)
                                                    << u"12345678 901 234 567"_s;
    QTest::newRow("totals negative") << NumberPattern::Totals << qint64(-1500) << u"-1 500"_s;
    QTest::newRow("rewards ten million") << NumberPattern::Rewards << qint64(10000000) << u"10 000 000"_s;
    // The leading blanks are part of the result: Rewards writes 1500 with one blank in front and
    // 500 with two.
    QTest::newRow("rewards thousands") << NumberPattern::Rewards << qint64(1500) << u" 1 500"_s;
    QTest::newRow("rewards hundreds") << NumberPattern::Rewards << qint64(500) << u"  500"_s;
    QTest::newRow("rewards zero keeps its 0") << NumberPattern::Rewards << qint64(0) << u"  0"_s;
    QTest::newRow("rewards negative") << NumberPattern::Rewards << qint64(-500) << u"  -500"_s;
    QTest::newRow("table zero is a dash") << NumberPattern::Table << qint64(0) << u"-"_s;
    QTest::newRow("table one digit") << NumberPattern::Table << qint64(5) << u"   5"_s;
    QTest::newRow("table thousand") << NumberPattern::Table << qint64(1000) << u"  1 000"_s;
    QTest::newRow("table thousands") << NumberPattern::Table << qint64(1234) << u"  1 234"_s;
    QTest::newRow("table millions") << NumberPattern::Table << qint64(1234567) << u" 1 234 567"_s;
    // The largest 32-bit value fills the Table layout with no blank left in front.
    QTest::newRow("table largest int") << NumberPattern::Table << qint64(2147483647) << u"2 147 483 647"_s;
    // The minus stands in front of the laid-out digits, blanks of the pattern included.
    QTest::newRow("table negative one digit") << NumberPattern::Table << qint64(-5) << u"-   5"_s;
    QTest::newRow("table negative thousands") << NumberPattern::Table << qint64(-1234) << u"-  1 234"_s;
    QTest::newRow("table negative millions") << NumberPattern::Table << qint64(-1234567) << u"- 1 234 567"_s;
    QTest::newRow("table smallest int") << NumberPattern::Table << qint64(-2147483648LL) << u"-2 147 483 648"_s;
    // The smallest qint64 has no positive counterpart within qint64, so a formatter that negates
    // before laying out digits would overflow here.
    QTest::newRow("smallest qint64") << NumberPattern::Totals << std::numeric_limits<qint64>::min()
                                     << u"-9223372036 854 775 808"_s;
}

void NumberFormatTest::formats()
{
    QFETCH(NumberPattern, pattern);
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumber(value, pattern), expected);
}

HANDBOOK_TEST_GUILESS_MAIN(NumberFormatTest)
#include "NumberFormatTest.moc"
