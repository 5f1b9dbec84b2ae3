#include "CalcFormFixture.h"
#include "ImageDiff.h"
#include "ScaledScreen.h"
#include "calc/CalcMasteryTabBar.h"
#include "widgets/FontSetup.h"

#include <QTest>

// Where the keyboard focus is in the calculator, at the density HANDBOOK_TEST_SCALE: a mark
// on the current mastery tab and a frame round the grid's whole current cell, while they have
// the focus from the keyboard.
class CalcFocusTest : public QObject, private CalcFormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstallFontSubstitutions(); }
    void init();
    void cleanup();

    void masteryTabShowsTheFocus();
    void gridFramesTheWholeCurrentCell_data();
    void gridFramesTheWholeCurrentCell();
    void gridShowsNoMarkToAMouseUser();

private:
    // Tab from the mastery tabs, which come just before the grid, and back.
    void tabIntoGrid();
    void tabOutOfGrid();
};

void CalcFocusTest::init()
{
    setUpWindow(u"[Main]\r\n1=5;5\r\n2=7;12\r\n3=15;27\r\n"_s,
                u"[Now]\r\nLevel=70\r\nSword=70\r\n[Want]\r\nLevel=70\r\nSword=70\r\n[NowSkills]\r\nУдар=2\r\n"_s);
    QCOMPARE(qApp->devicePixelRatio(), qreal(testScale()));
}

void CalcFocusTest::cleanup()
{
    tearDownWindow();
}

void CalcFocusTest::tabIntoGrid()
{
    auto *bar = control<QWidget>(u"tsCalcMastery"_s);
    bar->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(bar->hasFocus());
    QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);
    QTRY_VERIFY(sgCalc()->hasFocus());
    QCoreApplication::processEvents();
}

void CalcFocusTest::tabOutOfGrid()
{
    QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_VERIFY(!sgCalc()->hasFocus());
    QCoreApplication::processEvents();
}

// Dark dots round the current tab's caption while the bar has the focus, and nothing else changes.
void CalcFocusTest::masteryTabShowsTheFocus()
{
    openWindow();
    auto *bar = control<CalcMasteryTabBar>(u"tsCalcMastery"_s);
    for (int mastery : {0, 3}) {
        bar->setMastery(mastery);
        CalcSpinBox *box = spin(u"seCalcMasteryWant"_s);
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        const QImage without = bar->grab().toImage();
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(bar->hasFocus());
        const QImage with = bar->grab().toImage();

        const ImageDiff mark(with, without);
        const QRect tab = devicePixels(bar->tabRect(bar->currentIndex()), with.devicePixelRatio());
        QVERIFY2(mark.pixels > 0, "the bar looks the same with and without the focus");
        QVERIFY2(tab.contains(mark.area), "the mark leaves the current tab");
        QCOMPARE(mark.dark, mark.pixels);
        // A frame round the caption, not a dot.
        QVERIFY(mark.area.width() > tab.width() * 3 / 4);
        QVERIFY(mark.area.height() > tab.height() / 2);
    }
}

void CalcFocusTest::gridFramesTheWholeCurrentCell_data()
{
    QTest::addColumn<QPoint>("current");   // column, row
    QTest::addColumn<QPoint>("firstCell"); // the merged cell's top-left part
    QTest::addColumn<QPoint>("lastCell");  // and its bottom-right part
    QTest::newRow("Now value") << QPoint(1, 1) << QPoint(1, 1) << QPoint(1, 1);
    QTest::newRow("Want value") << QPoint(4, 1) << QPoint(4, 1) << QPoint(4, 1);
    // Cells the user cannot pick, made current by the program: the frame is still whole.
    QTest::newRow("skill header, Now part") << QPoint(1, 0) << QPoint(1, 0) << QPoint(2, 0);
    QTest::newRow("skill header, Want part") << QPoint(2, 0) << QPoint(1, 0) << QPoint(2, 0);
    QTest::newRow("series, value row") << QPoint(0, 1) << QPoint(0, 0) << QPoint(0, 1);
}

void CalcFocusTest::gridFramesTheWholeCurrentCell()
{
    QFETCH(QPoint, current);
    QFETCH(QPoint, firstCell);
    QFETCH(QPoint, lastCell);
    openWindow();
    CalcGridView *grid = sgCalc();
    const QAbstractItemModel *model = grid->model();
    grid->setCurrentIndex(model->index(current.y(), current.x()));

    tabIntoGrid();
    const QImage with = grid->viewport()->grab().toImage();
    tabOutOfGrid();
    const QImage without = grid->viewport()->grab().toImage();

    const qreal ratio = with.devicePixelRatio();
    const QRect cell = devicePixels(grid->visualRect(model->index(firstCell.y(), firstCell.x()))
                                        | grid->visualRect(model->index(lastCell.y(), lastCell.x())),
                                    ratio);
    const ImageDiff frame(with, without);
    QVERIFY2(frame.pixels > 0, "the current cell looks the same with and without the focus");
    QVERIFY2(cell.contains(frame.area), "the frame leaves the current cell");
    // Just inside every edge of the cell, in dots that stand out on any cell colour.
    const int slack = qRound(2 * ratio) + 1;
    QVERIFY2(frame.area.left() <= cell.left() + slack && frame.area.right() >= cell.right() - slack
                 && frame.area.top() <= cell.top() + slack && frame.area.bottom() >= cell.bottom() - slack,
             qPrintable(u"frame %1,%2 %3x%4 in cell %5,%6 %7x%8"_s.arg(frame.area.x())
                            .arg(frame.area.y())
                            .arg(frame.area.width())
                            .arg(frame.area.height())
                            .arg(cell.x())
                            .arg(cell.y())
                            .arg(cell.width())
                            .arg(cell.height())));
    QCOMPARE(frame.dark, frame.pixels);
}

// A click gives the grid the focus but shows no mark; the keyboard brings the mark, also back
// from the picker it opened.
void CalcFocusTest::gridShowsNoMarkToAMouseUser()
{
    openWindow();
    CalcGridView *grid = sgCalc();
    tabIntoGrid();
    tabOutOfGrid();
    const QImage unfocused = grid->viewport()->grab().toImage();

    clickCell(0, 1); // a skill header: the grid takes the focus, the current cell stays
    QVERIFY(grid->hasFocus());
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 1);
    QVERIFY2(ImageDiff(grid->viewport()->grab().toImage(), unfocused).pixels == 0, "a click shows a mark");

    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentColumn(), 2);
    const QRect cell = devicePixels(grid->visualRect(grid->currentIndex()), unfocused.devicePixelRatio());
    const QImage moved = grid->viewport()->grab().toImage();
    QVERIFY2(ImageDiff(moved, unfocused).pixels > 0, "the keyboard shows no mark");
    QVERIFY(cell.contains(ImageDiff(moved, unfocused).area));

    // The picker opened by the keyboard hands the focus back with the mark.
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(cbCalc()->isVisible());
    choose(cbCalc()->itemText(0));
    // The offscreen platform leaves the window inactive after the picker's list.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTRY_VERIFY(grid->hasFocus());
    QCoreApplication::processEvents();
    QVERIFY(ImageDiff(grid->viewport()->grab().toImage(), unfocused).pixels > 0);
}

HANDBOOK_SCALED_TEST_MAIN(CalcFocusTest, testScale())

#include "CalcFocusTest.moc"
