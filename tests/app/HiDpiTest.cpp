/*
 * Shows the main window, its caption bar and the calculator on an offscreen screen of twice the
 * density. It checks that logical sizes stay as designed, that pictures come at twice their
 * logical size in pixels, and that no tab, caption, header or grid cell text overflows its room.
 * Text is measured with the font metrics a painter gets on the dense screen. Each test builds its
 * own main window over a private copy of the content folder, with settings and user data sent to a
 * temporary home. init() removes the settings file, so no test starts from what an earlier one
 * saved. Grabs of the windows are saved as PNG files.
 */
#include "ScaledScreen.h"
#include "TestSupport.h"
#include "app/CaptionLabel.h"
#include "app/CategoryTabBar.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "calc/TCalcForm.h"
#include "data/CellTextLayout.h"
#include "widgets/FontSetup.h"
#include "widgets/ImageList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The window on a screen of twice the density: the same logical sizes, sharp pictures where
// the program has them at twice the size, and no text cut off by the denser font metrics.
// The screenshots stay in the folder named by HANDBOOK_SCREENSHOTS (default: the temporary
// folder) for a look.
namespace {

QString screenshotFolder()
{
    // Created on every call, so a grab can be saved whichever test runs first.
    const QString folder = qEnvironmentVariableIsSet("HANDBOOK_SCREENSHOTS")
                               ? qEnvironmentVariable("HANDBOOK_SCREENSHOTS")
                               : QDir::temp().filePath(u"handbook-hidpi"_s);
    QDir().mkpath(folder);
    return folder;
}

// Grabs a control, checks the grab is at twice the density and keeps it as a file.
void grabAndKeep(QWidget *widget, const QString &name)
{
    const QPixmap shot = widget->grab();
    // A grab carries the widget's device pixel ratio; any ratio but 2 means the scale factor did
    // not take effect.
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), widget->size() * 2);
    QVERIFY(shot.save(QDir(screenshotFolder()).filePath(name + u".png"_s)));
}

// The font metrics the grid's painter sees on the dense screen.
CellTextLayout layoutFor(const QFont &font)
{
    // A tiny pixmap at ratio 2 is enough: only the font metrics of its painter are used, and they
    // are those of the dense screen.
    QPixmap device(8, 8);
    device.setDevicePixelRatio(2.0);
    QPainter painter(&device);
    painter.setFont(font);
    return CellTextLayout(painter.fontMetrics());
}

// Why a text does not fit a cell as the grids draw it (2 pixels in from every side), or
// nothing when it fits.
QString clipping(const CellTextLayout &layout, const QString &text, const QRect &cell, bool wordWrap)
{
    // shrink() gives the inset the grids paint their text in, and every width and height is judged
    // against that inner rectangle.
    const QRect inner = CellTextLayout::shrink(cell);
    // Each broken line must fit the inner width. The first line that does not is reported with its
    // own text, cut from the whole by its start and length.
    for (const CellTextLayout::Line &line : layout.breakLines(text, inner.width(), wordWrap)) {
        if (line.width > inner.width())
            return u"\"%1\" is %2 wide in %3"_s.arg(text.mid(line.start, line.length))
                .arg(line.width)
                .arg(inner.width());
    }
    // The height of the whole block is checked only once every line fits.
    const int height = layout.blockHeight(text, inner.width(), wordWrap);
    if (height > inner.height())
        return u"\"%1\" is %2 high in %3"_s.arg(text).arg(height).arg(inner.height());
    return {};
}

} // namespace

class HiDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void windowKeepsItsLogicalSize();
    void categoryBarShowsEveryTabWhole();
    void captionBarIsSharpAndWhole();
    void calculatorGridTextsFit();
    void calculatorButtonsAndQuestGlyphsAreSharp();
    void itemGridTextsFit();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_content;
};

void HiDpiTest::initTestCase()
{
    // The ratio comes from the start-up macro at the end of this file, which sets the scale factor
    // before the application exists.
    QVERIFY2(qApp->devicePixelRatio() == 2.0, "the test runs at a scale factor of 2");
    // The fonts the program itself starts with.
    InstallFontSubstitutions();
    // Settings and user files of this run alone, also when other tests run beside it.
    QVERIFY(m_home.isValid());
    // These variables must be set before any window is built, so that the settings and user files
    // it opens lie in this run's home.
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(u"config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(u"data"_s).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(u"config"_s) && QDir(m_home.path()).mkpath(u"data"_s));
    QVERIFY(m_content.isValid());
    // Windows read a private copy of the content, so nothing a test writes reaches the source
    // folder.
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_content.path()));
    qInfo("screenshots in %s", qPrintable(screenshotFolder()));
}

void HiDpiTest::init()
{
    // Removes the settings file an earlier test's window may have saved, so each window starts
    // from the defaults.
    QFile::remove(SettingsStore::defaultFileName());
}

void HiDpiTest::windowKeepsItsLogicalSize()
{
    TMainForm form(m_content.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The sizes are the design's logical ones, 800 x 550 for the window and 26 and 23 pixels for
    // the caption panel and the category bar, whatever the density.
    QCOMPARE(form.size(), QSize(800, 550));
    QCOMPARE(form.devicePixelRatio(), 2.0);
    QCOMPARE(TestSupport::control<QWidget>(form, u"pCaption2"_s)->height(), 26);
    QCOMPARE(TestSupport::control<QWidget>(form, u"tcType"_s)->height(), 23);
    grabAndKeep(&form, u"main-window"_s);
}

void HiDpiTest::categoryBarShowsEveryTabWhole()
{
    TMainForm form(m_content.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    // Measured bold, as the selected tab is drawn.
    QFont bold = bar->font();
    bold.setBold(true);
    const CellTextLayout layout = layoutFor(bold);
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        // A tab lying outside the bar would be cut off, however narrow its text is.
        QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i) + u" lies outside the bar"_s));
        // The text must fit with 4 pixels of the tab's width to spare and stand no more than 20
        // pixels high.
        QVERIFY2(layout.lineWidth(bar->tabText(i)) <= tab.width() - 4,
                 qPrintable(bar->tabText(i) + u" is wider than its tab"_s));
        QVERIFY2(layout.lineHeight() <= 20, qPrintable(bar->tabText(i) + u" is taller than its tab"_s));
    }
    grabAndKeep(bar, u"category-bar"_s);
}

void HiDpiTest::captionBarIsSharpAndWhole()
{
    TMainForm form(m_content.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    auto *caption = TestSupport::control<CaptionLabel>(form, u"pCaption"_s);

    // The buttons paint their pictures from the twice-as-large files, at their logical size.
    for (const QString &name : {u"RzMenuToolbarButton1"_s, u"RzBitBtn1"_s, u"btnBack"_s, u"btnForward"_s}) {
        auto *button = TestSupport::control<QToolButton>(form, name);
        const QPixmap picture = button->icon().pixmap(button->iconSize());
        QVERIFY2(!picture.isNull(), qPrintable(name));
        // A picture with a ratio of 2 and twice the icon size in pixels has all of its pixels
        // drawn, none of them doubled.
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), button->iconSize() * 2);
    }

    for (int i = 0; i < bar->count(); ++i) {
        // The category is chosen through the bar so that the caption is rebuilt. processEvents
        // lets the change reach the caption before it is measured.
        bar->selectCategory(i);
        QCoreApplication::processEvents();
        // A long caption is drawn a pixel or two smaller to fit; measured as drawn.
        const CellTextLayout layout = layoutFor(caption->shownFont());
        const QString where = bar->tabText(i);
        QVERIFY2(!caption->text().isEmpty(), qPrintable(where));
        // What is drawn must be the caption's whole text, with nothing left out.
        QCOMPARE(caption->shownText(), caption->text());
        QVERIFY2(layout.lineWidth(caption->text()) <= caption->contentsRect().width(),
                 qPrintable(where + u": the caption is cut off"_s));
        QVERIFY2(layout.lineHeight() <= caption->contentsRect().height(), qPrintable(where));
        // Only categories 0 and 10 keep a screenshot, each saved under its own index.
        if (i == 0 || i == 10)
            grabAndKeep(TestSupport::control<QWidget>(form, u"pCaption2"_s), u"caption-bar-%1"_s.arg(i));
    }
}

void HiDpiTest::calculatorGridTextsFit()
{
    TMainForm form(m_content.path());
    form.show();
    // The calculator is a child of the form, so the form deletes it.
    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    calc->show();
    QVERIFY(QTest::qWaitForWindowExposed(calc));
    auto *grid = TestSupport::control<QTableView>(*calc, u"sgCalc"_s);
    auto *masteries = TestSupport::control<QTabBar>(*calc, u"tsCalcMastery"_s);
    grabAndKeep(calc, u"calculator"_s);

    // Value rows are measured in bold and all other texts in the grid's own font, matching how
    // they are drawn.
    QFont bold = grid->font();
    bold.setBold(true);
    const CellTextLayout plain = layoutFor(grid->font());
    const CellTextLayout values = layoutFor(bold);
    QStringList faults;
    for (int mastery = 0; mastery < masteries->count(); ++mastery) {
        // Changing the mastery refills the grid, and processEvents lets the model change before
        // its cells are read. Each mastery must give more than two rows.
        masteries->setCurrentIndex(mastery);
        QCoreApplication::processEvents();
        const QAbstractItemModel *model = grid->model();
        QVERIFY2(model->rowCount() > 2, qPrintable(masteries->tabText(mastery)));
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int col = 0; col < model->columnCount(); ++col) {
                const QString text = model->index(row, col).data().toString();
                // Empty cells and the "x" and "-" placeholders hold no text to fit.
                if (text.isEmpty() || text == u"x"_s || text == u"-"_s)
                    continue;
                const QRect cell = grid->visualRect(model->index(row, col));
                QString fault;
                // Cells are sorted by position. Even rows hold names, and odd rows past column 0
                // hold values. An even row at an odd column past the first gets no check at all.
                if (col == 0 && row % 2 == 0) {
                    // A series: its picture above its name, over two rows.
                    QRect area = cell;
                    area.setBottom(area.bottom() + grid->rowHeight(row + 1));
                    // The area covers this row and the next, less 24 pixels at the top for the
                    // series picture, and the name may wrap.
                    fault = clipping(plain, text, area.adjusted(0, 24, 0, 0), true);
                } else if (col > 0 && row % 2 == 0 && col % 2 == 0) {
                    // A skill's name, beside its picture across its two columns.
                    QRect area = cell;
                    area.setLeft(area.left() - grid->columnWidth(col - 1));
                    // The area starts at the previous column, less 35 pixels on the left for the
                    // skill picture and 2 pixels at the bottom.
                    fault = clipping(plain, text, area.adjusted(35, 0, 0, -2), true);
                } else if (col > 0 && row % 2 == 1) {
                    // A value stays on one line and loses 2 pixels on each side. A cell 60 wide is
                    // 56 after this and 52 after the inset.
                    fault = clipping(values, text, cell.adjusted(2, 0, -2, 0), false);
                }
                if (!fault.isEmpty())
                    faults.append(
                        u"%1, row %2 column %3: "_s.arg(masteries->tabText(mastery)).arg(row).arg(col) +
                        fault);
            }
        }
    }
    // Faults from every mastery are gathered and reported in one message, after the calculator is
    // closed. One run therefore lists every cell that overflows.
    calc->close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
}

void HiDpiTest::calculatorButtonsAndQuestGlyphsAreSharp()
{
    TMainForm form(m_content.path());
    // The form is never shown, so pixmap() is given the ratio 2 itself instead of taking it from a
    // window.
    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    for (const QString &name : {u"RzMenuToolbarButton1"_s, u"RzMenuButton1"_s}) {
        auto *button = TestSupport::control<QAbstractButton>(*calc, name);
        const QPixmap picture = button->icon().pixmap(button->iconSize(), 2.0);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), button->iconSize() * 2);
    }
    // The quest completion glyphs, drawn from their own double-size strip.
    const ImageList &glyphs = ImageList::list4();
    // Every glyph in the strip must have ratio 2 and twice the strip's logical size in pixels.
    for (int i = 0; i < glyphs.count(); ++i) {
        const QPixmap glyph = glyphs.pixmap(i);
        QCOMPARE(glyph.devicePixelRatio(), 2.0);
        QCOMPARE(glyph.size(), glyphs.size() * 2);
    }
    // Deleted here, before the form, whose destruction would otherwise delete it as a child.
    delete calc;
}

void HiDpiTest::itemGridTextsFit()
{
    TMainForm form(m_content.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    // Category 9 leads to the items page, as the category table test also expects.
    bar->selectCategory(9);
    QCoreApplication::processEvents();
    auto *grid = TestSupport::control<QTableView>(form, u"sgItems"_s);
    auto *parts = TestSupport::control<QTabBar>(form, u"tcItemParts"_s);
    auto *groups = TestSupport::control<QTabBar>(form, u"tcItems"_s);
    const CellTextLayout layout = layoutFor(grid->font());

    QStringList faults;
    int cells = 0;
    for (int part = 0; part < parts->count(); ++part) {
        // Hidden part and group tabs are skipped, so only what a user can pick is checked.
        if (!parts->isTabVisible(part))
            continue;
        parts->setCurrentIndex(part);
        for (int group = 0; group < groups->count(); ++group) {
            if (!groups->isTabVisible(group))
                continue;
            groups->setCurrentIndex(group);
            QCoreApplication::processEvents();
            const QString where = parts->tabText(part) + u" / "_s + groups->tabText(group) + u": "_s;
            for (int col = 0; col < grid->model()->columnCount(); ++col) {
                const QString header = grid->model()->headerData(col, Qt::Horizontal).toString();
                // Headers and cells are each given their column width less one pixel, and the
                // header its height less one. A column 80 wide leaves 79 before the inset.
                const int width = grid->columnWidth(col) - 1;
                const QString fault = clipping(
                    layout, header, QRect(0, 0, width, grid->horizontalHeader()->height() - 1), true);
                if (!fault.isEmpty())
                    faults.append(where + fault);
                for (int row = 0; row < grid->model()->rowCount(); ++row) {
                    const QString text = grid->model()->index(row, col).data().toString();
                    if (text.isEmpty())
                        continue;
                    ++cells;
                    const QString cellFault =
                        clipping(layout, text,
                                 QRect(0, 0, grid->columnWidth(col) - 1, grid->rowHeight(row) - 1), true);
                    if (!cellFault.isEmpty())
                        faults.append(where + cellFault);
                }
            }
            // Only the first part and group keep a screenshot, taken after their texts have been
            // checked.
            if (part == 0 && group == 0)
                grabAndKeep(TestSupport::control<QWidget>(form, u"tsItems"_s), u"items"_s);
        }
    }
    // At least one filled cell must have been measured. Otherwise the loops ran over empty grids
    // and proved nothing.
    QVERIFY(cells > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
}

// Twice the density, on a screen large enough for the window at it.
HANDBOOK_SCALED_TEST_MAIN(HiDpiTest, 2)

#include "HiDpiTest.moc"
