/*
 * Tests the page that shows one category's series and skills, read from an .inf data file in a
 * temporary application folder. Each test starts in init, which writes the cold and weapons files
 * into a fresh folder, points AppFolder at it, then creates and shows the page. init also connects
 * the page's click signals back to LoadSkill through load(), playing the part of the main window.
 * load records the category it used, so these click handlers reload the same category. The tests
 * then read the strips, table, label row, memo, warning text, accessibility tree and saved places
 * that the page builds from each file.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "widgets/FontSetup.h"
#include "widgets/PictureTabBar.h"
#include "catalogue/SkillPage.h"
#include "data/AppFolder.h"
#include "widgets/DrawingSuspender.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Category tab indexes and tags as the category bar has them.
constexpr int kCold = 3;
// No file is ever written for this category, so loading it exercises the missing-file path.
constexpr int kLightning = 4;
// Only this index makes load() pass CategoryTag::Weapons and the "weapons" file stem.
constexpr int kWeapons = 7;

// Seven series with icon base 2. Series 5 has no name, so its tab reads "[none]". Series 3, 4 and
// 6 have no skills key. Skill 0/0 declares four rows but gives keys only for 1 to 3, and row 3
// carries six fields for four columns. The "\\n" in desc is a literal backslash-n, which the memo
// shows as line breaks.
const QString kColdFile = u"[main]\r\nseries=7\r\nicon=2\r\n"
    "[0]\r\nname=Ice series\r\nhint=Лёд и стужа\r\nskills=3\r\nmemo=Серия холода.\r\n"
    "[0/0]\r\nname= Frost Bolt \r\nicon=10\r\ndesc=Первая строка\\nВторая строка\\nТретья строка\r\n"
    "head=Lv; SP ;Урон;Мана\r\nrows=4\r\n1=  10 ;  20 ; 5\r\n2=11;;21;6\r\n3=a;b;c;d;e;f\r\n"
    "[0/1]\r\nname=Frost Wall\r\nicon=11\r\nneed=  1 уровень скилла Frost Bolt \r\nhead=Lv;SP\r\nrows=2\r\n1=1\r\n"
    "[0/2]\r\nname=Ice Age\r\nicon=12\r\nhead=Lv;SP\r\nrows=1\r\n1=3\r\n"
    "[1]\r\nname=Snow Series\r\nskills=1\r\n[1/0]\r\nname=Snowfall\r\nhead=Lv\r\nrows=1\r\n"
    "[2]\r\nname=Hail series storm\r\nskills=1\r\n[2/0]\r\nname=Hail\r\n"
    "[3]\r\nname=Rime\r\n[4]\r\nname=Sleet\r\n[5]\r\n[6]\r\nname=Glacier\r\n"_s;

// Two weapon classes. Class 0 declares five degrees but defines only 0 and 4, so degree 1 has no
// name. Class 1 has three columns while its only row carries four fields.
const QString kWeaponsFile = u"[main]\r\nseries=2\r\n"
    "[0]\r\nname=Blades series\r\nhint=Одноручные мечи\r\nicon=4\r\nitems=5\r\n"
    "head=Параметр;Мин;Макс;Бонус\r\n"
    "[0/0]\r\nname=Ржавый клинок\r\ndesc=Старый меч.\\nНо острый.\r\n"
    "1=Атака;10;14;+1\r\n2=Защита;2;3\r\n"
    "[0/4]\r\nname=Клинок зари\r\n1=Атака;50;60;+5\r\n"
    "[1]\r\nname=Щиты\r\nhint=Щиты всех видов\r\nicon=20\r\nitems=2\r\nhead=Параметр;Значение;Прим.\r\n"
    "[1/0]\r\nname=Баклер\r\n1=Блок;  15%  ;редко;лишнее поле\r\n"_s;

// Reads display text straight from the model, so comparisons cover the data the page put in, not
// what is painted.
QStringList rowTexts(const QTreeView *list, int row)
{
    const QAbstractItemModel *model = list->model();
    QStringList texts;
    for (int k = 0; k < model->columnCount(); ++k)
        texts.append(model->index(row, k).data().toString());
    return texts;
}

int rowCount(const QTreeView *list)
{
    return list->model()->rowCount();
}

int columnCount(const QTreeView *list)
{
    return list->model()->columnCount();
}

QString title(const QTreeView *list, int column)
{
    return list->model()->headerData(column, Qt::Horizontal).toString();
}

// Measures with the table's own font, so results can be compared with the widths the page stores
// as column tags.
int textWidth(const QTreeView *list, const QString &text)
{
    return QFontMetrics(list->font()).horizontalAdvance(text);
}
} // namespace

class SkillPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void masteryCaptionAndSeriesStrip();
    void tableRows_data();
    void tableRows();
    void descriptionRequirementAndNote();
    void missingMasteryFile();
    void malformedSeriesData();
    void unreadableFileIsSaid_data();
    void unreadableFileIsSaid();
    void hugeNumbersStayInRange();
    void switchingCategoriesReadsTheFileAgain();
    void clickingTheSelectedSeriesReloads();
    void weaponCaptionAndLabelRow();
    void weaponColumnWidths_data();
    void weaponColumnWidths();
    void narrowingKeepsDataAndHeaderClickToggles();
    void memoPassesFocusToTable();
    void drawingResumesUnderSuspendedWindow();
    void bundledContentShowsEverything();
    void screenReaderSeesWhatIsShown();
    void placeRoundTrip_data();
    void placeRoundTrip();
    void placeOfGoneDataIsRefused_data();
    void placeOfGoneDataIsRefused();

private:
    void load(int category, int series = -1, int skill = -1);
    void writeCold(const QString &text = kColdFile);

    // Owned per test: init creates it and cleanup deletes it, so one test's writeCold edits never
    // reach the next.
    QTemporaryDir *m_dir = nullptr;
    SkillPage *m_page = nullptr;
    // Last category passed to load(); the click handlers reuse it, because the page's signals
    // carry only series and skill.
    int m_category = 0;
};

void SkillPageTest::initTestCase()
{
    InstallFontSubstitutions();
}

void SkillPageTest::init()
{
    // AppFolder must point at the new folder before the page is created and loads anything.
    m_dir = new QTemporaryDir;
    AppFolder::set(m_dir->path());
    writeCold();
    TestSupport::writeFile(m_dir->path(), u"INFO/weapons.inf"_s, kWeaponsFile);
    m_page = new SkillPage;
    // Fixed start size, so strip and column widths measured later do not depend on the screen.
    m_page->resize(800, 480);
    // Stand in for the main window, which answers the page's clicks with LoadSkill.
    connect(m_page, &SkillPage::seriesClicked, m_page, [this](int series) { load(m_category, series, -1); });
    connect(m_page, &SkillPage::skillClicked, m_page,
            [this](int series, int skill) { load(m_category, series, skill); });
    m_page->show();
    // Waiting for exposure makes tab rectangles and header sections reflect a real layout before
    // the tests read them.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void SkillPageTest::cleanup()
{
    // The page is deleted before the folder it reads from.
    delete m_page;
    m_page = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void SkillPageTest::writeCold(const QString &text)
{
    // Spelled differently from the tab caption: data paths match without regard to case.
    TestSupport::writeFile(m_dir->path(), u"INFO/cold.INF"_s, text);
}

// The caption also names the mastery file: "Cold" finds cold.INF, and "Ligthning" is expected as
// "Ligthning.inf" in the missing-file warning. Masteries pass an empty stem, and weapons pass
// "weapons". Series and skill default to -1, which as the tests show selects series 0 and skill 0.
void SkillPageTest::load(int category, int series, int skill)
{
    m_category = category;
    static const QStringList captions{u"Sword"_s, u"Spear"_s, u"Bow"_s, u"Cold"_s, u"Ligthning"_s,
                                      u"Fire"_s, u"Force"_s, u"Оружие"_s};
    const bool weapons = category == kWeapons;
    m_page->LoadSkill(category, weapons ? CategoryTag::Weapons : CategoryTag::Mastery, captions.at(category), weapons ? u"weapons"_s : QString(), series,
                      skill);
}

// A single load must emit captionChanged exactly once, built as "category / series caption / skill
// name".
void SkillPageTest::masteryCaptionAndSeriesStrip()
{
    QSignalSpy captions(m_page, &SkillPage::captionChanged);
    QSignalSpy seriesClicks(m_page, &SkillPage::seriesClicked);
    QSignalSpy skillClicks(m_page, &SkillPage::skillClicked);
    load(kCold);

    // Exactly one captionChanged signal per load.
    QCOMPARE(captions.count(), 1);
    QCOMPARE(captions.first().first().toString(), u"Cold / Ice / Frost Bolt"_s);
    // Selecting from the program raises no click.
    QCOMPARE(seriesClicks.count(), 0);
    QCOMPARE(skillClicks.count(), 0);

    PictureTabBar *series = m_page->seriesStrip();
    QCOMPARE(series->width(), 156);
    // The strip keeps its design width whatever the captions.
    QCOMPARE(series->maximumWidth(), 156);
    QCOMPARE(series->tabWidth(), 150);
    // There are always eight series slots; here only seven are filled.
    QCOMPARE(series->count(), 8);
    // Captions drop the lowercase word "series" ("Ice series" becomes "Ice", "Hail series storm"
    // becomes "Hail storm"), while "Snow Series" keeps it. The nameless series 5 reads "[none]".
    const QStringList names{u"Ice"_s, u"Snow Series"_s, u"Hail storm"_s, u"Rime"_s, u"Sleet"_s, u"[none]"_s,
                            u"Glacier"_s};
    for (int n = 0; n < 7; ++n) {
        QVERIFY(series->isTabVisible(n));
        QCOMPARE(series->tabText(n), names[n]);
        // B + N x category + n: 2 + 7 x 3 + n.
        QCOMPARE(series->tabPicture(n), 23 + n);
    }
    // The eighth slot is hidden because the file declares only seven series.
    QVERIFY(!series->isTabVisible(7));
    QCOMPARE(series->tabToolTip(0), u"Лёд и стужа"_s);
    QCOMPARE(series->currentIndex(), 0);

    PictureTabBar *skills = m_page->skillStrip();
    QCOMPARE(skills->count(), 3);
    QCOMPARE(skills->tabText(0), u"Frost Bolt"_s);
    // A skill's picture is its own icon value (11 for Frost Wall), not offset like the series
    // pictures.
    QCOMPARE(skills->tabPicture(1), 11);
    QCOMPARE(skills->tabRect(0).height(), 60);
    QCOMPARE(skills->currentIndex(), 0);
    QVERIFY(m_page->dataWarning().isEmpty());

    // Selecting series 2 with skill -1 falls on its first and only skill, Hail.
    load(kCold, 2, -1);
    QCOMPARE(m_page->caption(), u"Cold / Hail storm / Hail"_s);
}

// Each row gives its level number (1 to 4) in column 0, then that row's fields.
void SkillPageTest::tableRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");

    // Blanks around fields are trimmed, while column titles keep theirs (see " SP " below).
    QTest::newRow("blanks around fields") << 0 << QStringList{u"1"_s, u"10"_s, u"20"_s, u"5"_s};
    // Runs of ";" count as one: the fields after them move one column left.
    QTest::newRow("two semicolons") << 1 << QStringList{u"2"_s, u"11"_s, u"21"_s, u"6"_s};
    // Fields beyond the fourth column (d, e, f) are dropped.
    QTest::newRow("more fields than columns") << 2 << QStringList{u"3"_s, u"a"_s, u"b"_s, u"c"_s};
    // Row 4 has no "4=" key: level 4 still shows, with "-" in the first data column and the rest
    // left empty.
    QTest::newRow("missing row key") << 3 << QStringList{u"4"_s, u"-"_s, QString(), QString()};
}

void SkillPageTest::tableRows()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    load(kCold);
    QTreeView *list = m_page->table();
    QCOMPARE(rowCount(list), 4);
    QCOMPARE(rowTexts(list, row), cells);

    // Titles are kept as written, blanks included.
    QCOMPARE(columnCount(list), 4);
    QCOMPARE(title(list, 1), u" SP "_s);
    // Each column remembers its widest data text; no column is narrower than its data.
    const QList<QStringList> widest{{u"1"_s, u"2"_s, u"3"_s, u"4"_s}, {u"10"_s, u"11"_s, u"a"_s, u"-"_s},
                                    {u"20"_s, u"21"_s, u"b"_s}, {u"5"_s, u"6"_s, u"c"_s}};
    // Worked example for column 1: its widest text is whichever of "10", "11", "a", "-" measures
    // widest, and a section needs that width plus 20.
    for (int k = 0; k < 4; ++k) {
        int tag = 0;
        for (const QString &text : widest[k])
            tag = std::max(tag, textWidth(list, text));
        QCOMPARE(m_page->columnTag(k), tag);
        QVERIFY(list->header()->sectionSize(k) >= tag + 20);
    }
}

// labels[0] holds the requirement caption; labels[1] stays empty because Frost Bolt has no need=
// line.
void SkillPageTest::descriptionRequirementAndNote()
{
    load(kCold);
    const QList<QLabel *> labels = m_page->labelRow();
    QCOMPARE(labels[0]->text(), u" Требуется:  "_s);
    QCOMPARE(labels[1]->text(), QString());
    // The memo holds the skill's description lines followed by the series memo, giving four blocks
    // here.
    QCOMPARE(m_page->memo()->toPlainText(),
             u"Первая строка\nВторая строка\nТретья строка\nСерия холода."_s);
    QCOMPARE(m_page->memo()->document()->blockCount(), 4);

    load(kCold, 0, 1);
    QCOMPARE(m_page->caption(), u"Cold / Ice / Frost Wall"_s);
    // The need= value is shown trimmed.
    QCOMPARE(labels[1]->text(), u"1 уровень скилла Frost Bolt"_s);
    QCOMPARE(labels[3]->text(), QString());
    QCOMPARE(labels[4]->text(), QString());
    QCOMPARE(labels[5]->text(), u"        "_s);
    // The series note follows for every skill of the series, also one without a description.
    QCOMPARE(m_page->memo()->toPlainText(), u"Серия холода."_s);
    // Frost Wall declares two rows but defines only key 1, so row 2 shows "-" under SP.
    QCOMPARE(rowTexts(m_page->table(), 1), (QStringList{u"2"_s, u"-"_s}));
    // Labels are as wide as their texts, in order from the left.
    QApplication::processEvents();
    QVERIFY(labels[1]->x() > labels[0]->x());
    QCOMPARE(labels[1]->width(), labels[1]->sizeHint().width());
}

// Switching to a category with no file must clear every trace of the previous one.
void SkillPageTest::missingMasteryFile()
{
    load(kCold);
    QCOMPARE(rowCount(m_page->table()), 4);

    load(kLightning);
    QVERIFY(m_page->caption().startsWith(u"Ligthning / "_s));
    // The caption keeps the category name and puts the no-file note where the series would be.
    QVERIFY(m_page->caption().contains(u"нет файла данных"_s));
    QVERIFY(m_page->dataWarning().contains(u"Ligthning.inf"_s));
    QVERIFY(m_page->dataWarning().contains(u"не найден"_s));
    for (int n = 0; n < 8; ++n)
        QVERIFY(!m_page->seriesStrip()->isTabVisible(n));
    QCOMPARE(m_page->skillStrip()->count(), 0);
    // Nothing of the previous mastery stays under the new caption.
    QCOMPARE(columnCount(m_page->table()), 0);
    QCOMPARE(rowCount(m_page->table()), 0);
    QVERIFY(m_page->memo()->toPlainText().isEmpty());

    // A later good load clears the message.
    load(kCold);
    QVERIFY(m_page->dataWarning().isEmpty());
    QCOMPARE(m_page->caption(), u"Cold / Ice / Frost Bolt"_s);
}

void SkillPageTest::malformedSeriesData()
{
    // A series without skills: the series shows, the user is told which one is empty.
    load(kCold);
    // Rime (series 3) has no skills key, so the skill strip is empty and the caption says there is
    // no data.
    load(kCold, 3, -1);
    QCOMPARE(m_page->caption(), u"Cold / Rime / нет данных"_s);
    QCOMPARE(m_page->skillStrip()->count(), 0);
    QVERIFY(m_page->dataWarning().contains(u"«Rime»"_s));
    // The warning names the file as spelled on disk, not as the caption spells it.
    QVERIFY(m_page->dataWarning().contains(u"cold.INF"_s));

    // More series than slots: the first eight show, and the message says so.
    QString many = u"[main]\r\nseries=10\r\n"_s;
    for (int n = 0; n < 10; ++n)
        many += u"[%1]\r\nname=S%1\r\nskills=1\r\n[%1/0]\r\nname=K%1\r\n"_s.arg(n);
    writeCold(many);
    load(kCold);
    for (int n = 0; n < 8; ++n)
        QVERIFY(m_page->seriesStrip()->isTabVisible(n));
    QCOMPARE(m_page->seriesStrip()->tabText(7), u"S7"_s);
    // The warning carries the declared count (10), so the user sees how many series were cut off.
    QVERIFY(m_page->dataWarning().contains(u"10"_s));
    QCOMPARE(m_page->caption(), u"Cold / S0 / K0"_s);

    // A negative count: no series, no crash, a message.
    writeCold(u"[main]\r\nseries=-3\r\n"_s);
    load(kCold);
    QVERIFY(!m_page->seriesStrip()->isTabVisible(0));
    QCOMPARE(m_page->caption(), u"Cold / нет данных"_s);
    QVERIFY(!m_page->dataWarning().isEmpty());
}

void SkillPageTest::unreadableFileIsSaid_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no read permission") << u"locked"_s;
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("folder") << u"folder"_s;
}

// Makes the mastery file unreadable in one of three ways: the owner may write but not read it, it
// is a FIFO that has no writer, or it is a directory. Each must produce a read-failure warning.
void SkillPageTest::unreadableFileIsSaid()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(u"INFO/cold.INF"_s);
    if (kind == u"locked"_s) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // The superuser can read files whatever their permissions, so the case cannot be tested
        // for that user.
        if (::access(QFile::encodeName(path).constData(), R_OK) == 0)
            QSKIP("permissions do not bind this user (root)");
    } else {
        QVERIFY(QFile::remove(path));
        if (kind == u"fifo"_s)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else
            QVERIFY(QDir().mkdir(path));
    }
    load(kCold); // a FIFO must not hold the page up
    QVERIFY2(m_page->dataWarning().contains(u"не удаётся прочитать"_s), qPrintable(m_page->dataWarning()));
    QVERIFY(m_page->dataWarning().contains(u"cold.INF"_s));
    // The read failure is reported as such, not as an empty series list.
    QVERIFY(!m_page->dataWarning().contains(u"нет серий"_s));
    QVERIFY(!m_page->seriesStrip()->isTabVisible(0));
}

// Expected results: a series picture is base + 7 x 3 + n, which overflows from base 2147483647, so
// it is -1. A skill picture is its own icon, so 2147483647 is kept. Both the huge series count and
// the huge skills count end in bounded strips, with the skill strip capped at 100 tabs.
void SkillPageTest::hugeNumbersStayInRange()
{
    // Counts and picture numbers near the ends of the int range: no overflow, no picture.
    writeCold(u"[main]\r\nseries=2000000000\r\nicon=2147483647\r\n"
              "[0]\r\nname=Ice\r\nskills=2147483647\r\n[0/0]\r\nname=Frost\r\nicon=2147483647\r\n"_s);
    load(kCold);
    QVERIFY(m_page->dataWarning().contains(u"2000000000"_s));
    QCOMPARE(m_page->seriesStrip()->tabPicture(0), -1);
    QCOMPARE(m_page->skillStrip()->count(), 100);
    QCOMPARE(m_page->skillStrip()->tabPicture(0), 2147483647); // the image list has no such picture

    // Weapon rule: class n shows n x 9 + the icon of class 0. Class 0 gets 2147483647, and class 1
    // gets 9 + 2147483647, which overflows to -1; class 1's own icon plays no part. Degree i shows
    // the class icon + i, so degree 0 is 2147483647 and degree 1 overflows to -1.
    TestSupport::writeFile(m_dir->path(), u"INFO/weapons.inf"_s,
                           u"[main]\r\nseries=2147483647\r\n[0]\r\nname=Клинки\r\nicon=2147483647\r\nitems=2147483647\r\n"
                           "[1]\r\nname=Щиты\r\nicon=-2147483648\r\nitems=1\r\n"_s);
    load(kWeapons);
    QCOMPARE(m_page->seriesStrip()->tabPicture(0), 2147483647);
    QCOMPARE(m_page->seriesStrip()->tabPicture(1), -1);
    QCOMPARE(m_page->skillStrip()->count(), 100);
    QCOMPARE(m_page->skillStrip()->tabPicture(0), 2147483647);
    QCOMPARE(m_page->skillStrip()->tabPicture(1), -1);
}

// The cold file is rewritten while another category is shown; returning to Cold must show the new
// name, so no earlier read is reused.
void SkillPageTest::switchingCategoriesReadsTheFileAgain()
{
    load(kCold);
    QCOMPARE(m_page->skillStrip()->tabText(0), u"Frost Bolt"_s);
    writeCold(QString(kColdFile).replace(u"name= Frost Bolt "_s, u"name=Frost Lance"_s));
    load(kWeapons);
    QCOMPARE(m_page->caption(), u"Оружие / Blades series / - 1 - (Ржавый клинок)"_s);
    load(kCold);
    QCOMPARE(m_page->skillStrip()->tabText(0), u"Frost Lance"_s);
    QCOMPARE(m_page->caption(), u"Cold / Ice / Frost Lance"_s);
    QCOMPARE(m_page->seriesStrip()->tabPicture(0), 23);
}

// A user click emits skillClicked(series, skill). The handler from init turns it into a reload,
// which sets the caption and the selected tab.
void SkillPageTest::clickingTheSelectedSeriesReloads()
{
    load(kCold);
    PictureTabBar *skills = m_page->skillStrip();
    QSignalSpy skillClicks(m_page, &SkillPage::skillClicked);
    QTest::mouseClick(skills, Qt::LeftButton, {}, skills->tabRect(2).center());
    QCOMPARE(skillClicks.count(), 1);
    QCOMPARE(skillClicks.first().at(0).toInt(), 0);
    QCOMPARE(skillClicks.first().at(1).toInt(), 2);
    QCOMPARE(m_page->caption(), u"Cold / Ice / Ice Age"_s);
    QCOMPARE(skills->currentIndex(), 2);

    // The series list is read again from the file: the change shows.
    writeCold(QString(kColdFile).replace(u"name= Frost Bolt "_s, u"name=Frost Lance"_s));
    PictureTabBar *series = m_page->seriesStrip();
    QSignalSpy seriesClicks(m_page, &SkillPage::seriesClicked);
    QTest::mouseClick(series, Qt::LeftButton, {}, series->tabRect(0).center());
    QCOMPARE(seriesClicks.count(), 1);
    QCOMPARE(seriesClicks.first().at(0).toInt(), 0);
    QCOMPARE(skills->currentIndex(), 0);
    QCOMPARE(skills->tabText(0), u"Frost Lance"_s);
    QCOMPARE(m_page->caption(), u"Cold / Ice / Frost Lance"_s);

    // Another series by keyboard.
    series->setFocus();
    // Down arrow moves to series 1 and counts as a click, so it reloads too.
    QTest::keyClick(series, Qt::Key_Down);
    QCOMPARE(seriesClicks.count(), 2);
    QCOMPARE(m_page->caption(), u"Cold / Snow Series / Snowfall"_s);
}

// Weapon degrees are captioned "- n -", counting from 1, with the degree's name in brackets.
void SkillPageTest::weaponCaptionAndLabelRow()
{
    load(kWeapons);
    QCOMPARE(m_page->caption(), u"Оружие / Blades series / - 1 - (Ржавый клинок)"_s);
    PictureTabBar *series = m_page->seriesStrip();
    QVERIFY(series->isTabVisible(1));
    QVERIFY(!series->isTabVisible(2));
    // Class n shows picture n x 9 + the "icon" of class 0; degree i of a class its "icon" + i.
    QCOMPARE(series->tabPicture(0), 4);
    QCOMPARE(series->tabPicture(1), 13);
    PictureTabBar *skills = m_page->skillStrip();
    QCOMPARE(skills->count(), 5);
    QCOMPARE(skills->tabText(0), u"- 1 -"_s);
    QCOMPARE(skills->tabPicture(4), 8);
    QCOMPARE(skills->tabToolTip(4), u"Клинок зари"_s);
    // Degree 1 is not defined in the file, so its tooltip falls back to "[none]".
    QCOMPARE(skills->tabToolTip(1), u"[none]"_s);

    QStringList row;
    for (QLabel *label : m_page->labelRow())
        row.append(label->text());
    // Six labels: class caption, weapon name, spacer, degree caption, degree number, class hint.
    QCOMPARE(row, (QStringList{u" Класс оружия:  "_s, u"Ржавый клинок"_s, u"        "_s, u" Уровень (Degree):  "_s,
                               u"1"_s, u"  Одноручные мечи        "_s}));
    QCOMPARE(m_page->memo()->toPlainText(), u"Старый меч.\nНо острый."_s);
    QTreeView *list = m_page->table();
    QCOMPARE(rowCount(list), 3);
    QCOMPARE(rowTexts(list, 0), (QStringList{u"Атака"_s, u"10"_s, u"14"_s, u"+1"_s}));
    // A row with fewer fields than columns leaves the missing cells empty.
    QCOMPARE(rowTexts(list, 1), (QStringList{u"Защита"_s, u"2"_s, u"3"_s, QString()}));
    QCOMPARE(rowTexts(list, 2), (QStringList{u"-"_s, QString(), QString(), QString()}));

    // The fifth degree tab shows 5, and the weapon's own name.
    QTest::mouseClick(skills, Qt::LeftButton, {}, skills->tabRect(4).center());
    QCOMPARE(m_page->caption(), u"Оружие / Blades series / - 5 - (Клинок зари)"_s);
    QCOMPARE(m_page->labelRow()[4]->text(), u"5"_s);
    QCOMPARE(m_page->labelRow()[1]->text(), u"Клинок зари"_s);
    // Degree 4 has no desc and weapon classes carry no memo, so the memo is empty.
    QVERIFY(m_page->memo()->toPlainText().isEmpty());
}

// Class 0 has four columns and all get fixed, user-resizable widths. Class 1 has three, and only
// column 1 is fixed while the others stretch.
void SkillPageTest::weaponColumnWidths_data()
{
    QTest::addColumn<int>("weaponClass");
    QTest::addColumn<QList<bool>>("fixed");

    QTest::newRow("four columns: all fixed") << 0 << QList<bool>{true, true, true, true};
    QTest::newRow("three columns: only column 1") << 1 << QList<bool>{false, true, false};
}

void SkillPageTest::weaponColumnWidths()
{
    QFETCH(int, weaponClass);
    QFETCH(QList<bool>, fixed);
    // The first load picks the weapons category; the second selects the class under test.
    load(kWeapons);
    load(kWeapons, weaponClass, -1);
    QTreeView *list = m_page->table();
    QHeaderView *header = list->header();
    QCOMPARE(columnCount(list), int(fixed.size()));
    for (int k = 0; k < int(fixed.size()); ++k) {
        // A column tag is never below 10, even for columns with short data.
        QVERIFY(m_page->columnTag(k) >= 10);
        if (fixed[k]) {
            // Tag + 40 each, then spread over the table at its final size: the data and the
            // title always fit here.
            QCOMPARE(header->sectionResizeMode(k), QHeaderView::Interactive);
            QVERIFY(header->sectionSize(k) >= m_page->columnTag(k) + 20);
            QVERIFY(header->sectionSize(k) >= textWidth(list, title(list, k)));
        } else {
            QCOMPARE(header->sectionResizeMode(k), QHeaderView::Stretch);
        }
    }
    if (weaponClass == 1) {
        // A field beyond the last column is left out; the kept ones are trimmed.
        QCOMPARE(rowTexts(list, 0), (QStringList{u"Блок"_s, u"15%"_s, u"редко"_s}));
        // The tag is measured on the trimmed value and floored at 10.
        QCOMPARE(m_page->columnTag(1), std::max(10, textWidth(list, u"15%"_s)));
    }
}

// Widths under test: data width is the column tag + 20, and title width is the title's measured
// width + 20.
void SkillPageTest::narrowingKeepsDataAndHeaderClickToggles()
{
    load(kCold);
    QTreeView *list = m_page->table();
    QHeaderView *header = list->header();
    const auto dataWidth = [&](int k) { return m_page->columnTag(k) + 20; };
    const auto titleWidth = [&](int k) { return textWidth(list, title(list, k)) + 20; };

    // Wide page: every column gets at least its title, within the list's width.
    m_page->resize(1000, 480);
    QApplication::processEvents();
    int total = 0;
    for (int k = 0; k < 4; ++k) {
        // On a wide page each column takes the larger of its two widths and the total stays within
        // the viewport.
        QCOMPARE(header->sectionSize(k), std::max(titleWidth(k), dataWidth(k)));
        total += header->sectionSize(k);
    }
    QVERIFY(total <= list->viewport()->width());

    // Very narrow page: the columns never go below their data.
    m_page->resize(190, 480);
    QApplication::processEvents();
    // On a narrow page columns may drop their title width but never shrink below their data width.
    for (int k = 0; k < 4; ++k)
        QVERIFY(header->sectionSize(k) >= dataWidth(k));

    // Header clicks switch column 2 ("Урон", title wider than its data) between the two widths.
    m_page->resize(1000, 480);
    QApplication::processEvents();
    QVERIFY(titleWidth(2) > dataWidth(2));
    QCOMPARE(header->sectionSize(2), titleWidth(2));
    const QPoint centre(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(header->sectionSize(2), dataWidth(2));
    // The click point is recomputed because the first click changed the section's size.
    const QPoint again(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, again);
    QCOMPARE(header->sectionSize(2), titleWidth(2));
}

// The memo gives focus to the level table both when focused from code and when clicked. QTRY waits
// because the hand-over may happen after an event-loop pass.
void SkillPageTest::memoPassesFocusToTable()
{
    load(kCold);
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    m_page->memo()->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_page->table()->hasFocus());
    QVERIFY(!m_page->memo()->hasFocus());
    QTest::mouseClick(m_page->memo()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(m_page->table()->hasFocus());
}

void SkillPageTest::drawingResumesUnderSuspendedWindow()
{
    {
        // The main window suspends its own drawing around every load.
        const DrawingSuspender window(m_page);
        load(kCold);
        load(kCold, 0, 2);
    }
    // Once the suspender is gone, drawing must be on again for the page and for each child the
    // loads rebuilt.
    QVERIFY(m_page->updatesEnabled());
    QVERIFY(m_page->table()->updatesEnabled());
    QVERIFY(m_page->table()->viewport()->updatesEnabled());
    QVERIFY(m_page->skillStrip()->updatesEnabled());
}

// Every mastery and the weapons tab on the content delivered with the program: every series
// shows skills and a table, and nothing is reported as wrong with the files.
void SkillPageTest::bundledContentShowsEverything()
{
    // The bundled content is found beside the fixture folder named by HANDBOOK_TEST_FIXTURES; the
    // test fails with the path if it is absent.
    const QString content = qEnvironmentVariable("HANDBOOK_TEST_FIXTURES") + u"/../content"_s;
    QVERIFY2(QFileInfo::exists(content + u"/info/Sword.inf"_s), qPrintable(u"no bundled content in "_s + content));
    AppFolder::set(content);
    m_page->resize(790, 470);
    for (int category = 0; category <= kWeapons; ++category) {
        load(category);
        QVERIFY2(m_page->dataWarning().isEmpty(), qPrintable(m_page->dataWarning()));
        // Visits every visible series of each category, then every skill, checking that each one
        // has a non-empty table and a named caption.
        for (int n = 0; n < 8 && m_page->seriesStrip()->isTabVisible(n); ++n) {
            load(category, n, -1);
            QVERIFY2(m_page->dataWarning().isEmpty(), qPrintable(m_page->dataWarning()));
            QVERIFY(m_page->skillStrip()->count() > 0);
            for (int m = 0; m < m_page->skillStrip()->count(); ++m) {
                load(category, n, m);
                QVERIFY2(columnCount(m_page->table()) > 0, qPrintable(m_page->caption()));
                QVERIFY2(rowCount(m_page->table()) > 0, qPrintable(m_page->caption()));
                QVERIFY(!m_page->caption().contains(u"[none]"_s));
            }
        }
        // Every category must show at least its first series.
        QVERIFY(m_page->seriesStrip()->isTabVisible(0));
    }

    // Pictures for review: HANDBOOK_SCREENSHOT_DIR=<folder> saves the page as a user sees it.
    const QString shots = qEnvironmentVariable("HANDBOOK_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        load(0);
        load(0, 0, 1);
        QApplication::processEvents();
        QVERIFY(m_page->grab().save(shots + u"/skill-page-mastery.png"_s));
        load(kWeapons);
        // The weapon screenshot relies on the bundled content having a class 2 with at least four
        // degrees.
        load(kWeapons, 2, -1);
        load(kWeapons, 2, 3);
        QApplication::processEvents();
        QVERIFY(m_page->grab().save(shots + u"/skill-page-weapon.png"_s));
    }
}

void SkillPageTest::screenReaderSeesWhatIsShown()
{
    load(kCold);
    // Seven series fill seven of the eight slots: the empty slot is not read out.
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(m_page->seriesStrip());
    QVERIFY(strip);
    // Children are the visible tabs only, so seven for the Cold file.
    QCOMPARE(strip->childCount(), 7);
    QCOMPARE(strip->child(1)->text(QAccessible::Name), u"Snow Series"_s);
    // The accessible description carries the series hint, the same text as the tab tooltip.
    QCOMPARE(strip->child(0)->text(QAccessible::Description), u"Лёд и стужа"_s);
    QVERIFY(strip->child(0)->state().selected);
    QVERIFY(!strip->child(6)->state().invisible);

    // Another page in front: the level table's cells no longer say they are on screen.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(m_page->table());
    QVERIFY(table->childCount() > 0);
    // The last cell is used, as the furthest one from the top-left of the table.
    QAccessibleInterface *cell = table->child(table->childCount() - 1);
    QVERIFY(!cell->state().invisible);
    // Hiding the page must mark cells invisible, and showing it again must clear that state.
    m_page->hide();
    QVERIFY(table->child(table->childCount() - 1)->state().invisible);
    m_page->show();
    QVERIFY(!table->child(table->childCount() - 1)->state().invisible);
}

// Each row names a place to save and the key and title it must produce. Scrolling is tested only
// for the Snow Series row, whose table is long enough to scroll.
void SkillPageTest::placeRoundTrip_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<QString>("title");

    // Keys are the names as the file has them ("Ice series"), not the captions ("Ice").
    QTest::newRow("a mastery's second skill") << kCold << 0 << 1 << 0 << QStringList{u"Ice series"_s, u"Frost Wall"_s}
                                              << u"Cold / Ice / Frost Wall"_s;
    QTest::newRow("another series, scrolled") << kCold << 1 << 0 << 20 << QStringList{u"Snow Series"_s, u"Snowfall"_s}
                                              << u"Cold / Snow Series / Snowfall"_s;
    QTest::newRow("a weapon degree") << kWeapons << 0 << 4 << 0 << QStringList{u"Blades series"_s, u"Клинок зари"_s}
                                     << u"Оружие / Blades series / - 5 - (Клинок зари)"_s;
}

void SkillPageTest::placeRoundTrip()
{
    QFETCH(int, category);
    QFETCH(int, series);
    QFETCH(int, skill);
    QFETCH(int, scroll);
    QFETCH(QStringList, key);
    QFETCH(QString, title);
    // Sixty rows, so that the table scrolls.
    writeCold(QString(kColdFile).replace(u"head=Lv\r\nrows=1\r\n"_s, u"head=Lv\r\nrows=60\r\n"_s));
    load(category);
    QSignalSpy changes(m_page, &HandbookPage::placeChanged);
    PictureTabBar *seriesStrip = m_page->seriesStrip();
    PictureTabBar *skillStrip = m_page->skillStrip();
    // As the user chooses: the series tab, then the skill tab.
    QTest::mouseClick(seriesStrip, Qt::LeftButton, {}, seriesStrip->tabRect(series).center());
    QTest::mouseClick(skillStrip, Qt::LeftButton, {}, skillStrip->tabRect(skill).center());
    // One placeChanged per click, series then skill.
    QCOMPARE(changes.count(), 2);
    if (scroll > 0) {
        QApplication::processEvents(); // the table lays its rows out before the user can scroll
        m_page->table()->verticalScrollBar()->setValue(scroll);
        // Scrolling the table is also a change of place.
        QCOMPARE(changes.count(), 3);
    }

    const PagePlace saved = m_page->place();
    QCOMPARE(saved.key, key);
    QCOMPARE(saved.title, title);
    QCOMPARE(saved.scroll, QPoint(0, scroll));

    // Moving to another series first makes the page's place differ from the saved one, so goTo has
    // to restore it.
    load(category, series == 0 ? 1 : 0, -1);
    QVERIFY(m_page->place().key != key);
    QVERIFY(m_page->goTo(saved));
    QCOMPARE(m_page->place(), saved);
    QCOMPARE(seriesStrip->currentIndex(), series);
    QCOMPARE(skillStrip->currentIndex(), skill);
    QCOMPARE(m_page->caption(), title);
    QApplication::processEvents();
    // Events are processed first so the table has laid out its rows before the scroll value is
    // read.
    QCOMPARE(m_page->table()->verticalScrollBar()->value(), scroll);

    // An empty place is the category as it opens.
    QVERIFY(m_page->goTo({}));
    QCOMPARE(seriesStrip->currentIndex(), 0);
    QCOMPARE(skillStrip->currentIndex(), 0);
}

void SkillPageTest::placeOfGoneDataIsRefused_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("series renamed") << u"name=Snow Series"_s << u"name=Powder Series"_s;
    QTest::newRow("skill renamed") << u"name=Snowfall"_s << u"name=Flurry"_s;
    QTest::newRow("series without skills") << u"name=Snow Series\r\nskills=1"_s << u"name=Snow Series\r\nskills=0"_s;
}

// A saved place whose series or skill no longer exists in the rewritten file must be refused. The
// refusal leaves the current place and caption alone and emits no captionChanged.
void SkillPageTest::placeOfGoneDataIsRefused()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Before any category has been loaded there is nowhere to go.
    QVERIFY(!m_page->goTo({QString(), {u"Ice series"_s}, {}, {}}));

    load(kCold);
    load(kCold, 1, -1);
    const PagePlace saved = m_page->place();
    // The key uses the file's names, not the strip captions.
    QCOMPARE(saved.key, (QStringList{u"Snow Series"_s, u"Snowfall"_s}));
    load(kCold, 0, -1);
    load(kCold, 0, 2);
    const PagePlace here = m_page->place();
    // The file is changed only after both places are taken, so goTo is the read that meets the new
    // data.
    writeCold(QString(kColdFile).replace(from, to));
    QSignalSpy captions(m_page, &SkillPage::captionChanged);
    QVERIFY(!m_page->goTo(saved));
    QCOMPARE(m_page->place(), here);
    QCOMPARE(captions.count(), 0);
    QCOMPARE(m_page->caption(), u"Cold / Ice / Ice Age"_s);
}

HANDBOOK_TEST_MAIN(SkillPageTest)
#include "SkillPageTest.moc"
