/*
 * Checks that the main window and the calculator can be worked from the keyboard: switching
 * categories with Ctrl+Tab and Alt+digit, a Tab walk that reaches every interactive control,
 * accessible names, and a visible focus mark on grids, pictures and links. collect walks the
 * accessibility tree into Control records, and tabWalk presses Tab until the focus comes back to
 * where it started. checkWindow compares the two, excusing controls that pass their focus on, sit
 * inside an edit field, or are reached through their radio group. initTestCase must run first,
 * because it points settings and data at temporary folders and switches accessibility on; each
 * test then builds its own TMainForm on a copy of the handbook content.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "app/CaptionLabel.h"
#include "app/CategoryKeys.h"
#include "app/CategoryTabBar.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "calc/TCalcForm.h"
#include "widgets/FontSetup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// These are the roles counted as controls the user operates. collect records only nodes with one
// of these roles, so a role left out here is neither name-checked nor Tab-checked.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTabList:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Rows and cells of views are the view's content, not controls of their own.
bool holdsContent(QAccessible::Role role)
{
    // A combo box is counted as well, so the items of its popup list are not collected as separate
    // controls.
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree ||
           role == QAccessible::ComboBox;
}

// One interactive node found by collect, with its accessible name as it read at collection time.
struct Control
{
    QAccessible::Role role;
    QString name;
    QWidget *widget; // null for a part of a control, such as one tab of a bar
    QString path;    // where it sits, for the failure message
};

// Walks the tree depth first from iface. It appends each visible interactive node and descends
// into the children unless the node holds content. An invisible node cuts off its whole subtree,
// and the depth cap of 40 bounds the recursion.
void collect(QAccessibleInterface *iface, const QString &path, QList<Control> &out, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 40)
        return;
    if (iface->state().invisible)
        return;
    const QAccessible::Role role = iface->role();
    QWidget *widget = qobject_cast<QWidget *>(iface->object());
    // Each path segment is the widget's object name, else the class name of the object, else '#'
    // followed by the role's number for a part that has no object, such as one tab of a bar.
    const QString here =
        path + u'/' +
        (widget && !widget->objectName().isEmpty()
             ? widget->objectName()
             : (iface->object() ? QString::fromLatin1(iface->object()->metaObject()->className())
                                : u"#%1"_s.arg(int(role))));
    // The node is recorded before the content check, so a list or table counts as a control itself
    // while its rows do not.
    if (isInteractive(role))
        out.append({role, iface->text(QAccessible::Name), widget, here});
    if (holdsContent(role))
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), here, out, depth + 1);
}

// The read-only descriptions pass a focus they receive on to their page's list, so that
// they are never typed into; their text is read through the accessibility tree.
bool handsFocusOn(const QWidget *widget)
{
    // The match is by object name only, so a description under another name would be reported as
    // unreachable.
    return widget->objectName() == u"mInfo" || widget->objectName() == u"mQuest";
}

// The clear button inside an edit field is for the mouse; from the keyboard the field itself
// is cleared (select all, delete), as in the desktop's own search fields.
bool partOfAnEdit(const QWidget *widget)
{
    // Only the direct parent is checked, so a widget nested deeper inside an edit counts as a
    // control of its own.
    return qobject_cast<const QLineEdit *>(widget->parentWidget()) != nullptr;
}

// Tab stops at one button of a group of radio buttons, the checked one, and the arrow keys
// move on between them.
bool reachedThroughItsGroup(QWidget *widget, const QSet<QWidget *> &reached)
{
    // A button that is not checkable has no group to be reached through.
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button || !button->isCheckable())
        return false;
    // An exclusive QButtonGroup decides first. Otherwise the siblings of an auto-exclusive button
    // stand in for its group. With neither, the list stays empty and the function returns false.
    QList<QAbstractButton *> group;
    if (button->group() && button->group()->exclusive())
        group = button->group()->buttons();
    else if (button->autoExclusive() && button->parentWidget())
        group = button->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton *member : std::as_const(group)) {
        // Only members with the same autoExclusive setting vouch for the button. For example, with
        // radios A, B and C and B checked, Tab stops at B only, and A and C pass because B is in
        // reached.
        if (member != button && member->autoExclusive() == button->autoExclusive() &&
            reached.contains(member))
            return true;
    }
    return false;
}

// The widget that really takes the focus for `widget`, its focus proxies followed.
QWidget *focusTarget(QWidget *widget)
{
    // The end of the proxy chain is the widget QApplication::focusWidget reports when the control
    // takes focus, so it is what the set built by tabWalk holds.
    while (widget && widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

} // namespace

// A Qt Test case whose private slots run in declaration order, each *_data slot feeding rows to
// the slot of the same name.
class KeyboardAccessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void categoryKeysChooseTheRightTab_data();
    void categoryKeysChooseTheRightTab();
    void ctrlTabAndAltDigitSwitchCategories();
    void ctrlTabIsNotSwallowedByInnerTabs();
    void everyControlIsNamedAndReachable();
    void gridsShowWhereTheFocusIs_data();
    void gridsShowWhereTheFocusIs();
    void calculatorIsNamedAndReachable();
    void picturesAndLinksShowWhereTheFocusIs();
    void calculatorGridShowsWhereTheFocusIs();
    void f1OpensAboutFromTheCalculator();

private:
    // Checks the window as it stands: names of the controls the user sees and a Tab walk
    // that reaches every one of them and is caught nowhere.
    void checkWindow(QWidget *window, const QString &where);
    // Returns every widget the focus visited while Tab was pressed once around the window. The
    // walk fails the test if Tab is caught, reaches a hidden widget, or never comes back.
    QSet<QWidget *> tabWalk(QWidget *window, const QString &where);

    // Holds the config and data folders that the XDG variables point at. It lives as long as the
    // test object, so all tests of the run share it.
    QTemporaryDir m_home;
    // A writable copy of the handbook content that each TMainForm in these tests reads.
    QTemporaryDir m_content;
};

void KeyboardAccessTest::initTestCase()
{
    // Settings and user files of this run alone, also when other tests run beside it.
    QVERIFY(m_home.isValid());
    // The variables are set before anything opens settings, because QStandardPaths looks them up
    // when it resolves config and data locations.
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(u"config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(u"data"_s).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(u"config"_s) && QDir(m_home.path()).mkpath(u"data"_s));
    // Accessibility is switched on for the whole run before any window is built, so the tree the
    // checks read is in place from the first test on.
    QAccessible::setActive(true);
    InstallFontSubstitutions();
    QVERIFY(m_content.isValid());
    // The tests read and may change the copy rather than the HANDBOOK_CONTENT_DIR tree itself.
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_content.path()));
}

void KeyboardAccessTest::init()
{
    // Removing the stored settings file gives each test a first start, with no category or
    // placement left over from the test before.
    QFile::remove(SettingsStore::defaultFileName());
}

// Each row gives the current tab, the tab count, the step and the expected tab. -1 stands for no
// tab chosen, and with a count of 0 the result stays -1.
void KeyboardAccessTest::categoryKeysChooseTheRightTab_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    // Stepping wraps around: 13 + 1 in a bar of 14 gives 0, and 0 - 1 gives 13. From no tab, next
    // picks the first tab and previous the last.
    QTest::newRow("next") << 3 << 14 << 1 << 4;
    QTest::newRow("next wraps") << 13 << 14 << 1 << 0;
    QTest::newRow("previous wraps") << 0 << 14 << -1 << 13;
    QTest::newRow("none, next") << -1 << 14 << 1 << 0;
    QTest::newRow("none, previous") << -1 << 14 << -1 << 13;
    QTest::newRow("empty bar") << -1 << 0 << 1 << -1;
}

void KeyboardAccessTest::categoryKeysChooseTheRightTab()
{
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, delta);
    QFETCH(int, expected);
    // The digit checks below do not depend on the row, so each row repeats them.
    QCOMPARE(CategoryKeys::step(current, count, delta), expected);
    // Digits: 1 is the first tab, 0 the tenth, and a bar too short has no tab for them.
    QCOMPARE(CategoryKeys::forDigit(1, 14), 0);
    // Digit d maps to index d - 1, so 9 gives 8. Digit 0 maps to index 9 and needs at least ten
    // tabs, so a bar of 9 returns -1, as does 5 in a bar of 4.
    QCOMPARE(CategoryKeys::forDigit(9, 14), 8);
    QCOMPARE(CategoryKeys::forDigit(0, 14), 9);
    QCOMPARE(CategoryKeys::forDigit(0, 9), -1);
    QCOMPARE(CategoryKeys::forDigit(5, 4), -1);
}

void KeyboardAccessTest::ctrlTabAndAltDigitSwitchCategories()
{
    TMainForm form(m_content.path());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    auto *caption = TestSupport::control<CaptionLabel>(form, u"pCaption"_s);
    // The first argument of loadSkillStarted is the category being loaded, and state reads it from
    // the last emission.
    QSignalSpy loads(&form, &TMainForm::loadSkillStarted);
    // The window starts with the focus in its page, not on a caption button.
    QVERIFY(QApplication::focusWidget());
    QVERIFY(
        TestSupport::control<QWidget>(form, u"cxPageControl1"_s)->isAncestorOf(QApplication::focusWidget()));

    // The key goes to the window handle, so the window's shortcuts see it as a real key press.
    // processEvents lets any load it queued run before the state is read.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(form.windowHandle(), key, modifiers);
        QCoreApplication::processEvents();
    };
    // What a click on a tab does: the tab chosen, stored and loaded.
    const auto state = [&] {
        // loads.last() needs at least one entry, so state is only called after a key has caused a
        // load.
        return QList<int>{bar->selectedCategory(), SettingsStore().chosenCategory(), loads.last().at(0).toInt()};
    };
    const auto all = [](int index) { return QList<int>{index, index, index}; };

    // From category 0 at first start, Ctrl+Tab gives 1. Ctrl+Shift+Tab then goes 1 → 0 → 13,
    // wrapping in a bar of 14 tabs.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(state(), all(1));
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(state(), all(0));
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(state(), all(13));
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(state(), all(0));
    // The form an X11 keyboard's Ctrl+Shift+Tab is matched as.
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(state(), all(13));
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(state(), all(0));

    // Alt+3 chooses index 2, and Alt+0 chooses the tenth tab, index 9, matching
    // CategoryKeys::forDigit above.
    press(Qt::Key_3, Qt::AltModifier);
    QCOMPARE(state(), all(2));
    press(Qt::Key_9, Qt::AltModifier);
    QCOMPARE(state(), all(8));
    // The caption follows the category: index 8 shows the armour text given here, and index 9
    // shows its tab's hint.
    QCOMPARE(caption->text(),
             u"Характеристики брони. Легкая (Garment), Средняя (Protector), Тяжелая (Armor)"_s);
    press(Qt::Key_0, Qt::AltModifier);
    QCOMPARE(state(), all(9));
    QCOMPARE(caption->text(), bar->category(9).hint);

    // The chosen tab again changes nothing, as a click on it does not.
    const qsizetype before = loads.size();
    press(Qt::Key_0, Qt::AltModifier);
    QCOMPARE(loads.size(), before);
}

void KeyboardAccessTest::ctrlTabIsNotSwallowedByInnerTabs()
{
    // The reference tables hold an inner tab widget, which steps its own pages on Ctrl+Tab.
    SettingsStore().setChosenCategory(12);
    TMainForm form(m_content.path());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    auto *tables = TestSupport::control<QTabWidget>(form, u"pcInfoTable"_s);
    QCOMPARE(bar->selectedCategory(), 12);
    // The focus sits on the inner tab bar, which is where that QTabWidget would take Ctrl+Tab for
    // its own pages.
    tables->tabBar()->setFocus();
    QTRY_VERIFY(tables->tabBar()->hasFocus());

    QTest::keyClick(form.windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
    // The outer bar moves from 12 to 13 while the inner index stays 0, which shows that the key
    // reached the category bar.
    QCOMPARE(bar->selectedCategory(), 13);
    QCOMPARE(tables->currentIndex(), 0);
    // The focus left the hidden page for the new one, not for nowhere.
    QVERIFY(QApplication::focusWidget());
    QVERIFY(QApplication::focusWidget()->isVisible());
}

QSet<QWidget *> KeyboardAccessTest::tabWalk(QWidget *window, const QString &where)
{
    QSet<QWidget *> reached;
    QWidget *start = QApplication::focusWidget();
    // If the focus is outside this window, a first Tab puts it inside, and the walk starts from
    // whatever took the focus.
    if (!start || start->window() != window) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        start = QApplication::focusWidget();
    }
    if (!start) {
        qWarning("%s: nothing takes the focus", qPrintable(where));
        return reached;
    }
    reached.insert(start);
    QWidget *current = start;
    // 400 steps bound the walk; a longer chain counts as never coming back.
    for (int step = 0; step < 400; ++step) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        // A focus that stays put or vanishes means some widget handles Tab itself, so the walk
        // stops there with a failure.
        if (!next || next == current) {
            QTest::qFail(
                qPrintable(u"%1: Tab is caught by %2 (%3)"_s.arg(
                    where, current->objectName(), QString::fromLatin1(current->metaObject()->className()))),
                __FILE__, __LINE__);
            return reached;
        }
        // Coming back to the start means one full cycle, and this is the only exit without a
        // failure.
        if (next == start)
            return reached;
        // A hidden stop fails the test, but the walk goes on, so it still returns the stops of the
        // whole cycle.
        if (!next->isVisible())
            QTest::qFail(qPrintable(u"%1: Tab reaches the hidden %2"_s.arg(where, next->objectName())),
                         __FILE__, __LINE__);
        reached.insert(next);
        current = next;
    }
    QTest::qFail(qPrintable(u"%1: the Tab walk never comes back"_s.arg(where)), __FILE__, __LINE__);
    return reached;
}

void KeyboardAccessTest::checkWindow(QWidget *window, const QString &where)
{
    // Pending show and layout events are handled first, so the invisible states in the tree are
    // current.
    QCoreApplication::processEvents();
    QList<Control> controls;
    collect(QAccessible::queryAccessibleInterface(window), QString(), controls);
    // An empty list would let every later check pass on nothing.
    QVERIFY2(!controls.isEmpty(), qPrintable(where));

    const QSet<QWidget *> reached = tabWalk(window, where);
    // After a failed walk the reached set is partial and would report many controls as out of the
    // Tab chain.
    if (QTest::currentTestFailed())
        return;
    QStringList faults;
    // Every Tab stop says what it is; an unnamed one is a stop the user cannot tell from nothing.
    for (QWidget *stop : reached) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(stop);
        // A missing interface counts the same as an empty name.
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            faults.append(u"unnamed Tab stop: "_s + stop->objectName() + u" ("_s +
                          QString::fromLatin1(stop->metaObject()->className()) + u')');
    }
    // Every collected control gets the name check, parts and disabled controls included; only the
    // reach checks below skip them.
    for (const Control &control : std::as_const(controls)) {
        if (control.name.trimmed().isEmpty())
            faults.append(u"no name: "_s + control.path);
        // A part of a control has no widget of its own, and a disabled control cannot take focus.
        // Descriptions and clear buttons are exempt, for the reasons given at their helpers.
        if (!control.widget || !control.widget->isEnabled() || handsFocusOn(control.widget) ||
            partOfAnEdit(control.widget))
            continue;
        if (reachedThroughItsGroup(control.widget, reached))
            continue;
        // reached holds focus widgets, so the control is looked up through its focus proxy.
        QWidget *target = focusTarget(control.widget);
        // A target without TabFocus is reported as taking no keyboard focus. One that has it but
        // was missed by the walk is reported as out of the chain.
        if (!(target->focusPolicy() & Qt::TabFocus))
            faults.append(u"takes no keyboard focus: "_s + control.path);
        else if (!reached.contains(target))
            faults.append(u"not in the Tab chain: "_s + control.path);
    }
    // All faults of one window go into one message, so a single run shows every problem at that
    // place.
    QVERIFY2(faults.isEmpty(), qPrintable(where + u":\n  "_s + faults.join(u"\n  "_s)));
}

void KeyboardAccessTest::everyControlIsNamedAndReachable()
{
    TMainForm form(m_content.path());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    auto *pages = TestSupport::control<QStackedWidget>(form, u"cxPageControl1"_s);

    // Each category is checked in turn. A page with inner tab widgets is checked once per inner
    // page, because controls on hidden pages are invisible and collect skips them.
    for (int category = 0; category < bar->count(); ++category) {
        bar->selectCategory(category);
        QCoreApplication::processEvents();
        const QString where = bar->tabText(category);
        const QList<QTabWidget *> inner = pages->currentWidget()->findChildren<QTabWidget *>();
        if (inner.isEmpty()) {
            checkWindow(&form, where);
            // The test stops at the first failing window, so the message names one place.
            if (QTest::currentTestFailed())
                return;
            continue;
        }
        // findChildren is recursive, so nested tab widgets on the page are stepped through as
        // well.
        for (QTabWidget *tabs : inner) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                checkWindow(&form, where + u" / "_s + tabs->tabText(page));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
}

// Each row gives a category index and the object name of the owner-drawn grid on that category's
// page.
void KeyboardAccessTest::gridsShowWhereTheFocusIs_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("grid");
    QTest::newRow("armour") << 8 << u"sgProt"_s;
    QTest::newRow("items") << 9 << u"sgItems"_s;
    QTest::newRow("quests") << 10 << u"sgQuest"_s;
}

// The owner-drawn grids paint every cell themselves; the current cell must still show that the
// grid has the focus.
void KeyboardAccessTest::gridsShowWhereTheFocusIs()
{
    QFETCH(int, category);
    QFETCH(QString, grid);
    TMainForm form(m_content.path());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    bar->selectCategory(category);
    QCoreApplication::processEvents();
    auto *view = TestSupport::control<QAbstractItemView>(form, grid);

    // TabFocusReason acts as if the grid had been reached by Tab, and a grid reached that way must
    // have a current cell.
    view->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(view->hasFocus());
    const QModelIndex current = view->currentIndex();
    QVERIFY2(current.isValid(), "a grid reached by Tab has a current cell");
    // Both pictures are taken from the viewport over the same current-cell rectangle, so the
    // comparison sees only the focus mark.
    const QRect cell = view->visualRect(current);
    const QImage focused = view->viewport()->grab(cell).toImage();
    // Moving the focus to the bar takes it away from the grid without changing the current cell.
    bar->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!view->hasFocus());
    const QImage unfocused = view->viewport()->grab(cell).toImage();
    QVERIFY2(focused != unfocused, "the current cell looks the same with and without the focus");
}

void KeyboardAccessTest::calculatorIsNamedAndReachable()
{
    TMainForm form(m_content.path());
    form.show();
    TestSupport::control<QWidget>(form, u"RzMenuToolbarButton1"_s);
    // The calculator is parented to the form, so it is deleted along with the form.
    TCalcForm *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    calc->show();
    calc->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calc));
    // The calculator is a window of its own and gets the same name and Tab checks as the main
    // form.
    checkWindow(calc, u"Калькулятор"_s);
    calc->close();
}

namespace {
// Runs `act` on the modal window once one is open (a modal window runs its own event loop).
void whenModal(QObject *context, std::function<void(QWidget *)> act, int tries = 300)
{
    // The poll must be armed before the key that opens the window, because that key press does not
    // return until the modal loop ends; the timer fires inside that loop. It tries every 10 ms, up
    // to 300 times. If no modal window appears, act never runs and the caller's QTRY runs out.
    QTimer::singleShot(10, context, [context, act = std::move(act), tries]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget())
            act(modal);
        else if (tries > 0)
            whenModal(context, std::move(act), tries - 1);
    });
}

// What a control looks like on screen with and without the keyboard focus.
std::pair<QImage, QImage> withAndWithoutFocus(QWidget *control, QWidget *elsewhere)
{
    // Returns a pair of null images if the focus cannot be moved in or out within qWaitFor's
    // default wait. Callers read a null first image as taking no focus.
    control->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return control->hasFocus(); }))
        return {};
    // Pending updates from the focus change run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage focused = control->grab().toImage();
    elsewhere->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return !control->hasFocus(); }))
        return {};
    QCoreApplication::processEvents();
    return {focused, control->grab().toImage()};
}
} // namespace

// Controls that paint no focus of their own get a frame while they have it.
void KeyboardAccessTest::picturesAndLinksShowWhereTheFocusIs()
{
    TMainForm form(m_content.path());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    // Category 11 holds the maps tab widget, whose tsMOB page carries the two controls checked
    // below.
    bar->selectCategory(11);
    QCoreApplication::processEvents();
    auto *maps = TestSupport::control<QTabWidget>(form, u"pcMaps"_s);
    maps->setCurrentWidget(TestSupport::control<QWidget>(form, u"tsMOB"_s));
    QCoreApplication::processEvents();
    // Each control must accept Tab focus at all, and must then look different with the focus than
    // without it.
    for (const QString &name : {u"imgMOB"_s, u"scMOB"_s}) {
        QWidget *control = TestSupport::control<QWidget>(form, name);
        QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(name));
        const auto [focused, unfocused] = withAndWithoutFocus(control, bar);
        QVERIFY2(!focused.isNull(), qPrintable(name + u" takes no focus"_s));
        QVERIFY2(focused != unfocused, qPrintable(name + u" looks the same with and without the focus"_s));
    }

    // The About box's links, while the box runs modally.
    bool checked = false;
    QStringList unmarked;
    whenModal(&form, [&](QWidget *about) {
        const QList<QWidget *> links{about->findChild<QWidget *>(u"RzURLLabel1"_s),
                                     about->findChild<QWidget *>(u"RzURLLabel2"_s)};
        for (QWidget *link : links) {
            // The focus is moved to the other link, so it stays inside the modal box.
            QWidget *other = link == links.first() ? links.last() : links.first();
            // A link that is not found gives an empty pair and is reported as unmarked under the
            // name 'a link'.
            const auto [focused, unfocused] = link && other ? withAndWithoutFocus(link, other)
                                                            : std::pair<QImage, QImage>();
            if (focused.isNull() || focused == unfocused)
                unmarked.append(link ? link->objectName() : u"a link"_s);
        }
        checked = true;
        // Closing the box ends its modal loop, so the keyClick below returns.
        about->close();
    });
    // F1 opens the About box modally, and the poll armed above runs the checks inside the box's
    // loop.
    QTest::keyClick(form.windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(checked);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u", "_s) + u": no focus shown"_s));
}

void KeyboardAccessTest::calculatorGridShowsWhereTheFocusIs()
{
    TMainForm form(m_content.path());
    form.show();
    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    calc->show();
    calc->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calc));
    auto *grid = TestSupport::control<QAbstractItemView>(*calc, u"sgCalc"_s);
    auto *masteries = TestSupport::control<QWidget>(*calc, u"tsCalcMastery"_s);
    // Reached by Tab, the grid has a current cell and frames it.
    masteries->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(masteries->hasFocus());
    for (int step = 0; step < 20 && !grid->hasFocus(); ++step)
        QTest::keyClick(calc->windowHandle(), Qt::Key_Tab);
    QVERIFY(grid->hasFocus());
    const QModelIndex current = grid->currentIndex();
    QVERIFY2(current.isValid(), "a grid reached by Tab has a current cell");
    QCoreApplication::processEvents();
    const QRect cell = grid->visualRect(current);
    const QImage focused = grid->viewport()->grab(cell).toImage();
    masteries->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!grid->hasFocus());
    const QImage unfocused = grid->viewport()->grab(cell).toImage();
    QVERIFY2(focused != unfocused, "the current cell looks the same with and without the focus");
    calc->close();
}

void KeyboardAccessTest::f1OpensAboutFromTheCalculator()
{
    TMainForm form(m_content.path());
    form.show();
    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    calc->show();
    calc->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calc));
    QString title;
    QWidget *over = nullptr;
    // The poll's context is the calculator, so the poll lives only as long as that window.
    whenModal(calc, [&](QWidget *about) {
        title = about->windowTitle();
        over = about->parentWidget();
        about->close();
    });
    // F1 is pressed in the calculator's window, and the About box must open with the calculator as
    // its parent.
    QTest::keyClick(calc->windowHandle(), Qt::Key_F1);
    QTRY_COMPARE(title, u"О программе..."_s);
    QCOMPARE(over, calc);
    calc->close();
}

HANDBOOK_TEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
