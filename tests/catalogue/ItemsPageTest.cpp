#include "TestSupport.h"
#include "catalogue/ItemsPage.h"
#include "data/AppFolder.h"
#include "widgets/FontSetup.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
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

private:
    template <typename T>
    T *child(const QString &name) const
    {
        return TestSupport::control<T>(*m_page, name);
    }
    void showPage();
    void clickTab(const QString &bar, int index);
    int clientWidth() const;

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
    AppFolder::set(m_dir->path());
    TestSupport::writeFile(m_dir->path(), u"info/items.inf"_s, kItems);
    writeJpeg(m_dir->path(), u"info/items/ring_Кольцо А.jpg"_s, Qt::red);
    m_page = new ItemsPage;
    m_page->resize(763, 480);
}

void ItemsPageTest::cleanup()
{
    delete m_page;
    m_page = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void ItemsPageTest::showPage()
{
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void ItemsPageTest::clickTab(const QString &bar, int index)
{
    auto *tabs = child<QTabBar>(bar);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

int ItemsPageTest::clientWidth() const
{
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    return grid->viewport()->width() + grid->verticalHeader()->width();
}

void ItemsPageTest::firstShowBuildsTabsAndTable()
{
    showPage();
    auto *parts = child<QTabBar>(u"tcItemParts"_s);
    auto *groups = child<QTabBar>(u"tcItems"_s);
    QCOMPARE(parts->count(), 3);
    QCOMPARE(parts->tabText(1), u"Транспорт"_s);
    QCOMPARE(groups->count(), 4);
    QCOMPARE(groups->currentIndex(), 0);

    auto *grid = child<QTableWidget>(u"sgItems"_s);
    QStringList titles;
    for (int column = 0; column < grid->columnCount(); ++column)
        titles.append(grid->horizontalHeaderItem(column)->text());
    QCOMPARE(titles, (QStringList{u"Наименование"_s, u"Ур."_s, u"Защита"_s, u"Цена"_s, u"Вес"_s, u"Краткое описание"_s}));
    // The first declared width is ignored, a column without one gets 60.
    QCOMPARE(m_page->columnWidth(0), 41);
    QCOMPARE(m_page->columnWidth(1), 150);
    QCOMPARE(m_page->columnWidth(2), 60);
    QCOMPARE(m_page->columnWidth(3), 90);
    QCOMPARE(m_page->columnWidth(4), 60);
    QCOMPARE(m_page->columnWidth(5), 70);
    QCOMPARE(m_page->columnWidth(6), clientWidth() - (43 + 152 + 62 + 92 + 62 + 72) - 5);
    // "MultiCaption" 2: a header of two lines.
    QCOMPARE(m_page->headerHeight(), 40);
    QCOMPARE(grid->horizontalHeader()->height(), 41);

    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->item(0, 0)->text(), u"Кольцо А"_s);
    QCOMPARE(grid->item(0, 1)->text(), u"1\r\n2"_s);
    QCOMPARE(grid->item(0, 2)->text(), u"3"_s);
    QCOMPARE(grid->item(0, 5)->text(), u"описание"_s);
    QVERIFY(grid->item(2, 2) == nullptr);
    QCOMPARE(grid->rowHeight(0), 44); // 43 and the grid line
    QVERIFY(m_page->dataWarning().isEmpty());

    // Two lines of the first cell are drawn one above the other.
    const QImage shot = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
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
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    // The picture cell is named by the item for assistive tools and holds the picture's path.
    QCOMPARE(grid->verticalHeaderItem(1)->text(), u"Кольцо Б"_s);
    QCOMPARE(grid->verticalHeaderItem(1)->data(Qt::UserRole).toString(),
             grid->verticalHeaderItem(0)->data(Qt::UserRole).toString());
    QVERIFY(grid->verticalHeaderItem(0)->data(Qt::UserRole).toString().endsWith(u"ring_Кольцо А.jpg"_s));

    const QImage header = grid->verticalHeader()->grab().toImage();
    const int rowTop = grid->verticalHeader()->sectionViewportPosition(0);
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
    clickTab(u"tcItems"_s, 1);
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), u"Груз"_s);
    QCOMPARE(m_page->columnWidth(3), clientWidth() - (43 + 152 + 62) - 5);
    QCOMPARE(m_page->headerHeight(), 20);
    // Words beyond the last column are not shown.
    QCOMPARE(grid->item(0, 2)->text(), u"100"_s);
}

void ItemsPageTest::switchingToFewerCellsLeavesNothingBehind()
{
    showPage();
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    QVERIFY(grid->item(0, 4) != nullptr);
    clickTab(u"tcItems"_s, 1);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->columnCount(), 3);
    for (int column = 0; column < grid->columnCount(); ++column)
        QVERIFY(grid->item(0, column) && !grid->item(0, column)->text().isEmpty());
    QVERIFY(grid->verticalHeaderItem(0)->data(Qt::UserRole).toString().endsWith(u"Тележка.jpg"_s));
    // Back again: the group is read anew.
    clickTab(u"tcItems"_s, 0);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->item(1, 1)->text(), u"7"_s);
    QCOMPARE(grid->item(1, 2)->text(), u"8"_s);
    QVERIFY(grid->item(1, 3) == nullptr);
}

void ItemsPageTest::anotherPartSelectsItsFirstGroup()
{
    showPage();
    clickTab(u"tcItems"_s, 1);
    clickTab(u"tcItemParts"_s, 1);
    auto *groups = child<QTabBar>(u"tcItems"_s);
    QCOMPARE(groups->count(), 2);
    QCOMPARE(groups->currentIndex(), 0);
    QCOMPARE(groups->tabText(0), u"Лошади"_s);
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    QCOMPARE(grid->item(0, 0)->text(), u"Гнедой"_s);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"Скорость"_s);
    QCOMPARE(grid->item(0, 2)->text(), u"Быстрый"_s);

    // Leaving the page and coming back keeps what it showed.
    m_page->hide();
    m_page->show();
    QCOMPARE(child<QTabBar>(u"tcItemParts"_s)->currentIndex(), 1);
    QCOMPARE(grid->item(0, 0)->text(), u"Гнедой"_s);
}

void ItemsPageTest::dataProblemsAreShown()
{
    showPage();
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    clickTab(u"tcItems"_s, 2);
    // A group without items: the header row alone, and a note saying so.
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"Краткое описание"_s);
    QVERIFY2(m_page->dataWarning().contains(u"нет предметов"_s), qPrintable(m_page->dataWarning()));
    QVERIFY(child<QLabel>(u"dataWarning"_s)->isVisible());

    // A width that is not a number: the table still loads, the column gets 60, the note names it.
    clickTab(u"tcItems"_s, 3);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(m_page->columnWidth(3), 60);
    QVERIFY2(m_page->dataWarning().contains(u"широко"_s) && m_page->dataWarning().contains(u"items.inf"_s),
             qPrintable(m_page->dataWarning()));

    // A part without groups.
    clickTab(u"tcItemParts"_s, 2);
    QCOMPARE(child<QTabBar>(u"tcItems"_s)->count(), 0);
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY2(m_page->dataWarning().contains(u"нет групп"_s), qPrintable(m_page->dataWarning()));

    clickTab(u"tcItemParts"_s, 0);
    QVERIFY(m_page->dataWarning().isEmpty());
    QVERIFY(!child<QLabel>(u"dataWarning"_s)->isVisible());
}

void ItemsPageTest::missingItemsFile()
{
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
    const QString content = qEnvironmentVariable("HANDBOOK_TEST_FIXTURES") + u"/../content"_s;
    if (!QFileInfo::exists(content + u"/info/items.inf"_s))
        QSKIP("the bundled content is not there");
    AppFolder::set(content);
    showPage();
    auto *parts = child<QTabBar>(u"tcItemParts"_s);
    auto *groups = child<QTabBar>(u"tcItems"_s);
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    QVERIFY(parts->count() >= 3 && parts->count() <= 5);
    for (int p = 0; p < parts->count(); ++p) {
        clickTab(u"tcItemParts"_s, p);
        QVERIFY(groups->count() >= 2);
        for (int g = 0; g < groups->count(); ++g) {
            clickTab(u"tcItems"_s, g);
            const QString where = parts->tabText(p) + u" / "_s + groups->tabText(g);
            QVERIFY2(m_page->dataWarning().isEmpty(), qPrintable(where + u": "_s + m_page->dataWarning()));
            QVERIFY2(grid->rowCount() > 0, qPrintable(where));
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QString picture = grid->verticalHeaderItem(r)->data(Qt::UserRole).toString();
                QVERIFY2(QFileInfo(picture).isFile(), qPrintable(where + u": "_s + grid->item(r, 0)->text()));
                for (int column = 0; column < grid->columnCount(); ++column)
                    QVERIFY2(grid->item(r, column) && !grid->item(r, column)->text().isEmpty(), qPrintable(where));
            }
            QVERIFY(m_page->columnWidth(grid->columnCount()) >= 60);
        }
    }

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
    QElapsedTimer clock;
    clock.start();
    showPage();
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    for (int paint = 0; paint < 10; ++paint)
        grid->verticalHeader()->grab();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));
    QVERIFY2(m_page->dataWarning().contains(u"ring_Кольцо А.jpg"_s), qPrintable(m_page->dataWarning()));
    // Shrunk into the cell: drawn from +4, +5, no further than the cell.
    const QImage header = grid->verticalHeader()->grab().toImage();
    const int top = grid->verticalHeader()->sectionViewportPosition(0);
    QVERIFY(QColor(header.pixel(6, top + 8)) != grid->palette().color(QPalette::Active, QPalette::Button));
}

void ItemsPageTest::picturesLeadingOutAreMissing_data()
{
    QTest::addColumn<QString>("prefix");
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
    QVERIFY(QFile::remove(picture));
    QVERIFY(QFile::link(outside.filePath(u"ring.jpg"_s), picture));
    QString items = kItems;
    TestSupport::writeFile(m_dir->path(), u"info/items.inf"_s, items.replace(u"rings=ring_"_s, u"rings="_s + prefix));

    showPage();
    auto *grid = child<QTableWidget>(u"sgItems"_s);
    QCOMPARE(grid->verticalHeaderItem(0)->text(), u"Кольцо А"_s);
    QCOMPARE(grid->verticalHeaderItem(0)->data(Qt::UserRole).toString(), QString());
    const QImage header = grid->verticalHeader()->grab().toImage();
    QCOMPARE(QColor(header.pixel(20, grid->verticalHeader()->sectionViewportPosition(0) + 20)),
             grid->palette().color(QPalette::Active, QPalette::Button));
}

QTEST_MAIN(ItemsPageTest)
#include "ItemsPageTest.moc"
