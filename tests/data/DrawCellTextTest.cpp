/*
 * Tests the text layout behind DrawCellText in layers. CellTextLayout's line breaking, tab
 * expansion, vertical placement of the block and horizontal alignment of lines are checked with a
 * fixed-width measure, so each expected start, length and pixel position can be worked by hand.
 * The last test draws real text with QPainter into an image and checks that DrawCellText leaves
 * ink only inside the rectangle it reports back. In the rows, layout 0, 1 and 2 mean top, centre
 * and bottom, and alignment 0, 1 and 2 mean left, right and centre, as the row names show.
 */
#include "TestRegistry.h"
#include "data/CellTextLayout.h"
#include "data/DrawCellText.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

using Lines = QList<CellTextLayout::Line>;
// Registered so the list of lines can serve as a test data column.
Q_DECLARE_METATYPE(Lines)

namespace {
// Every character 10 pixels wide, lines 12 pixels high, tab stops every 80 pixels.
CellTextLayout fixedLayout()
{
    return CellTextLayout([](QStringView s) { return int(s.size()) * 10; }, 12, 10);
}
} // namespace

class DrawCellTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void breaksLines_data();
    void breaksLines();
    void expandsTabs_data();
    void expandsTabs();
    void placesBlock_data();
    void placesBlock();
    void alignsLines_data();
    void alignsLines();
    void drawsOnlyInsideTheCell_data();
    void drawsOnlyInsideTheCell();
};

void DrawCellTextTest::breaksLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<Lines>("lines"); // start, length, width

    QTest::newRow("fits") << u"ab cd"_s << 50 << true << Lines{{0, 5, 50}};
    // "ab cd" is exactly 50 pixels and fits; the blank at index 5 goes with the break, so the
    // second line starts at 6.
    QTest::newRow("breaks between words") << u"ab cd ef"_s << 50 << true << Lines{{0, 5, 50}, {6, 2, 20}};
    // All blanks at a break belong to neither line: "ab" ends at 2 and "cd" starts at 5.
    QTest::newRow("blanks at the break dropped") << u"ab   cd"_s << 30 << true << Lines{{0, 2, 20}, {5, 2, 20}};
    // A word wider than the cell is not split but takes a line of its own, 80 pixels wide.
    QTest::newRow("long word stays whole") << u"abcdefgh ij"_s << 30 << true << Lines{{0, 8, 80}, {9, 2, 20}};
    QTest::newRow("no wrap keeps the line") << u"ab cd ef"_s << 30 << false << Lines{{0, 8, 80}};
    // CR LF counts as one break, so the next line starts at index 4, after both characters.
    QTest::newRow("CR LF breaks without wrap") << u"ab\r\ncd"_s << 500 << false << Lines{{0, 2, 20}, {4, 2, 20}};
    QTest::newRow("lone LF and CR break") << u"a\nb\rc"_s << 500 << false << Lines{{0, 1, 10}, {2, 1, 10}, {4, 1, 10}};
    // Two breaks in a row leave an empty line of width 0 between them.
    QTest::newRow("empty line between breaks") << u"a\r\n\r\nb"_s << 500 << true << Lines{{0, 1, 10}, {3, 0, 0}, {5, 1, 10}};
    QTest::newRow("break at the end adds no line") << u"ab\r\n"_s << 500 << true << Lines{{0, 2, 20}};
    QTest::newRow("empty text is one line") << QString() << 500 << true << Lines{{0, 0, 0}};
    QTest::newRow("wrap after a hard break") << u"x\r\nab cd"_s << 30 << true << Lines{{0, 1, 10}, {3, 2, 20}, {6, 2, 20}};
    // Blanks at the start of a paragraph are kept and counted in the width: 4 characters, 40
    // pixels.
    QTest::newRow("leading blanks of a paragraph kept") << u"  ab"_s << 100 << true << Lines{{0, 4, 40}};
}

void DrawCellTextTest::breaksLines()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, wrap);
    QFETCH(Lines, lines);
    const CellTextLayout layout = fixedLayout();
    const Lines actual = layout.breakLines(text, width, wrap);
    QCOMPARE(actual.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(actual[i].start, lines[i].start);
        QCOMPARE(actual[i].length, lines[i].length);
        QCOMPARE(actual[i].width, lines[i].width);
    }
    // The block height is the number of lines times the 12-pixel line height.
    QCOMPARE(layout.blockHeight(text, width, wrap), int(lines.size()) * 12);
}

void DrawCellTextTest::expandsTabs_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("pieceX");

    // The tab moves on from x = 10 to the stop at 80, where "b" is drawn, so the line is 90 wide.
    QTest::newRow("tab to the first stop") << u"a\tb"_s << 90 << QList<int>{0, 80};
    // Eight characters end exactly on the stop at 80, and the tab still moves on, to 160.
    QTest::newRow("tab at a stop goes to the next") << u"aaaaaaaa\tb"_s << 170 << QList<int>{0, 160};
    // No piece comes before the tabs, so the only x reported is 160.
    QTest::newRow("two tabs") << u"\t\tb"_s << 170 << QList<int>{160};
    // A trailing tab draws nothing but still carries the width from 20 to 80.
    QTest::newRow("trailing tab counts") << u"ab\t"_s << 80 << QList<int>{0};
}

void DrawCellTextTest::expandsTabs()
{
    QFETCH(QString, line);
    QFETCH(int, width);
    QFETCH(QList<int>, pieceX);
    const CellTextLayout layout = fixedLayout();
    QCOMPARE(layout.tabWidth(), 80);
    QList<int> xs;
    // forEachPiece calls back with the x of each piece between tabs and returns the whole width,
    // which lineWidth must also give.
    QCOMPARE(layout.forEachPiece(line, [&](int x, QStringView) { xs.append(x); }), width);
    QCOMPARE(xs, pieceX);
    QCOMPARE(layout.lineWidth(line), width);
}

void DrawCellTextTest::placesBlock_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QRect>("placed");

    // The cell (10, 20, 100 x 41) shrinks to (12, 22, 96 x 37): top 22, exclusive bottom 59.
    const QRect cell(10, 20, 100, 41);
    QTest::newRow("top leaves the rect") << cell << 12 << 0 << QRect(12, 22, 96, 37);
    QTest::newRow("centre truncates") << cell << 12 << 1 << QRect(12, 34, 96, 12); // (22+59-12)/2 = 34
    // The shrunk rect's exclusive bottom is 59, so the top is 59 - 12 - 1 = 46 and the height runs
    // on to 59, giving 13.
    QTest::newRow("bottom leaves one pixel") << cell << 12 << 2 << QRect(12, 46, 96, 13); // 59-12-1
    // A block taller than the rect leaves it unchanged at the top and at the centre; at the bottom
    // only the top moves up one pixel, giving 21 and height 38.
    QTest::newRow("taller, top") << cell << 60 << 0 << QRect(12, 22, 96, 37);
    QTest::newRow("taller, centre starts at the top") << cell << 60 << 1 << QRect(12, 22, 96, 37);
    QTest::newRow("taller, bottom one pixel above") << cell << 60 << 2 << QRect(12, 21, 96, 38);
    QTest::newRow("centre of an odd gap") << QRect(0, 0, 20, 19) << 10 << 1 << QRect(2, 4, 16, 10); // (2+17-10)/2
    // A cell scrolled above the view: the quotient is truncated towards zero, not floored.
    QTest::newRow("centre truncates towards zero") << QRect(-20, -20, 20, 19) << 10 << 1
                                                   << QRect(-18, -15, 16, 10); // (-18-3-10)/2 = -15
}

void DrawCellTextTest::placesBlock()
{
    QFETCH(QRect, cell);
    QFETCH(int, height);
    QFETCH(int, layout);
    QFETCH(QRect, placed);
    // shrink takes 2 pixels off each side: (10, 20, 100 x 41) becomes (12, 22, 96 x 37).
    QCOMPARE(CellTextLayout::placeBlock(CellTextLayout::shrink(cell), height, layout), placed);
}

void DrawCellTextTest::alignsLines_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("left");

    // rect (12, 22, 96 x 37)
    QTest::newRow("left") << 0 << 30 << 12;
    // Right alignment: 12 + 96 - 30 = 78.
    QTest::newRow("right") << 1 << 30 << 78;
    QTest::newRow("centre") << 2 << 31 << 44; // 12 + 65/2
    QTest::newRow("centre, wider than the rect") << 2 << 101 << 10; // 12 + (-5)/2
}

void DrawCellTextTest::alignsLines()
{
    QFETCH(int, alignment);
    QFETCH(int, lineWidth);
    QFETCH(int, left);
    QCOMPARE(CellTextLayout::lineLeft(QRect(12, 22, 96, 37), lineWidth, alignment), left);
}

void DrawCellTextTest::drawsOnlyInsideTheCell_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("alignment");
    QTest::newRow("top, left") << 0 << 0;
    QTest::newRow("centre, centre") << 1 << 2;
    QTest::newRow("bottom, right") << 2 << 1;
}

void DrawCellTextTest::drawsOnlyInsideTheCell()
{
    QFETCH(int, layout);
    QFETCH(int, alignment);
    // The image starts white, so any pixel of another colour counts as ink.
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);

    // Far more text than the cell holds: it starts at the cell's top and is clipped.
    const QString text = u"Железный\tмеч\r\nкузнеца из Тарнвейла, закалённый в снегу северных гор и зачарованный "
                         "на огонь; урон растёт с уровнем владельца"_s;
    const QRect cell(40, 30, 90, 40);
    QRect rect = cell;
    // Measured at the cell width less the 4 pixels shrink removes, to prove the text overflows and
    // clipping is really tested.
    const int height = MeasureCellText(text, painter, cell.width() - 4, true);
    QVERIFY(height > cell.height());
    // rect is passed by reference and holds the rectangle used for drawing afterwards, which the
    // checks below read.
    DrawCellText(text, painter, rect, alignment, layout, true);
    painter.end();

    const QRect shrunk = cell.adjusted(2, 2, -2, -2);
    // Bottom layout with a block taller than the rect moves the top up one pixel, as in the
    // placesBlock rows.
    QCOMPARE(rect, layout == 2 ? shrunk.adjusted(0, -1, 0, 0) : shrunk);
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            // Every ink pixel must lie inside the reported rect, so nothing is drawn past the
            // cell's inner edges.
            QVERIFY2(rect.contains(x, y), qPrintable(u"ink at %1,%2"_s.arg(x).arg(y)));
            ++inside;
        }
    }
    // A floor on the ink count keeps a drawing that put nothing on the image from passing.
    QVERIFY(inside > 100);
}

// Unlike the other data tests this one uses HANDBOOK_TEST_MAIN, since it renders text through
// QPainter and QFont.
HANDBOOK_TEST_MAIN(DrawCellTextTest)
#include "DrawCellTextTest.moc"
