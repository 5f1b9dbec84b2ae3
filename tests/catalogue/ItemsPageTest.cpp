/*
 * Shows a real ItemsPage over a temporary program folder holding an items.inf fixture and one red
 * ring picture, then reads back its tab bars, its grid model's cells and header data, column
 * widths, painted pixels and the warning note. init builds a new folder, points AppFolder at it
 * and creates the page, with a QAbstractItemModelTester watching its model; cleanup deletes both,
 * so each test starts from the fixture alone. Controls are found by object name: tcItemParts for
 * parts, tcItems for groups, sgItems for the grid and dataWarning for the note. Some tests rewrite
 * the fixture before or after showing, to check pictures that lead out of the folder, saved places
 * and places whose data has gone.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "catalogue/ItemsModel.h"
#include "catalogue/ItemsPage.h"
#include "data/AppFolder.h"
#include "widgets/FontSetup.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QAbstractItemModelTester>
#include <QTableView>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Three parts, of which "bare" has no groups; jewels has four groups, where "empty" has no items
// section and "broken" has a width that is not a number; Кольцо В has one cell and Кольцо Б shares
// Кольцо А's picture.
const QString kItems = u"[Main]\r\njewels=Бижутерия\r\nmounts=Транспорт\r\nbare=Пустой раздел\r\n"
    "[jewels]\r\nrings=Кольца\r\nwagons=Повозки\r\nempty=Пустая группа\r\nbroken=Сломанная\r\n"
    "[mounts]\r\nhorses=Лошади\r\ncarts=Телеги\r\n"
    "[Columns]\r\nrings=Ур.*30|Защита*90|Цена|Вес*70\r\nwagons=Ур.|Груз*80\r\nhorses=Скорость*50\r\n"
    "broken=Ур.|Груз*широко\r\n"
    "[FilePrefix]\r\nrings=ring_\r\n"
    "[NoDescription]\r\nwagons=\r\n"
    "[MultiCaption]\r\nrings=2\r\n"
    "[IconReplace]\r\nКольцо Б=Кольцо А\r\n"
    "[rings]\r\nКольцо А=1^2|3|100|5|описание\r\nКольцо Б=7|8\r\nКольцо В=1\r\n"
    "[wagons]\r\nТележка=1|100|лишнее\r\n"
    "[broken]\r\nТачка=1|2\r\n"
    "[horses]\r\nГнедой=+20%|Быстрый\r\n"
    "[carts]\r\nТелега=медленно\r\n"_s;

// Creates the parent folders first; 36x36 at quality 100 keeps the fill colour close enough for
// the pixel checks.
void writeJpeg(const QString &folder, const QString &relative, QColor colour)
{
    QImage image(36, 36, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(image.save(path, "JPEG", 100));
}
} // namespace

class ItemsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstShowBuildsTabsAndTable();
    void picturesAndSharedPictures();
    void noDescriptionStretchesTheLastDeclaredColumn();
    void switchingToFewerCellsLeavesNothingBehind();
    void anotherPartSelectsItsFirstGroup();
    void dataProblemsAreShown();
    void missingItemsFile();
    void bundledContentLoadsEveryPartAndGroup();
    void giantPictureIsShrunkOnceAndNoted();
    void picturesLeadingOutAreMissing_data();
    void picturesLeadingOutAreMissing();
    void placeRoundTrip_data();
    void placeRoundTrip();
    void placeOfGoneDataIsRefused_data();
    void placeOfGoneDataIsRefused();

private:
    // Finds a control of the page by its object name through TestSupport::control.
    template <typename T>
    T *child(const QString &name) const
    {
        return TestSupport::control<T>(*m_page, name);
    }
    void showPage();
    void clickTab(const QString &bar, int index);
    int clientWidth() const;
    // Reads through the grid's current model, so it follows every switch of group or part.
    QVariant cell(int row, int column) const
    {
        const QAbstractItemModel *model = child<QTableView>(u"sgItems"_s)->model();
        return model->data(model->index(row, column));
    }

    // Created in init and deleted in cleanup, once per test.
    QTemporaryDir *m_dir = nullptr;
    ItemsPage *m_page = nullptr;
};

void ItemsPageTest::initTestCase()
{
    InstallFontSubstitutions();
}

void ItemsPageTest::init()
{
    m_dir = new QTemporaryDir;
    // Set before the page is built, so everything the page reads comes from the temporary folder.
    AppFolder::set(m_dir->path());
    TestSupport::writeFile(m_dir->path(), u"info/items.inf"_s, kItems);
    writeJpeg(m_dir->path(), u"info/items/ring_Кольцо А.jpg"_s, Qt::red);
    m_page = new ItemsPage;
    m_page->resize(763, 480);
    // Checks every reset and every answer of the grid's model while the test runs.
    new QAbstractItemModelTester(m_page->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_page);
}

void ItemsPageTest::cleanup()
{
    // The page goes first, and the model tester parented to it goes with it, before the folder it
    // read from is removed.
    delete m_page;
    m_page = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void ItemsPageTest::showPage()
{
    m_page->show();
    // Waits until the window is exposed, so the first showing, which loads the file and builds the
    // tabs, has happened.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void ItemsPageTest::clickTab(const QString &bar, int index)
{
    auto *tabs = child<QTabBar>(bar);
    // Clicks the tab's centre, so the switch goes through the tab bar's own mouse handling; the
    // check confirms the click landed.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

int ItemsPageTest::clientWidth() const
{
    auto *grid = child<QTableView>(u"sgItems"_s);
    // The viewport plus the picture header is the width the last column is worked out from.
    return grid->viewport()->width() + grid->verticalHeader()->width();
}

void ItemsPageTest::firstShowBuildsTabsAndTable()
{
    showPage();
    auto *parts = child<QTabBar>(u"tcItemParts"_s);
    auto *groups = child<QTabBar>(u"tcItems"_s);
    // All three parts get a tab, including the one without groups; jewels has four groups.
    QCOMPARE(parts->count(), 3);
    QCOMPARE(parts->tabText(1), u"Транспорт"_s);
    QCOMPARE(groups->count(), 4);
    QCOMPARE(groups->currentIndex(), 0);

    auto *grid = child<QTableView>(u"sgItems"_s);
    QStringList titles;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        titles.append(grid->model()->headerData(column, Qt::Horizontal).toString());
    // The name column comes first, then the declared columns, then the description.
    QCOMPARE(titles, (QStringList{u"Наименование"_s, u"Ур."_s, u"Защита"_s, u"Цена"_s, u"Вес"_s, u"Краткое описание"_s}));
    // The first declared width is ignored, a column without one gets 60.
    QCOMPARE(m_page->columnWidth(0), 41);
    QCOMPARE(m_page->columnWidth(1), 150);
    QCOMPARE(m_page->columnWidth(2), 60);
    QCOMPARE(m_page->columnWidth(3), 90);
    QCOMPARE(m_page->columnWidth(4), 60);
    QCOMPARE(m_page->columnWidth(5), 70);
    // With every column counted two wider, 43 + 152 + 62 + 92 + 62 + 72 = 483 is taken from the
    // client width, and 5 more.
    QCOMPARE(m_page->columnWidth(6), clientWidth() - (43 + 152 + 62 + 92 + 62 + 72) - 5);
    // "MultiCaption" 2: a header of two lines.
    QCOMPARE(m_page->headerHeight(), 40);
    // The drawn header is one pixel taller than the 40 asked for.
    QCOMPARE(grid->horizontalHeader()->height(), 41);

    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(cell(0, 0).toString(), u"Кольцо А"_s);
    QCOMPARE(cell(0, 1).toString(), u"1\r\n2"_s);
    QCOMPARE(cell(0, 2).toString(), u"3"_s);
    QCOMPARE(cell(0, 5).toString(), u"описание"_s);
    // Кольцо В has a single cell, so its third column gives no value at all, not an empty string.
    QVERIFY(!cell(2, 2).isValid());
    QCOMPARE(grid->rowHeight(0), 44); // 43 and the grid line
    QVERIFY(m_page->dataWarning().isEmpty());

    // Two lines of the first cell are drawn one above the other.
    const QImage shot = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    // Counts dark pixels across the cell between two heights; ink in both the upper and the lower
    // half shows the CRLF was drawn as two lines.
    const auto inkRows = [&](int from, int to) {
        int ink = 0;
        for (int y = from; y < to; ++y) {
            for (int x = cell.left(); x < cell.right(); ++x)
                ink += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
        }
        return ink;
    };
    QVERIFY(inkRows(cell.top(), cell.center().y()) > 0);
    QVERIFY(inkRows(cell.center().y(), cell.bottom()) > 0);
}

void ItemsPageTest::picturesAndSharedPictures()
{
    showPage();
    auto *grid = child<QTableView>(u"sgItems"_s);
    // The picture cell is named by the item for assistive tools and holds the picture's path.
    QCOMPARE(grid->model()->headerData(1, Qt::Vertical).toString(), u"Кольцо Б"_s);
    QCOMPARE(grid->model()->headerData(1, Qt::Vertical, ItemsModel::PictureRole).toString(),
             grid->model()->headerData(0, Qt::Vertical, ItemsModel::PictureRole).toString());
    QVERIFY(grid->model()->headerData(0, Qt::Vertical, ItemsModel::PictureRole).toString().endsWith(u"ring_Кольцо А.jpg"_s));

    const QImage header = grid->verticalHeader()->grab().toImage();
    const int rowTop = grid->verticalHeader()->sectionViewportPosition(0);
    // Reads a pixel at (x, y) from the top of a row's section in the grabbed header.
    const auto at = [&](int row, int x, int y) {
        return QColor(header.pixel(x, grid->verticalHeader()->sectionViewportPosition(row) + y));
    };
    // Drawn at +4, +5 from the cell's corner: red from there on, button face before.
    QVERIFY(at(0, 6, 8).red() > 200 && at(0, 6, 8).green() < 60);
    QVERIFY(at(1, 6, 8).red() > 200 && at(1, 6, 8).green() < 60);
    QCOMPARE(at(0, 2, 8), grid->palette().color(QPalette::Active, QPalette::Button));
    Q_UNUSED(rowTop);
    // A missing picture leaves the cell empty, silently.
    QCOMPARE(at(2, 20, 20), grid->palette().color(QPalette::Active, QPalette::Button));
}

void ItemsPageTest::noDescriptionStretchesTheLastDeclaredColumn()
{
    showPage();
    // Group 1 is wagons, marked NoDescription.
    clickTab(u"tcItems"_s, 1);
    auto *grid = child<QTableView>(u"sgItems"_s);
    QCOMPARE(grid->model()->columnCount(), 3);
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), u"Груз"_s);
    // Груз is page column 3 and the last, so it takes the rest: client width - (43 + 152 + 62) -
    // 5.
    QCOMPARE(m_page->columnWidth(3), clientWidth() - (43 + 152 + 62) - 5);
    QCOMPARE(m_page->headerHeight(), 20);
    // Words beyond the last column are not shown.
    QCOMPARE(cell(0, 2).toString(), u"100"_s);
}

void ItemsPageTest::switchingToFewerCellsLeavesNothingBehind()
{
    showPage();
    auto *grid = child<QTableView>(u"sgItems"_s);
    // Rings has a fifth model column (Вес); wagons has only three.
    QVERIFY(cell(0, 4).isValid());
    clickTab(u"tcItems"_s, 1);
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->columnCount(), 3);
    // The only wagon fills every one of its three cells.
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        QVERIFY(!cell(0, column).toString().isEmpty());
    // Wagons has no prefix, so the picture is named after the item alone.
    QVERIFY(grid->model()->headerData(0, Qt::Vertical, ItemsModel::PictureRole).toString().endsWith(u"Тележка.jpg"_s));
    // Back again: the group is read anew.
    clickTab(u"tcItems"_s, 0);
    QCOMPARE(grid->model()->rowCount(), 3);
    // Кольцо Б has just two cells, so column 3 has nothing, though Кольцо А filled it.
    QCOMPARE(cell(1, 1).toString(), u"7"_s);
    QCOMPARE(cell(1, 2).toString(), u"8"_s);
    QVERIFY(!cell(1, 3).isValid());
}

void ItemsPageTest::anotherPartSelectsItsFirstGroup()
{
    showPage();
    clickTab(u"tcItems"_s, 1);
    // Group 1 was chosen in jewels; the new part still starts at its first group.
    clickTab(u"tcItemParts"_s, 1);
    auto *groups = child<QTabBar>(u"tcItems"_s);
    QCOMPARE(groups->count(), 2);
    QCOMPARE(groups->currentIndex(), 0);
    QCOMPARE(groups->tabText(0), u"Лошади"_s);
    auto *grid = child<QTableView>(u"sgItems"_s);
    QCOMPARE(cell(0, 0).toString(), u"Гнедой"_s);
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Скорость"_s);
    // Horses declares one column, so model column 2 is the description, "Быстрый".
    QCOMPARE(cell(0, 2).toString(), u"Быстрый"_s);

    // Leaving the page and coming back keeps what it showed.
    m_page->hide();
    m_page->show();
    QCOMPARE(child<QTabBar>(u"tcItemParts"_s)->currentIndex(), 1);
    QCOMPARE(cell(0, 0).toString(), u"Гнедой"_s);
}

void ItemsPageTest::dataProblemsAreShown()
{
    showPage();
    auto *grid = child<QTableView>(u"sgItems"_s);
    // Group 2, "empty", has no items section.
    clickTab(u"tcItems"_s, 2);
    // A group without items: the header row alone, and a note saying so.
    QCOMPARE(grid->model()->rowCount(), 0);
    // With no items, only the name and the description columns are left.
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Краткое описание"_s);
    QVERIFY2(m_page->dataWarning().contains(u"нет предметов"_s), qPrintable(m_page->dataWarning()));
    QVERIFY(child<QLabel>(u"dataWarning"_s)->isVisible());

    // A width that is not a number: the table still loads, the column gets 60, the note names it.
    clickTab(u"tcItems"_s, 3);
    QCOMPARE(grid->model()->rowCount(), 1);
    // Page column 3 is Груз, with the default 60.
    QCOMPARE(m_page->columnWidth(3), 60);
    QVERIFY2(m_page->dataWarning().contains(u"широко"_s) && m_page->dataWarning().contains(u"items.inf"_s),
             qPrintable(m_page->dataWarning()));

    // A part without groups.
    clickTab(u"tcItemParts"_s, 2);
    // Part 2, "bare", has no groups: no group tabs and an empty grid.
    QCOMPARE(child<QTabBar>(u"tcItems"_s)->count(), 0);
    QCOMPARE(grid->model()->rowCount(), 0);
    QVERIFY2(m_page->dataWarning().contains(u"нет групп"_s), qPrintable(m_page->dataWarning()));

    // Going back to a part without problems clears the note and hides its label.
    clickTab(u"tcItemParts"_s, 0);
    QVERIFY(m_page->dataWarning().isEmpty());
    QVERIFY(!child<QLabel>(u"dataWarning"_s)->isVisible());
}

void ItemsPageTest::missingItemsFile()
{
    // Removed before the first showing, so the page starts with no file.
    QFile::remove(m_dir->filePath(u"info/items.inf"_s));
    showPage();
    QCOMPARE(child<QTabBar>(u"tcItemParts"_s)->count(), 0);
    QVERIFY2(m_page->dataWarning().contains(u"items.inf"_s) && m_page->dataWarning().contains(u"не найден"_s),
             qPrintable(m_page->dataWarning()));
    // Put in place later, the file is read at the next showing.
    TestSupport::writeFile(m_dir->path(), u"info/items.inf"_s, kItems);
    m_page->hide();
    m_page->show();
    QCOMPARE(child<QTabBar>(u"tcItemParts"_s)->count(), 3);
    QVERIFY(m_page->dataWarning().isEmpty());
}

void ItemsPageTest::bundledContentLoadsEveryPartAndGroup()
{
    // The bundled content is found next to the fixtures folder named by the environment, and the
    // test fails if it is not there.
    const QString content = qEnvironmentVariable("HANDBOOK_TEST_FIXTURES") + u"/../content"_s;
    QVERIFY2(QFileInfo::exists(content + u"/info/items.inf"_s), qPrintable(u"no bundled content in "_s + content));
    AppFolder::set(content);
    showPage();
    auto *parts = child<QTabBar>(u"tcItemParts"_s);
    auto *groups = child<QTabBar>(u"tcItems"_s);
    auto *grid = child<QTableView>(u"sgItems"_s);
    // Every part of the bundled content needs at least two groups, and every group needs rows, no
    // warning, an existing picture for each row and no empty cell.
    QVERIFY(parts->count() >= 3 && parts->count() <= 5);
    for (int p = 0; p < parts->count(); ++p) {
        clickTab(u"tcItemParts"_s, p);
        QVERIFY(groups->count() >= 2);
        for (int g = 0; g < groups->count(); ++g) {
            clickTab(u"tcItems"_s, g);
            const QString where = parts->tabText(p) + u" / "_s + groups->tabText(g);
            QVERIFY2(m_page->dataWarning().isEmpty(), qPrintable(where + u": "_s + m_page->dataWarning()));
            QVERIFY2(grid->model()->rowCount() > 0, qPrintable(where));
            for (int r = 0; r < grid->model()->rowCount(); ++r) {
                const QString picture = grid->model()->headerData(r, Qt::Vertical, ItemsModel::PictureRole).toString();
                QVERIFY2(QFileInfo(picture).isFile(), qPrintable(where + u": "_s + cell(r, 0).toString()));
                for (int column = 0; column < grid->model()->columnCount(); ++column)
                    QVERIFY2(!cell(r, column).toString().isEmpty(), qPrintable(where));
            }
            // columnCount as a page index is the last column, because the page counts the picture
            // column too.
            QVERIFY(m_page->columnWidth(grid->model()->columnCount()) >= 60);
        }
    }

    // Screenshots are saved only when the environment names a folder for them.
    const QString shots = qEnvironmentVariable("HANDBOOK_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        clickTab(u"tcItemParts"_s, 0);
        QApplication::processEvents();
        QVERIFY(m_page->grab().save(shots + u"/items-page.png"_s));
        clickTab(u"tcItemParts"_s, 2);
        QApplication::processEvents();
        QVERIFY(m_page->grab().save(shots + u"/items-page-potions.png"_s));
    }
}

void ItemsPageTest::giantPictureIsShrunkOnceAndNoted()
{
    // Both rings share this picture; at its full size it would cost a second and 256 MB a paint.
    const QByteArray giant = TestSupport::hugeJpeg(8192, 8192);
    QFile file(m_dir->filePath(u"info/items/ring_Кольцо А.jpg"_s));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(giant) == giant.size());
    file.close();
    // The timer covers the first showing and ten header repaints: under 3 s for all of them.
    QElapsedTimer clock;
    clock.start();
    showPage();
    auto *grid = child<QTableView>(u"sgItems"_s);
    for (int paint = 0; paint < 10; ++paint)
        grid->verticalHeader()->grab();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    // The note names the oversized picture.
    QVERIFY2(m_page->dataWarning().contains(u"ring_Кольцо А.jpg"_s), qPrintable(m_page->dataWarning()));
    // Shrunk into the cell: drawn from +4, +5, no further than the cell.
    const QImage header = grid->verticalHeader()->grab().toImage();
    const int top = grid->verticalHeader()->sectionViewportPosition(0);
    // The pixel at (6, 8) of the first row is not the button face, so the shrunk picture was
    // drawn.
    QVERIFY(QColor(header.pixel(6, top + 8)) != grid->palette().color(QPalette::Active, QPalette::Button));
}

void ItemsPageTest::picturesLeadingOutAreMissing_data()
{
    QTest::addColumn<QString>("prefix");
    // Two prefixes point outside the program folder; the third stays inside, but the picture there
    // is a link to a file outside.
    QTest::newRow("prefix with parent folders") << u"..\\..\\ring_"_s;
    QTest::newRow("drive letter prefix") << u"C:\\ring_"_s;
    QTest::newRow("link to a file outside") << u"ring_"_s;
}

void ItemsPageTest::picturesLeadingOutAreMissing()
{
    QFETCH(QString, prefix);
    QTemporaryDir outside;
    // The same picture where each prefix would find it: beside the program folder, and behind a link.
    writeJpeg(m_dir->path(), u"ring_Кольцо А.jpg"_s, Qt::red);
    writeJpeg(outside.path(), u"ring.jpg"_s, Qt::red);
    const QString picture = m_dir->filePath(u"info/items/ring_Кольцо А.jpg"_s);
    // The real picture is swapped for a link to a copy in another temporary folder.
    QVERIFY(QFile::remove(picture));
    QVERIFY(QFile::link(outside.filePath(u"ring.jpg"_s), picture));
    QString items = kItems;
    // The rings prefix in the fixture is replaced by this row's prefix.
    TestSupport::writeFile(m_dir->path(), u"info/items.inf"_s, items.replace(u"rings=ring_"_s, u"rings="_s + prefix));

    showPage();
    auto *grid = child<QTableView>(u"sgItems"_s);
    QCOMPARE(grid->model()->headerData(0, Qt::Vertical).toString(), u"Кольцо А"_s);
    // The picture path is already empty in the model, not just left unpainted.
    QCOMPARE(grid->model()->headerData(0, Qt::Vertical, ItemsModel::PictureRole).toString(), QString());
    const QImage header = grid->verticalHeader()->grab().toImage();
    QCOMPARE(QColor(header.pixel(20, grid->verticalHeader()->sectionViewportPosition(0) + 20)),
             grid->palette().color(QPalette::Active, QPalette::Button));
}

namespace {
// Twenty horses more, so that the grid scrolls down.
QString manyHorses()
{
    // Adds "Конь n=+n%|Резвый" for n from 1 to 20 after Гнедой, so horses has 21 rows.
    QString items = kItems;
    QString horses = u"[horses]\r\nГнедой=+20%|Быстрый\r\n"_s;
    for (int n = 1; n <= 20; ++n)
        horses += u"Конь %1=+%1%|Резвый\r\n"_s.arg(n);
    return items.replace(u"[horses]\r\nГнедой=+20%|Быстрый\r\n"_s, horses);
}
} // namespace

void ItemsPageTest::placeRoundTrip_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<QString>("title");

    // A row of -1 means no cell is clicked, and the key then holds only the group; the title joins
    // part, group and item with dashes.
    QTest::newRow("a row of the first group") << 0 << 0 << 1 << QPoint(0, 0)
                                              << QStringList{u"rings"_s, u"Кольцо Б"_s, u"1"_s}
                                              << u"Бижутерия — Кольца — Кольцо Б"_s;
    QTest::newRow("another part, no row") << 1 << 1 << -1 << QPoint(0, 0) << QStringList{u"carts"_s}
                                          << u"Транспорт — Телеги"_s;
    // Row 12 of horses, with the grid scrolled 40 sideways and 8 down.
    QTest::newRow("scrolled both ways") << 1 << 0 << 12 << QPoint(40, 8)
                                        << QStringList{u"horses"_s, u"Конь 12"_s, u"1"_s} << u"Транспорт — Лошади — Конь 12"_s;
}

void ItemsPageTest::placeRoundTrip()
{
    QFETCH(int, part);
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QPoint, scroll);
    QFETCH(QStringList, key);
    QFETCH(QString, title);
    TestSupport::writeFile(m_dir->path(), u"info/items.inf"_s, manyHorses());
    // Narrow enough for the columns to scroll sideways.
    m_page->resize(260, 480);
    showPage();
    // The place must be announced at least once as tabs, cell and scroll change.
    QSignalSpy changes(m_page, &HandbookPage::placeChanged);
    auto *grid = child<QTableView>(u"sgItems"_s);
    if (part != 0)
        clickTab(u"tcItemParts"_s, part);
    if (group != 0)
        clickTab(u"tcItems"_s, group);
    if (row >= 0) {
        // Scrolls to the cell first, so it is in view and its visualRect can be clicked.
        grid->scrollTo(grid->model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 1)).center());
        QCOMPARE(grid->currentIndex().row(), row);
    }
    grid->horizontalScrollBar()->setValue(scroll.x());
    grid->verticalScrollBar()->setValue(scroll.y());
    QVERIFY(changes.count() > 0);

    const PagePlace saved = m_page->place();
    // The saved tab is the part's key, not its caption.
    QCOMPARE(saved.tab, part == 0 ? u"jewels"_s : u"mounts"_s);
    QCOMPARE(saved.key, key);
    QCOMPARE(saved.title, title);
    QCOMPARE(saved.scroll, scroll);

    // Elsewhere, then back.
    clickTab(u"tcItemParts"_s, part == 0 ? 1 : 0);
    QVERIFY(m_page->place().tab != saved.tab);
    QVERIFY(m_page->goTo(saved));
    QCOMPARE(m_page->place(), saved);
    QCOMPARE(child<QTabBar>(u"tcItemParts"_s)->currentIndex(), part);
    QCOMPARE(child<QTabBar>(u"tcItems"_s)->currentIndex(), group);
    QCOMPARE(grid->currentIndex().row(), row);
    if (row >= 0)
        QCOMPARE(grid->currentIndex().column(), 1); // the cell clicked, not the row's first
    QCOMPARE(grid->horizontalScrollBar()->value(), scroll.x());
    QCOMPARE(grid->verticalScrollBar()->value(), scroll.y());
    // The vertical scroll is checked again after pending events, so nothing queued by goTo moves
    // it afterwards.
    QApplication::processEvents();
    QCOMPARE(grid->verticalScrollBar()->value(), scroll.y());

    // An empty place is the page as it opens.
    QVERIFY(m_page->goTo({}));
    QCOMPARE(m_page->place().key, QStringList{u"rings"_s});
    QCOMPARE(m_page->place().tab, u"jewels"_s);

    // A page never shown loads itself first.
    ItemsPage fresh;
    fresh.resize(260, 480);
    QVERIFY(fresh.goTo(saved));
    QCOMPARE(fresh.place(), saved);
}

void ItemsPageTest::placeOfGoneDataIsRefused_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Each row renames one thing in the fixture so that the saved item, group or part no longer
    // exists.
    QTest::newRow("item") << u"Гнедой="_s << u"Вороной="_s;
    QTest::newRow("group") << u"horses=Лошади"_s << u"ponies=Пони"_s;
    QTest::newRow("part") << u"mounts=Транспорт"_s << u"boats=Лодки"_s;
}

void ItemsPageTest::placeOfGoneDataIsRefused()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    showPage();
    clickTab(u"tcItemParts"_s, 1);
    auto *grid = child<QTableView>(u"sgItems"_s);
    // Clicks Гнедой's first cell after its name, the first row of horses.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    const PagePlace saved = m_page->place();
    QCOMPARE(saved.key, (QStringList{u"horses"_s, u"Гнедой"_s, u"1"_s}));

    // Moves to the first part and notes that place, which a refused goTo must keep.
    clickTab(u"tcItemParts"_s, 0);
    const PagePlace here = m_page->place();
    QString items = kItems;
    // The file is rewritten after the page built its tabs from the old one.
    TestSupport::writeFile(m_dir->path(), u"info/items.inf"_s, items.replace(from, to));
    // The tabs were read before the change: only the file tells that the place has gone.
    QVERIFY(!m_page->goTo(saved));
    // After the refusal the page still shows rings, as before.
    QCOMPARE(m_page->place(), here);
    QCOMPARE(cell(0, 0).toString(), u"Кольцо А"_s);
}

HANDBOOK_TEST_MAIN(ItemsPageTest)
#include "ItemsPageTest.moc"
