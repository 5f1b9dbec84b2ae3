#include "InstalledPrompter.h"
#include "TestSupport.h"
#include "data/AppFolder.h"
#include "maps/MapsPage.h"
#include "maps/MarkerImage.h"
#include "maps/MobCatalogue.h"
#include "maps/MobPage.h"
#include "maps/NpcMapPage.h"
#include "maps/UniquePage.h"
#include "widgets/FontSetup.h"
#include "widgets/PageLinks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

class FakeLinks : public PageLinks
{
public:
    void showCategoryTag(CategoryTag tag) override { tags.append(tag); }
    bool GetNPCMap(bool, const QString &) override { return false; }
    bool GetMOBMap(const QString &) override { return false; }
    QuestStateFile *questStateFile() override { return nullptr; }
    QList<CategoryTag> tags;
};

// Band 1: thirty monsters with one spawn square each, 60 pixels apart, and one broken point;
// band 3: two monsters, one of them unique.
QString mobsIni()
{
    QString mobs = u"[MAPs]\r\nmobs1=map.jpg\r\nmobs3=BAND3.JPG\r\n[Area]\r\nmobs1=50\r\n[MOBs1]\r\n"_s;
    QString xy = u"[XY1]\r\n"_s;
    for (int i = 0; i < 30; ++i) {
        mobs += u"Mob%1=%2\r\n"_s.arg(i).arg(i + 1);
        xy += u"Mob%1=%2:%3"_s.arg(i).arg(20 + (i % 15) * 60).arg(20 + (i / 15) * 300);
        xy += i == 0 ? u";700:100;bad:1\r\n"_s : u"\r\n"_s;
    }
    return mobs + u"[MOBs3]\r\nTroll=40\r\nДракон=45\r\n"_s + xy
        + u"[XY3]\r\nTroll=100:100\r\nДракон=300:300\r\n[Unique]\r\nДракон=1\r\n"
          "[Aggressive]\r\nMob0=1\r\nДракон (Уникальный)=1\r\n[Attack]\r\nMob0=Melee,Range\r\nДракон (Уникальный)=Fire\r\n"
          "[Attack.Rus]\r\nMelee=вблизи\r\nRange=издали\r\n"_s;
}

} // namespace

class MapsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
    void picturesLeadingOutAreMissing();

private:
    MobPage *showMobPage();

    QTemporaryDir *m_dir = nullptr;
    FakeLinks *m_links = nullptr;
    MapsPage *m_page = nullptr;
};

void MapsPageTest::initTestCase()
{
    InstallFontSubstitutions();
}

void MapsPageTest::init()
{
    m_dir = new QTemporaryDir;
    const QString content = QStringLiteral(HANDBOOK_CONTENT_DIR);
    QDir().mkpath(m_dir->filePath(u"MOBs"_s));
    QVERIFY(QFile::copy(content + u"/MOBs/band1.jpg"_s, m_dir->filePath(u"MOBs/map.jpg"_s)));
    QVERIFY(QFile::copy(content + u"/MOBs/band3.jpg"_s, m_dir->filePath(u"MOBs/band3.jpg"_s)));
    QVERIFY(QFile::copy(content + u"/MOBs/1-Серая крыса.jpg"_s, m_dir->filePath(u"MOBs/1-Mob0.jpg"_s)));
    QVERIFY(QFile::copy(content + u"/MOBs/MapБолотный Рогач.jpg"_s, m_dir->filePath(u"MOBs/MapБолотный Рогач.jpg"_s)));
    QVERIFY(QFile::copy(content + u"/MOBs/MapЗмей Златогрив.jpg"_s, m_dir->filePath(u"MOBs/MapЗмей Златогрив.jpg"_s)));
    TestSupport::writeFile(m_dir->path(), u"MOBs/mobs.ini"_s, mobsIni());
    AppFolder::set(m_dir->path());
    m_links = new FakeLinks;
    m_page = new MapsPage(m_links);
    m_page->resize(790, 480);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void MapsPageTest::cleanup()
{
    delete m_page;
    delete m_links;
    delete m_dir;
}

MobPage *MapsPageTest::showMobPage()
{
    m_page->pages()->setCurrentWidget(m_page->mobPage());
    return m_page->mobPage();
}

void MapsPageTest::npcMarkersLinkedBothWays()
{
    // The maps never make the 800 x 550 main window (nor a smaller saved one) grow.
    QVERIFY2(m_page->minimumSizeHint().height() <= 320 && m_page->minimumSizeHint().width() <= 560,
             qPrintable(u"%1 x %2"_s.arg(m_page->minimumSizeHint().width()).arg(m_page->minimumSizeHint().height())));
    NpcMapPage *town = m_page->npcPage(0);
    auto *list = town->findChild<QListWidget *>(u"lbNPC1"_s);
    auto *image = town->findChild<MarkerImage *>(u"imgNPC1"_s);
    QVERIFY(list && image);
    QCOMPARE(list->count(), 37);
    // Nothing chosen at first: no frame.
    QCOMPARE(image->tag(), 0);
    QCOMPARE(image->outlineCount(), 0);

    // The spot shared by rows 16 and 17: the pointer finds row 16 and a click selects it.
    QTest::mouseMove(image, QPoint(65 + 18, 219 + 18));
    QCOMPARE(image->tag(), 16);
    QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(65 + 18, 219 + 18));
    QCOMPARE(list->currentRow(), 15);
    const QList<QRect> frame{QRect(65, 219, 18, 18), QRect(66, 220, 16, 16), QRect(67, 221, 14, 14)};
    QCOMPARE(image->outlineRects(), frame);

    // Row 17, chosen in the list, frames the same spot and stays selected.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 16);
    QCOMPARE(image->tag(), 17);
    QCOMPARE(image->outlineRects(), frame);

    // Showing the town again draws its current frame again.
    m_page->pages()->setCurrentIndex(1);
    image->clearOutlines();
    m_page->pages()->setCurrentIndex(0);
    QCOMPARE(image->outlineRects(), frame);

    // Off every marker a click changes nothing.
    QTest::mouseMove(image, QPoint(2, 2));
    QCOMPARE(image->tag(), -1);
    QCOMPARE(image->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(list->currentRow(), 16);
    QCOMPARE(image->outlineRects(), frame);
}

void MapsPageTest::blankListClickClearsTheFrame()
{
    m_page->pages()->setCurrentIndex(3);
    NpcMapPage *other = m_page->npcPage(3);
    QListWidget *list = other->list();
    MarkerImage *image = other->image();
    QCOMPARE(list->count(), 6);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    QCOMPARE(image->tag(), 0);
    QCOMPARE(image->outlineCount(), 0);
    QCOMPARE(list->currentRow(), -1);

    list->setCurrentRow(2);
    QCOMPARE(image->tag(), 3);
    QCOMPARE(image->outlineRects().value(0), QRect(91, 137, 20, 20));
    // With a row selected, the blank area frames that row again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(image->outlineCount(), 3);
}

void MapsPageTest::getNpcMap()
{
    QVERIFY(m_page->GetNPCMap(false, u"Злата Бусинка"_s));
    QVERIFY(!m_page->GetNPCMap(false, u"Злата Бусинка "_s));
    QVERIFY(!m_page->GetNPCMap(false, u"злата бусинка"_s));
    QVERIFY(m_links->tags.isEmpty());
    QCOMPARE(m_page->pages()->currentIndex(), 0);

    // Listed in the third town and outside the towns: the later list is shown.
    QVERIFY(m_page->GetNPCMap(true, u"Вольга Странник"_s));
    QCOMPARE(m_links->tags, QList<CategoryTag>{CategoryTag::Maps});
    QCOMPARE(m_page->pages()->currentIndex(), 3);
    QCOMPARE(m_page->npcPage(3)->list()->currentRow(), 3);
    QCOMPARE(m_page->npcPage(3)->image()->outlineRects().value(0), QRect(246, 147, 20, 20));
    QCOMPARE(m_page->npcPage(2)->list()->currentRow(), -1);

    QVERIFY(m_page->GetNPCMap(true, u"Третьяк Охотник"_s));
    QCOMPARE(m_page->pages()->currentIndex(), 1);
    QCOMPARE(m_page->npcPage(1)->list()->currentRow(), 16);
    QCOMPARE(m_page->npcPage(1)->image()->tag(), 17);

    QVERIFY(!m_page->GetNPCMap(true, u"Никто"_s));
    QCOMPARE(m_page->pages()->currentIndex(), 1);
}

void MapsPageTest::monsterPageLoadsTheFirstBand()
{
    MobPage *page = showMobPage();
    auto *list = page->findChild<QTreeWidget *>(u"lvMOBs"_s);
    auto *map = page->findChild<MarkerImage *>(u"imgMobMap"_s);
    QCOMPARE(list->topLevelItemCount(), 30);
    QCOMPARE(list->topLevelItem(0)->text(0), u"1"_s);
    QCOMPARE(list->topLevelItem(0)->text(1), u"Mob0"_s);
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QCOMPARE(map->picture().size(), QSize(1000, 800));
    QCOMPARE(page->mapScale(), 1.0);
    // Mob0 has two good points and one broken one, which is skipped and named.
    const QList<QRect> squares{QRect(20, 20, 50, 50), QRect(23, 23, 44, 44), QRect(700, 100, 50, 50),
                               QRect(703, 103, 44, 44)};
    QCOMPARE(map->outlineRects(), squares);
    QCOMPARE(map->tag(), 1);
    QVERIFY2(page->dataWarning().contains(u"«Mob0»"_s), qPrintable(page->dataWarning()));
    QVERIFY(page->dataWarning().contains(u"«bad:1»"_s));
    // The view ends on the second square: scrolled so that it shows with its margin.
    auto *scroll = page->findChild<QScrollArea *>(u"scMOB"_s);
    QCOMPARE(scroll->horizontalScrollBar()->value(),
             qMax(0, 700 + 50 + 10 - scroll->viewport()->width()));
    auto *picture = page->findChild<QLabel *>(u"imgMOB"_s);
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(page->findChild<QLabel *>(u"lMOBAggressive"_s)->isVisible());
    QCOMPARE(page->findChild<QLabel *>(u"lMOBAttack"_s)->text(), u"Melee\r\nRange"_s);

    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(picture->pixmap().isNull());
    QVERIFY(!page->findChild<QLabel *>(u"lMOBAggressive"_s)->isVisible());
    QCOMPARE(map->outlineRects().value(0), QRect(80, 20, 50, 50));
}

void MapsPageTest::clickingASquareSelectsItsMonster()
{
    MobPage *page = showMobPage();
    auto *list = page->findChild<QTreeWidget *>(u"lvMOBs"_s);
    auto *map = page->findChild<MarkerImage *>(u"imgMobMap"_s);
    // Mob20 stands at 20 + 5 * 60, 20 + 300; its far corner still counts.
    const QPoint corner(320 + 50, 320 + 50);
    QTest::mouseMove(map, corner);
    QCOMPARE(map->tag(), 21); // Mob0 has two entries before it
    QCOMPARE(map->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(map, Qt::LeftButton, {}, corner);
    QCOMPARE(list->currentItem(), list->topLevelItem(20));
    QCOMPARE(map->outlineRects().value(0), QRect(320, 320, 50, 50));
    QCOMPARE(list->indexAt(QPoint(5, 2)).row(), 15);

    // Between two squares.
    QTest::mouseMove(map, QPoint(315, 345));
    QCOMPARE(map->tag(), -1);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(315, 345));
    QCOMPARE(list->currentItem(), list->topLevelItem(20));
}

void MapsPageTest::fitModeDrawsAtTheFitScale()
{
    MobPage *page = showMobPage();
    auto *map = page->findChild<MarkerImage *>(u"imgMobMap"_s);
    auto *scroll = page->findChild<QScrollArea *>(u"scMOB"_s);
    page->setMobMapStretch(true);
    const double scale = MobCatalogue::fitScale(scroll->viewport()->size(), QSize(1000, 800));
    QCOMPARE(page->mapScale(), scale);
    QVERIFY(scale < 1.0);
    QCOMPARE(map->outlineRects().value(2), MobCatalogue::square(700, 100, 50, scale).outer);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // The hit test works at the same scale.
    const QRect second = MobCatalogue::square(80, 20, 50, scale).outer;
    QTest::mouseMove(map, second.center());
    QCOMPARE(map->tag(), 2);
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
        const double scale = MobCatalogue::fitScale(scroll->viewport()->size(), QSize(1000, 800));
        // Mob0's far square at (700, 100): squares, picture and hit test all at the view's scale.
        QVERIFY2(page->mapScale() == scale, when);
        QVERIFY2(map->scale() == scale, when);
        QVERIFY2(map->outlineRects().value(2) == MobCatalogue::square(700, 100, 50, scale).outer, when);
        QVERIFY2(map->outlineRects().value(3) == MobCatalogue::square(700, 100, 50, scale).inner, when);
        const QRect far = MobCatalogue::square(700, 100, 50, scale).outer;
        QTest::mouseMove(map, far.bottomRight() - QPoint(1, 1));
        QVERIFY2(map->tag() == 1, when);
    };
    page->setMobMapStretch(true);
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
    QVERIFY(page->GetMOBMap(u"TROLL"_s));
    QCOMPARE(m_page->pages()->currentWidget(), page);
    QCOMPARE(m_links->tags, QList<CategoryTag>{CategoryTag::Maps});
    QCOMPARE(page->band(), 3);
    QVERIFY(page->findChild<QAbstractButton *>(u"rgMOBLvl2"_s)->isChecked());
    auto *list = page->findChild<QTreeWidget *>(u"lvMOBs"_s);
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->currentItem()->text(1), u"Troll"_s);
    // The unique monster is listed with its suffix: no match by its bare name.
    QVERIFY(!page->GetMOBMap(u"Дракон"_s));
    QVERIFY(!page->GetMOBMap(u"Nobody"_s));
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(list->currentItem()->text(1), u"Дракон (Уникальный)"_s);
    QVERIFY(page->findChild<QLabel *>(u"lMOBAggressive"_s)->isVisible());
    QCOMPARE(page->findChild<QLabel *>(u"lMOBAttack"_s)->text(), u"Fire"_s);
}

void MapsPageTest::attackLegendFromPictureAndLabels()
{
    MobPage *page = showMobPage();
    InstalledPrompter prompter;
    const QString expected = u"[Melee] - вблизи\r\n[Range] - издали\r\n\r\nP.S. Если монстр агрессивный [Aggressive], "
                             "то он нападает сам, иначе только в ответ на вашу атаку"_s;
    for (const QString &name : {u"imgMOB"_s, u"lMOBAttack"_s, u"lMOBAggressive"_s}) {
        prompter.shown.clear();
        auto *label = page->findChild<QLabel *>(name);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(prompter.shown, QStringList{u"Описание типов атак|"_s + expected});
    }
}

void MapsPageTest::uniquePageSelectsTheFirstAgain()
{
    UniquePage *page = m_page->uniquePage();
    m_page->pages()->setCurrentWidget(page);
    auto *list = page->findChild<QListWidget *>(u"lvUnique"_s);
    auto *map = page->findChild<MarkerImage *>(u"imUnique"_s);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!map->picture().isNull());
    list->setCurrentRow(2); // its map is missing: the picture stays empty
    QVERIFY(map->picture().isNull());
    m_page->pages()->setCurrentIndex(0);
    m_page->pages()->setCurrentWidget(page);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!map->picture().isNull());
}

void MapsPageTest::picturesLeadingOutAreMissing()
{
    // The band map named with a parent folder, the monster picture a link to a file outside.
    QTemporaryDir outside;
    QVERIFY(QFile::copy(m_dir->filePath(u"MOBs/map.jpg"_s), m_dir->filePath(u"map.jpg"_s)));
    QVERIFY(QFile::rename(m_dir->filePath(u"MOBs/1-Mob0.jpg"_s), outside.filePath(u"mob.jpg"_s)));
    QVERIFY(QFile::link(outside.filePath(u"mob.jpg"_s), m_dir->filePath(u"MOBs/1-Mob0.jpg"_s)));
    TestSupport::writeFile(m_dir->path(), u"MOBs/mobs.ini"_s, mobsIni().replace(u"mobs1=map.jpg"_s, u"mobs1=..\\map.jpg"_s));

    MobPage *page = showMobPage();
    auto *list = page->findChild<QTreeWidget *>(u"lvMOBs"_s);
    QCOMPARE(list->topLevelItemCount(), 30);
    QVERIFY(page->findChild<MarkerImage *>(u"imgMobMap"_s)->picture().isNull());
    QVERIFY(page->findChild<QLabel *>(u"imgMOB"_s)->pixmap().isNull());
}

QTEST_MAIN(MapsPageTest)
#include "MapsPageTest.moc"
