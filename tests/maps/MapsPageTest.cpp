/*
 * Drives the maps page through its inner pages with real widgets, mouse and keyboard events: town
 * NPC maps, a monster map chosen by band, and a unique-monster page. Before each test, init builds
 * a temporary program folder with copied pictures and a generated mobs.ini, points AppFolder at
 * it, and shows a fresh MapsPage wired to FakeLinks; cleanup deletes all three. Tests find widgets
 * by object name, act on them, and then check rows, marker frames, scales, warnings and the
 * PagePlace that place() reports and goTo() restores. Short timed waits let deferred layout and
 * scrolling settle before a check reads the result.
 */
#include "TestRegistry.h"
#include "InstalledPrompter.h"
#include "TestSupport.h"
#include "data/AppFolder.h"
#include "maps/MapsPage.h"
#include "maps/MarkerImage.h"
#include "maps/MobCatalogue.h"
#include "maps/MobListModel.h"
#include "maps/MobPage.h"
#include "maps/NpcListModel.h"
#include "maps/NpcMapPage.h"
#include "maps/UniqueListModel.h"
#include "maps/UniquePage.h"
#include "widgets/FontSetup.h"
#include "widgets/PageLinks.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the window's page links: it records each category tag the maps page asks to show,
// so a test can check that a lookup brought the maps forward. Every other lookup fails or returns
// null.
class FakeLinks : public PageLinks
{
public:
    void showCategoryTag(CategoryTag tag) override { tags.append(tag); }
    bool GetNPCMap(bool, const QString &) override { return false; }
    bool GetMOBMap(const QString &) override { return false; }
    QuestStateFile *questStateFile() override { return nullptr; }
    // One entry per showCategoryTag call, in call order; duplicates are kept, so a test can count
    // the calls.
    QList<CategoryTag> tags;
};

// Band 1: thirty monsters with one spawn square each, 60 pixels apart, and one broken point;
// band 3: two monsters, one of them unique.
QString mobsIni()
{
    // Band 1 takes its picture from map.jpg and gets square size 50, which is the 50 x 50 squares
    // the tests expect. The file uses CRLF line ends throughout, and the attack values come back
    // split on those.
    QString mobs = u"[MAPs]\r\nmobs1=map.jpg\r\nmobs3=BAND3.JPG\r\n[Area]\r\nmobs1=50\r\n[MOBs1]\r\n"_s;
    QString xy = u"[XY1]\r\n"_s;
    for (int i = 0; i < 30; ++i) {
        // The level column is i + 1, so row 0 reads level 1 and name Mob0, as
        // monsterPageLoadsTheFirstBand checks.
        mobs += u"Mob%1=%2\r\n"_s.arg(i).arg(i + 1);
        // Fifteen monsters per row, 60 pixels apart, and a second row 300 pixels lower. For
        // example, Mob20 gives i % 15 = 5 and i / 15 = 1, so it sits at 20 + 300 = 320, 20 + 300 =
        // 320.
        xy += u"Mob%1=%2:%3"_s.arg(i).arg(20 + (i % 15) * 60).arg(20 + (i / 15) * 300);
        // Only Mob0 gets a second good point at 700:100 and a malformed one. That puts Mob0's
        // spawns at indices 0 and 1, which moves every later monster's spawn index up by one.
        xy += i == 0 ? u";700:100;bad:1\r\n"_s : u"\r\n"_s;
    }
    // The unique monster is keyed by its suffixed name in [Aggressive] and [Attack], which is how
    // its list row reads. [Attack.Rus] supplies the text for each attack code in the legend.
    return mobs + u"[MOBs3]\r\nTroll=40\r\nДракон=45\r\n"_s + xy
        + u"[XY3]\r\nTroll=100:100\r\nДракон=300:300\r\n[Unique]\r\nДракон=1\r\n"
          "[Aggressive]\r\nMob0=1\r\nДракон (Уникальный)=1\r\n[Attack]\r\nMob0=Melee,Range\r\nДракон (Уникальный)=Fire\r\n"
          "[Attack.Rus]\r\nMelee=вблизи\r\nRange=издали\r\n"_s;
}

// Pixels along the top edge just inside `rect` that stand out clearly (not a shade) between two
// paintings of a view.
int clearlyChangedEdgePixels(const QImage &before, const QImage &after, QRect rect)
{
    // Grabs carry the device pixel ratio, so logical coordinates are scaled before sampling; on a
    // ratio-2 screen, logical x = 10 reads pixel 20.
    const qreal ratio = before.devicePixelRatio();
    // Samples one line just below the top edge, which is where a focus frame's top border is
    // drawn.
    const int y = qRound((rect.top() + 1) * ratio);
    int count = 0;
    // Starts two pixels in from the left and stops short of the right edge, so rounded corners and
    // the frame's side borders are not counted.
    for (int x = qRound((rect.left() + 2) * ratio); x < qRound((rect.right() - 1) * ratio); ++x)
        count += qAbs(before.pixelColor(x, y).lightness() - after.pixelColor(x, y).lightness()) >= 96;
    return count;
}

} // namespace

// One test object is reused for every slot; init and cleanup give each test its own folder and
// page.
class MapsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any page is built, so that every grab and pixel check sees the same
    // substituted fonts.
    void initTestCase();
    void init();
    void cleanup();

    void npcMarkersLinkedBothWays();
    void blankListClickClearsTheFrame();
    void getNpcMap();
    void monsterPageLoadsTheFirstBand();
    void clickingASquareSelectsItsMonster();
    void fitModeDrawsAtTheFitScale();
    void fitScaleIsTheFinalViewsScale();
    void getMobMapSwitchesBand();
    void attackLegendFromPictureAndLabels();
    void uniquePageSelectsTheFirstAgain();
    void focusShowsOnEveryList();
    void picturesLeadingOutAreMissing();
    // Gives each kind of broken mobs.ini path and the phrase its warning must contain.
    void monsterFileNotAFile_data();
    void monsterFileNotAFile();
    // Each row carries an action that puts the page somewhere, plus the tab, key, title and chosen
    // row text that place() must then report.
    void placeRoundTrip_data();
    void placeRoundTrip();
    void placeOfGoneDataChangesNothing();
    void goToBeforeThePageIsShown();
    void userChoicesReportThePlace();

private:
    // Makes the monster page the current inner page and returns it; pages are only loaded once
    // shown, so tests call this before reading the monster list.
    MobPage *showMobPage();
    // The chosen row of the inner page shown, as its list shows it.
    QString chosenText() const;

    // Owns the temporary program folder; deleting it removes every copied and written file.
    QTemporaryDir *m_dir = nullptr;
    // The page keeps a pointer to these links, so they must outlive m_page.
    FakeLinks *m_links = nullptr;
    MapsPage *m_page = nullptr;
};

void MapsPageTest::initTestCase()
{
    InstallFontSubstitutions();
}

void MapsPageTest::init()
{
    // A new folder per test, so files a test rewrites or removes never leak into the next one.
    m_dir = new QTemporaryDir;
    const QString content = QStringLiteral(HANDBOOK_CONTENT_DIR);
    QDir().mkpath(m_dir->filePath(u"MOBs"_s));
    // The band picture is copied under the name that [MAPs] gives it, so band 1 loads a 1000 x 800
    // picture.
    QVERIFY(QFile::copy(content + u"/MOBs/band1.jpg"_s, m_dir->filePath(u"MOBs/map.jpg"_s)));
    QVERIFY(QFile::copy(content + u"/MOBs/band3.jpg"_s, m_dir->filePath(u"MOBs/band3.jpg"_s)));
    // Only Mob0 gets a monster picture; its name follows the band-and-name pattern, so Mob1's
    // picture label stays empty.
    QVERIFY(QFile::copy(content + u"/MOBs/1-Серая крыса.jpg"_s, m_dir->filePath(u"MOBs/1-Mob0.jpg"_s)));
    QVERIFY(QFile::copy(content + u"/MOBs/MapБолотный Рогач.jpg"_s, m_dir->filePath(u"MOBs/MapБолотный Рогач.jpg"_s)));
    QVERIFY(QFile::copy(content + u"/MOBs/MapЗмей Златогрив.jpg"_s, m_dir->filePath(u"MOBs/MapЗмей Златогрив.jpg"_s)));
    TestSupport::writeFile(m_dir->path(), u"MOBs/mobs.ini"_s, mobsIni());
    // Must precede building the page, which reads its data from this folder.
    AppFolder::set(m_dir->path());
    m_links = new FakeLinks;
    m_page = new MapsPage(m_links);
    // A fixed size keeps the pixel positions, the scroll values and the fit scale the same from
    // run to run.
    m_page->resize(790, 480);
    m_page->show();
    // Mouse, focus and grab checks need the window really on screen, not only marked visible.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void MapsPageTest::cleanup()
{
    // The page goes first, while the links it points to and the folder it reads still exist.
    delete m_page;
    delete m_links;
    delete m_dir;
}

MobPage *MapsPageTest::showMobPage()
{
    // Going through the tab widget fires the same show path a user's tab click does, so band
    // loading runs.
    m_page->pages()->setCurrentWidget(m_page->mobPage());
    return m_page->mobPage();
}

void MapsPageTest::npcMarkersLinkedBothWays()
{
    // The maps never make the 800 x 550 main window (nor a smaller saved one) grow.
    QVERIFY2(m_page->minimumSizeHint().height() <= 320 && m_page->minimumSizeHint().width() <= 560,
             qPrintable(u"%1 x %2"_s.arg(m_page->minimumSizeHint().width()).arg(m_page->minimumSizeHint().height())));
    NpcMapPage *town = m_page->npcPage(0);
    auto *list = town->findChild<QListView *>(u"lbNPC1"_s);
    auto *image = town->findChild<MarkerImage *>(u"imgNPC1"_s);
    QVERIFY(list && image);
    // The row count comes from the shipped town data, not from the generated file.
    QCOMPARE(list->model()->rowCount(), 37);
    // Nothing chosen at first: no frame.
    QCOMPARE(town->chosenMarker(), 0);
    QCOMPARE(town->pointedMarker(), 0);
    QCOMPARE(image->outlineCount(), 0);

    // The spot shared by rows 16 and 17: the pointer finds row 16 and a click selects it.
    QTest::mouseMove(image, QPoint(65 + 18, 219 + 18));
    QCOMPARE(town->pointedMarker(), 16);
    QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(65 + 18, 219 + 18));
    // Marker 16 is list row 15, because markers count from 1.
    QCOMPARE(town->currentRow(), 15);
    QCOMPARE(town->chosenMarker(), 16);
    // The frame is three nested outlines, each one pixel inside the one before.
    const QList<QRect> frame{QRect(65, 219, 18, 18), QRect(66, 220, 16, 16), QRect(67, 221, 14, 14)};
    QCOMPARE(image->outlineRects(), frame);

    // Row 17, chosen in the list, frames the same spot and stays selected.
    list->setFocus();
    // The Down key must move the choice without losing the selection, and the new row's marker
    // shares the spot, so the frame stays put.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(town->currentRow(), 16);
    QCOMPARE(town->chosenMarker(), 17);
    QCOMPARE(image->outlineRects(), frame);

    // Showing the town again draws its current frame again.
    m_page->pages()->setCurrentIndex(1);
    // Clearing by hand proves that the frame seen after switching back is drawn again on show and
    // was not merely left over.
    image->clearOutlines();
    m_page->pages()->setCurrentIndex(0);
    QCOMPARE(image->outlineRects(), frame);

    // Off every marker a click changes nothing.
    QTest::mouseMove(image, QPoint(2, 2));
    QCOMPARE(town->pointedMarker(), -1);
    QCOMPARE(image->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(town->currentRow(), 16);
    QCOMPARE(image->outlineRects(), frame);

    // The pointer resting on another spot is no choice: showing the town again keeps row 17.
    QTest::mouseMove(image, QPoint(108 + 5, 69 + 5));
    QCOMPARE(town->pointedMarker(), 1);
    m_page->pages()->setCurrentIndex(1);
    m_page->pages()->setCurrentIndex(0);
    QCOMPARE(town->currentRow(), 16);
    QCOMPARE(image->outlineRects(), frame);
}

void MapsPageTest::blankListClickClearsTheFrame()
{
    // Inner page 3 is the outside-the-towns map, checked through npcPage(3).
    m_page->pages()->setCurrentIndex(3);
    NpcMapPage *other = m_page->npcPage(3);
    QListView *list = other->list();
    MarkerImage *image = other->image();
    QCOMPARE(other->model()->rowCount(), 6);
    // Clicks five pixels above the viewport bottom, below the six rows, where no item sits.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    QCOMPARE(other->chosenMarker(), 0);
    QCOMPARE(image->outlineCount(), 0);
    QCOMPARE(other->currentRow(), -1);

    // Row 2 is marker 3; its frame's outer square is 20 x 20 on this map, not 18 as in the first
    // town.
    list->setCurrentIndex(other->model()->index(2));
    QCOMPARE(other->chosenMarker(), 3);
    QCOMPARE(image->outlineRects().value(0), QRect(91, 137, 20, 20));
    // With a row selected, the blank area frames that row again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    // A blank click keeps row 2 current and shows all three outlines of its frame again.
    QCOMPARE(other->currentRow(), 2);
    QCOMPARE(image->outlineCount(), 3);
}

void MapsPageTest::getNpcMap()
{
    // Lookup is by exact name: a trailing space or a change of case finds nothing.
    QVERIFY(m_page->GetNPCMap(false, u"Злата Бусинка"_s));
    QVERIFY(!m_page->GetNPCMap(false, u"Злата Бусинка "_s));
    QVERIFY(!m_page->GetNPCMap(false, u"злата бусинка"_s));
    // With false as the first argument a found name neither brings the maps forward nor switches
    // the inner page.
    QVERIFY(m_links->tags.isEmpty());
    QCOMPARE(m_page->pages()->currentIndex(), 0);

    // Listed in the third town and outside the towns: the later list is shown.
    QVERIFY(m_page->GetNPCMap(true, u"Вольга Странник"_s));
    QCOMPARE(m_links->tags, QList<CategoryTag>{CategoryTag::Maps});
    QCOMPARE(m_page->pages()->currentIndex(), 3);
    QCOMPARE(m_page->npcPage(3)->currentRow(), 3);
    QCOMPARE(m_page->npcPage(3)->image()->outlineRects().value(0), QRect(246, 147, 20, 20));
    QCOMPARE(m_page->npcPage(2)->currentRow(), -1);

    // A found name on another town switches to it; row 16 is marker 17, one higher as in every
    // town.
    QVERIFY(m_page->GetNPCMap(true, u"Третьяк Охотник"_s));
    QCOMPARE(m_page->pages()->currentIndex(), 1);
    QCOMPARE(m_page->npcPage(1)->currentRow(), 16);
    QCOMPARE(m_page->npcPage(1)->chosenMarker(), 17);

    // A failed lookup leaves the current inner page as it was.
    QVERIFY(!m_page->GetNPCMap(true, u"Никто"_s));
    QCOMPARE(m_page->pages()->currentIndex(), 1);
}

void MapsPageTest::monsterPageLoadsTheFirstBand()
{
    MobPage *page = showMobPage();
    auto *list = page->findChild<QTreeView *>(u"lvMOBs"_s);
    auto *map = page->findChild<MarkerImage *>(u"imgMobMap"_s);
    const QAbstractItemModel *model = list->model();
    // Band 1 lists all 30 monsters, with column 0 the level and column 1 the name.
    QCOMPARE(model->rowCount(), 30);
    QCOMPARE(model->index(0, 0).data().toString(), u"1"_s);
    QCOMPARE(model->index(0, 1).data().toString(), u"Mob0"_s);
    QCOMPARE(list->currentIndex().row(), 0);
    // Scale 1.0 means the map is drawn at natural size, so spawn squares sit at the file's
    // coordinates.
    QCOMPARE(map->picture().size(), QSize(1000, 800));
    QCOMPARE(page->mapScale(), 1.0);
    // Mob0 has two good points and one broken one, which is skipped and named.
    const QList<QRect> squares{QRect(20, 20, 50, 50), QRect(23, 23, 44, 44), QRect(700, 100, 50, 50),
                               QRect(703, 103, 44, 44)};
    QCOMPARE(map->outlineRects(), squares);
    // Spawn indices are counted across all good points, so Mob0's second point at 700,100 is spawn
    // 1.
    QCOMPARE(page->pointedSpawn(), 1);
    QVERIFY2(page->dataWarning().contains(u"«Mob0»"_s), qPrintable(page->dataWarning()));
    QVERIFY(page->dataWarning().contains(u"«bad:1»"_s));
    // The view ends on the second square: scrolled so that it shows with its margin.
    auto *scroll = page->findChild<QScrollArea *>(u"scMOB"_s);
    // The horizontal bar puts the square's right edge (700 + 50) plus a 10-pixel margin at the
    // right of the viewport, or stays at 0 when it fits already.
    QCOMPARE(scroll->horizontalScrollBar()->value(),
             qMax(0, 700 + 50 + 10 - scroll->viewport()->width()));
    auto *picture = page->findChild<QLabel *>(u"imgMOB"_s);
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(page->findChild<QLabel *>(u"lMOBAggressive"_s)->isVisible());
    // The attack value "Melee,Range" is shown one code per line, split with CRLF.
    QCOMPARE(page->findChild<QLabel *>(u"lMOBAttack"_s)->text(), u"Melee\r\nRange"_s);

    list->setCurrentIndex(model->index(1, 0));
    // Mob1 has no picture file and is not in [Aggressive], so both the picture and the aggressive
    // label go away.
    QVERIFY(picture->pixmap().isNull());
    QVERIFY(!page->findChild<QLabel *>(u"lMOBAggressive"_s)->isVisible());
    QCOMPARE(map->outlineRects().value(0), QRect(80, 20, 50, 50));

    // A band without monsters is loaded all the same: showing the page again keeps it.
    page->findChild<QAbstractButton *>(u"rgMOBLvl1"_s)->click();
    QCOMPARE(model->rowCount(), 0);
    // Leaving and coming back must not reload band 1 over the user's choice of an empty band.
    m_page->pages()->setCurrentIndex(0);
    m_page->pages()->setCurrentWidget(page);
    QCOMPARE(page->band(), 2);
    QVERIFY(page->findChild<QAbstractButton *>(u"rgMOBLvl1"_s)->isChecked());
    QCOMPARE(model->rowCount(), 0);
}

void MapsPageTest::clickingASquareSelectsItsMonster()
{
    MobPage *page = showMobPage();
    auto *list = page->findChild<QTreeView *>(u"lvMOBs"_s);
    auto *map = page->findChild<MarkerImage *>(u"imgMobMap"_s);
    // Mob20 stands at 20 + 5 * 60, 20 + 300; its far corner still counts.
    const QPoint corner(320 + 50, 320 + 50);
    QTest::mouseMove(map, corner);
    QCOMPARE(page->pointedSpawn(), 21); // Mob0 has two entries before it
    QCOMPARE(map->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(map, Qt::LeftButton, {}, corner);
    QCOMPARE(list->currentIndex().row(), 20);
    QCOMPARE(map->outlineRects().value(0), QRect(320, 320, 50, 50));
    // Choosing row 20 scrolls the list so that row 15 is at the top.
    QCOMPARE(list->indexAt(QPoint(5, 2)).row(), 15);

    // Between two squares.
    QTest::mouseMove(map, QPoint(315, 345));
    QCOMPARE(page->pointedSpawn(), -1);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(315, 345));
    QCOMPARE(list->currentIndex().row(), 20);
}

void MapsPageTest::fitModeDrawsAtTheFitScale()
{
    MobPage *page = showMobPage();
    auto *map = page->findChild<MarkerImage *>(u"imgMobMap"_s);
    auto *scroll = page->findChild<QScrollArea *>(u"scMOB"_s);
    page->setMobMapStretch(true);
    // The fit scale depends on the viewport size and the picture size, so it is recomputed here
    // from the same inputs the page uses.
    const double scale = MobCatalogue::fitScale(scroll->viewport()->size(), QSize(1000, 800));
    QCOMPARE(page->mapScale(), scale);
    QVERIFY(scale < 1.0);
    // Outline 2 is the outer square of Mob0's second spawn, scaled as fitScale and square compute
    // it.
    QCOMPARE(map->outlineRects().value(2), MobCatalogue::square(700, 100, 50, scale).outer);
    // With the whole map fitted there is nothing left to scroll sideways.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // The hit test works at the same scale.
    const QRect second = MobCatalogue::square(80, 20, 50, scale).outer;
    QTest::mouseMove(map, second.center());
    QCOMPARE(page->pointedSpawn(), 2);
    page->setMobMapStretch(false);
    QCOMPARE(page->mapScale(), 1.0);
    QCOMPARE(map->outlineRects().value(2), QRect(700, 100, 50, 50));
}

void MapsPageTest::fitScaleIsTheFinalViewsScale()
{
    MobPage *page = showMobPage();
    auto *map = page->findChild<MarkerImage *>(u"imgMobMap"_s);
    auto *scroll = page->findChild<QScrollArea *>(u"scMOB"_s);
    // At natural size the 1000 x 800 map needs scroll bars, which fit mode drops.
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    const auto check = [&](const char *when) {
        // Recomputed on every call, because the viewport size changes once the bars go and again
        // after the resize.
        const double scale = MobCatalogue::fitScale(scroll->viewport()->size(), QSize(1000, 800));
        // Mob0's far square at (700, 100): squares, picture and hit test all at the view's scale.
        QVERIFY2(page->mapScale() == scale, when);
        QVERIFY2(map->scale() == scale, when);
        QVERIFY2(map->outlineRects().value(2) == MobCatalogue::square(700, 100, 50, scale).outer, when);
        QVERIFY2(map->outlineRects().value(3) == MobCatalogue::square(700, 100, 50, scale).inner, when);
        const QRect far = MobCatalogue::square(700, 100, 50, scale).outer;
        // One pixel inside the far corner, which only hits at the drawn scale if squares and hit
        // test agree.
        QTest::mouseMove(map, far.bottomRight() - QPoint(1, 1));
        QVERIFY2(page->pointedSpawn() == 1, when);
    };
    page->setMobMapStretch(true);
    // Lets the deferred relayout after losing the scroll bars finish, so the viewport has its
    // final size before checking.
    QTest::qWait(50);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    check("after ticking");
    // The window grows: picture and squares go on sharing one scale.
    m_page->resize(900, 600);
    QTest::qWait(50);
    check("after a resize");
}

void MapsPageTest::getMobMapSwitchesBand()
{
    MobPage *page = showMobPage();
    m_page->pages()->setCurrentIndex(0);
    QCOMPARE(page->band(), 1);
    // Monster lookup ignores case here, unlike the NPC lookup, and moves to the band holding the
    // name.
    QVERIFY(page->GetMOBMap(u"TROLL"_s));
    QCOMPARE(m_page->pages()->currentWidget(), page);
    QCOMPARE(m_links->tags, QList<CategoryTag>{CategoryTag::Maps});
    QCOMPARE(page->band(), 3);
    // Band 3 is radio button 2, one below the band number.
    QVERIFY(page->findChild<QAbstractButton *>(u"rgMOBLvl2"_s)->isChecked());
    auto *list = page->findChild<QTreeView *>(u"lvMOBs"_s);
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->currentIndex().siblingAtColumn(1).data().toString(), u"Troll"_s);
    // The unique monster is listed with its suffix: no match by its bare name.
    QVERIFY(!page->GetMOBMap(u"Дракон"_s));
    QVERIFY(!page->GetMOBMap(u"Nobody"_s));
    // Selecting the unique row shows the aggressive label and attack text keyed by the suffixed
    // name.
    list->setCurrentIndex(list->model()->index(1, 0));
    QCOMPARE(list->currentIndex().siblingAtColumn(1).data().toString(), u"Дракон (Уникальный)"_s);
    QVERIFY(page->findChild<QLabel *>(u"lMOBAggressive"_s)->isVisible());
    QCOMPARE(page->findChild<QLabel *>(u"lMOBAttack"_s)->text(), u"Fire"_s);
}

void MapsPageTest::attackLegendFromPictureAndLabels()
{
    MobPage *page = showMobPage();
    // Captures each prompt the page would show, as a title and text joined by '|'.
    InstalledPrompter prompter;
    const QString expected = u"[Melee] - вблизи\r\n[Range] - издали\r\n\r\nP.S. Если монстр агрессивный [Aggressive], "
                             "то он нападает сам, иначе только в ответ на вашу атаку"_s;
    // Each of the three labels must open the same legend on a click.
    for (const QString &name : {u"imgMOB"_s, u"lMOBAttack"_s, u"lMOBAggressive"_s}) {
        // Cleared each round, so each click must add exactly one prompt.
        prompter.shown.clear();
        auto *label = page->findChild<QLabel *>(name);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(prompter.shown, QStringList{u"Описание типов атак|"_s + expected});
    }
}

// Tab onto a list shows where the arrows start from: a dotted frame on its current row, and
// none once the focus has gone. Reaching a list chooses nothing.
void MapsPageTest::focusShowsOnEveryList()
{
    m_page->activateWindow();
    // A window that is not active paints no focus frame, so the grab check needs activation first.
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    const auto frameShown = [](QAbstractItemView *view) {
        // The frame spans the whole row, so the rectangle is joined across every column and
        // clipped to what the viewport shows.
        QRect row = view->visualRect(view->currentIndex());
        for (int c = 0; c < view->model()->columnCount(); ++c)
            row |= view->visualRect(view->currentIndex().siblingAtColumn(c));
        row &= view->viewport()->rect();
        view->setFocus(Qt::TabFocusReason);
        const QImage focused = view->viewport()->grab().toImage();
        view->clearFocus();
        const QImage unfocused = view->viewport()->grab().toImage();
        // Counts the row as framed when at least a quarter of its width changed clearly between
        // focused and unfocused; for a 200-pixel row that is 50 pixels.
        return clearlyChangedEdgePixels(focused, unfocused, row) >= row.width() / 4;
    };

    NpcMapPage *town = m_page->npcPage(0);
    QCOMPARE(town->currentRow(), -1);
    town->list()->setFocus(Qt::TabFocusReason);
    // Tab focus makes row 0 current but chooses nothing: no marker, no selection.
    QCOMPARE(town->currentRow(), 0);
    QCOMPARE(town->chosenMarker(), 0);
    QVERIFY(!town->list()->selectionModel()->hasSelection());
    QVERIFY(frameShown(town->list()));

    MobPage *mobs = showMobPage();
    auto *mobList = mobs->findChild<QTreeView *>(u"lvMOBs"_s);
    QCOMPARE(mobList->currentIndex().row(), 0);
    QVERIFY(frameShown(mobList));

    m_page->pages()->setCurrentWidget(m_page->uniquePage());
    auto *unique = m_page->uniquePage()->findChild<QListView *>(u"lvUnique"_s);
    QVERIFY(frameShown(unique));
}

void MapsPageTest::uniquePageSelectsTheFirstAgain()
{
    UniquePage *page = m_page->uniquePage();
    m_page->pages()->setCurrentWidget(page);
    auto *list = page->findChild<QListView *>(u"lvUnique"_s);
    auto *map = page->findChild<MarkerImage *>(u"imUnique"_s);
    // Three unique monsters come from the shipped data; only two maps were copied in init.
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(!map->picture().isNull());
    list->setCurrentIndex(list->model()->index(2, 0)); // its map is missing: the picture stays empty
    QVERIFY(map->picture().isNull());
    // Leaving and returning resets the unique page to its first row and picture, unlike the
    // monster band, which is kept.
    m_page->pages()->setCurrentIndex(0);
    m_page->pages()->setCurrentWidget(page);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(!map->picture().isNull());
}

void MapsPageTest::picturesLeadingOutAreMissing()
{
    // The band map named with a parent folder, the monster picture a link to a file outside.
    QTemporaryDir outside;
    // Puts a real picture one folder up, so only the path rule (and not a missing file) can make
    // the band map empty.
    QVERIFY(QFile::copy(m_dir->filePath(u"MOBs/map.jpg"_s), m_dir->filePath(u"map.jpg"_s)));
    QVERIFY(QFile::rename(m_dir->filePath(u"MOBs/1-Mob0.jpg"_s), outside.filePath(u"mob.jpg"_s)));
    // A symlink inside MOBs that points to the moved picture outside the folder.
    QVERIFY(QFile::link(outside.filePath(u"mob.jpg"_s), m_dir->filePath(u"MOBs/1-Mob0.jpg"_s)));
    // The ini path uses a Windows separator and a parent step; the list still loads all 30 rows
    // while both pictures stay empty.
    TestSupport::writeFile(m_dir->path(), u"MOBs/mobs.ini"_s, mobsIni().replace(u"mobs1=map.jpg"_s, u"mobs1=..\\map.jpg"_s));

    MobPage *page = showMobPage();
    QCOMPARE(page->model()->rowCount(), 30);
    QVERIFY(page->findChild<MarkerImage *>(u"imgMobMap"_s)->picture().isNull());
    QVERIFY(page->findChild<QLabel *>(u"imgMOB"_s)->pixmap().isNull());
}

void MapsPageTest::monsterFileNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("fifo") << u"fifo"_s << u"не удаётся прочитать"_s;
    QTest::newRow("folder") << u"folder"_s << u"не удаётся прочитать"_s;
    QTest::newRow("missing") << u"missing"_s << u"не найден"_s;
}

// The page reads no monsters then, says which file is wrong and how, and never waits on it.
void MapsPageTest::monsterFileNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QString path = m_dir->filePath(u"MOBs/mobs.ini"_s);
    // Removed first, so each kind below puts something other than a regular file at the same path.
    QVERIFY(QFile::remove(path));
    std::unique_ptr<TestSupport::Fifo> fifo;
    if (kind == u"fifo"_s) {
        // Opening a FIFO for reading blocks until a writer appears; the timer below fails the test
        // if the page waits on it.
        fifo = std::make_unique<TestSupport::Fifo>(path);
        QVERIFY(fifo->made());
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir().mkpath(path));
    }
    QElapsedTimer timer;
    timer.start();
    MobPage *page = showMobPage();
    // Reloading and then looking up by name both go through the broken file, so both must return
    // quickly.
    page->LoadMobs(2);
    QVERIFY(!page->GetMOBMap(u"Mob0"_s));
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(page->model()->rowCount(), 0);
    const QString warning = page->dataWarning();
    // The warning names the file with native separators and says whether it is unreadable or
    // missing.
    QVERIFY2(warning.contains(QDir::toNativeSeparators(path)) && warning.contains(problem), qPrintable(warning));
    QVERIFY(page->findChild<QLabel *>(u"dataWarning"_s)->isVisible());
}

QString MapsPageTest::chosenText() const
{
    // Reads whichever inner page is current and returns the text of the first list it recognises
    // there, or an empty string when it finds none.
    QWidget *page = m_page->pages()->currentWidget();
    for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
        if (view->objectName().startsWith(u"lbNPC"_s) || view->objectName() == u"lvUnique"_s)
            return view->currentIndex().data().toString();
        if (view->objectName() == u"lvMOBs"_s)
            return view->currentIndex().siblingAtColumn(MobListModel::NameColumn).data().toString();
    }
    return {};
}

void MapsPageTest::placeRoundTrip_data()
{
    QTest::addColumn<std::function<void(MapsPage *)>>("go");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("chosen");

    // A row number of 16 gives the chosen text beginning "16", with tab-separated fields.
    QTest::newRow("npc in a town") << std::function([](MapsPage *maps) { QVERIFY(maps->showNpc(0, 16)); })
                                   << u"tsNPC1"_s << QStringList{u"Данила Стрелец"_s}
                                   << u"Карты — Тарнхольм — Данила Стрелец"_s << u"16\tДанила Стрелец\tнаставник лучников"_s;
    QTest::newRow("npc outside the towns, by the map") << std::function([](MapsPage *maps) {
        maps->pages()->setCurrentIndex(3);
        MarkerImage *image = maps->npcPage(3)->image();
        // Hovers before clicking, since a click acts on the marker under the pointer.
        QTest::mouseMove(image, QPoint(246 + 5, 147 + 5));
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(246 + 5, 147 + 5));
    }) << u"tsNPC4"_s << QStringList{u"Вольга Странник"_s} << u"Карты — вне городов — Вольга Странник"_s
       << u"4\tВольга Странник\tстранствующий торговец"_s;
    // With nothing chosen the key is empty and the title stops after the town name.
    QTest::newRow("town, nothing chosen") << std::function([](MapsPage *maps) { maps->pages()->setCurrentIndex(2); })
                                          << u"tsNPC3"_s << QStringList{} << u"Карты — Солегорск"_s << QString();
    QTest::newRow("band and monster, map scrolled") << std::function([](MapsPage *maps) {
        QVERIFY(maps->showMob(1, 20));
        QScrollArea *scroll = maps->mobPage()->mapScroll();
        // Set after showMob, so the saved place must keep these exact scroll values.
        scroll->horizontalScrollBar()->setValue(123);
        scroll->verticalScrollBar()->setValue(45);
    }) << u"tsMOB"_s << QStringList{u"1"_s, u"Mob20"_s} << u"Карты — МОБы 1-18 — Mob20"_s << u"Mob20"_s;
    // The key keeps the bare name, while the title and list show the suffixed one.
    QTest::newRow("unique monster of a band") << std::function([](MapsPage *maps) { QVERIFY(maps->showMob(3, 1)); })
                                              << u"tsMOB"_s << QStringList{u"3"_s, u"Дракон"_s}
                                              << u"Карты — МОБы 31-60 — Дракон (Уникальный)"_s << u"Дракон (Уникальный)"_s;
    QTest::newRow("unique monsters page") << std::function([](MapsPage *maps) {
        maps->pages()->setCurrentWidget(maps->uniquePage());
        auto *list = maps->uniquePage()->findChild<QListView *>(u"lvUnique"_s);
        // A click on row 1's centre, which is a user choice rather than a programmatic one.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    }) << u"tsUnique"_s << QStringList{u"Змей Златогрив"_s} << u"Карты — Уникальные — Змей Златогрив"_s
       << u"Змей Златогрив"_s;
}

void MapsPageTest::placeRoundTrip()
{
    QFETCH(std::function<void(MapsPage *)>, go);
    QFETCH(QString, tab);
    QFETCH(QStringList, key);
    QFETCH(QString, title);
    QFETCH(QString, chosen);
    go(m_page);
    // Lets queued updates run before place() is read.
    QTest::qWait(20);
    const PagePlace saved = m_page->place();
    QCOMPARE(saved.tab, tab);
    QCOMPARE(saved.key, key);
    QCOMPARE(saved.title, title);
    QCOMPARE(chosenText(), chosen);
    // Only this row scrolls the map on purpose; for the others the saved scroll is whatever the
    // page left.
    if (tab == u"tsMOB"_s && key.contains(u"Mob20"_s))
        QCOMPARE(saved.scroll, QPoint(123, 45));

    // Somewhere else on every inner page, then back.
    QVERIFY(m_page->showMob(3, 0));
    QVERIFY(m_page->showNpc(0, 2));
    QVERIFY(m_page->showNpc(3, 0));
    m_page->pages()->setCurrentWidget(m_page->uniquePage());
    m_page->pages()->setCurrentIndex(1);
    QVERIFY(m_page->goTo(saved));
    QCOMPARE(m_page->pages()->currentWidget()->objectName(), tab);
    QCOMPARE(chosenText(), chosen);
    const auto same = [&] {
        const PagePlace now = m_page->place();
        return now == saved;
    };
    // Compares the whole place, scroll included, right after goTo.
    QVERIFY2(same(), qPrintable(m_page->place().title));
    // The scroll stays where it was put once the page has settled.
    QTest::qWait(50);
    QCOMPARE(m_page->place().scroll, saved.scroll);
    QVERIFY(same());
    if (tab == u"tsMOB"_s)
        QVERIFY(m_page->mobPage()->findChild<QRadioButton *>(u"rgMOBLvl%1"_s.arg(key.first().toInt() - 1))->isChecked());
}

// A place whose data went away (or never was) is refused and the page stays as it was.
void MapsPageTest::placeOfGoneDataChangesNothing()
{
    QVERIFY(m_page->showMob(1, 20));
    const PagePlace mob20 = m_page->place();
    QVERIFY(m_page->showNpc(1, 3));
    const PagePlace before = m_page->place();
    // Covers an unknown name, a wrong-case name, a band number with no section, a band that is not
    // a number, and an unknown tab.
    const QList<PagePlace> gone{
        {u"tsNPC1"_s, {u"Никто"_s}, {}, {}},
        {u"tsNPC2"_s, {u"данила стрелец"_s}, {}, {}},
        {u"tsMOB"_s, {u"1"_s, u"Nobody"_s}, {}, {}},
        {u"tsMOB"_s, {u"9"_s}, {}, {}},
        {u"tsMOB"_s, {u"x"_s, u"Mob0"_s}, {}, {}},
        {u"tsUnique"_s, {u"Никто"_s}, {}, {}},
        {u"tsElsewhere"_s, {}, {}, {}},
    };
    for (const PagePlace &place : gone) {
        QVERIFY2(!m_page->goTo(place), qPrintable(place.tab + u" "_s + place.key.join(u'/')));
        // A refused place must leave the tab, the choice, the title and the scroll unchanged.
        QVERIFY(m_page->place() == before);
    }
    // The monster is taken out of the file after its place was kept.
    TestSupport::writeFile(m_dir->path(), u"MOBs/mobs.ini"_s, mobsIni().replace(u"Mob20="_s, u"Gone20="_s));
    QVERIFY(!m_page->goTo(mob20));
    QVERIFY(m_page->place() == before);
    // The refusal leaves the shown band list as it was: row 20 still reads Mob20.
    QCOMPARE(m_page->mobPage()->model()->index(20, 1).data().toString(), u"Mob20"_s);
}

// The window may send the page somewhere before it is on screen or at its final size: what it
// shows then, scroll included, is that place.
void MapsPageTest::goToBeforeThePageIsShown()
{
    QVERIFY(m_page->showMob(1, 20));
    m_page->mobPage()->mapScroll()->horizontalScrollBar()->setValue(123);
    m_page->mobPage()->mapScroll()->verticalScrollBar()->setValue(45);
    const PagePlace mob = m_page->place();
    QVERIFY(m_page->goTo({u"tsUnique"_s, {u"Серый Саван"_s}, {}, {}}));
    const PagePlace unique = m_page->place();
    // Each place is tried on a page never shown and on one shown first at another size.
    for (const PagePlace &place : {mob, unique}) {
        for (const bool shown : {false, true}) {
            // A stack page per round, destroyed before the next, so each round starts with
            // defaults.
            MapsPage fresh(m_links);
            const PagePlace first = fresh.place();
            QCOMPARE(first.tab, u"tsNPC1"_s);
            QVERIFY(first.key.isEmpty());
            QCOMPARE(first.title, u"Карты — Тарнхольм"_s);
            if (shown) {
                // Shown where the whole map fits: the scroll waits for the range of the final size.
                fresh.resize(1400, 1000);
                fresh.show();
                QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            }
            QVERIFY(fresh.goTo(place));
            // Resized to match m_page, so the scroll range is the one the place was saved with.
            fresh.resize(m_page->size());
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            // Waits for the deferred scroll to apply before comparing.
            QTest::qWait(50);
            QVERIFY2(fresh.place() == place, qPrintable(fresh.place().title + u" "_s + QString::number(fresh.place().scroll.y())));
        }
    }
}

// Every choice the user makes and every scroll of a map is reported.
void MapsPageTest::userChoicesReportThePlace()
{
    QSignalSpy spy(m_page, &HandbookPage::placeChanged);
    const auto reported = [&](const char *what) {
        QVERIFY2(!spy.isEmpty(), what);
        // Each report's first argument must be false for a user choice.
        QVERIFY2(!spy.last().value(0).toBool(), what);
        spy.clear();
    };
    // Clicks the tab bar, just as a user does, to reach inner page 1.
    QTest::mouseClick(m_page->pages()->tabBar(), Qt::LeftButton, {}, m_page->pages()->tabBar()->tabRect(1).center());
    reported("inner page");
    QListView *list = m_page->npcPage(1)->list();
    QTest::qWait(20); // the list lays its rows out once shown
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(4, 0)).center());
    // The key holds the row's name role rather than its display text.
    QCOMPARE(m_page->place().key, QStringList{m_page->npcPage(1)->model()->index(4).data(NpcListModel::NameRole).toString()});
    // A click on a row frames its spot.
    QCOMPARE(m_page->npcPage(1)->chosenMarker(), 5);
    QCOMPARE(m_page->npcPage(1)->image()->outlineCount(), 3);
    reported("npc");
    MobPage *mobs = showMobPage();
    // Drops reports from opening the monster page, so only the band click counts.
    spy.clear();
    mobs->findChild<QAbstractButton *>(u"rgMOBLvl2"_s)->click();
    // Band 3's first monster becomes current, so the key follows at once.
    QCOMPARE(m_page->place().key, (QStringList{u"3"_s, u"Troll"_s}));
    reported("band");
    auto *view = mobs->findChild<QTreeView *>(u"lvMOBs"_s);
    QTest::keyClick(view, Qt::Key_Down);
    // The key uses the bare name of the unique monster.
    QCOMPARE(m_page->place().key, (QStringList{u"3"_s, u"Дракон"_s}));
    reported("monster");
    mobs->LoadMobs(1);
    // Drops the reload's reports, so the check below sees only the scroll.
    spy.clear();
    // A scroll of 7 pixels is enough to report a new place.
    mobs->mapScroll()->verticalScrollBar()->setValue(mobs->mapScroll()->verticalScrollBar()->value() + 7);
    reported("map scroll");
}

HANDBOOK_TEST_MAIN(MapsPageTest)
#include "MapsPageTest.moc"
