#include "TestRegistry.h"
#include "InstalledPrompter.h"
#include "TestSupport.h"

#include "data/AppFolder.h"
#include "tables/DropPage.h"
#include "tables/DropTableModel.h"
#include "tables/FarmPage.h"
#include "tables/MasterySpPage.h"
#include "tables/ReferencePage.h"
#include "tables/TabletsPage.h"
#include "widgets/PagePlace.h"
#include "widgets/FontSetup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Rows 0..6 of the grid: monsters start at rows 0, 3 and 5.
const QString kDrop = u"3 Волк;Клык;1 (1);3 (2);2 (1);1 (1)\r\n"
    ";Шкура;1 (1);13 (1);1 (1);4 (3)\r\n"
    ";Коготь;2 (1);3 (12);1 (1);7 (1)\r\n"
    "5 Жук;Хитин;1 (1);1 (3);1 (1);1 (1)\r\n"
    ";Лапка;1 (1);3 (1);6 (1);1 (1)\r\n"
    "9 Змей;Яд;1 (1);2 (1);1 (1);1 (1)\r\n"
    ";Чешуя;1 (1);1 (1);1 (1);1 (1)\r\n"_s;

// Reads through the model rather than the view, so rows outside the visible area can be read too.
QStringList treeRow(const QTreeView *list, int row)
{
    QStringList texts;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        texts.append(list->model()->index(row, c).data().toString());
    return texts;
}

QString cell(const QTableView *grid, int row, int col)
{
    return grid->model()->index(row, col).data().toString();
}

QStringList column(const QTableView *grid, int col)
{
    QStringList texts;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        texts.append(cell(grid, r, col));
    return texts;
}

// The highlighting's marks of the drop grid's rows, "+" for a marked one.
QStringList marks(const QTableView *grid)
{
    QStringList out;
    // Only column 0 is asked for MarkedRole, so a row counts as marked as a whole.
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out.append(grid->model()->index(r, 0).data(DropTableModel::MarkedRole).toBool() ? u"+"_s : QString());
    return out;
}

// The labels must be named prefix followed by 0 to count-1, and each one must exist.
QStringList labelTexts(const QWidget *page, const QString &prefix, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(page->findChild<QLabel *>(prefix + QString::number(i))->text());
    return texts;
}

} // namespace

class ReferencePageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void masteryTablesReadOnce();
    void masteryFileMissingRefillsCharacterTable();
    void masteryBadFieldStopsFilling();

    void dropLoadsAndChoosesMiddleLevel();
    void dropKeyboardJumps_data();
    void dropKeyboardJumps();
    void dropHighlightWalk();
    void dropMissingFileTriedAgain();
    void dropBadLineKeepsRows();
    void dropEndlessLineCostsNoTime();

    void tabletsItemsAndTables();

    void farmSortedAndTotals();
    void farmPlainLevelsAndBadKey();

    void bundledContent();

    void placeRoundTrip_data();
    void placeRoundTrip();
    void placeSticksOnAFreshPage();
    void placeGone_data();
    void placeGone();

private:
    // Runs `action` and returns the text of the message box it opens (closing it), or an empty
    // text when none opens.
    QString messageOf(const std::function<void()> &action);
    template <typename Page>
    Page *showPage();
    void reshow(QWidget *page);
    void activate(QWidget *page);
    QString write(const QString &relativePath, const QString &text)
    {
        return TestSupport::writeFile(m_dir->path(), relativePath, text);
    }

    // A new folder comes with every test in init, so no file written by one test is seen by the
    // next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the page that showPage creates, or that a test creates itself. cleanup resets it before
    // m_dir, so the page is gone before its folder is removed.
    std::unique_ptr<QWidget> m_page;
};

// The font substitutions are installed once, before any test runs.
void ReferencePageTest::initTestCase()
{
    InstallFontSubstitutions();
}

void ReferencePageTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Every page reads its .inf files from this folder, so files written through write() are the
    // ones the page shows.
    AppFolder::set(m_dir->path());
}

void ReferencePageTest::cleanup()
{
    // Resetting the page before the folder keeps the order that m_dir's comment relies on.
    m_page.reset();
    m_dir.reset();
}

template <typename Page>
Page *ReferencePageTest::showPage()
{
    auto *page = new Page;
    m_page.reset(page);
    // A fixed size keeps column widths and scroll ranges the same from run to run.
    page->resize(796, 470);
    page->show();
    activate(page);
    return page;
}

void ReferencePageTest::activate(QWidget *page)
{
    // Keys and shortcuts go to the active window; the offscreen platform does not always make one.
    QApplication::setActiveWindow(page);
    // A failure only warns, so tests that never send keys still run where no window becomes
    // active.
    if (!QTest::qWaitForWindowActive(page))
        qWarning("page not active");
}

void ReferencePageTest::reshow(QWidget *page)
{
    // Hiding and showing again runs the page's show-time loading once more. The tests use this to
    // check whether a changed or new file is read again.
    page->hide();
    page->show();
    activate(page);
}

QString ReferencePageTest::messageOf(const std::function<void()> &action)
{
    InstalledPrompter prompter;
    action();
    // Processing events lets messages raised after the action returns reach the prompter before it
    // is read and destroyed.
    QCoreApplication::processEvents();
    return prompter.errors().join(u'\n');
}

void ReferencePageTest::masteryTablesReadOnce()
{
    // Level 1's fields include a zero and the largest 32-bit value. Only captions 0 and 4 and the
    // title are given, so the other captions must fall back.
    write(u"info/spexp.inf"_s, u"[Main]\r\n1=1000;0;5;2147483647\r\n01=7;8;9;10\r\n"
                               "[Captions]\r\nColumn_0=Ур.\r\nColumn_4=Мобов\r\nTitle=Опыт\r\n"_s);
    write(u"info/mastery.inf"_s, u"[Main]\r\n2=5;12\r\n1=7;7\r\n[Captions]\r\nColumn_1=Цена\r\n"_s);
    auto *page = showPage<MasterySpPage>();
    auto *exp = page->findChild<QTreeView *>(u"lvExpSP"_s);
    auto *mastery = page->findChild<QTreeView *>(u"lvMasterySP"_s);
    QCOMPARE(exp->model()->rowCount(), 2);
    // Numbers are grouped in threes with spaces and padded to the column's width, and a zero shows
    // as "-". For example, 1000 becomes "  1 000" and 2147483647 becomes "2 147 483 647".
    QCOMPARE(treeRow(exp, 0), (QStringList{u"1"_s, u"  1 000"_s, u"-"_s, u"   5"_s, u"2 147 483 647"_s}));
    // The key is shown as written, leading zero included, not as a number.
    QCOMPARE(treeRow(exp, 1).first(), u"01"_s);
    QCOMPARE(mastery->model()->rowCount(), 2);
    // Row "2" comes first because it comes first in the file, which shows that the rows are not
    // sorted.
    QCOMPARE(treeRow(mastery, 0), (QStringList{u"2"_s, u"   5"_s, u"   12"_s}));
    // The captions that are not given show "?".
    QCOMPARE(labelTexts(page, u"lExpSP_"_s, 5), (QStringList{u"Ур."_s, u"?"_s, u"?"_s, u"?"_s, u"Мобов"_s}));
    QCOMPARE(page->findChild<QLabel *>(u"lExpSP_Title"_s)->text(), u"Опыт"_s);
    QCOMPARE(labelTexts(page, u"lMasterySP_"_s, 3), (QStringList{u"?"_s, u"Цена"_s, u"?"_s}));
    QCOMPARE(page->findChild<QLabel *>(u"RzLabel2"_s)->text(), MasterySpPage::kNotes);

    // Read once per run: a changed file is not read again.
    write(u"info/spexp.inf"_s, u"[Main]\r\n1=1;1;1;1\r\n"_s);
    // The rewritten file would give one row of ones. Two rows with "  1 000" show that the earlier
    // reading stays.
    reshow(page);
    QCOMPARE(exp->model()->rowCount(), 2);
    QCOMPARE(treeRow(exp, 0).at(1), u"  1 000"_s);
}

void ReferencePageTest::masteryFileMissingRefillsCharacterTable()
{
    write(u"info/spexp.inf"_s, u"[Main]\r\n1=10;1;1;1\r\n2=20;2;2;2\r\n"_s);
    auto *page = showPage<MasterySpPage>();
    auto *exp = page->findChild<QTreeView *>(u"lvExpSP"_s);
    auto *mastery = page->findChild<QTreeView *>(u"lvMasterySP"_s);
    QCOMPARE(exp->model()->rowCount(), 2);
    // Without mastery.inf the mastery table stays empty, and its captions and title show "?".
    QCOMPARE(mastery->model()->rowCount(), 0);
    QCOMPARE(labelTexts(page, u"lMasterySP_"_s, 3), QStringList(3, u"?"_s));
    QCOMPARE(page->findChild<QLabel *>(u"lMasterySP_Title"_s)->text(), u"?"_s);

    // While the mastery table is empty each showing fills the character table anew.
    write(u"info/spexp.inf"_s, u"[Main]\r\n5=50;5;5;5\r\n"_s);
    // The rewritten file has only level 5, and it replaces the earlier rows because the mastery
    // table is still empty.
    reshow(page);
    QCOMPARE(exp->model()->rowCount(), 1);
    QCOMPARE(treeRow(exp, 0).first(), u"5"_s);

    // The name differs from "mastery.inf" in case yet is found, so the file name is matched
    // without regard to case.
    write(u"info/Mastery.INF"_s, u"[Main]\r\n1=3;3\r\n"_s);
    reshow(page);
    QCOMPARE(mastery->model()->rowCount(), 1);
}

void ReferencePageTest::masteryBadFieldStopsFilling()
{
    // The third field of level 2 is a word, not a number, and level 3 follows it.
    write(u"info/spexp.inf"_s, u"[Main]\r\n1=10;1;1;1\r\n2=20;2;два;2\r\n3=30;3;3;3\r\n[Captions]\r\nTitle=Опыт\r\n"_s);
    write(u"info/mastery.inf"_s, u"[Main]\r\n1=3;3\r\n"_s);
    // The page is not made through showPage, so that its first showing happens inside messageOf
    // and any message is caught.
    std::unique_ptr<MasterySpPage> page(new MasterySpPage);
    page->resize(796, 470);
    const QString message = messageOf([&] { page->show(); });
    QVERIFY2(message.contains(u"«два»"_s) && message.contains(u"spexp.inf"_s), qPrintable(message));
    auto *exp = page->findChild<QTreeView *>(u"lvExpSP"_s);
    QCOMPARE(exp->model()->rowCount(), 2);
    // Level 2 keeps its fields up to the bad one, and the remaining cells stay empty. Level 3 is
    // never read.
    QCOMPARE(treeRow(exp, 1), (QStringList{u"2"_s, u"   20"_s, u"   2"_s, QString(), QString()}));
    // The captions keep their design text and the mastery table is not filled.
    QCOMPARE(page->findChild<QLabel *>(u"lExpSP_Title"_s)->text(), u"Таблица EXP и SP"_s);
    QCOMPARE(page->findChild<QTreeView *>(u"lvMasterySP"_s)->model()->rowCount(), 0);
}

void ReferencePageTest::dropLoadsAndChoosesMiddleLevel()
{
    write(u"info/adrop.inf"_s, kDrop);
    auto *page = showPage<DropPage>();
    auto *grid = page->findChild<QTableView *>(u"sgDrop"_s);
    // Seven file lines give seven rows. A further material's row has an empty monster cell.
    QCOMPARE(grid->model()->rowCount(), 7);
    QCOMPARE(cell(grid, 1, 0), QString());
    QCOMPARE(cell(grid, 1, 1), u"Шкура"_s);
    QCOMPARE(cell(grid, 1, 3), u"13 (1)"_s);
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), u"Земля"_s);
    auto *levels = page->findChild<QComboBox *>(u"RzComboBox1"_s);
    // 13 levels are offered, and the middle one, "7", is chosen.
    QCOMPARE(levels->count(), 13);
    QCOMPARE(levels->currentText(), u"7"_s);
    QCOMPARE(page->findChild<QComboBox *>(u"RzComboBox2"_s)->currentText(), u"Земля"_s);
    // Both highlight walk buttons stay off until highlighting is turned on.
    QVERIFY(!page->findChild<QPushButton *>(u"btnDropHLPrior"_s)->isEnabled());
    QVERIFY(!page->findChild<QPushButton *>(u"btnDropHLNext"_s)->isEnabled());
}

void ReferencePageTest::dropKeyboardJumps_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newCol");

    // In column 0 the arrows jump between monster rows (0, 3 and 5), skipping the material rows
    // between them.
    QTest::newRow("down onto a further row: next monster") << 0 << 0 << int(Qt::Key_Down) << 3 << 0;
    QTest::newRow("up onto a further row: its monster") << 3 << 0 << int(Qt::Key_Up) << 0 << 0;
    // Left from a material's name lands on the monster cell of the row where that monster starts.
    QTest::newRow("left from a material: its monster") << 4 << 1 << int(Qt::Key_Left) << 3 << 0;
    // There is no monster after row 5, so Down leaves the current cell where it is.
    QTest::newRow("down past the last monster stays") << 5 << 0 << int(Qt::Key_Down) << 5 << 0;
    QTest::newRow("right stops at the last column") << 2 << 5 << int(Qt::Key_Right) << 2 << 5;
    QTest::newRow("end goes to the last column") << 2 << 1 << int(Qt::Key_End) << 2 << 5;
    // Away from column 0 the arrows move one row at a time.
    QTest::newRow("down in a material column") << 1 << 1 << int(Qt::Key_Down) << 2 << 1;
}

void ReferencePageTest::dropKeyboardJumps()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(int, newRow);
    QFETCH(int, newCol);
    write(u"info/adrop.inf"_s, kDrop);
    auto *page = showPage<DropPage>();
    auto *grid = page->findChild<QTableView *>(u"sgDrop"_s);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, col));
    QCOMPARE(grid->currentIndex().row(), row);
    QTest::keyClick(grid, Qt::Key(key));
    QCOMPARE(grid->currentIndex().row(), newRow);
    QCOMPARE(grid->currentIndex().column(), newCol);
    // Exactly one cell must be selected after the move, and it must be the new current one.
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(grid->selectionModel()->selectedIndexes().first(), grid->model()->index(newRow, newCol));
}

void ReferencePageTest::dropHighlightWalk()
{
    write(u"info/adrop.inf"_s, kDrop);
    auto *page = showPage<DropPage>();
    auto *grid = page->findChild<QTableView *>(u"sgDrop"_s);
    auto *element = page->findChild<QComboBox *>(u"RzComboBox2"_s);
    auto *level = page->findChild<QComboBox *>(u"RzComboBox1"_s);
    auto *highlight = page->findChild<QCheckBox *>(u"cbDropHighLight"_s);
    auto *prior = page->findChild<QPushButton *>(u"btnDropHLPrior"_s);
    auto *next = page->findChild<QPushButton *>(u"btnDropHLNext"_s);

    // Index 1 is water, the next column after Земля, so the counts read are those in column 3.
    element->setCurrentIndex(1); // water
    level->setCurrentIndex(level->findText(u"3"_s));
    // The click is placed near the box's left edge, not at the widget's centre.
    QTest::mouseClick(highlight, Qt::LeftButton, {}, QPoint(5, highlight->height() / 2));
    QVERIFY(highlight->isChecked());
    // Water level 3 whatever the count; 13 is not 3.
    QCOMPARE(marks(grid), (QStringList{u"+"_s, QString(), u"+"_s, QString(), u"+"_s, QString(), QString()}));
    // Each row's first number is compared with the level. Row 0 "3 (2)", row 2 "3 (12)" and row 4
    // "3 (1)" match, while row 1 "13 (1)" does not. A marked cell also carries an accessible
    // description.
    QCOMPARE(grid->model()->index(2, 3).data(Qt::AccessibleDescriptionRole).toString(), u"подсвечено"_s);
    // Turning highlighting on moves the current cell to the first marked row's material name.
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(grid->currentIndex().column(), 1);
    QVERIFY(!element->isEnabled() && !level->isEnabled());
    QVERIFY(prior->isEnabled() && next->isEnabled());
    if (const QString shots = qEnvironmentVariable("HANDBOOK_SCREENSHOTS"); !shots.isEmpty())
        page->grab().save(shots + u"/tables-highlight.png"_s);

    // The walk goes through marked rows only: from 0 to 2 by the button, then to 4 by F3.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(grid->currentIndex().row(), 2);
    // QTRY_COMPARE waits because the key may be handled only after queued events.
    QTest::keyClick(grid, Qt::Key_F3); // the keyboard way to the next one
    QTRY_COMPARE(grid->currentIndex().row(), 4);
    QTest::mouseClick(next, Qt::LeftButton);
    // At the last marked row Next does nothing, so the walk does not wrap around.
    QCOMPARE(grid->currentIndex().row(), 4);
    QTest::keyClick(grid, Qt::Key_F3, Qt::ShiftModifier);
    QTRY_COMPARE(grid->currentIndex().row(), 2);
    QCOMPARE(grid->currentIndex().column(), 1);

    // Turning highlighting off clears every mark, unlocks the element and level choices, and turns
    // the walk buttons off again.
    highlight->click();
    QCOMPARE(marks(grid), QStringList(7));
    QVERIFY(element->isEnabled() && level->isEnabled());
    QVERIFY(!prior->isEnabled() && !next->isEnabled());

    // No row matching: nothing is selected anew and the walk finds nothing.
    level->setCurrentIndex(level->findText(u"12"_s));
    // At level 12 nothing is marked, since "3 (12)" starts with 3. The cell set here shows whether
    // turning highlighting on moves it.
    grid->setCurrentIndex(grid->model()->index(5, 2));
    highlight->click();
    QCOMPARE(marks(grid), QStringList(7));
    QCOMPARE(grid->currentIndex().row(), 5);
    // With no marked rows, both walk buttons leave the current cell unchanged.
    next->click();
    prior->click();
    QCOMPARE(grid->currentIndex().row(), 5);
}

void ReferencePageTest::dropMissingFileTriedAgain()
{
    std::unique_ptr<DropPage> page(new DropPage);
    page->resize(796, 470);
    const QString message = messageOf([&] { page->show(); });
    QVERIFY2(message.contains(u"не найден"_s) && message.contains(u"adrop.inf"_s), qPrintable(message));
    auto *grid = page->findChild<QTableView *>(u"sgDrop"_s);
    QCOMPARE(grid->model()->rowCount(), 0);

    // The folder and file names differ in case from "info/adrop.inf", so the lookup must ignore
    // case in both.
    write(u"Info/ADROP.inf"_s, kDrop);
    // The earlier failure is not remembered: showing again reads the file and reports nothing.
    QCOMPARE(messageOf([&] { reshow(page.get()); }), QString());
    QCOMPARE(grid->model()->rowCount(), 7);
}

void ReferencePageTest::dropEndlessLineCostsNoTime()
{
    // One line of 50 MB: a material name without end, then a sound row.
    QByteArray bytes = Cp1251::encode(u"3 Волк;"_s);
    // 50 MiB of 'z' form the one material cell, with no separator inside it.
    bytes += QByteArray(50 * 1024 * 1024, 'z');
    bytes += Cp1251::encode(u";1 (1);3 (2);2 (1);1 (1)\r\n;Коготь;1;1;1;1\r\n"_s);
    // The bytes are written directly, already in Cp1251, so no text conversion sits between the
    // test and the file.
    QFile file(m_dir->filePath(u"info/adrop.inf"_s));
    QVERIFY(QDir().mkpath(m_dir->filePath(u"info"_s)) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    // Clearing the buffer releases its memory before the timed part.
    bytes.clear();

    // Processor time of this thread, so a loaded machine does not fail it; the address checker
    // slows every byte it touches.
    const auto threadCpuMs = [] {
        timespec now {};
        // CLOCK_THREAD_CPUTIME_ID counts only this thread's processor time. Waiting and other
        // processes add nothing to it.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
#if defined(__SANITIZE_ADDRESS__)
    // The limit is 10 s when the address checker is built in and 3 s otherwise.
    constexpr qint64 kLimitMs = 10000;
#else
    constexpr qint64 kLimitMs = 3000;
#endif
    const qint64 start = threadCpuMs();
    std::unique_ptr<DropPage> page(new DropPage);
    page->resize(796, 470);
    const QString message = messageOf([&] {
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    });
    const qint64 spent = threadCpuMs() - start;
    QVERIFY2(spent < kLimitMs, qPrintable(u"%1 ms"_s.arg(spent)));
    auto *grid = page->findChild<QTableView *>(u"sgDrop"_s);
    QVERIFY(grid->model()->rowCount() >= 1);
    // The cell shows the start of its text and tells no more than a sane hint's length of it.
    const QModelIndex endless = grid->model()->index(0, 1);
    const QString text = endless.data().toString();
    const QString hint = endless.data(Qt::ToolTipRole).toString();
    // The cell shows at most 1000 characters, and they come from the start of the endless text.
    QVERIFY(text.startsWith(u"zzz"_s));
    QVERIFY2(text.size() <= 1000, qPrintable(QString::number(text.size())));
    // The hint continues the shown text: it starts with everything but the shown text's last
    // character, and it is longer but at most 10000 characters.
    QVERIFY(hint.startsWith(text.chopped(1)));
    QVERIFY(hint.size() > text.size() && hint.size() <= 10000);
    QCOMPARE(endless.data(Qt::AccessibleTextRole).toString(), hint);
    QCOMPARE(cell(grid, 0, 0), u"3 Волк"_s);
    // Whatever messages the file raises are not checked; this test checks only time and cell
    // contents.
    Q_UNUSED(message);
}

void ReferencePageTest::dropBadLineKeepsRows()
{
    write(u"info/adrop.inf"_s, u"3 Волк;Клык;1 (1);3 (2);2 (1);1 (1)\r\n;Шкура;1 (1);x;1 (1);4 (3)\r\n;Коготь;1;1;1;1\r\n"_s);
    std::unique_ptr<DropPage> page(new DropPage);
    page->resize(796, 470);
    const QString message = messageOf([&] { page->show(); });
    QVERIFY2(message.contains(u"«x»"_s) && message.contains(u"строка 2"_s), qPrintable(message));
    auto *grid = page->findChild<QTableView *>(u"sgDrop"_s);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(cell(grid, 1, 1), u"Шкура"_s);
    // No level is offered after a bad line.
    QCOMPARE(page->findChild<QComboBox *>(u"RzComboBox1"_s)->count(), 0);
    // The rows read stay: the file is not read again.
    QCOMPARE(messageOf([&] { reshow(page.get()); }), QString());
}

void ReferencePageTest::tabletsItemsAndTables()
{
    auto *page = showPage<TabletsPage>();
    auto *grid = page->findChild<QTableView *>(u"sgTablets"_s);
    auto *group = page->findChild<QGroupBox *>(u"rgTablets"_s);
    // No file: no items, tried again at the next showing.
    QCOMPARE(group->findChildren<QRadioButton *>().size(), 0);
    // With no tablets.inf there is nothing to show, and the file is looked for again at the next
    // showing.
    QCOMPARE(grid->model()->rowCount(), 0);

    // Levels=3 makes three level items, and [Other] adds named tables in file order. "Пустая=" has
    // no values. [info] gives a note for the word "Vigor", and Level3 has no section.
    write(u"info/tablets.inf"_s,
          u"[Main]\r\nLevels=3\r\n[Other]\r\nGuild=Гильдейские\r\nFest=Чай & сладости\r\n"
          "[Level1]\r\nПилюля of Vigor=1 (1);2 (2);3 (3);4 (4)\r\nПустая=\r\nКапля=5 (1);6 (2);7 (3);8 (4)\r\n"
          "Щепоть=1;2;3;4\r\n[Level2]\r\nОдна=1;1;1;1\r\n[Fest]\r\nПряник=1;1;1;1\r\n[Guild]\r\nЗнамя of Rain=9 (9);9 (9);9 (9);9 (9)\r\n"
          "[info]\r\nVigor=+здоровье\r\n"_s);
    reshow(page);
    const QList<QRadioButton *> items = group->findChildren<QRadioButton *>();
    QStringList texts;
    for (QRadioButton *item : items)
        texts.append(item->text());
    // The ampersand is doubled so the button shows it as written rather than taking it as a
    // shortcut mark.
    QCOMPARE(texts, (QStringList{u"Уровень 1"_s, u"Уровень 2"_s, u"Уровень 3"_s, u"Гильдейские"_s,
                                 u"Чай && сладости"_s}));
    QVERIFY(items.at(0)->isChecked());
    // A name holding a word from [info] gets the note in brackets after two spaces. The entry with
    // no values is left out.
    QCOMPARE(column(grid, 0), (QStringList{u"Пилюля of Vigor  (+здоровье)"_s, u"Капля"_s, u"Щепоть"_s}));
    // Columns 1 to 4 hold an entry's four values in order: "8 (4)" is Капля's fourth.
    QCOMPARE(cell(grid, 1, 4), u"8 (4)"_s);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Наименование"_s);

    // Another item shows only its own rows; arrow keys move between the items.
    items.at(0)->setFocus();
    // QTRY_VERIFY waits for focus, which the offscreen platform may give only after pending
    // events.
    QTRY_VERIFY(items.at(0)->hasFocus());
    QTest::keyClick(items.at(0), Qt::Key_Down);
    QVERIFY(items.at(1)->isChecked());
    QCOMPARE(column(grid, 0), QStringList{u"Одна"_s});
    items.at(3)->click();
    QCOMPARE(column(grid, 0), QStringList{u"Знамя of Rain"_s});
    items.at(4)->click();
    QCOMPARE(column(grid, 0), QStringList{u"Пряник"_s});
    // A table without a section: the header and one empty row.
    items.at(2)->click();
    // A level without a section still shows one empty row under the header.
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(cell(grid, 0, 0), QString());

    // Built once: later showings keep the items.
    reshow(page);
    // The items are made once, so both the count and the checked item survive a new showing.
    QCOMPARE(group->findChildren<QRadioButton *>().size(), 5);
    QVERIFY(items.at(2)->isChecked());
}

void ReferencePageTest::farmSortedAndTotals()
{
    QString farm = u"[Farm]\r\nsum=1;2;3;4;5;6;7;8;9;10\r\n"_s;
    // Keys are two-digit with a leading zero and in shuffled order. For example, 7 writes
    // "07=70;1;1;1;1;1;1;1;1;1".
    for (int level : {10, 2, 1, 9, 3, 4, 5, 6, 8, 7})
        farm += u"%1=%2;1;1;1;1;1;1;1;1;1\r\n"_s.arg(level, 2, 10, QChar(u'0')).arg(level * 10);
    write(u"info/farm.inf"_s, farm);
    auto *page = showPage<FarmPage>();
    auto *grid = page->findChild<QTableView *>(u"sgFarm"_s);
    // The rows come out in level order, keys show without the leading zero, and the sum line
    // closes the grid as the totals row.
    QCOMPARE(column(grid, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s,
                                           u"10"_s, u"ИТОГО:"_s}));
    // Row 6 is level 7, whose first value is 7 × 10 = 70.
    QCOMPARE(cell(grid, 6, 1), u"70"_s);
    // Row 10 is the totals row, and its tenth value is the sum line's last field, 10.
    QCOMPARE(cell(grid, 10, 10), u"10"_s);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), u"Уровень"_s);
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Фарм 0"_s);
    QCOMPARE(grid->model()->headerData(10, Qt::Horizontal).toString(), u"9"_s);
    QCOMPARE(page->findChild<QLabel *>(u"Label12"_s)->text(), FarmPage::kNote);
}

void ReferencePageTest::farmPlainLevelsAndBadKey()
{
    write(u"info/farm.inf"_s, u"[Farm]\r\n2=20;1\r\n10=100\r\n1=10\r\n"_s);
    auto *page = showPage<FarmPage>();
    auto *grid = page->findChild<QTableView *>(u"sgFarm"_s);
    // Unpadded keys are ordered as text, so "10" comes between "1" and "2".
    QCOMPARE(column(grid, 0), (QStringList{u"1"_s, u"10"_s, u"2"_s}));
    // Level 2 gives only two values, and the cells after them stay empty.
    QCOMPARE(cell(grid, 2, 2), u"1"_s);
    QCOMPARE(cell(grid, 2, 3), QString());

    // "Sum" differs from "sum" in case and is refused as a key, with a message naming it and the
    // file.
    write(u"info/farm.inf"_s, u"[Farm]\r\n1=10\r\n2=20\r\nSum=30\r\n"_s);
    std::unique_ptr<FarmPage> fresh(new FarmPage);
    const QString message = messageOf([&] { fresh->show(); });
    QVERIFY2(message.contains(u"«Sum»"_s) && message.contains(u"farm.inf"_s), qPrintable(message));
    auto *freshGrid = fresh->findChild<QTableView *>(u"sgFarm"_s);
    // A new page is needed because the first one does not read farm.inf again. After the refused
    // key, the grid has a third row with an empty first cell.
    QCOMPARE(column(freshGrid, 0), (QStringList{u"1"_s, u"2"_s, QString()}));
}

// The four pages on the content delivered with the program.
void ReferencePageTest::bundledContent()
{
    // The bundled content sits next to the test fixtures folder, and its drop file must exist
    // before anything else is checked.
    const QString content = qEnvironmentVariable("HANDBOOK_TEST_FIXTURES") + u"/../content"_s;
    QVERIFY2(QFileInfo::exists(content + u"/info/adrop.inf"_s), qPrintable(content));
    AppFolder::set(content);
    auto *page = new ReferencePage;
    m_page.reset(page);
    page->resize(800, 480);
    auto *tabs = page->findChild<QTabWidget *>(u"pcInfoTable"_s);
    const QString shots = qEnvironmentVariable("HANDBOOK_SCREENSHOTS");
    QString messages;
    // Every tab is made current and shown once so each page reads its files. The messages from all
    // tabs are gathered and must come out empty together.
    for (int i = 0; i < tabs->count(); ++i) {
        messages += messageOf([&] {
            tabs->setCurrentIndex(i);
            page->show();
        });
        QCoreApplication::processEvents();
        if (!shots.isEmpty())
            page->grab().save(u"%1/tables-%2.png"_s.arg(shots).arg(i));
    }
    QCOMPARE(messages, QString());
    QCOMPARE(page->findChild<QTreeView *>(u"lvMasterySP"_s)->model()->rowCount(), 70);
    QCOMPARE(page->findChild<QTreeView *>(u"lvExpSP"_s)->model()->rowCount(), 70);
    QCOMPARE(page->findChild<QLabel *>(u"lExpSP_Title"_s)->text(), u"Таблица EXP и SP"_s);
    auto *drop = page->findChild<QTableView *>(u"sgDrop"_s);
    QVERIFY(drop->model()->rowCount() > 40);
    // Every text cut off at its column's edge is read whole in its hint.
    int hinted = 0;
    // A text counts as cut when it is wider than its column less 6 pixels. Such a text must have a
    // hint holding all of it, and any other text must have no hint.
    for (int r = 0; r < drop->model()->rowCount(); ++r) {
        for (int c = 0; c < drop->model()->columnCount(); ++c) {
            const QModelIndex index = drop->model()->index(r, c);
            const QString text = index.data().toString();
            const bool cut = drop->fontMetrics().horizontalAdvance(text) > drop->columnWidth(c) - 6;
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), cut ? text : QString());
            hinted += cut;
        }
    }
    QVERIFY(hinted > 0);
    // The bundled drop file gives "5" as the middle level.
    QCOMPARE(page->findChild<QComboBox *>(u"RzComboBox1"_s)->currentText(), u"5"_s);
    QVERIFY(page->findChild<QTableView *>(u"sgTablets"_s)->model()->rowCount() > 3);
    auto *farm = page->findChild<QTableView *>(u"sgFarm"_s);
    QCOMPARE(cell(farm, 0, 0), u"1"_s);
    QCOMPARE(cell(farm, farm->model()->rowCount() - 1, 0), u"ИТОГО:"_s);
    // The page never asks the window to grow, even when the window is smaller than designed.
    for (int i = 0; i < tabs->count(); ++i) {
        // Every tab's smallest size must fit 560 by 300, so no table forces the window larger.
        const QSize least = tabs->widget(i)->minimumSizeHint();
        QVERIFY2(least.width() <= 560 && least.height() <= 300, qPrintable(tabs->tabText(i)));
    }
    QVERIFY(page->minimumSizeHint().width() <= 560);
}

namespace {

// What the user sees of a place: the table shown, the current cell of its view, the radio
// item chosen and the view's scroll position.
struct Seen
{
    // -1 means nothing: no tab, no current cell, or no checked item.
    int tab = -1;
    int row = -1;
    int col = -1;
    int item = -1;
    QPoint scroll;
    bool operator==(const Seen &) const = default;
};

QAbstractItemView *viewOf(QWidget *page, const QString &name)
{
    return page->findChild<QAbstractItemView *>(name);
}

Seen seen(QWidget *page, const QString &viewName)
{
    Seen out;
    out.tab = page->findChild<QTabWidget *>(u"pcInfoTable"_s)->currentIndex();
    QAbstractItemView *view = viewOf(page, viewName);
    out.row = view->currentIndex().row();
    out.col = view->currentIndex().column();
    const QList<QRadioButton *> items = page->findChild<QGroupBox *>(u"rgTablets"_s)->findChildren<QRadioButton *>();
    // A checked item is recorded only on the tablets tab, where the items are visible. Elsewhere
    // it stays -1.
    for (int i = 0; i < items.size() && out.tab == 2; ++i)
        if (items.at(i)->isChecked())
            out.item = i;
    // Both scroll bars are recorded, so a return must restore the horizontal position as well.
    out.scroll = QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    return out;
}

} // namespace

// Somewhere in a table, by the user's ways; its place; elsewhere; back by the place.
void ReferencePageTest::placeRoundTrip_data()
{
    // The tab index picks both the tab to click and the expected place name: 0 mastery, 1 drop, 2
    // tablets, 3 farm.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("item"); // the tablets' radio item to click, -1 for none
    QTest::addColumn<int>("row");  // -1: nothing selected; -2: the last row
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("scroll"); // the vertical scroll in eighths of its range
    QTest::addColumn<QStringList>("key");

    // On the bundled EXP table row 40 is level "41", so the key is the list name followed by the
    // level.
    QTest::newRow("EXP table, a level, scrolled")
        << 0 << u"lvExpSP"_s << -1 << 40 << 0 << 5 << QStringList{u"exp"_s, u"41"_s};
    QTest::newRow("mastery table, a level")
        << 0 << u"lvMasterySP"_s << -1 << 3 << 0 << 0 << QStringList{u"mastery"_s, u"4"_s};
    QTest::newRow("mastery table, scrolled, nothing chosen")
        << 0 << u"lvMasterySP"_s << -1 << -1 << 0 << 8 << QStringList{u"mastery"_s};
    // Drop rows give no expected key, and only the test body's rule about empty keys applies to
    // them.
    QTest::newRow("drop, a monster")
        << 1 << u"sgDrop"_s << -1 << 0 << 0 << 0 << QStringList();
    QTest::newRow("drop, a further material's element, scrolled")
        << 1 << u"sgDrop"_s << -1 << 37 << 4 << 3 << QStringList();
    QTest::newRow("drop, nothing chosen, scrolled to the end")
        << 1 << u"sgDrop"_s << -1 << -1 << 0 << 8 << QStringList();
    QTest::newRow("tablets, second table, a tablet")
        << 2 << u"sgTablets"_s << 1 << 1 << 2 << 0 << QStringList();
    QTest::newRow("tablets, a named table")
        << 2 << u"sgTablets"_s << 7 << -1 << 0 << 0 << QStringList{u"Festive"_s};
    // -2 selects the totals row. Its key uses "sum" and the column, 5.
    QTest::newRow("farm, the totals")
        << 3 << u"sgFarm"_s << -1 << -2 << 5 << 8 << QStringList{u"sum"_s, u"5"_s};
}

void ReferencePageTest::placeRoundTrip()
{
    QFETCH(int, tab);
    QFETCH(QString, view);
    QFETCH(int, item);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, scroll);
    QFETCH(QStringList, key);

    AppFolder::set(qEnvironmentVariable("HANDBOOK_TEST_FIXTURES") + u"/../content"_s);
    auto *page = new ReferencePage;
    m_page.reset(page);
    page->resize(800, 480);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The spy is set up after the first showing, so only changes made by the steps below count.
    QSignalSpy changed(page, &HandbookPage::placeChanged);

    // There, as a user goes: the tab, the radio item, the cell, the scroll bar.
    auto *tabs = page->findChild<QTabWidget *>(u"pcInfoTable"_s);
    // The tab is clicked at the centre of its tab rectangle, the way a user reaches it.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    if (item >= 0) {
        auto *button = page->findChild<QGroupBox *>(u"rgTablets"_s)->findChildren<QRadioButton *>().at(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    }
    QAbstractItemView *grid = viewOf(page, view);
    QVERIFY(grid);
    if (row != -1) {
        const int r = row == -2 ? grid->model()->rowCount() - 1 : row;
        // scrollTo first brings the cell on screen, so the click lands inside the viewport.
        grid->scrollTo(grid->model()->index(r, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(r, col)).center());
        QCOMPARE(grid->currentIndex().row(), r);
    }
    QScrollBar *bar = grid->verticalScrollBar();
    // QTRY_VERIFY waits for layout to give the bar a range before a fraction of it is asked for.
    if (scroll > 0)
        QTRY_VERIFY(bar->maximum() > 0);
    // The value is the range's maximum times the eighths, divided by 8. For example, 5 eighths of
    // a maximum of 800 is 500, and 0 stays at the top.
    bar->setValue(bar->maximum() * scroll / 8);
    QCoreApplication::processEvents();
    // At least one step above must have announced a change of place.
    QVERIFY(changed.count() > 0);

    const PagePlace there = page->place();
    const Seen seenThere = seen(page, view);
    QCOMPARE(there.tab, (QStringList{u"mastery"_s, u"drop"_s, u"tablets"_s, u"farm"_s}.at(tab)));
    if (!key.isEmpty())
        QCOMPARE(there.key, key);
    // Only the drop table with nothing chosen has an empty key. Every other place has a key.
    QCOMPARE(there.key.isEmpty(), row == -1 && tab == 1);
    QCOMPARE(there.scroll.y(), bar->value());
    QVERIFY2(there.title.startsWith(tabs->tabText(tab)), qPrintable(there.title));

    // Elsewhere: another table, another cell.
    QVERIFY(page->goTo(PagePlace{u"tablets"_s, {u"Level3"_s}, {}, {}}));
    // The drop key is the monster row's text, the material and a column index given as text. The
    // place also carries a scroll of {0, 3}.
    QVERIFY(page->goTo(PagePlace{u"drop"_s, {u"3 Болотная пиявка"_s, u"Пух одуванчика"_s, u"0"_s}, {0, 3}, {}}));
    // Two other places are visited, so going back below must restore every part.
    QVERIFY(page->place() != there);

    QVERIFY(page->goTo(there));
    QCoreApplication::processEvents();
    QCOMPARE(page->place(), there);
    // What the user sees is compared part by part: tab, item, current cell and both scroll bars.
    const Seen back = seen(page, view);
    QCOMPARE(back.tab, seenThere.tab);
    QCOMPARE(back.item, seenThere.item);
    QCOMPARE(back.row, seenThere.row);
    QCOMPARE(back.col, seenThere.col);
    QCOMPARE(back.scroll, seenThere.scroll);
}

// A place given before the page is shown: the scroll position holds once the view is laid out.
void ReferencePageTest::placeSticksOnAFreshPage()
{
    AppFolder::set(qEnvironmentVariable("HANDBOOK_TEST_FIXTURES") + u"/../content"_s);
    auto *page = new ReferencePage;
    m_page.reset(page);
    page->resize(800, 480);
    // The place gives only a scroll of 30 on the drop table and no key.
    const PagePlace place{u"drop"_s, {}, {0, 30}, {}};
    // goTo is accepted before the page has ever been shown.
    QVERIFY(page->goTo(place));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    auto *grid = viewOf(page, u"sgDrop"_s);
    // QTRY_COMPARE waits until the grid is laid out and its bar can hold 30.
    QTRY_COMPARE(grid->verticalScrollBar()->value(), 30);
    QCOMPARE(page->place().scroll, QPoint(0, 30));
    QCOMPARE(page->findChild<QTabWidget *>(u"pcInfoTable"_s)->currentIndex(), 1);
}

// A place whose table, row or item is no longer in the files: refused, nothing changes.
void ReferencePageTest::placeGone_data()
{
    // Each row gives a place the page must refuse. "farm-gone" stands for the farm tab when
    // farm.inf is never written.
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("key");

    // "prices" is not one of the four table names.
    QTest::newRow("no such table") << u"prices"_s << QStringList();
    QTest::newRow("drop: monster gone") << u"drop"_s << QStringList{u"7 Тролль"_s, u"Клык"_s, u"1"_s};
    QTest::newRow("drop: material gone") << u"drop"_s << QStringList{u"3 Волк"_s, u"Рог"_s, u"1"_s};
    // Column "0" of Шкура's row is the monster cell, which is empty on a further material's row.
    QTest::newRow("drop: further row's first cell") << u"drop"_s << QStringList{u"3 Волк"_s, u"Шкура"_s, u"0"_s};
    QTest::newRow("tablets: table gone") << u"tablets"_s << QStringList{u"Level9"_s};
    QTest::newRow("tablets: tablet gone") << u"tablets"_s << QStringList{u"Level1"_s, u"Пыль"_s, u"1"_s};
    // Farm keys are written as in the file, two digits, and there is no "05".
    QTest::newRow("farm: level gone") << u"farm"_s << QStringList{u"05"_s, u"1"_s};
    QTest::newRow("farm: no such column") << u"farm"_s << QStringList{u"01"_s, u"40"_s};
    QTest::newRow("mastery: level gone") << u"mastery"_s << QStringList{u"exp"_s, u"9"_s};
    QTest::newRow("mastery: no such list") << u"mastery"_s << QStringList{u"pets"_s};
    // Without farm.inf, every farm key is refused.
    QTest::newRow("farm file gone") << u"farm-gone"_s << QStringList();
}

void ReferencePageTest::placeGone()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, key);
    // Each file is small and known, so every key in the rows can be judged present or gone.
    write(u"info/adrop.inf"_s, kDrop);
    write(u"info/spexp.inf"_s, u"[Main]\r\n1=10;1;1;1\r\n2=20;2;2;2\r\n"_s);
    write(u"info/mastery.inf"_s, u"[Main]\r\n1=3;3\r\n"_s);
    write(u"info/tablets.inf"_s, u"[Main]\r\nLevels=1\r\n[Level1]\r\nКапля=1;2;3;4\r\n"_s);
    // The farm file is left out only for the "farm-gone" row.
    if (tab != u"farm-gone")
        write(u"info/farm.inf"_s, u"[Farm]\r\n01=1;1\r\n02=2;2\r\nsum=3;3\r\n"_s);
    auto *page = new ReferencePage;
    m_page.reset(page);
    page->resize(800, 480);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Somewhere first, so that a change would show.
    QVERIFY(page->goTo(PagePlace{u"drop"_s, {u"5 Жук"_s, u"Лапка"_s, u"3"_s}, {}, {}}));
    // The starting place is a material's cell on the drop tab. A refused goTo must leave this
    // place unchanged.
    const PagePlace before = page->place();
    QCOMPARE(before.key, (QStringList{u"5 Жук"_s, u"Лапка"_s, u"3"_s}));
    // The title joins the tab's text with the monster and the material.
    QCOMPARE(before.title, u"Алхимический лут — 5 Жук: Лапка"_s);
    // The spy starts after the starting place is set, so any change caused by a refused goTo would
    // be counted.
    QSignalSpy changed(page, &HandbookPage::placeChanged);

    // went starts true, so a goTo that does not return inside messageOf would leave the check
    // below failing.
    bool went = true;
    // The scroll {0, 5} is part of every refused place, so a partly applied goTo would show in the
    // scroll as well.
    const QString messages = messageOf([&] { went = page->goTo(PagePlace{tab == u"farm-gone" ? u"farm"_s : tab, key, {0, 5}, {}}); });
    QVERIFY(!went);
    QCOMPARE(page->place(), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(page->findChild<QTabWidget *>(u"pcInfoTable"_s)->currentIndex(), 1);
    // A refusal shows no message; it is reported only through goTo's return value.
    QCOMPARE(messages, QString());
}

HANDBOOK_TEST_MAIN(ReferencePageTest)
#include "ReferencePageTest.moc"
