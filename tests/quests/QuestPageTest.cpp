/*
 * Widget tests for the quest page, driving it with QTest mouse and keyboard events. Each test runs
 * in a fresh temporary folder that holds an Info/Quest.inf data file and an NPC photo. The checks
 * cover the level list and its check boxes, the quest grid, the detail labels, the NPC photo, the
 * description's formatting and links, the marks written to quests.doit, the help label, and saving
 * and restoring page places. FakeLinks stands in for the main window's PageLinks, logging every
 * map jump as a string and owning the QuestStateFile the page marks through. init prepares the
 * folder, start writes files and shows a page and finds its child widgets by object name, and
 * cleanup deletes the page, the links and the folder in that order.
 */
#include "TestRegistry.h"
#include "InstalledPrompter.h"
#include "TestSupport.h"
#include "data/AppFolder.h"
#include "quests/QuestGridModel.h"
#include "quests/QuestPage.h"
#include "quests/QuestStateFile.h"
#include "widgets/FontSetup.h"
#include "widgets/PageLinks.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Stands in for the main window: records the jumps into the maps.
class FakeLinks : public PageLinks
{
public:
    // The state file is opened in the folder at construction, so the page sees the marks that are
    // already stored.
    explicit FakeLinks(const QString &folder) { reopen(folder); }
    // The old QuestStateFile is destroyed before a new one reads the folder, as happens when the
    // program is run again.
    void reopen(const QString &folder)
    {
        state.reset();
        state = std::make_unique<QuestStateFile>(folder);
    }
    void showCategoryTag(CategoryTag tag) override { calls.append(u"tab %1"_s.arg(int(tag))); }
    // Each call is logged as "npc show" or "npc check" plus the name, and only names in knownNpcs
    // report success.
    bool GetNPCMap(bool Show, const QString &Name) override
    {
        calls.append(u"npc %1 %2"_s.arg(Show ? u"show"_s : u"check"_s, Name));
        return knownNpcs.contains(Name);
    }
    // Monster jumps are logged and always succeed.
    bool GetMOBMap(const QString &Name) override
    {
        calls.append(u"mob "_s + Name);
        return true;
    }
    // FakeLinks keeps ownership; the page only gets a raw pointer.
    QuestStateFile *questStateFile() override { return state.get(); }

    std::unique_ptr<QuestStateFile> state;
    QStringList calls;
    // Only this NPC counts as known, so the map button can be checked both enabled and disabled.
    QStringList knownNpcs{u"Мирон Сыч"_s};
};

// Level 1 has three quests and level 2 two, and "Сети" appears in both. Level 3 has "3/0" and
// "3/2", so a gap at index 1 leaves one listed quest. The requirement of "2/1" leads, by its name
// before the comma, to "Костёр" in level 3, and the requirement of "3/0" names no quest.
const QString kQuests =
    u"[1/0]\r\nname=Дрова\r\nrepeat=+\r\nnpc=Мирон Сыч, у ворот\r\nexp=1500\r\nsp=20\r\n"
    u"memo0=Сходи к [Мирон Сыч] и убей {Серый волк}.\\nПотом <отдохни>.\r\nmemo1=Второй абзац\r\n"
    u"[1/1]\r\nname=Сети\r\nneed=Дрова, 1 ур.\r\nrepeat=3\r\nnpc=Неизвестный\r\nexp=123456789\r\nbonus=Кольцо\r\n"
    u"[1/2]\r\nname=Очень длинное название квеста про старую мельницу за рекой\r\nrepeat=5\r\nnpc=Мирон Сыч\r\n"
    u"[2/0]\r\nname=Сети\r\nnpc=Мирон Сыч\r\n"
    u"[2/1]\r\nname=Лодка\r\nneed= Костёр , потом\r\nnpc=Мирон Сыч\r\n"
    u"[3/0]\r\nname=Костёр\r\nneed=Нет такого квеста\r\n"
    u"[3/2]\r\nname=Пропуск\r\n"_s;

// A cell in short: a name gets "+" in front when the model marks its quest done.
QString cell(const QAbstractItemView *grid, int r, int c)
{
    // The "+" marks the done role, so a done mark shown inside the name text itself would not
    // produce it.
    const QModelIndex index = grid->model()->index(r, c);
    const QString text = index.data().toString();
    return c == 0 && index.data(QuestGridModel::DoneRole).toBool() ? u'+' + text : text;
}

QStringList column(const QAbstractItemView *grid, int c)
{
    QStringList texts;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        texts.append(cell(grid, r, c));
    return texts;
}

QString currentLevel(const QListView *levels)
{
    return levels->currentIndex().data().toString();
}

// The check role holds an int; value<Qt::CheckState> turns it back into the enum for comparisons.
Qt::CheckState levelState(const QListView *levels, int row)
{
    return levels->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
}

// Three levels, the second with enough quests to scroll the grid.
QString manyQuests()
{
    // Level 2 gets 40 quests, "Квест 0" to "Квест 39", each requiring "Дрова", enough to scroll
    // the grid.
    QString text = u"[1/0]\r\nname=Дрова\r\nexp=10\r\n[1/1]\r\nname=Сети\r\nexp=11\r\n[1/2]\r\nname=Мельница\r\nexp=12\r\n"_s;
    for (int i = 0; i < 40; ++i)
        text += u"[2/%1]\r\nname=Квест %1\r\nneed=Дрова\r\nexp=%2\r\n"_s.arg(i).arg(100 + i);
    return text + u"[3/0]\r\nname=Костёр\r\nexp=30\r\n"_s;
}

// Descriptions whose first character is each kind of span, and one that starts plain.
const QString kFirstKinds =
    u"[1/0]\r\nname=Простой\r\nnpc=Мирон Сыч\r\n"
    u"memo0=Обычный текст, потом [Мирон Сыч], {Серый волк} и <важно>.\r\nmemo1=Второй абзац\r\n"
    u"[1/1]\r\nname=Первым NPC\r\nmemo0=[Мирон Сыч] ждёт у ворот.\r\n"
    u"[1/2]\r\nname=Первым монстр\r\nmemo0={Серый волк} бродит рядом.\\nИ ещё строка\r\n"
    u"[1/3]\r\nname=Первым выделение\r\nmemo0=<Осторожно> в лесу.\r\n"_s;

// How a character of the description is drawn: its font as the view resolves it and its colour.
struct CharLook
{
    QString family;
    int pixelSize;
    qreal pointSize;
    int weight;
    QRgb colour;
    // The defaulted comparison checks every field, so two lists of looks compare equal only when
    // every character matches.
    bool operator==(const CharLook &) const = default;
};

// One entry is added per character of each fragment, block by block; the separators between blocks
// add none.
QList<CharLook> charLooks(const QTextEdit *memo)
{
    QList<CharLook> looks;
    const QTextDocument *document = memo->document();
    const QColor text = memo->palette().color(QPalette::Text);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // resolve fills properties the fragment leaves unset from the document's default font,
            // which gives the effective family and size.
            const QFont font = format.font().resolve(document->defaultFont());
            // A fragment with no foreground of its own is drawn in the palette's text colour, so
            // that colour is used for it.
            const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : text;
            for (int i = 0; i < fragment.length(); ++i)
                looks.append({font.family(), font.pixelSize(), font.pointSizeF(), font.weight(), colour.rgb()});
        }
    }
    return looks;
}

// Turns the looks into text for the failure message when two lists differ.
QString describe(const QList<CharLook> &looks)
{
    QStringList out;
    for (const CharLook &look : looks)
        out.append(u"%1/%2px/%3pt/%4/%5"_s.arg(look.family).arg(look.pixelSize).arg(look.pointSize).arg(look.weight).arg(look.colour, 0, 16));
    return out.join(u' ');
}

QList<int> checkStates(const QListView *list)
{
    QList<int> states;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        states.append(levelState(list, i));
    return states;
}
} // namespace

class QuestPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstSelectedLevel_data();
    void firstSelectedLevel();
    void levelListAndStoredCounts();
    void detailsOfAQuest();
    void selectingCellsAndEmptyCells();
    void gapStopsTheGridAndBoxesCannotBeClicked();
    void markupColours();
    void descriptionLinks();
    void descriptionsReadAsOnAFreshStart();
    void descriptionFontInsideAWindow();
    void linksByKeyboard();
    void linkMenuListsEachTargetOnce();
    void repeatHints();
    void requirementJump();
    void marksThroughALevelOfThree();
    void sharedNameAndRestart();
    void levelBoxCountsTheListedQuests();
    void headerDoubleClickTogglesCurrent();
    void unwritableStateFileReportedOnce();
    void helpLabel();
    void helpLabelNamesTheUserFolder();
    void missingFileAndOddLevels();
    void columnsFitOnFirstShow();
    void hideAndShowKeepState();
    void placeRoundTrip_data();
    void placeRoundTrip();
    void goToAHiddenPage_data();
    void goToAHiddenPage();
    void goToGoneData_data();
    void goToGoneData();
    void placeChangedByTheUser();
    void npcPhotoLeadingOutIsMissing_data();
    void npcPhotoLeadingOutIsMissing();

private:
    void start(const QString &state = QString(), const QString &quests = kQuests);
    void selectLevel(const QString &level);
    void doubleClickCell(int row, int column);
    void clickCell(int row, int column);
    QPoint charPoint(int position) const;

    // Created anew in init for every test and deleted in cleanup.
    QTemporaryDir *m_dir = nullptr;
    FakeLinks *m_links = nullptr;
    QuestPage *m_page = nullptr;
    QListView *m_levels = nullptr;
    QTableView *m_grid = nullptr;
    QTextEdit *m_memo = nullptr;
};

void QuestPageTest::initTestCase()
{
    InstallFontSubstitutions();
}

void QuestPageTest::init()
{
    // AppFolder points the page at this folder, which holds Info, NPC and the state file.
    m_dir = new QTemporaryDir;
    AppFolder::set(m_dir->path());
    QImage photo(95, 95, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QDir().mkpath(m_dir->filePath(u"NPC"_s));
    // The name is in lower case with an upper-case extension, so finding the photo for "Мирон Сыч"
    // depends on a lookup that ignores case.
    QVERIFY(photo.save(m_dir->filePath(u"NPC/мирон сыч.JPG"_s), "JPG"));
}

void QuestPageTest::cleanup()
{
    // The page goes first, because it was built with a pointer to the links; the links and their
    // state file go before the folder they read.
    delete m_page;
    m_page = nullptr;
    delete m_links;
    m_links = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void QuestPageTest::start(const QString &state, const QString &quests)
{
    // An empty string writes no file, which covers a missing data file, or a restart that keeps
    // the files already there.
    if (!quests.isEmpty())
        TestSupport::writeFile(m_dir->path(), u"Info/Quest.inf"_s, quests);
    if (!state.isEmpty())
        TestSupport::writeFile(m_dir->path(), u"quests.doit"_s, state);
    // Links made earlier in the test are reused, keeping their state file and call log across
    // restarts and any other folder they were given.
    if (!m_links)
        m_links = new FakeLinks(m_dir->path());
    m_page = new QuestPage(m_links);
    m_page->resize(800, 480);
    m_page->show();
    // Cells only have visual rects once the window is exposed, and the clicks need them.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    m_levels = m_page->findChild<QListView *>(u"lbQLvl"_s);
    m_grid = m_page->findChild<QTableView *>(u"sgQuest"_s);
    m_memo = m_page->findChild<QTextEdit *>(u"mQuest"_s);
    QVERIFY(m_levels && m_grid && m_memo);
    // The testers are parented to the page, so they are deleted with it.
    for (QAbstractItemModel *model : {m_levels->model(), m_grid->model()})
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, m_page);
}

void QuestPageTest::selectLevel(const QString &level)
{
    // Exact matches on the display text across all rows; exactly one entry must match.
    const QModelIndexList items = m_levels->model()->match(m_levels->model()->index(0, 0), Qt::DisplayRole, level, -1,
                                                           Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    // Clicking the entry's centre selects it the way a user would, through the view and its
    // selection model.
    QTest::mouseClick(m_levels->viewport(), Qt::LeftButton, {}, m_levels->visualRect(items.first()).center());
    QCOMPARE(currentLevel(m_levels), level);
}

void QuestPageTest::doubleClickCell(int row, int column)
{
    // The single click makes the cell current first, then the double click acts on it.
    const QPoint at = m_grid->visualRect(m_grid->model()->index(row, column)).center();
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, at);
}

void QuestPageTest::clickCell(int row, int column)
{
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->visualRect(m_grid->model()->index(row, column)).center());
    QCOMPARE(m_grid->currentIndex().row(), row);
}

// Shifting 3 px right puts the point inside the character after the cursor instead of on its left
// edge.
QPoint QuestPageTest::charPoint(int position) const
{
    QTextCursor cursor(m_memo->document());
    cursor.setPosition(position);
    const QRect rect = m_memo->cursorRect(cursor);
    return QPoint(rect.x() + 3, rect.center().y());
}

void QuestPageTest::firstSelectedLevel_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("selected");
    // With nothing stored, level 1 is the first one not fully done.
    QTest::newRow("nothing done") << QString() << u"1"_s;
    // Level 1 is 3 of 3 and level 2 is 1 of 2, so level 2 is the first open one.
    QTest::newRow("level 1 done, level 2 partly") << u"[QuestLvl]\r\n1=3\r\n2=1\r\n"_s << u"2"_s;
    // Every level is done (level 3's stored 2 is lowered to its one listed quest), so the last
    // level is selected.
    QTest::newRow("all done: the last") << u"[QuestLvl]\r\n1=3\r\n2=2\r\n3=2\r\n"_s << u"3"_s;
}

void QuestPageTest::firstSelectedLevel()
{
    QFETCH(QString, state);
    QFETCH(QString, selected);
    start(state);
    QCOMPARE(currentLevel(m_levels), selected);
    QVERIFY(m_levels->selectionModel()->isSelected(m_levels->currentIndex()));
    // The grid must show the selected level's quest 0, read from the data file.
    QCOMPARE(m_grid->model()->index(0, 0).data().toString(),
             TIniFile(m_dir->filePath(u"Info/Quest.inf"_s)).ReadString(selected + u"/0"_s, u"name"_s, {}));
}

void QuestPageTest::levelListAndStoredCounts()
{
    start(u"[QuestLvl]\r\n2=1\r\n3=7\r\n"_s);
    QCOMPARE(m_levels->model()->rowCount(), 3);
    QCOMPARE(m_levels->model()->index(2, 0).data().toString(), u"3"_s);
    // Level 3 lists one quest (its indexes have a gap after it): a stored 7 is lowered to 1.
    QCOMPARE(checkStates(m_levels), (QList<int>{Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}));
    // The settled count is written back at once: "3=7" becomes "3=1".
    QCOMPARE(TestSupport::readText(m_dir->filePath(u"quests.doit"_s)), u"[QuestLvl]\r\n2=1\r\n3=1\r\n"_s);
    QCOMPARE(m_levels->model()->index(1, 0).data(Qt::AccessibleTextRole).toString(), u"Уровень 2: часть квестов пройдена"_s);
    // Each list row is 17 pixels high.
    QCOMPARE(m_levels->visualRect(m_levels->model()->index(1, 0)).height(), 17);
}

void QuestPageTest::detailsOfAQuest()
{
    start();
    QCOMPARE(column(m_grid, 0), (QStringList{u"Дрова"_s, u"Сети"_s,
                                             u"Очень длинное название квеста про старую мельницу за рекой"_s}));
    QCOMPARE(column(m_grid, 2), (QStringList{u"+"_s, u"3"_s, u"5"_s}));
    // exp 1500 shows as " 1 500" and sp 20 as "  20"; gold is missing and shows as a dash.
    QCOMPARE(m_page->findChild<QLabel *>(u"pQExp"_s)->text(), u" 1 500"_s);
    QCOMPARE(m_page->findChild<QLabel *>(u"pQSP"_s)->text(), u"  20"_s);
    QCOMPARE(m_page->findChild<QLabel *>(u"pQGold"_s)->text(), u"-"_s);
    QCOMPARE(m_page->findChild<QLabel *>(u"lQOther"_s)->text(), u"-"_s);
    // The brackets stay in the text; the "\n" escape and the break between memo lines both become
    // line breaks.
    QCOMPARE(m_memo->toPlainText(), u"Сходи к [Мирон Сыч] и убей {Серый волк}.\nПотом <отдохни>.\nВторой абзац"_s);
    // The photo of the name before the comma, found whatever the letter case of its file.
    QCOMPARE(m_page->currentNpcName(), u"Мирон Сыч"_s);
    auto *photo = m_page->findChild<QLabel *>(u"imgNPC"_s);
    QVERIFY(photo->isVisible());
    QCOMPARE(photo->pixmap().size(), QSize(95, 95));
    // Showing the quest checks the NPC map once without opening it, and nothing else is called.
    QCOMPARE(m_links->calls, (QStringList{u"npc check Мирон Сыч"_s}));
    // The known NPC enables the map button.
    QVERIFY(m_page->findChild<QPushButton *>(u"btnNPCMap"_s)->isEnabled());

    // The map button asks for the shown quest's NPC.
    QTest::mouseClick(m_page->findChild<QPushButton *>(u"btnNPCMap"_s), Qt::LeftButton);
    QCOMPARE(m_links->calls.last(), u"npc show Мирон Сыч"_s);
}

void QuestPageTest::selectingCellsAndEmptyCells()
{
    start();
    m_links->calls.clear();
    // Row 1's NPC is unknown and has no photo: the photo is hidden, the missing label is shown and
    // the map button is disabled.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->visualRect(m_grid->model()->index(1, 3)).center());
    QCOMPARE(m_grid->currentIndex().row(), 1);
    QCOMPARE(m_page->findChild<QLabel *>(u"pQExp"_s)->text(), u"123 456 789"_s);
    QCOMPARE(m_page->findChild<QLabel *>(u"lQOther"_s)->text(), u"Кольцо"_s);
    QVERIFY(!m_page->findChild<QLabel *>(u"imgNPC"_s)->isVisible());
    QVERIFY(m_page->findChild<QLabel *>(u"lPhotoMissing"_s)->isVisible());
    QVERIFY(!m_page->findChild<QPushButton *>(u"btnNPCMap"_s)->isEnabled());
    QCOMPARE(m_links->calls, (QStringList{u"npc check Неизвестный"_s}));

    // Another column of the same row shows the same quest without loading it again.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->visualRect(m_grid->model()->index(1, 0)).center());
    // The call count stays at 1, so the quest was not shown again.
    QCOMPARE(m_links->calls.size(), 1);

    // An empty requirement cell never becomes current.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->visualRect(m_grid->model()->index(0, 1)).center());
    QCOMPARE(m_grid->currentIndex().row(), 1);
    QCOMPARE(m_grid->currentIndex().column(), 0);
    QCOMPARE(m_links->calls.size(), 1);
    // Nor by keyboard: up from the requirement of row 1 skips to nothing.
    QTest::keyClick(m_grid, Qt::Key_Right);
    QTest::keyClick(m_grid, Qt::Key_Up);
    QVERIFY(!m_grid->currentIndex().data().toString().isEmpty());
}

void QuestPageTest::gapStopsTheGridAndBoxesCannotBeClicked()
{
    start();
    // Level 3's gap leaves only its first quest in the grid.
    selectLevel(u"3"_s);
    QCOMPARE(column(m_grid, 0), (QStringList{u"Костёр"_s}));
    // A click on the box only selects the entry.
    const QRect rect = m_levels->visualRect(m_levels->model()->index(0, 0));
    // 8 px in from the left is where the check box of the entry is drawn.
    QTest::mouseClick(m_levels->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
    QCOMPARE(levelState(m_levels, 0), Qt::Unchecked);
    QCOMPARE(m_levels->currentIndex().row(), 0);
    // Level 1 is current again, and the grid shows its three quests.
    QCOMPARE(m_grid->model()->rowCount(), 3);
}

void QuestPageTest::markupColours()
{
    start();
    const QString text = m_memo->toPlainText();
    // A cursor's char format is that of the character before its position, so +1 reads the
    // character at the given position.
    auto formatAt = [this](int position) {
        QTextCursor cursor(m_memo->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    const int npc = int(text.indexOf(u'['));
    const int monster = int(text.indexOf(u'{'));
    const int emphasis = int(text.indexOf(u'<'));
    // NPC names are blue and bold, monsters red (3 characters in lands inside "Серый"), emphasis
    // black and bold.
    QCOMPARE(formatAt(npc + 1).foreground().color(), QColor(0, 0, 255));
    QCOMPARE(formatAt(npc + 1).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(monster + 3).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatAt(emphasis + 1).foreground().color(), QColor(0, 0, 0));
    QCOMPARE(formatAt(emphasis + 1).fontWeight(), int(QFont::Bold));
    // npc + 10 is the "]" after the 9 characters of "Мирон Сыч". Each bracket is drawn at 1 point
    // in a near-white colour.
    for (const int bracket : {npc, npc + 10, monster, emphasis}) {
        QCOMPARE(formatAt(bracket).fontPointSize(), 1.0);
        QCOMPARE(formatAt(bracket).foreground().color(), QColor(0xFF, 0xFF, 0xF4));
    }
    // Plain text stays plain.
    QVERIFY(formatAt(0).fontWeight() != int(QFont::Bold));
    // Formatting the description leaves no selection behind.
    QVERIFY(!m_memo->textCursor().hasSelection());
}

void QuestPageTest::descriptionLinks()
{
    start();
    // A beep would signal a click that found nothing to follow.
    QSignalSpy beeps(m_page, &QuestPage::beeped);
    const QString text = m_memo->toPlainText();
    QWidget *view = m_memo->viewport();
    m_links->calls.clear();

    QTest::mouseMove(view, charPoint(int(text.indexOf(u"Сыч"_s))));
    // Hovering over a link shows the pointing hand.
    QCOMPARE(view->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(view, Qt::LeftButton, {}, charPoint(int(text.indexOf(u"Сыч"_s))));
    QTest::mouseMove(view, charPoint(int(text.indexOf(u"волк"_s))));
    // A right click also follows a monster link.
    QTest::mouseClick(view, Qt::RightButton, {}, charPoint(int(text.indexOf(u"волк"_s))));
    QCOMPARE(m_links->calls, (QStringList{u"npc show Мирон Сыч"_s, u"mob Серый волк"_s}));

    // Emphasis and plain text are no links.
    QTest::mouseMove(view, charPoint(int(text.indexOf(u"отдохни"_s))));
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(view, Qt::LeftButton, {}, charPoint(int(text.indexOf(u"отдохни"_s))));
    QTest::mouseMove(view, charPoint(1));
    QTest::mouseClick(view, Qt::LeftButton, {}, charPoint(1));
    // Clicks on the emphasis and on plain text add no calls.
    QCOMPARE(m_links->calls.size(), 2);
    QCOMPARE(beeps.count(), 0);

    // The description never keeps the focus; Tab walks the controls, not the grid's cells.
    m_memo->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_grid);
    QTest::keyClick(m_grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_page->findChild<QPushButton *>(u"btnNPCMap"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // After the map button, Tab moves on to the help label.
    QCOMPARE(QApplication::focusWidget(), m_page->findChild<QLabel *>(u"Label1"_s));
}

void QuestPageTest::descriptionsReadAsOnAFreshStart()
{
    // Each quest's description as the first one a new page shows after the plain quest 0.
    QList<QList<CharLook>> fresh;
    // Each description is captured on a newly built page, so nothing left over from an earlier
    // description can show up in it.
    for (int quest = 0; quest < 4; ++quest) {
        delete m_page;
        m_page = nullptr;
        start(QString(), kFirstKinds);
        // Quest 0 is already shown when the page starts.
        if (quest > 0)
            clickCell(quest, 0);
        fresh.append(charLooks(m_memo));
    }
    // Plain text is Arial at 13 px, normal weight, black.
    const CharLook plain = fresh.at(0).at(0);
    QCOMPARE(plain.family, u"Arial"_s);
    QCOMPARE(plain.pixelSize, 13);
    QCOMPARE(plain.weight, int(QFont::Normal));
    QCOMPARE(plain.colour, qRgb(0, 0, 0));

    // Every description after every other reads the same.
    for (int before = 0; before < 4; ++before) {
        for (int after = 0; after < 4; ++after) {
            if (before == after)
                continue;
            clickCell(before, 0);
            clickCell(after, 0);
            QVERIFY2(charLooks(m_memo) == fresh.at(after),
                     qPrintable(u"quest %1 after quest %2:\n%3\nfresh:\n%4"_s.arg(after).arg(before).arg(
                         describe(charLooks(m_memo)), describe(fresh.at(after)))));
        }
    }

    // A click on each kind of span leaves nothing behind for the next description.
    clickCell(0, 0);
    const QString text = m_memo->toPlainText();
    // One span of each kind plus a plain word; +1 puts the click inside the word.
    for (const QString &span : {u"Сыч"_s, u"волк"_s, u"важно"_s, u"текст"_s}) {
        const QPoint at = charPoint(int(text.indexOf(span)) + 1);
        QTest::mouseMove(m_memo->viewport(), at);
        QTest::mouseClick(m_memo->viewport(), Qt::LeftButton, {}, at);
        // After each click, descriptions starting plain, with emphasis and again plain must look
        // as they did on a fresh page.
        for (int next : {1, 3, 0}) {
            clickCell(next, 0);
            QVERIFY2(charLooks(m_memo) == fresh.at(next),
                     qPrintable(u"quest %1 after a click on \"%2\""_s.arg(next).arg(span)));
        }
    }
}

void QuestPageTest::descriptionFontInsideAWindow()
{
    // The main window has a font of its own; the description keeps Arial 10 point.
    TestSupport::writeFile(m_dir->path(), u"Info/Quest.inf"_s, kQuests);
    // These links are deleted by cleanup; the page belongs to the window and is deleted when the
    // window goes out of scope.
    m_links = new FakeLinks(m_dir->path());
    QWidget window;
    // The window's own font must not reach the description.
    window.setFont(pixelFont(u"MS Sans Serif"_s, 11));
    auto *layout = new QVBoxLayout(&window);
    // The window owns the page, as the main window does.
    auto *page = new QuestPage(m_links);
    layout->addWidget(page);
    window.resize(800, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto *memo = page->findChild<QTextEdit *>(u"mQuest"_s);
    const CharLook plain = charLooks(memo).at(0);
    QCOMPARE(plain.family, u"Arial"_s);
    QCOMPARE(plain.pixelSize, 13);
    // The document's default font itself resolves to 13 px, not only the characters in it.
    QCOMPARE(QFontInfo(memo->document()->defaultFont()).pixelSize(), 13);
}

void QuestPageTest::linksByKeyboard()
{
    start();
    // Popups and keyboard focus behave as in real use only once the window is active.
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    m_grid->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_grid);
    m_links->calls.clear();
    QSignalSpy beeps(m_page, &QuestPage::beeped);

    // Ctrl+L lists the description's NPC and monster links, as written, in text order.
    QTest::keyClick(m_grid, Qt::Key_L, Qt::ControlModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    QCOMPARE(texts, (QStringList{u"Мирон Сыч"_s, u"Серый волк"_s}));
    QVERIFY(!menu->accessibleName().isEmpty());
    // Down moves from the first entry to the monster.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_links->calls, (QStringList{u"mob Серый волк"_s}));

    QTest::keyClick(m_grid, Qt::Key_L, Qt::ControlModifier);
    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The first link is highlighted as the menu opens: Enter alone follows it.
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_links->calls, (QStringList{u"mob Серый волк"_s, u"npc show Мирон Сыч"_s}));
    QCOMPARE(beeps.count(), 0);
    // The keyboard is back with the grid; the description never had it.
    QTRY_COMPARE(QApplication::focusWidget(), m_grid);

    // A description without links says so.
    clickCell(1, 0);
    m_links->calls.clear();
    QTest::keyClick(m_grid, Qt::Key_L, Qt::ControlModifier);
    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(!menu->actions().first()->isEnabled());
    QCOMPARE(menu->actions().first()->text(), u"В описании нет ссылок"_s);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_links->calls, QStringList());
}

// A name linked several times is one place to go: listed once, where it first appears.
void QuestPageTest::linkMenuListsEachTargetOnce()
{
    // The later "[мирон сыч]" and "{серый волк}" differ only in case and still count as the same
    // targets, listed once as first written.
    start(QString(), u"[1/0]\r\nname=Дрова\r\n"
                     u"memo0=[Мирон Сыч] шлёт к {Серый волк}, [Мирон Сыч] ждёт, {серый волк} тоже, [мирон сыч].\r\n"_s);
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    m_grid->setFocus();
    QTest::keyClick(m_grid, Qt::Key_L, Qt::ControlModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    QCOMPARE(texts, (QStringList{u"Мирон Сыч"_s, u"Серый волк"_s}));
    // The first entry is already active, so Enter would follow it.
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void QuestPageTest::repeatHints()
{
    start();
    // The hint is read from the grid's toolTip property after the mouse moves over the cell.
    auto hintAt = [this](int row, int c) {
        QTest::mouseMove(m_grid->viewport(), m_grid->visualRect(m_grid->model()->index(row, c)).center());
        return m_grid->toolTip();
    };
    QCOMPARE(hintAt(0, 2), u"Квест можно выполнять снова и снова любое кол-во раз. Он всегда доступен."_s);
    QCOMPARE(hintAt(1, 2), u"Квест повторяется  3  раза"_s);
    QCOMPARE(hintAt(2, 2), u"Квест повторяется  5  раз"_s);
    QCOMPARE(hintAt(1, 1), u"Дрова, 1 ур.\r\n[Двойной щелчок - перейти к квесту]"_s);
    QCOMPARE(hintAt(2, 0), QString());
}

void QuestPageTest::requirementJump()
{
    start();
    // Row 1 is "Лодка", whose requirement leads by its name before the comma to "Костёр" in level
    // 3, row 0.
    selectLevel(u"2"_s);
    doubleClickCell(1, 1);
    QCOMPARE(currentLevel(m_levels), u"3"_s);
    QCOMPARE(m_grid->currentIndex().row(), 0);
    QCOMPARE(m_grid->currentIndex().column(), 0);
    QCOMPARE(column(m_grid, 0), (QStringList{u"Костёр"_s}));
    // A requirement that names no quest does nothing.
    doubleClickCell(0, 1);
    QCOMPARE(currentLevel(m_levels), u"3"_s);
    // The requirement cell stays current, and nothing moves.
    QCOMPARE(m_grid->currentIndex().column(), 1);
}

void QuestPageTest::marksThroughALevelOfThree()
{
    start();
    const QString stateFile = m_dir->filePath(u"quests.doit"_s);
    // All three quests of level 1 get marked, so the level is 3 of 3.
    for (int row = 0; row < 3; ++row)
        doubleClickCell(row, 0);
    QCOMPARE(levelState(m_levels, 0), Qt::Checked);
    QCOMPARE(cell(m_grid, 0, 0), u"+Дрова"_s);
    // The done mark is the model's, never a "+" in the name.
    QCOMPARE(m_grid->model()->index(0, 0).data().toString(), u"Дрова"_s);
    QCOMPARE(m_grid->model()->index(0, 0).data(QuestGridModel::KeyRole).toStringList(), (QStringList{u"1"_s, u"Дрова"_s}));
    QCOMPARE(m_grid->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), u"Дрова, выполнен"_s);
    TIniFile written(stateFile);
    // The stored level count is 3, and each name is stored under Quest.
    QCOMPARE(written.ReadString(u"QuestLvl"_s, u"1"_s, {}), u"3"_s);
    QCOMPARE(written.ReadString(u"Quest"_s, u"Сети"_s, {}), u"1"_s);

    // Unmarking one quest makes the level partly done.
    doubleClickCell(1, 0);
    QCOMPARE(levelState(m_levels, 0), Qt::PartiallyChecked);
    QCOMPARE(cell(m_grid, 1, 0), u"Сети"_s);
    doubleClickCell(0, 0);
    doubleClickCell(2, 0);
    QCOMPARE(levelState(m_levels, 0), Qt::Unchecked);
    TIniFile after(stateFile);
    QCOMPARE(after.ReadString(u"QuestLvl"_s, u"1"_s, {}), u"0"_s);
    // The keys stay, with "0".
    QCOMPARE(after.ReadString(u"Quest"_s, u"Дрова"_s, {}), u"0"_s);
    QCOMPARE(after.ReadString(u"Quest"_s, u"Сети"_s, {}), u"0"_s);

    // Enter does what a double click does.
    QTest::keyClick(m_grid, Qt::Key_Return);
    QVERIFY(m_grid->model()->index(2, 0).data(QuestGridModel::DoneRole).toBool());
}

void QuestPageTest::sharedNameAndRestart()
{
    start();
    doubleClickCell(1, 0); // "Сети" in level 1
    selectLevel(u"2"_s);
    // Marks go by name, so "Сети" shows as done in level 2 as well.
    QCOMPARE(cell(m_grid, 0, 0), u"+Сети"_s);
    // Level 2's count and box are not touched.
    QCOMPARE(levelState(m_levels, 1), Qt::Unchecked);
    doubleClickCell(1, 0); // "Лодка"
    QCOMPARE(levelState(m_levels, 1), Qt::PartiallyChecked);

    // A new run: new page, state file opened again.
    delete m_page;
    m_page = nullptr;
    // The links get a new state file, which reads what the previous run saved.
    m_links->reopen(m_dir->path());
    // Empty strings keep both files from the earlier run.
    start(QString(), QString());
    // Level 1 has 1 of 3 done and level 2 has 1 of 2 ("Лодка"); level 3 is untouched.
    QCOMPARE(checkStates(m_levels), (QList<int>{Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::Unchecked}));
    QCOMPARE(currentLevel(m_levels), u"1"_s);
    QCOMPARE(column(m_grid, 0).mid(0, 2), (QStringList{u"Дрова"_s, u"+Сети"_s}));
}

// A level whose numbering has a gap: its box counts the quests the grid lists, when ticking
// and when read back on the next start alike.
void QuestPageTest::levelBoxCountsTheListedQuests()
{
    // "1/2" is missing, so level 1 lists two quests and "Забытый" is never counted.
    const QString gapped = u"[1/0]\r\nname=Дрова\r\n[1/1]\r\nname=Сети\r\n[1/3]\r\nname=Забытый\r\n"
                           u"[2/0]\r\nname=Лодка\r\n"_s;
    start(QString(), gapped);
    QCOMPARE(column(m_grid, 0), (QStringList{u"Дрова"_s, u"Сети"_s}));
    doubleClickCell(0, 0);
    QCOMPARE(levelState(m_levels, 0), Qt::PartiallyChecked);
    doubleClickCell(1, 0);
    QCOMPARE(levelState(m_levels, 0), Qt::Checked);

    delete m_page;
    m_page = nullptr;
    m_links->reopen(m_dir->path());
    start(QString(), QString());
    // 2 of 2 listed is checked again after a restart, even though level 1 has three sections.
    QCOMPARE(checkStates(m_levels), (QList<int>{Qt::Checked, Qt::Unchecked}));
}

void QuestPageTest::headerDoubleClickTogglesCurrent()
{
    start();
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->visualRect(m_grid->model()->index(1, 0)).center());
    QHeaderView *header = m_grid->horizontalHeader();
    // A double click on the name header toggles the current row's quest and leaves the current
    // cell in place.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(0) + 10, 9));
    QCOMPARE(cell(m_grid, 1, 0), u"+Сети"_s);
    QCOMPARE(m_grid->currentIndex().row(), 1);
}

void QuestPageTest::unwritableStateFileReportedOnce()
{
    // A read-only state file makes every save fail.
    const QString path = TestSupport::writeFile(m_dir->path(), u"quests.doit"_s, u"[QuestLvl]\r\n"_s);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    start();
    InstalledPrompter prompter;
    doubleClickCell(0, 0);
    doubleClickCell(1, 0);
    // Two failed saves bring up one message.
    QCOMPARE(prompter.shown.size(), 1);
    QCOMPARE(prompter.errors().size(), 1);
    QVERIFY(prompter.errors().constFirst().contains(path));
    // The marks stay on screen and in the level's box for this run.
    QCOMPARE(cell(m_grid, 1, 0), u"+Сети"_s);
    QCOMPARE(levelState(m_levels, 0), Qt::PartiallyChecked);
    selectLevel(u"2"_s);
    // The unsaved mark is kept in memory and shows in level 2 as well.
    QCOMPARE(cell(m_grid, 0, 0), u"+Сети"_s);
    // The file still holds only the header it started with.
    QCOMPARE(TestSupport::readText(path), u"[QuestLvl]\r\n"_s);
}

void QuestPageTest::helpLabel()
{
    start();
    auto *label = m_page->findChild<QLabel *>(u"Label1"_s);
    QCOMPARE(label->text(), u"[?]"_s);
    InstalledPrompter prompter;
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(prompter.shown, QStringList{u"Подсказка...|Если вы хотите очистить историю прохождений квестов, то просто удалите файл "
                    u"\"quests.doit\" из папки с программой"_s});
}

void QuestPageTest::helpLabelNamesTheUserFolder()
{
    // Installed: the marks lie in the user's folder, not beside the program.
    QTemporaryDir userFolder;
    // The links are made before start, which reuses them, so the state file lies in this folder
    // rather than in the app folder.
    m_links = new FakeLinks(userFolder.path());
    start();
    const QString path = QDir::toNativeSeparators(QDir(userFolder.path()).filePath(u"quests.doit"_s));
    const QString expected = u"Если вы хотите очистить историю прохождений квестов, то просто удалите файл \""_s + path + u"\""_s;
    auto *label = m_page->findChild<QLabel *>(u"Label1"_s);
    QCOMPARE(label->toolTip(), expected);
    QCOMPARE(label->accessibleDescription(), expected);
    QString shown;
    // The zero-delay timer runs inside the message box's own event loop, reads its text and
    // accepts it, so the click returns.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(shown, expected);
}

void QuestPageTest::missingFileAndOddLevels()
{
    // With no data file, no levels are listed.
    start(QString(), QString());
    QCOMPARE(m_levels->model()->rowCount(), 0);
    // The grid still shows its empty filler row.
    QCOMPARE(m_grid->model()->rowCount(), 1);
    QCOMPARE(column(m_grid, 0), (QStringList{QString()}));
    // The description tells the user which file is missing.
    QVERIFY(m_memo->toPlainText().contains(u"quest.inf"_s));
    // Double clicks on the empty grid write nothing.
    doubleClickCell(0, 0);
    // Double clicks on the filler row create no state file.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"quests.doit"_s)));
    delete m_page;
    m_page = nullptr;

    // Level texts that are no numbers are listed and shown like the others.
    start(QString(), u"[10а/0]\r\nname=Первый\r\nexp=5\r\n[10а/1]\r\nname=Второй\r\nexp=7\r\n[1/1]\r\nname=Сирота\r\n"_s);
    QCOMPARE(m_levels->model()->rowCount(), 1);
    QCOMPARE(m_levels->model()->index(0, 0).data().toString(), u"10а"_s);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->visualRect(m_grid->model()->index(1, 0)).center());
    // exp 7 shows padded as "  7".
    QCOMPARE(m_page->findChild<QLabel *>(u"pQExp"_s)->text(), u"  7"_s);
    doubleClickCell(1, 0);
    // The state file stores the count under the level text "10а" as written.
    QCOMPARE(TIniFile(m_dir->filePath(u"quests.doit"_s)).ReadInteger(u"QuestLvl"_s, u"10а"_s, 0), 1);
}

void QuestPageTest::columnsFitOnFirstShow()
{
    // As in the main window: a hidden page of a stack, shown when its category is chosen.
    TestSupport::writeFile(m_dir->path(), u"Info/Quest.inf"_s, kQuests);
    m_links = new FakeLinks(m_dir->path());
    QStackedWidget stack;
    stack.addWidget(new QWidget);
    m_page = new QuestPage(m_links);
    stack.addWidget(m_page);
    stack.resize(800, 480);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    // Switching the stack makes the page visible for the first time inside a real layout.
    stack.setCurrentWidget(m_page);
    m_grid = m_page->findChild<QTableView *>(u"sgQuest"_s);
    const int width = m_grid->viewport()->width();
    QVERIFY(width > 400);
    // The repeat column is as wide as its title needs (more than the designed 25 pixels, which
    // cut "Повтор" off on both sides); the other three share the rest 35 : 40 : 25.
    const QFontMetrics metrics(m_grid->horizontalHeader()->font());
    const int margin = m_grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_grid->horizontalHeader());
    const int repeat = m_grid->columnWidth(2);
    QVERIFY(repeat >= 25);
    QVERIFY(repeat >= metrics.horizontalAdvance(u"Повтор"_s) + 2 * margin);
    QVERIFY(repeat <= metrics.horizontalAdvance(u"Повтор"_s) + 2 * margin + 2 || repeat == 25);
    // Worked: with a 760 px viewport and a 50 px repeat column, 702 px are shared, giving 245, 280
    // and 175 once truncated.
    const int shared = width - 8 - repeat;
    QCOMPARE(m_grid->columnWidth(0), shared * 35 / 100);
    QCOMPARE(m_grid->columnWidth(1), shared * 40 / 100);
    QCOMPARE(m_grid->columnWidth(3), shared * 25 / 100);
    // The page never asks the 800 x 550 window to grow.
    QVERIFY(m_page->minimumSizeHint().width() <= 800);
    QVERIFY(m_page->minimumSizeHint().height() <= 480);
    // Every header shows its whole title.
    for (const int c : {0, 1, 3})
        QVERIFY(m_grid->columnWidth(c) > metrics.horizontalAdvance(m_grid->model()->headerData(c, Qt::Horizontal).toString()) + 8);
    // The page is detached before the stack goes out of scope, so the page is deleted only once,
    // by cleanup.
    m_page->setParent(nullptr);
}

void QuestPageTest::hideAndShowKeepState()
{
    start();
    selectLevel(u"2"_s);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, m_grid->visualRect(m_grid->model()->index(1, 0)).center());
    // The page is hidden with level 2, row 1 current.
    m_page->hide();
    // The data file is read again on the next show only.
    TestSupport::writeFile(m_dir->path(), u"Info/Quest.inf"_s, u"[9/0]\r\nname=Другой\r\n"_s);
    m_page->show();
    // The old three levels stay, with the same level and row current.
    QCOMPARE(m_levels->model()->rowCount(), 3);
    QCOMPARE(currentLevel(m_levels), u"2"_s);
    QCOMPARE(m_grid->currentIndex().row(), 1);
    QCOMPARE(cell(m_grid, 1, 0), u"Лодка"_s);
}

void QuestPageTest::placeRoundTrip_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<QString>("title");
    // The key is the level plus the quest name, the title is "level ур. — name", and scroll is the
    // vertical scroll bar value.
    QTest::newRow("as opened") << u"1"_s << 0 << 0 << QStringList{u"1"_s, u"Дрова"_s} << u"1 ур. — Дрова"_s;
    QTest::newRow("third quest") << u"1"_s << 2 << 0 << QStringList{u"1"_s, u"Мельница"_s} << u"1 ур. — Мельница"_s;
    QTest::newRow("scrolled grid") << u"2"_s << 30 << 12 << QStringList{u"2"_s, u"Квест 30"_s} << u"2 ур. — Квест 30"_s;
    // The scroll leaves the selected row out of view, so it must be restored on its own rather
    // than by showing the row.
    QTest::newRow("scrolled past the selection") << u"2"_s << 1 << 25 << QStringList{u"2"_s, u"Квест 1"_s}
                                                 << u"2 ур. — Квест 1"_s;
}

// Went somewhere by clicks, went elsewhere, came back through the saved place: the same
// level, quest, details and scroll.
void QuestPageTest::placeRoundTrip()
{
    QFETCH(QString, level);
    QFETCH(int, row);
    QFETCH(int, scroll);
    QFETCH(QStringList, key);
    QFETCH(QString, title);
    start(QString(), manyQuests());
    if (level != currentLevel(m_levels))
        selectLevel(level);
    // The row is scrolled into view first, so the click lands on it.
    m_grid->scrollTo(m_grid->model()->index(row, 0));
    clickCell(row, 0);
    // The scroll is set after the click, so it can differ from where the click left it.
    m_grid->verticalScrollBar()->setValue(scroll);
    QCOMPARE(m_grid->verticalScrollBar()->value(), scroll);
    const PagePlace saved = m_page->place();
    QCOMPARE(saved.key, key);
    QCOMPARE(saved.title, title);
    QCOMPARE(saved.scroll, QPoint(0, scroll));
    const QString exp = m_page->findChild<QLabel *>(u"pQExp"_s)->text();

    // Moving elsewhere changes the place key to level 3's quest.
    selectLevel(u"3"_s);
    QCOMPARE(m_page->place().key, (QStringList{u"3"_s, u"Костёр"_s}));

    // goTo returns true when the level and quest are found, and restores the level, row, details
    // and scroll.
    QVERIFY(m_page->goTo(saved));
    QCOMPARE(m_page->place(), saved);
    QCOMPARE(currentLevel(m_levels), level);
    QCOMPARE(m_grid->currentIndex(), m_grid->model()->index(row, 0));
    QCOMPARE(m_page->findChild<QLabel *>(u"pQExp"_s)->text(), exp);
    // The scroll stays after the window has painted.
    QCoreApplication::processEvents();
    QCOMPARE(m_grid->verticalScrollBar()->value(), scroll);
}

void QuestPageTest::goToAHiddenPage_data()
{
    QTest::addColumn<bool>("neverShown");
    QTest::newRow("before the first show") << true;
    QTest::newRow("hidden by another page") << false;
}

// A hidden page goes there, loading itself if need be; the scroll holds once it is laid out
// and shown.
void QuestPageTest::goToAHiddenPage()
{
    QFETCH(bool, neverShown);
    start(QString(), manyQuests());
    selectLevel(u"2"_s);
    m_grid->scrollTo(m_grid->model()->index(35, 0));
    clickCell(35, 0);
    // Scrolled away from the quest: going there alone would not scroll here.
    m_grid->verticalScrollBar()->setValue(7);
    const PagePlace saved = m_page->place();
    QCOMPARE(saved.scroll.y(), 7);
    // A page that was never shown starts with an empty place, because it has not loaded the data
    // yet.
    if (neverShown) {
        delete m_page;
        m_page = new QuestPage(m_links);
        m_page->resize(800, 480);
        QCOMPARE(m_page->place(), PagePlace());
        m_grid = m_page->findChild<QTableView *>(u"sgQuest"_s);
    } else {
        selectLevel(u"3"_s);
        m_page->hide();
    }

    // goTo runs while the page is hidden; the scroll is checked only after the page is shown and
    // laid out.
    QVERIFY(m_page->goTo(saved));
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    QCoreApplication::processEvents();
    QCOMPARE(m_page->place(), saved);
    QCOMPARE(m_grid->verticalScrollBar()->value(), saved.scroll.y());
    QCOMPARE(m_grid->currentIndex().row(), 35);
}

void QuestPageTest::goToGoneData_data()
{
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<bool>("fileChanged");
    // The key names a level that the file lacks.
    QTest::newRow("no such level") << QStringList{u"9"_s, u"Дрова"_s} << false;
    QTest::newRow("no such quest in the level") << QStringList{u"1"_s, u"Квест 3"_s} << false;
    // Quest names are matched exactly, so a difference in case finds nothing.
    QTest::newRow("quest name differs in case") << QStringList{u"1"_s, u"дрова"_s} << false;
    // After the reload, only level 1 is left, so level 2 from the saved key is gone.
    QTest::newRow("level gone from the file since") << QStringList{u"2"_s, u"Квест 3"_s} << true;
}

void QuestPageTest::goToGoneData()
{
    QFETCH(QStringList, key);
    QFETCH(bool, fileChanged);
    start(QString(), manyQuests());
    clickCell(1, 0);
    if (fileChanged) {
        // The levels are read once; the file is read again on the next show.
        m_page->hide();
        TestSupport::writeFile(m_dir->path(), u"Info/Quest.inf"_s, u"[1/0]\r\nname=Дрова\r\n[1/1]\r\nname=Сети\r\n"_s);
        m_page->show();
    }
    const PagePlace before = m_page->place();
    const QString description = m_memo->toPlainText();
    // The scroll of 40 must not be applied when goTo fails.
    PagePlace gone;
    gone.key = key;
    gone.scroll = QPoint(0, 40);
    // goTo returns false and leaves the level, row, place and description as they were.
    QVERIFY(!m_page->goTo(gone));
    QCOMPARE(m_page->place(), before);
    QCOMPARE(currentLevel(m_levels), u"1"_s);
    QCOMPARE(m_grid->currentIndex().row(), 1);
    QCOMPARE(m_memo->toPlainText(), description);
}

void QuestPageTest::placeChangedByTheUser()
{
    start(QString(), manyQuests());
    // Each signal carries a bool that is true only for a jump.
    QSignalSpy changes(m_page, &HandbookPage::placeChanged);
    const auto jumps = [&changes] {
        QList<bool> list;
        for (const QList<QVariant> &change : std::as_const(changes))
            list.append(change.at(0).toBool());
        return list;
    };

    // Selecting a level changes the place, but it is not a jump.
    selectLevel(u"2"_s);
    QVERIFY(!changes.isEmpty());
    QVERIFY(!jumps().contains(true));
    changes.clear();
    clickCell(3, 0);
    QCOMPARE(jumps(), QList<bool>{false});
    // Another cell of the same quest shows nothing new.
    clickCell(3, 1);
    QCOMPARE(changes.count(), 1);
    changes.clear();
    // Scrolling the grid also changes the place, as a non-jump.
    m_grid->verticalScrollBar()->setValue(m_grid->verticalScrollBar()->value() + 3);
    QCOMPARE(jumps(), QList<bool>{false});

    // A requirement followed is a jump.
    changes.clear();
    // Row 3's requirement "Дрова" leads to level 1, and following it is a jump.
    QTest::keyClick(m_grid, Qt::Key_Return);
    QCOMPARE(currentLevel(m_levels), u"1"_s);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(jumps().last(), true);
    QCOMPARE(m_page->place().key, (QStringList{u"1"_s, u"Дрова"_s}));
}

void QuestPageTest::npcPhotoLeadingOutIsMissing_data()
{
    QTest::addColumn<QString>("npc");
    // A name with a parent path, and a name whose photo file is a link to a file outside the NPC
    // folder.
    QTest::newRow("parent folder") << u"..\\Чужой"_s;
    QTest::newRow("link to a file outside") << u"Ссылка"_s;
}

void QuestPageTest::npcPhotoLeadingOutIsMissing()
{
    QFETCH(QString, npc);
    QTemporaryDir outside;
    QImage photo(95, 95, QImage::Format_RGB32);
    photo.fill(Qt::darkRed);
    // This photo sits one level above NPC, where "..\\Чужой" would lead.
    QVERIFY(photo.save(m_dir->filePath(u"Чужой.jpg"_s), "JPG"));
    QVERIFY(photo.save(outside.filePath(u"photo.jpg"_s), "JPG"));
    // QFile::link creates a symbolic link inside NPC that points to the outside file.
    QVERIFY(QFile::link(outside.filePath(u"photo.jpg"_s), m_dir->filePath(u"NPC/Ссылка.jpg"_s)));

    start(QString(), u"[1/0]\r\nname=Дрова\r\nnpc="_s + npc + u"\r\n"_s);
    // Neither path gives a photo: the photo stays hidden and the missing label is shown.
    QVERIFY(!m_page->findChild<QLabel *>(u"imgNPC"_s)->isVisible());
    QVERIFY(m_page->findChild<QLabel *>(u"lPhotoMissing"_s)->isVisible());
}

HANDBOOK_TEST_MAIN(QuestPageTest)
#include "QuestPageTest.moc"
