/*
 * Checks the window's back and forward navigation end to end, driving the real TMainForm on a
 * temporary copy of the handbook content whose tables are lengthened so that they scroll. Each
 * case builds a fresh form through showForm, acts as a user would (tab clicks, row clicks, keys,
 * mouse side buttons, menus), and compares snapshots from seen and shownInPage taken before and
 * after stepping back and forth. The Setup helpers take the form onto a particular spot within a
 * page, and roundTrip_data pairs each one with a start category and a category to leave for. init
 * clears the stored settings and cleanup destroys the form, so no window state or history passes
 * from one test to the next.
 */
#include "TestRegistry.h"
#include "TabClick.h"
#include "TestSupport.h"
#include "app/CaptionLabel.h"
#include "app/CategoryTabBar.h"
#include "app/PlaceNavigator.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "search/SearchBox.h"
#include "search/SearchIndexer.h"
#include "widgets/FontSetup.h"
#include "widgets/HandbookPage.h"
#include "widgets/PictureTabBar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::control;

namespace {
// What the user sees of where the window is: category, page, caption and the page's own place.
QStringList seen(const TMainForm &form)
{
    // The snapshot has seven entries: the category bar's selection, the shown page's object name,
    // the caption text, then the form's reported place split into category, tab, key joined with
    // '|', and scroll as "x,y".
    const auto *area = control<QStackedWidget>(form, u"cxPageControl1"_s);
    const Place place = form.currentPlace();
    return {QString::number(control<CategoryTabBar>(form, u"tcType"_s)->selectedCategory()),
            area->currentWidget()->objectName(), control<CaptionLabel>(form, u"pCaption"_s)->text(),
            QString::number(place.category), place.page.tab, place.page.key.join(u'|'),
            QString::number(place.page.scroll.x()) + u',' + QString::number(place.page.scroll.y())};
}

using TestSupport::pressTab;

// What a user does on a page after choosing its category, to get somewhere on it.
using Setup = void (*)(TMainForm &);
void nothing(TMainForm &)
{
}
// Picks the second tab of tsSeries and the last of tsSkills, so both differ from what a freshly
// opened page shows.
void secondSeriesAndSkill(TMainForm &form)
{
    auto *series = control<PictureTabBar>(form, u"tsSeries"_s);
    pressTab(series, 1);
    auto *skills = control<PictureTabBar>(form, u"tsSkills"_s);
    pressTab(skills, skills->count() - 1);
}

// The page of a tab widget, chosen by a click on its tab.
void chooseTab(TMainForm &form, const QString &tabs, const QString &page)
{
    // indexOf gives -1 when the page widget is not in that tab widget, which the check below
    // reports by the page's name.
    auto *widget = control<QTabWidget>(form, tabs);
    const int index = widget->indexOf(control<QWidget>(form, page));
    QVERIFY2(index >= 0, qPrintable(page));
    pressTab(widget->tabBar(), index);
}

// A row (counted from the end when negative) clicked, brought into view first as a user would.
void clickRow(TMainForm &form, const QString &name, int row, int column = 0)
{
    auto *view = control<QAbstractItemView>(form, name);
    QAbstractItemModel *model = view->model();
    QVERIFY2(model && model->rowCount() > 2, qPrintable(name));
    // A negative row counts from the end: with 30 rows, -1 becomes 29 and -2 becomes 28.
    if (row < 0)
        row += model->rowCount();
    // The clamp keeps rows past either end on the first or last row, and the column is capped at
    // the last column in the same way.
    row = std::clamp(row, 0, model->rowCount() - 1);
    const QModelIndex index = model->index(row, std::min(column, model->columnCount() - 1));
    // The row is scrolled into view before its rectangle is taken, because visualRect of a row
    // outside the viewport would put the click off the view.
    view->scrollTo(index);
    QCoreApplication::processEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QCoreApplication::processEvents();
}

// The view scrolled back up by a page, as a click on its scroll bar's trough does, so that the
// scroll differs from where the selection alone would put it.
void scrollUp(TMainForm &form, const QString &name)
{
    // A scroll bar with a maximum of 0 cannot move, so the check below fails early with the view's
    // name.
    auto *area = control<QAbstractScrollArea>(form, name);
    QScrollBar *bar = area->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, qPrintable(name + u": nothing to scroll"_s));
    // At the top, a page step down gives a non-zero position; otherwise one single step up moves
    // away from where scrolling to the clicked row left the bar, for example from 120 to 119 if
    // the single step is 1.
    if (bar->value() == 0)
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCoreApplication::processEvents();
    QVERIFY2(bar->value() > 0, qPrintable(name));
}

void click(TMainForm &form, const QString &name)
{
    auto *button = control<QAbstractButton>(form, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Pending events are handled first so the scroll bar's range reflects the latest tab or row
// choice.
bool canScroll(TMainForm &form, const QString &name)
{
    QCoreApplication::processEvents();
    const auto *area = control<QAbstractScrollArea>(form, name);
    return area->verticalScrollBar()->maximum() > 0;
}

// Tries the choices a tab bar offers, from its end, until `view` has something to scroll, as a
// user looking for a long table would.
bool tabUntilScrollable(TMainForm &form, const QString &tabs, const QString &view)
{
    auto *bar = control<QTabBar>(form, tabs);
    // Tabs are tried from the last one down, and the first that gives the view a scroll range is
    // left selected; false means no tab did.
    for (int index = bar->count() - 1; index >= 0; --index) {
        pressTab(bar, index);
        if (canScroll(form, view))
            return true;
    }
    return false;
}

void masterySkillScrolled(TMainForm &form)
{
    auto *series = control<QTabBar>(form, u"tsSeries"_s);
    bool found = false;
    // The outer loop stops at the first series whose skills include one with a long level table,
    // leaving that series and skill chosen.
    for (int index = 0; index < series->count() && !found; ++index) {
        pressTab(series, index);
        found = tabUntilScrollable(form, u"tsSkills"_s, u"lvSkills"_s);
    }
    QVERIFY2(found, "no skill with a long level table");
    scrollUp(form, u"lvSkills"_s);
}
void armourTypeAndDegree(TMainForm &form)
{
    auto *types = control<QTabBar>(form, u"tcProt"_s);
    pressTab(types, types->count() - 1);
    auto *degrees = control<QTabBar>(form, u"tcProtDegree"_s);
    pressTab(degrees, degrees->count() - 1);
}
void itemRowScrolled(TMainForm &form)
{
    auto *parts = control<QTabBar>(form, u"tcItemParts"_s);
    bool found = false;
    // Starts from the second part, and stops at the first part having an item group longer than
    // the grid.
    for (int index = 1; index < parts->count() && !found; ++index) {
        pressTab(parts, index);
        found = tabUntilScrollable(form, u"tcItems"_s, u"sgItems"_s);
    }
    QVERIFY2(found, "no item group longer than the grid");
    // The last row's second column is clicked before scrolling, so the restored state must carry
    // both a selection and a scroll that differs from it.
    clickRow(form, u"sgItems"_s, -1, 1);
    scrollUp(form, u"sgItems"_s);
}
void questScrolled(TMainForm &form)
{
    const int levels = control<QAbstractItemView>(form, u"lbQLvl"_s)->model()->rowCount();
    bool found = false;
    // Levels are tried from the first, each clicked in lbQLvl, until the quest grid gets a scroll
    // range.
    for (int level = 0; level < levels && !found; ++level) {
        clickRow(form, u"lbQLvl"_s, level);
        found = canScroll(form, u"sgQuest"_s);
    }
    QVERIFY2(found, "no level with more quests than the grid shows");
    clickRow(form, u"sgQuest"_s, -1, 1);
    scrollUp(form, u"sgQuest"_s);
}
void npcOnTownMap(TMainForm &form)
{
    chooseTab(form, u"pcMaps"_s, u"tsNPC2"_s);
    clickRow(form, u"lbNPC2"_s, -1);
}
void bandMonsterScrolled(TMainForm &form)
{
    chooseTab(form, u"pcMaps"_s, u"tsMOB"_s);
    click(form, u"rgMOBLvl2"_s);
    // Clicks the third monster after choosing the second band button, then scrolls scMOB, a
    // different scroll area from the list clicked.
    clickRow(form, u"lvMOBs"_s, 2);
    scrollUp(form, u"scMOB"_s);
}
void uniqueMonster(TMainForm &form)
{
    chooseTab(form, u"pcMaps"_s, u"tsUnique"_s);
    clickRow(form, u"lvUnique"_s, -1);
}
void masterySpRowScrolled(TMainForm &form)
{
    chooseTab(form, u"pcInfoTable"_s, u"tsMasterySP"_s);
    clickRow(form, u"lvExpSP"_s, -1);
    scrollUp(form, u"lvExpSP"_s);
}
void dropRowScrolled(TMainForm &form)
{
    chooseTab(form, u"pcInfoTable"_s, u"tsDrop"_s);
    clickRow(form, u"sgDrop"_s, -1, 2);
    scrollUp(form, u"sgDrop"_s);
}
void tabletRowScrolled(TMainForm &form)
{
    chooseTab(form, u"pcInfoTable"_s, u"tsTablets"_s);
    bool found = false;
    // All buttons of the whole form are scanned; those named with the rgTablets_ prefix are
    // clicked in turn until the grid can scroll, and the found flag stops any click after that.
    for (QAbstractButton *section : form.findChildren<QAbstractButton *>()) {
        if (!found && section->objectName().startsWith(u"rgTablets_"_s)) {
            click(form, section->objectName());
            found = canScroll(form, u"sgTablets"_s);
        }
    }
    QVERIFY2(found, "no tablet section longer than the grid");
    clickRow(form, u"sgTablets"_s, -1, 1);
    scrollUp(form, u"sgTablets"_s);
}
void farmRowScrolled(TMainForm &form)
{
    chooseTab(form, u"pcInfoTable"_s, u"cxTabSheet1"_s);
    clickRow(form, u"sgFarm"_s, -1, 1);
    scrollUp(form, u"sgFarm"_s);
}
void secondGuide(TMainForm &form)
{
    clickRow(form, u"lbGuide"_s, 1);
}

// What the user sees inside the page on screen: every shown tab bar's tab, every shown view's
// current and selected cells, every checked choice, every scroll bar.
QStringList shownInPage(const TMainForm &form)
{
    const QWidget *page = control<QStackedWidget>(form, u"cxPageControl1"_s)->currentWidget();
    QStringList out;
    // Only visible children count, so widgets on hidden tabs of the page do not appear in the
    // comparison.
    for (const QTabBar *bar : page->findChildren<QTabBar *>()) {
        if (bar->isVisible())
            out.append(bar->objectName() + u" tab: "_s + bar->tabText(bar->currentIndex()));
    }
    // Views without a model are skipped; each line has the current cell's row, column and text,
    // then the text of every selected cell.
    for (const QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || !view->model())
            continue;
        const QModelIndex current = view->currentIndex();
        QString line = view->objectName() + u" at "_s + QString::number(current.row()) + u',' +
                       QString::number(current.column()) + u": "_s + current.data().toString();
        if (view->selectionModel()) {
            for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
                line += u" | "_s + index.data().toString();
        }
        out.append(line);
    }
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isCheckable() && button->isChecked())
            out.append(button->objectName() + u" checked"_s);
    }
    // Item views are scroll areas too, so each one also gets a scroll line here beside its line
    // from the loop above.
    for (const QAbstractScrollArea *area : page->findChildren<QAbstractScrollArea *>()) {
        if (area->isVisible())
            out.append(area->objectName() + u" scroll: "_s + QString::number(area->horizontalScrollBar()->value()) +
                       u',' + QString::number(area->verticalScrollBar()->value()));
    }
    return out;
}
} // namespace
// Registering the function pointer type lets the data functions store a Setup in a QTest column
// and QFETCH read it back.
Q_DECLARE_METATYPE(Setup)

class NavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void controls_data();
    void controls();
    void backspaceInAnEditEditsText();
    void newPlaceDropsThePlacesAhead();
    void keepsTheNewestHundred();
    void linkChain();
    void recentPlacesMenu();
    void runOfSkillTabsIsOneStep();
    void runOfArrowKeysIsOneStep_data();
    void runOfArrowKeysIsOneStep();
    void categorySwitchIsOneStep();
    void buttonsFitEveryCaption();
    void historyStartsAnewAtEachStart();

private:
    void showForm();
    QToolButton *button(const QString &name) { return control<QToolButton>(*m_form, name); }
    CategoryTabBar *bar() { return control<CategoryTabBar>(*m_form, u"tcType"_s); }
    // Keys go to whichever widget has the focus, so each caller sets the focus first; events are
    // then handled so the result can be checked at once.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }

    // The copied, lengthened content lives here for the whole run and is deleted with the test
    // object.
    QTemporaryDir m_content;
    // Null between tests; showForm creates it and cleanup destroys it.
    std::unique_ptr<TMainForm> m_form;
};

// Lengthens a few tables of the copied content beyond what their views show at once, so that
// a scroll position has something to be restored to.
bool lengthenTables(const QString &root)
{
    // Reads a file under info, applies the change and writes it back; it yields false if the file
    // cannot be read, if the change left the text as it was, or if the write is short, so a
    // missing anchor fails the whole setup.
    const auto edit = [&](const QString &name, const std::function<void(QByteArray &)> &change) {
        QFile file(root + u"/info/"_s + name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray text = file.readAll();
        file.close();
        const QByteArray before = text;
        change(text);
        return text != before && file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };
    // Inserts right after the first occurrence of the anchor and does nothing when the anchor is
    // absent, which edit then reports as no change.
    const auto insertAfter = [](QByteArray &text, const QByteArray &anchor, const QByteArray &lines) {
        const qsizetype at = text.indexOf(anchor);
        if (at >= 0)
            text.insert(at + anchor.size(), lines);
    };
    // Replaces the first skill's row count with 40 and adds rows 7 to 40, 34 in all; row 7, for
    // instance, reads "7=107%;+1;1;1;1;7".
    QByteArray skillRows = "\r\nrows=40\r\n";
    QByteArray quests, tablets, bags;
    for (int n = 7; n <= 40; ++n)
        skillRows += QByteArray::number(n) + "=" + QByteArray::number(100 + n) + "%;+1;1;1;1;" + QByteArray::number(n) + "\r\n";
    // Adds 22 quest sections, [1/3] through [1/24], all under the same first part of the key.
    for (int n = 3; n <= 24; ++n)
        quests += "\r\n[1/" + QByteArray::number(n) + "]\r\nname=Errand " + QByteArray::number(n) + "\r\nexp=1\r\nsp=1\r\ngold=0\r\n";
    // Thirty tablet lines and thirty pouch lines, inserted after the [Level1] and [bags] headers.
    for (int n = 1; n <= 30; ++n) {
        tablets += "Tablet " + QByteArray::number(n) + "=1 (1);1 (1);1 (1);1 (1)\r\n";
        bags += "Pouch " + QByteArray::number(n) + "=" + QByteArray::number(n) + "|4|10|-\r\n";
    }
    // The edits are joined with &&, so the first that fails skips the rest and makes initTestCase
    // fail.
    return edit(u"Sword.inf"_s, [&](QByteArray &text) {
               const QByteArray rows = "\r\nrows=6\r\n"; // the first skill's
               if (const qsizetype at = text.indexOf(rows); at >= 0)
                   text.replace(at, rows.size(), skillRows);
           })
           && edit(u"quest.inf"_s, [&](QByteArray &text) { text += quests; })
           && edit(u"tablets.inf"_s, [&](QByteArray &text) { insertAfter(text, "[Level1]\r\n", tablets); })
           && edit(u"items.inf"_s, [&](QByteArray &text) { insertAfter(text, "[bags]\r\n", bags); });
}

void NavigationTest::initTestCase()
{
    // Test mode points standard locations at test folders, away from the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    InstallFontSubstitutions(); // as the program does
    // The form reads a copy, so lengthenTables never alters the content in HANDBOOK_CONTENT_DIR.
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_content.path()));
    QVERIFY(lengthenTables(m_content.path()));
}

void NavigationTest::init()
{
    // Clears the settings stored under the organisation name, so every test starts without a
    // remembered category.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(SettingsStore::kOrganisation)).clear();
}

void NavigationTest::cleanup()
{
    // Destroys the form after each test, including when a test returned early on a failure.
    m_form.reset();
}

void NavigationTest::showForm()
{
    // The form is built on the temporary copy, not on HANDBOOK_CONTENT_DIR itself.
    m_form = std::make_unique<TMainForm>(m_content.path());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    // Waits until the form is the active window, since the key presses below go to the focused
    // widget and need it.
    QTRY_VERIFY(QApplication::activeWindow() == m_form.get());
}

void NavigationTest::roundTrip_data()
{
    // One row per kind of place: the category to start from, what the user does there, and a
    // category to go to before coming back.
    QTest::addColumn<int>("category");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("elsewhere");

    // Each category differs from the one it is paired with, which the away != there check in
    // roundTrip depends on.
    QTest::newRow("mastery") << 3 << Setup(&nothing) << 10;
    QTest::newRow("mastery, series and skill") << 1 << Setup(&secondSeriesAndSkill) << 11;
    QTest::newRow("mastery, skill's level table scrolled") << 0 << Setup(&masterySkillScrolled) << 12;
    QTest::newRow("weapons") << 7 << Setup(&nothing) << 0;
    QTest::newRow("weapons, class and degree") << 7 << Setup(&secondSeriesAndSkill) << 0;
    QTest::newRow("armour") << 8 << Setup(&nothing) << 9;
    QTest::newRow("armour, type and degree") << 8 << Setup(&armourTypeAndDegree) << 9;
    QTest::newRow("items") << 9 << Setup(&nothing) << 8;
    QTest::newRow("items, part, group and row scrolled") << 9 << Setup(&itemRowScrolled) << 8;
    QTest::newRow("quests") << 10 << Setup(&nothing) << 12;
    QTest::newRow("quests, level and quest scrolled") << 10 << Setup(&questScrolled) << 12;
    QTest::newRow("maps") << 11 << Setup(&nothing) << 5;
    QTest::newRow("maps, an NPC on a town map") << 11 << Setup(&npcOnTownMap) << 5;
    QTest::newRow("maps, band and monster scrolled") << 11 << Setup(&bandMonsterScrolled) << 10;
    QTest::newRow("maps, a unique monster") << 11 << Setup(&uniqueMonster) << 9;
    QTest::newRow("reference tables") << 12 << Setup(&nothing) << 10;
    QTest::newRow("reference, mastery SP row scrolled") << 12 << Setup(&masterySpRowScrolled) << 10;
    QTest::newRow("reference, drop row scrolled") << 12 << Setup(&dropRowScrolled) << 11;
    QTest::newRow("reference, tablets row scrolled") << 12 << Setup(&tabletRowScrolled) << 9;
    QTest::newRow("reference, farm row scrolled") << 12 << Setup(&farmRowScrolled) << 0;
    QTest::newRow("guides") << 13 << Setup(&nothing) << 11;
    QTest::newRow("guides, one chosen in the list") << 13 << Setup(&secondGuide) << 11;
}

void NavigationTest::roundTrip()
{
    QFETCH(int, category);
    QFETCH(Setup, setup);
    QFETCH(int, elsewhere);
    showForm();
    // The page shown after the switch must be a HandbookPage before setup runs on it.
    pressTab(bar(), category);
    const QWidget *page = control<QStackedWidget>(*m_form, u"cxPageControl1"_s)->currentWidget();
    QVERIFY2(qobject_cast<const HandbookPage *>(page), qPrintable(page->objectName()));
    setup(*m_form);
    // A QVERIFY inside a Setup helper returns only from that helper, so the test stops here by
    // checking the failure flag.
    if (QTest::currentTestFailed())
        return;
    // Waiting lets the page's delayed changes settle before the snapshots are taken.
    QTest::qWait(600); // the page's changes come to rest
    const QStringList there = seen(*m_form);
    const QStringList thereInPage = shownInPage(*m_form);
    QCOMPARE(there.at(0), QString::number(category));

    pressTab(bar(), elsewhere);
    const QStringList away = seen(*m_form);
    const QStringList awayInPage = shownInPage(*m_form);
    // The snapshot after leaving must differ, or restoring it would prove nothing.
    QVERIFY(away != there);
    // The focus goes to the category bar so that press delivers Alt+Left and Alt+Right to a widget
    // inside the form.
    bar()->setFocus();
    // One step back must restore both the outer place and everything shown inside the page, scroll
    // positions included.
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(seen(*m_form), there);
    QCOMPARE(shownInPage(*m_form), thereInPage);
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(seen(*m_form), away);
    QCOMPARE(shownInPage(*m_form), awayInPage);
}

void NavigationTest::controls_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Alt+Left, Alt+Right") << u"keys"_s;
    QTest::newRow("the caption bar's buttons") << u"buttons"_s;
    QTest::newRow("mouse side buttons over the page") << u"mouse:cxPageControl1"_s;
    QTest::newRow("mouse side buttons over the category bar") << u"mouse:tcType"_s;
    QTest::newRow("mouse side buttons over the caption") << u"mouse:pCaption"_s;
    QTest::newRow("Backspace with the focus on the category bar") << u"backspace"_s;
}

void NavigationTest::controls()
{
    QFETCH(QString, way);
    showForm();
    auto *back = button(u"btnBack"_s);
    auto *forward = button(u"btnForward"_s);
    // Both buttons must carry their tooltips and accessible names, and both start disabled with
    // nothing behind or ahead.
    QCOMPARE(back->toolTip(), u"Назад (Alt+←)"_s);
    QCOMPARE(forward->toolTip(), u"Вперёд (Alt+→)"_s);
    QCOMPARE(back->accessibleName(), u"Назад"_s);
    QCOMPARE(forward->accessibleName(), u"Вперёд"_s);
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    // Two switches after the start make three places: the start category, then 10, then 11.
    pressTab(bar(), 10);
    pressTab(bar(), 11);
    QVERIFY(back->isEnabled());
    bar()->setFocus();
    // The way column picks the input: Alt keys, the caption bar buttons, mouse back and forward
    // buttons over the named widget, or Backspace for back with Alt+Right for forward.
    const auto go = [&](bool backwards) {
        if (way == u"keys"_s) {
            press(backwards ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
        } else if (way == u"buttons"_s) {
            QTest::mouseClick(backwards ? back : forward, Qt::LeftButton);
        } else if (way.startsWith(u"mouse:"_s)) {
            // mid(6) strips the "mouse:" prefix, leaving the object name of the widget to click
            // over.
            auto *target = control<QWidget>(*m_form, way.mid(6));
            QTest::mouseClick(target, backwards ? Qt::BackButton : Qt::ForwardButton, {}, target->rect().center());
        } else {
            if (backwards)
                press(Qt::Key_Backspace);
            else
                press(Qt::Key_Right, Qt::AltModifier);
        }
    };
    // Back twice reaches category 0, the start place, where the back button turns disabled.
    go(true);
    QCOMPARE(bar()->selectedCategory(), 10);
    go(true);
    QCOMPARE(bar()->selectedCategory(), 0);
    QVERIFY(!back->isEnabled());
    // A further back press at the start leaves the category unchanged.
    go(true); // nowhere further: nothing happens
    QCOMPARE(bar()->selectedCategory(), 0);
    go(false);
    go(false);
    QCOMPARE(bar()->selectedCategory(), 11);
    QVERIFY(!forward->isEnabled());
    // A fresh SettingsStore reads the stored category, which must follow the forward step to 11 as
    // a tab click would.
    QCOMPARE(SettingsStore().chosenCategory(), 11); // stored as after a click on its tab
}

void NavigationTest::backspaceInAnEditEditsText()
{
    showForm();
    pressTab(bar(), 10);
    auto *search = control<SearchBox>(*m_form, u"edSearch"_s);
    search->setFocus();
    QTRY_VERIFY(search->hasFocus());
    QTest::keyClicks(search, u"ab"_s);
    // With the focus in the search box, Backspace deletes a character and the category stays
    // unchanged.
    press(Qt::Key_Backspace);
    QCOMPARE(search->text(), u"a"_s);
    QCOMPARE(bar()->selectedCategory(), 10);
    // Alt+Left leaves the text alone and goes back.
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(bar()->selectedCategory(), 0);
}

void NavigationTest::newPlaceDropsThePlacesAhead()
{
    showForm();
    // Places: start, 10, 11, 12; two backs land on 10 with two places ahead.
    for (int category : {10, 11, 12})
        pressTab(bar(), category);
    QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
    QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
    QCOMPARE(bar()->selectedCategory(), 10);
    QVERIFY(button(u"btnForward"_s)->isEnabled());
    // Choosing a new category from the middle drops 11 and 12, so forward turns disabled and then
    // leads only to 8.
    pressTab(bar(), 8);
    QVERIFY(!button(u"btnForward"_s)->isEnabled());
    QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
    QCOMPARE(bar()->selectedCategory(), 10);
    QTest::mouseClick(button(u"btnForward"_s), Qt::LeftButton);
    QCOMPARE(bar()->selectedCategory(), 8);
}

void NavigationTest::keepsTheNewestHundred()
{
    showForm();
    // 130 switches alternate 10 and 12, starting with 10 and ending with 12 at step 129, giving
    // 131 places counting the start.
    for (int step = 0; step < 130; ++step)
        pressTab(bar(), step % 2 ? 12 : 10);
    QCOMPARE(bar()->selectedCategory(), 12);
    int backs = 0;
    // The 200 cap ends the loop if the back button never turns disabled.
    while (button(u"btnBack"_s)->isEnabled() && backs < 200) {
        QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
        ++backs;
    }
    // With 100 places kept, 99 back steps reach the oldest; 31 were dropped, the start and
    // switches 1 to 30, so the oldest kept is switch 31, step 30, an even step, hence 10.
    QCOMPARE(backs, 99);
    // The start and the first 30 switches dropped: the oldest kept is the 31st switch.
    QCOMPARE(bar()->selectedCategory(), 10);
}

void NavigationTest::linkChain()
{
    showForm();
    // The search index must be built and the indexer idle before a search can show hits.
    QTRY_VERIFY(m_form->searchIndexer()->index() && !m_form->searchIndexer()->isBuilding());
    pressTab(bar(), 10);
    const QStringList quests = seen(*m_form);
    // A monster's name in a quest's description, followed.
    QVERIFY(m_form->GetMOBMap(u"Серый волк"_s));
    const QStringList monster = seen(*m_form);
    QCOMPARE(monster.at(1), u"tsMaps"_s);
    // A search hit chosen in the search field.
    auto *search = control<SearchBox>(*m_form, u"edSearch"_s);
    search->setFocus();
    QTRY_VERIFY(search->hasFocus());
    // Each character is sent as text with Key_unknown, space apart, so characters outside the
    // plain key set reach the box as typed input.
    for (const QChar c : u"кольцо стража"_s)
        QTest::sendKeyEvent(QTest::Click, search, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTRY_VERIFY(search->resultsShown());
    // Return opens the highlighted hit, which must land on the tsItems page.
    press(Qt::Key_Return);
    const QStringList item = seen(*m_form);
    QCOMPARE(item.at(1), u"tsItems"_s);

    // Back walks item, monster, quests and then the start in reverse order; forward then replays
    // the three places in order.
    bar()->setFocus();
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(seen(*m_form), monster);
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(seen(*m_form), quests);
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(bar()->selectedCategory(), 0);
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(seen(*m_form), quests);
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(seen(*m_form), monster);
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(seen(*m_form), item);
}

void NavigationTest::recentPlacesMenu()
{
    showForm();
    for (int category : {10, 11, 12})
        pressTab(bar(), category);
    auto *back = button(u"btnBack"_s);
    // A context menu event on the back button opens its list of earlier places, sent here as if by
    // the mouse.
    QContextMenuEvent click(QContextMenuEvent::Mouse, back->rect().center(), back->mapToGlobal(back->rect().center()));
    QApplication::sendEvent(back, &click);
    auto *menu = back->findChild<QMenu *>(u"menuBackPlaces"_s);
    QTRY_VERIFY(menu->isVisible());
    QStringList titles;
    for (const QAction *action : menu->actions())
        titles.append(action->text());
    // Nearest first, each by its category's caption and the page's own title where it has one.
    QCOMPARE(titles.size(), 3);
    // Titles are listed nearest first: category 11, then 10, then the start place.
    QVERIFY2(titles.at(0).startsWith(u"Карты"_s), qPrintable(titles.join(u", "_s)));
    QVERIFY2(titles.at(1).startsWith(u"Квесты"_s), qPrintable(titles.join(u", "_s)));
    QVERIFY2(titles.at(2).startsWith(u"Sword"_s), qPrintable(titles.join(u", "_s)));
    // Choosing the second entry jumps two places back in one step, leaving 11 and 12 ahead.
    menu->actions().at(1)->trigger();
    menu->close();
    QCOMPARE(bar()->selectedCategory(), 10);

    auto *forward = button(u"btnForward"_s);
    // The forward list is opened by a keyboard context menu event this time; it holds 11 and then
    // 12, and choosing 12 reaches the newest place.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, forward->rect().center(), forward->mapToGlobal(forward->rect().center()));
    QApplication::sendEvent(forward, &key);
    auto *ahead = forward->findChild<QMenu *>(u"menuForwardPlaces"_s);
    QTRY_VERIFY(ahead->isVisible());
    QCOMPARE(ahead->actions().size(), 2);
    QVERIFY(ahead->actions().at(1)->text().startsWith(u"Спр.табл."_s));
    ahead->actions().at(1)->trigger();
    ahead->close();
    QCOMPARE(bar()->selectedCategory(), 12);
    QVERIFY(!forward->isEnabled());
}

void NavigationTest::runOfSkillTabsIsOneStep()
{
    showForm();
    // tsMain must be a HandbookPage, so that it reports places for the navigator.
    QVERIFY(qobject_cast<HandbookPage *>(control<QWidget>(*m_form, u"tsMain"_s)));
    pressTab(bar(), 0);
    const QStringList start = seen(*m_form);
    auto *skills = control<PictureTabBar>(*m_form, u"tsSkills"_s);
    QVERIFY(skills->count() > 2);
    // With the focus on the skill tab bar, count - 1 Right presses walk from the first skill to
    // the last.
    skills->setFocus();
    // Arrowing along the skills: one step once it rests.
    for (int step = 1; step < skills->count(); ++step)
        press(Qt::Key_Right);
    // The wait lets the run of tab changes settle into a single recorded place.
    QTest::qWait(600);
    const QStringList last = seen(*m_form);
    QVERIFY(last != start);
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(seen(*m_form), start);
    // A single back step returns to the start and disables back, so the run of arrow presses added
    // one place and no more.
    QVERIFY(!button(u"btnBack"_s)->isEnabled());
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(seen(*m_form), last);
}

void NavigationTest::runOfArrowKeysIsOneStep_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("view");
    // The lambdas capture nothing, so they convert to the Setup function pointer type.
    QTest::newRow("monster list") << 11 << Setup([](TMainForm &form) {
        chooseTab(form, u"pcMaps"_s, u"tsMOB"_s);
        clickRow(form, u"lvMOBs"_s, 0);
    }) << u"lvMOBs"_s;
    QTest::newRow("quest grid") << 10 << Setup([](TMainForm &form) { clickRow(form, u"sgQuest"_s, 0, 1); })
                                << u"sgQuest"_s;
}

void NavigationTest::runOfArrowKeysIsOneStep()
{
    QFETCH(int, category);
    QFETCH(Setup, setup);
    QFETCH(QString, view);
    showForm();
    pressTab(bar(), category);
    setup(*m_form);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(600);
    const QStringList start = seen(*m_form);
    // The history size is recorded after the setup's own places, so only the arrow presses count
    // below.
    const int steps = m_form->navigator()->history().size();
    auto *list = control<QAbstractItemView>(*m_form, view);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // Five Down presses move the current row by up to five, and must add exactly one place.
    for (int step = 0; step < 5; ++step)
        press(Qt::Key_Down);
    QTest::qWait(600);
    const QStringList last = seen(*m_form);
    QVERIFY(last != start);
    QCOMPARE(m_form->navigator()->history().size(), steps + 1);
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(seen(*m_form), start);
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(seen(*m_form), last);
}

void NavigationTest::categorySwitchIsOneStep()
{
    // A page may report an empty place as it is shown and its real one once loaded: still one step.
    showForm();
    // Category 0 is shown before each switch, so every other category is entered from the same
    // place.
    for (int category = 1; category < bar()->count(); ++category) {
        const QString where = bar()->tabText(category);
        pressTab(bar(), 0);
        // Waiting 100 ms past PlaceNavigator::kRestMs lets any delayed recording finish before the
        // history is measured.
        QTest::qWait(PlaceNavigator::kRestMs + 100);
        const int steps = m_form->navigator()->history().size();
        const int current = m_form->navigator()->history().current();
        pressTab(bar(), category);
        QTest::qWait(PlaceNavigator::kRestMs + 100);
        // Both the history's size and its current index must grow by exactly one, even if the page
        // reports an empty place first and its real one once loaded.
        QVERIFY2(m_form->navigator()->history().size() == steps + 1, qPrintable(where));
        QVERIFY2(m_form->navigator()->history().current() == current + 1, qPrintable(where));
    }
}

void NavigationTest::buttonsFitEveryCaption()
{
    showForm();
    auto *caption = control<CaptionLabel>(*m_form, u"pCaption"_s);
    auto *back = button(u"btnBack"_s);
    auto *forward = button(u"btnForward"_s);
    auto *search = control<QWidget>(*m_form, u"edSearch"_s);
    for (int category = 0; category < bar()->count(); ++category) {
        pressTab(bar(), category);
        QCoreApplication::processEvents();
        const QString where = bar()->tabText(category);
        // The form must keep 800 by 550 on every category, so a long caption cannot widen the
        // window.
        QCOMPARE(m_form->size(), QSize(800, 550));
        // The caption must show its full text, and the caption, back, forward and search must sit
        // left to right with a gap between each.
        QVERIFY2(caption->shownText() == caption->text(), qPrintable(where + u": "_s + caption->shownText()));
        QVERIFY2(caption->geometry().right() < back->geometry().left(), qPrintable(where));
        QVERIFY2(back->geometry().right() < forward->geometry().left(), qPrintable(where));
        QVERIFY2(forward->geometry().right() < search->geometry().left(), qPrintable(where));
        QVERIFY(back->isVisible() && forward->isVisible());
    }
}

void NavigationTest::historyStartsAnewAtEachStart()
{
    showForm();
    pressTab(bar(), 10);
    pressTab(bar(), 11);
    // Closing and destroying the form stores the chosen category, and init runs only between
    // tests, so the second form reads it.
    m_form->close();
    m_form.reset();
    // The new form reopens category 11 with an empty history, so both buttons start disabled.
    showForm();
    // The category is reopened; the places before it are not.
    QCOMPARE(bar()->selectedCategory(), 11);
    QVERIFY(!button(u"btnBack"_s)->isEnabled());
    QVERIFY(!button(u"btnForward"_s)->isEnabled());
    // A switch after restart makes the reopened category the only place behind; one back reaches
    // it and disables back.
    pressTab(bar(), 12);
    QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
    QCOMPARE(bar()->selectedCategory(), 11);
    QVERIFY(!button(u"btnBack"_s)->isEnabled());
}

HANDBOOK_TEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
