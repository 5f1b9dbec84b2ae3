/*
 * GUI tests of the main form's search box. Each test builds a TMainForm over a copy of the content
 * folder and, through showForm, waits until the search index is ready. It then types a query,
 * chooses a hit with Enter or a click, and checks the page, tabs and selections the form shows.
 * initTestCase copies the content once, init clears the saved settings before every test, and
 * cleanup destroys the form. Controls are found by object name through TestSupport::control. The
 * only test that skips showForm is the one about typing while the index is built.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "app/CategoryTabBar.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "maps/MarkerImage.h"
#include "search/SearchBox.h"
#include "search/SearchIndexer.h"
#include "widgets/PictureTabBar.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::control;

namespace {
// Types text key by key; QTest's own typing takes ASCII only.
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Digits and space get their own key codes. Any other character, Cyrillic letters
        // included, goes as Key_unknown with the character as the event's text, so the receiving
        // widget must act on the text.
        const Qt::Key key = c.isDigit() ? Qt::Key(c.unicode()) : c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// What the skill page shows: caption, skill strip, table, label row and memo.
QStringList skillPageView(const TMainForm &form)
{
    // The caption comes first, so a caller can check view.first() for the chosen name; comparing
    // two views compares everything listed here.
    QStringList view{control<QLabel>(form, u"pCaption"_s)->text()};
    auto *strip = control<PictureTabBar>(form, u"tsSkills"_s);
    for (int i = 0; i < strip->count(); ++i)
        view.append(u"tab "_s + strip->tabText(i) + u" | "_s + strip->tabToolTip(i));
    // The strip's current index is part of the view too, so two views of the same skills with
    // different selections differ.
    view.append(u"current "_s + QString::number(strip->currentIndex()));
    // The table is read through its model, header then rows, so hidden columns count as well.
    const QAbstractItemModel *table = control<QTreeView>(form, u"lvSkills"_s)->model();
    QStringList head;
    for (int k = 0; k < table->columnCount(); ++k)
        head.append(table->headerData(k, Qt::Horizontal).toString());
    view.append(u"head "_s + head.join(u';'));
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int k = 0; k < table->columnCount(); ++k)
            cells.append(table->index(r, k).data().toString());
        view.append(u"row "_s + cells.join(u';'));
    }
    // Each label's text is prefixed with its object name, so a failed comparison shows which label
    // differs.
    for (const char *name : {"lInfo1Cap", "lInfo1Text", "lInfo2Cap", "lInfo2Text", "lInfoSep"})
        view.append(QString::fromLatin1(name) + u' ' + control<QLabel>(form, QString::fromLatin1(name))->text());
    // The memo is read through its plainText property, so only that property, not the widget's
    // class, matters here.
    view.append(control<QWidget>(form, u"mInfo"_s)->property("plainText").toString());
    return view;
}

// Chooses a category, a series and a skill as the clicks on their tabs do.
void clickTabs(const TMainForm &form, int category, int series, int skill)
{
    // The category goes through selectCategory, while the series and skill strips get real clicks
    // at their tabs' centres, so the strips' click handling runs.
    control<CategoryTabBar>(form, u"tcType"_s)->selectCategory(category);
    auto *seriesStrip = control<PictureTabBar>(form, u"tsSeries"_s);
    QTest::mouseClick(seriesStrip, Qt::LeftButton, {}, seriesStrip->tabRect(series).center());
    auto *skills = control<PictureTabBar>(form, u"tsSkills"_s);
    QTest::mouseClick(skills, Qt::LeftButton, {}, skills->tabRect(skill).center());
    QCOMPARE(seriesStrip->currentIndex(), series);
    QCOMPARE(skills->currentIndex(), skill);
}

QString currentPage(const TMainForm &form)
{
    // Gives the object name of the visible page of cxPageControl1, such as tsMain for the skill
    // page.
    return control<QStackedWidget>(form, u"cxPageControl1"_s)->currentWidget()->objectName();
}
} // namespace

class SearchBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void choosingAHitSelectsIt_data();
    void choosingAHitSelectsIt();
    void jumpLoadsWhatTheTabsLoad_data();
    void jumpLoadsWhatTheTabsLoad();
    void resultsReadAsKindNamePlace();
    void nameHitsOnTheFirstScreen();
    void groupTitleInSightWithItsFirstHit();
    void letterTypedAnywhereStartsASearch();
    void ctrlFAndEscape();
    void searchTypedWhileIndexIsBuilt();
    void keepsTheWindowSize();
    // Not a check: with SEARCH_SCREENSHOT=<file> set, saves the window with a query's hits.
    void screenshot();

private:
    void showForm();
    void search(const QString &text);

    // The content copy every form of the test case reads.
    QTemporaryDir m_content;
    // Built anew by showForm or by a test itself; destroyed in cleanup.
    std::unique_ptr<TMainForm> m_form;
};

void SearchBoxTest::initTestCase()
{
    // Test mode points QStandardPaths at test locations instead of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    // The content is copied once and shared by all tests.
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_content.path()));
}

void SearchBoxTest::init()
{
    // Each test starts with no saved settings, so no category or page chosen in an earlier test
    // carries over.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(SettingsStore::kOrganisation)).clear();
}

void SearchBoxTest::cleanup()
{
    // Destroying the form here gives the next test a fresh one.
    m_form.reset();
}

void SearchBoxTest::showForm()
{
    m_form = std::make_unique<TMainForm>(m_content.path());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Waits until an index exists and is no longer being built, so a query gets hits instead of
    // the building notice.
    QTRY_VERIFY(m_form->searchIndexer()->index() && !m_form->searchIndexer()->isBuilding());
}

void SearchBoxTest::search(const QString &text)
{
    auto *box = control<SearchBox>(*m_form, u"edSearch"_s);
    box->setFocus();
    // Clearing first means the query replaces any earlier text rather than adding to it.
    box->clear();
    type(box, text);
}

void SearchBoxTest::choosingAHitSelectsIt_data()
{
    // Each row holds a query, the object name of the page the chosen hit must show, and a check
    // run on the form afterwards.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("page");
    QTest::addColumn<std::function<void(const TMainForm &)>>("check");

    // The queries are lowercase, and the armour one ends in the cut-off word стражн, yet the rows
    // expect the capitalised full names to be chosen.
    QTest::newRow("skill") << u"двойной выпад"_s << u"tsMain"_s << std::function([](const TMainForm &f) {
        QCOMPARE(control<CategoryTabBar>(f, u"tcType"_s)->selectedCategory(), 0);
        QCOMPARE(control<PictureTabBar>(f, u"tsSeries"_s)->currentIndex(), 0);
        QCOMPARE(control<PictureTabBar>(f, u"tsSkills"_s)->currentIndex(), 1);
        QVERIFY(control<QLabel>(f, u"pCaption"_s)->text().contains(u"Двойной выпад"_s));
    });
    QTest::newRow("weapon") << u"кованый меч"_s << u"tsMain"_s << std::function([](const TMainForm &f) {
        QCOMPARE(control<CategoryTabBar>(f, u"tcType"_s)->selectedCategory(), 7);
        QCOMPARE(control<PictureTabBar>(f, u"tsSeries"_s)->currentIndex(), 0);
        QCOMPARE(control<PictureTabBar>(f, u"tsSkills"_s)->currentIndex(), 2);
    });
    // Armour leads to tsProt, where the protector strip and its degree strip select the piece and
    // lProtectorName shows it.
    QTest::newRow("armour") << u"кольчуга стражн"_s << u"tsProt"_s << std::function([](const TMainForm &f) {
        QCOMPARE(control<CategoryTabBar>(f, u"tcType"_s)->selectedCategory(), 8);
        QCOMPARE(control<PictureTabBar>(f, u"tcProt"_s)->currentIndex(), 0);
        QCOMPARE(control<PictureTabBar>(f, u"tcProtDegree"_s)->currentIndex(), 1);
        QCOMPARE(control<QLabel>(f, u"lProtectorName"_s)->text(), u"Кольчуга стражника"_s);
    });
    QTest::newRow("item") << u"кольцо стража"_s << u"tsItems"_s << std::function([](const TMainForm &f) {
        QCOMPARE(control<PictureTabBar>(f, u"tcItemParts"_s)->currentIndex(), 0);
        QCOMPARE(control<PictureTabBar>(f, u"tcItems"_s)->currentIndex(), 0);
        auto *grid = control<QTableView>(f, u"sgItems"_s);
        QCOMPARE(grid->currentIndex().row(), 2);
        QCOMPARE(grid->model()->index(2, 0).data().toString(), u"Кольцо стража"_s);
    });
    QTest::newRow("quest") << u"крысы в погребе"_s << u"tsQuest"_s << std::function([](const TMainForm &f) {
        QCOMPARE(control<QAbstractItemView>(f, u"lbQLvl"_s)->currentIndex().data().toString(), u"1"_s);
        auto *grid = control<QAbstractItemView>(f, u"sgQuest"_s);
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(grid->model()->index(1, 0).data().toString(), u"Крысы в погребе"_s);
    });
    QTest::newRow("npc") << u"гордей"_s << u"tsMaps"_s << std::function([](const TMainForm &f) {
        QCOMPARE(control<QTabWidget>(f, u"pcMaps"_s)->currentIndex(), 0);
        auto *list = control<QWidget>(f, u"tsNPC1"_s)->findChild<QListView *>();
        QCOMPARE(list->currentIndex().row(), 0);
    });
    // A monster opens the MOB tab of the maps page with its level band's radio button checked.
    QTest::newRow("monster") << u"серый волк"_s << u"tsMaps"_s << std::function([](const TMainForm &f) {
        QCOMPARE(control<QTabWidget>(f, u"pcMaps"_s)->currentWidget()->objectName(), u"tsMOB"_s);
        QVERIFY(control<QRadioButton>(f, u"rgMOBLvl1"_s)->isChecked());
        auto *mobs = control<QTreeView>(f, u"lvMOBs"_s);
        QCOMPARE(mobs->currentIndex().siblingAtColumn(1).data().toString(), u"Серый волк"_s);
        // Its spawn squares are drawn on the band's map.
        QVERIFY(control<MarkerImage>(f, u"imgMobMap"_s)->outlineCount() > 0);
    });
}

void SearchBoxTest::choosingAHitSelectsIt()
{
    QFETCH(QString, query);
    QFETCH(QString, page);
    QFETCH(std::function<void(const TMainForm &)>, check);
    showForm();
    search(query);
    auto *list = control<QListView>(*m_form, u"lbSearch"_s);
    // Typing alone must bring up the hit list.
    QVERIFY(list->isVisible());
    // Enter chooses the current hit, which is the best one.
    QTest::keyClick(control<SearchBox>(*m_form, u"edSearch"_s), Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(currentPage(*m_form), page);
    check(*m_form);
    // The settings hold the category, as after a click on its tab.
    m_form->close();
    // The form is closed but not destroyed, so its tab bar can still be read after the category is
    // read back from the settings.
    QCOMPARE(SettingsStore().chosenCategory(), control<CategoryTabBar>(*m_form, u"tcType"_s)->selectedCategory());
}

void SearchBoxTest::jumpLoadsWhatTheTabsLoad_data()
{
    QTest::addColumn<QString>("query");
    // The tabs clicked before the search, so each jump starts from a different page state.
    QTest::addColumn<QList<int>>("from"); // category, series, skill
    // Weapons are category 7 (Меч, Сабля, ...), Sword 0, Cold 3.
    QTest::newRow("weapon of another class") << u"Изогнутый клинок"_s << QList<int>{7, 0, 2};
    // Here the weapon sits in the same class as the starting tab, category 7 series 0, only at
    // another skill tab.
    QTest::newRow("weapon of the same class") << u"Кованый меч"_s << QList<int>{7, 0, 5};
    QTest::newRow("skill of another series") << u"Глухая оборона"_s << QList<int>{0, 0, 3};
    QTest::newRow("skill of the same series") << u"Двойной выпад"_s << QList<int>{0, 0, 3};
    QTest::newRow("skill of another mastery") << u"Глухая оборона"_s << QList<int>{3, 1, 0};
    QTest::newRow("skill from the weapons") << u"Глухая оборона"_s << QList<int>{7, 1, 0};
    QTest::newRow("weapon from a mastery") << u"Изогнутый клинок"_s << QList<int>{0, 1, 0};
}

void SearchBoxTest::jumpLoadsWhatTheTabsLoad()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, from);
    showForm();
    clickTabs(*m_form, from[0], from[1], from[2]);
    search(query);
    auto *box = control<SearchBox>(*m_form, u"edSearch"_s);
    // The current hit must carry the query as its name, so Enter jumps to exactly that entry.
    QCOMPARE(box->results()->currentIndex().data(SearchResultModel::NameRole).toString(), query);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(currentPage(*m_form), u"tsMain"_s);
    // A snapshot of the page as the jump left it.
    const QStringList jumped = skillPageView(*m_form);
    QVERIFY2(jumped.first().contains(query), qPrintable(jumped.first()));
    // Where the jump landed, to be reached again by clicks.
    const int category = control<CategoryTabBar>(*m_form, u"tcType"_s)->selectedCategory();
    const int series = control<PictureTabBar>(*m_form, u"tsSeries"_s)->currentIndex();
    const int skill = control<PictureTabBar>(*m_form, u"tsSkills"_s)->currentIndex();

    // The same place by its tabs, starting from the same page.
    clickTabs(*m_form, from[0], from[1], from[2]);
    // Clicking back to the start and then to the landed place must show an identical page, so the
    // jump loads what the tabs load.
    clickTabs(*m_form, category, series, skill);
    QCOMPARE(jumped, skillPageView(*m_form));
}

void SearchBoxTest::resultsReadAsKindNamePlace()
{
    showForm();
    search(u"волк"_s);
    auto *box = control<SearchBox>(*m_form, u"edSearch"_s);
    // The rows as they read aloud: headers by their title, hits as kind, name, level range and
    // level.
    const QStringList texts = box->resultTexts();
    QVERIFY2(texts.contains(u"Монстр, Серый волк, уровни 19–30, уровень 19"_s), qPrintable(texts.join(u'\n')));
    // The first row is its group's title, the current row the best hit.
    QCOMPARE(texts.first(), u"Монстры"_s);
    // Row 0 is the group title, so the best hit is row 1.
    QCOMPARE(box->results()->currentIndex().row(), 1);
    // A click chooses as Enter does.
    QListView *list = box->results();
    const QRect rect = list->visualRect(list->model()->index(1, 0));
    // A click on row 1 must choose it just as Enter does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(currentPage(*m_form), u"tsMaps"_s);
    // The monster selected on the maps page has the name the chosen hit carries.
    QCOMPARE(control<QTreeView>(*m_form, u"lvMOBs"_s)->currentIndex().siblingAtColumn(1).data().toString(),
             list->model()->index(1, 0).data(SearchResultModel::NameRole).toString());
}

void SearchBoxTest::nameHitsOnTheFirstScreen()
{
    // Many quests mention these only in their descriptions; the names still come first.
    showForm();
    auto *box = control<SearchBox>(*m_form, u"edSearch"_s);
    QListView *list = box->results();
    const QList<std::pair<QString, QStringList>> cases = {
        {u"лис"_s, {u"Лисья нора"_s, u"Черноухий лис"_s}},
        {u"кузнец"_s, {u"Гордей Молотобой"_s, u"Жихарь Подкова"_s, u"Горазд Наковальня"_s}},
    };
    for (const auto &[query, names] : cases) {
        search(query);
        QVERIFY(box->resultsShown());
        // Finds the first group title that ends in (в описании), the group of description-only
        // hits.
        int firstDescriptionHeader = -1;
        for (int row = 0; row < list->model()->rowCount() && firstDescriptionHeader < 0; ++row) {
            if (list->model()->index(row, 0).data(SearchResultModel::HeaderRole).toBool() && list->model()->index(row, 0).data().toString().endsWith(u"(в описании)"_s))
                firstDescriptionHeader = row;
        }
        // Above 0 means such a group exists and is not the first.
        QVERIFY2(firstDescriptionHeader > 0, qPrintable(query));
        for (const QString &name : names) {
            int row = 0;
            // A missing name leaves row at rowCount, which is past the description title, so the
            // check below fails.
            while (row < list->model()->rowCount() && list->model()->index(row, 0).data(SearchResultModel::NameRole).toString() != name)
                ++row;
            QVERIFY2(row < firstDescriptionHeader, qPrintable(query + u": "_s + name));
            // The name's row must lie wholly inside the viewport without scrolling.
            QVERIFY2(list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0))), qPrintable(query + u": "_s + name));
        }
    }
}

// Going down past a screen of hits and back up, or down into the next group, the hit that
// opens a group never hides the group's title.
void SearchBoxTest::groupTitleInSightWithItsFirstHit()
{
    showForm();
    auto *box = control<SearchBox>(*m_form, u"edSearch"_s);
    QListView *list = box->results();
    // A single letter gives enough hits to need scrolling.
    search(u"а"_s);
    // True only when the row's whole rectangle lies inside the viewport.
    const auto inSight = [list](int row) {
        return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
    };
    int steps = 0;
    // Goes down until the title row scrolls out of sight, stopping early if the last row shows or
    // after 100 steps.
    while (inSight(list->model()->rowCount() - 1) == false && inSight(0) && steps < 100) {
        QTest::keyClick(box, Qt::Key_Down);
        ++steps;
    }
    QVERIFY2(!inSight(0), "the hits fit on one screen: the query needs more hits");
    // Back up to the first hit: its group's title shows above it.
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(box, Qt::Key_Up);
    // The current row starts at 1, so as many Ups as Downs return there.
    QCOMPARE(list->currentIndex().row(), 1);
    QVERIFY(inSight(0));

    // Down into every later group: each title shows with the group's first hit.
    for (int row = 2; row < list->model()->rowCount(); ++row) {
        QTest::keyClick(box, Qt::Key_Down);
        // Down skips a title row: when row is a title the current row becomes row + 1, and the
        // title at row - 1 must be in sight. For a title at row 5, the current row is 6 and row 5
        // shows.
        if (list->model()->index(row, 0).data(SearchResultModel::HeaderRole).toBool()) {
            ++row;
            QCOMPARE(list->currentIndex().row(), row);
            QVERIFY2(inSight(row - 1), qPrintable(list->model()->index(row - 1, 0).data().toString()));
        }
        // Whatever row is current is always fully in sight.
        QVERIFY(inSight(list->currentIndex().row()));
    }
}

void SearchBoxTest::letterTypedAnywhereStartsASearch()
{
    showForm();
    auto *tabs = control<CategoryTabBar>(*m_form, u"tcType"_s);
    tabs->setFocus();
    // Focus arrives through the event loop, hence the retry.
    QTRY_VERIFY(tabs->hasFocus());
    // The letter goes to the tab bar, which has the focus, yet must land in the search box as the
    // query's first letter.
    type(QApplication::focusWidget(), u"д"_s);
    auto *box = control<SearchBox>(*m_form, u"edSearch"_s);
    QVERIFY(box->hasFocus());
    type(box, u"войной вып"_s);
    // The first letter is kept, not lost in moving the focus.
    QCOMPARE(box->text(), u"двойной вып"_s);
    QVERIFY(box->resultsShown());
    QCOMPARE(box->results()->currentIndex().data(SearchResultModel::NameRole).toString(), u"Двойной выпад"_s);

    // Keys with Ctrl or Alt are the window's shortcuts, not a search.
    tabs->setFocus();
    // Ctrl+A on the tab bar must leave the focus where it is.
    QTest::keyClick(tabs, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!box->hasFocus());
}

void SearchBoxTest::ctrlFAndEscape()
{
    showForm();
    auto *box = control<SearchBox>(*m_form, u"edSearch"_s);
    auto *tabs = control<CategoryTabBar>(*m_form, u"tcType"_s);
    tabs->setFocus();
    // Ctrl+F from the tab bar moves the focus into the search box.
    QTest::keyClick(tabs, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(box->hasFocus());
    type(box, u"zzzzz"_s);
    // A query with no match shows one notice row.
    QCOMPARE(box->resultTexts(), QStringList{u"Ничего не найдено"_s});
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!box->resultsShown());
    // A second Esc gives the focus back.
    QTest::keyClick(box, Qt::Key_Escape);
    // The second Esc returns the focus to the tab bar that had it before Ctrl+F.
    QVERIFY(tabs->hasFocus());
}

void SearchBoxTest::searchTypedWhileIndexIsBuilt()
{
    // The form is built without showForm, so nothing waits for the index.
    m_form = std::make_unique<TMainForm>(m_content.path());
    m_form->show();
    // Before any event is handled the index has not been built.
    auto *box = control<SearchBox>(*m_form, u"edSearch"_s);
    QVERIFY(!m_form->searchIndexer()->index());
    box->setFocus();
    type(box, u"серый волк"_s);
    // While the index is missing, the list holds only the building notice.
    QCOMPARE(box->resultTexts(), QStringList{u"Индекс строится…"_s});
    // The list fills in by itself once the index is there.
    QTRY_VERIFY(box->resultTexts().contains(u"Монстр, Серый волк, уровни 19–30, уровень 19"_s));
    QVERIFY(box->resultsShown());
}

void SearchBoxTest::keepsTheWindowSize()
{
    showForm();
    search(u"а"_s);
    QVERIFY(control<SearchBox>(*m_form, u"edSearch"_s)->resultsShown());
    // Showing the hit list must leave the window at 800 by 550.
    QCOMPARE(m_form->size(), QSize(800, 550));
    // The form's smallest width must fit in 800, so nothing forces a resize.
    QVERIFY(m_form->minimumSizeHint().width() <= 800);
    const QRect list = control<QListView>(*m_form, u"lbSearch"_s)->geometry();
    QVERIFY(m_form->rect().contains(list));
}

void SearchBoxTest::screenshot()
{
    // Without the variable the test is skipped, so ordinary runs save nothing.
    const QString file = qEnvironmentVariable("SEARCH_SCREENSHOT");
    if (file.isEmpty())
        QSKIP("SEARCH_SCREENSHOT not set");
    showForm();
    // SEARCH_QUERY picks the query, волк by default.
    search(qEnvironmentVariable("SEARCH_QUERY", u"волк"_s));
    // The wait lets the list paint before the grab.
    QTest::qWait(200);
    QVERIFY(m_form->grab().save(file));
    // And the page the first hit leads to.
    QTest::keyClick(control<SearchBox>(*m_form, u"edSearch"_s), Qt::Key_Return);
    QTest::qWait(200);
    // The second image goes beside the first with chosen- before its name, so /tmp/s.png also
    // gives /tmp/chosen-s.png.
    QVERIFY(m_form->grab().save(QFileInfo(file).path() + u"/chosen-"_s + QFileInfo(file).fileName()));
}

HANDBOOK_TEST_MAIN(SearchBoxTest)
#include "SearchBoxTest.moc"
