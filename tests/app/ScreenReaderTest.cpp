/*
 * Checks what a screen reader gets from the main window and the calculator through Qt's
 * accessibility tree: tab bars named for what they choose and reporting their current tab, reward
 * labels read with caption and value, no objects of hidden pages reported as showing, and a named
 * clear button in the search box. initTestCase points the config and data folders at a temporary
 * home, turns accessibility on and copies the bundled content. init deletes the saved settings
 * before each test. Every test then builds its own TMainForm from that copy and drives it through
 * the CategoryTabBar "tcType".
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "app/CategoryTabBar.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "calc/TCalcForm.h"
#include "widgets/FontSetup.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// What a screen reader reads of the window through the accessibility tree: where the user is,
// every value a sighted user sees, and nothing of the pages that are not on screen.
namespace {

// Every object the tree reaches from `root` that calls itself showing.
void showingObjects(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out, int depth = 0)
{
    // The depth cap of 40 bounds the walk if the tree is very deep or loops back on itself. A node
    // reporting invisible is dropped with its whole subtree, so its children are never collected
    // even if they claim to be showing.
    if (!iface || !iface->isValid() || depth > 40 || iface->state().invisible)
        return;
    out.append(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        showingObjects(iface->child(i), out, depth + 1);
}

// The widget an object belongs to: its own, or that of the nearest parent that has one.
QWidget *owningWidget(QAccessibleInterface *iface)
{
    // Climbs at most 40 parents. It returns null when the chain ends first or no object on it is a
    // QWidget.
    for (int depth = 0; iface && depth < 40; ++depth, iface = iface->parent()) {
        if (auto *widget = qobject_cast<QWidget *>(iface->object()))
            return widget;
    }
    return nullptr;
}

// The bar's tabs as the tree shows them: their names and which report themselves selected.
struct TabsSeen
{
    QStringList names;
    QStringList selected;
};

// Only children with the PageTab role count, so other children of the bar are skipped. If the bar
// has no interface, both lists come back empty.
TabsSeen tabsOf(QTabBar *bar)
{
    TabsSeen seen;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *tab = iface->child(i);
        if (!tab || tab->role() != QAccessible::PageTab)
            continue;
        seen.names.append(tab->text(QAccessible::Name));
        if (tab->state().selected)
            seen.selected.append(tab->text(QAccessible::Name));
    }
    return seen;
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void everyTabBarSaysWhereTheUserIs();
    void questRewardsAreRead();
    void hiddenPagesAreNotShowing();
    void searchClearButtonIsNamed();

private:
    // Checks every tab bar the window shows now; `seenBars` collects their names.
    void checkTabBars(QWidget *window, const QString &where, QSet<QString> &seenBars);

    QTemporaryDir m_home;
    QTemporaryDir m_content;
};

void ScreenReaderTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before any window or settings store exists, so the paths the program resolves for config
    // and data fall inside m_home.
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(u"config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(u"data"_s).toLocal8Bit());
    QVERIFY(QDir(m_home.path()).mkpath(u"config"_s) && QDir(m_home.path()).mkpath(u"data"_s));
    // Activated before any window is built, so the tests read a live tree rather than an inactive
    // one.
    QAccessible::setActive(true);
    InstallFontSubstitutions();
    QVERIFY(m_content.isValid());
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_content.path()));
}

void ScreenReaderTest::init()
{
    // The tests select categories, so without this a test would start on whatever category the
    // previous one left saved.
    QFile::remove(SettingsStore::defaultFileName());
}

void ScreenReaderTest::checkTabBars(QWidget *window, const QString &where, QSet<QString> &seenBars)
{
    // Hidden bars and bars with no tabs are skipped. A QVERIFY failing here returns only from this
    // helper, which is why the callers check currentTestFailed.
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!bar->isVisible() || bar->count() == 0)
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(iface);
        const QString name = iface->text(QAccessible::Name);
        const QString context = where + u": "_s + bar->objectName() + u" \""_s + name + u'"';
        QCOMPARE(iface->role(), QAccessible::PageTabList);
        // Named for what it chooses, not after its current tab.
        QVERIFY2(!name.isEmpty(), qPrintable(context));
        // For example, a bar named like its current tab would be read as that tab's caption rather
        // than as the choice it offers.
        QVERIFY2(name != bar->tabText(bar->currentIndex()), qPrintable(context));
        const TabsSeen tabs = tabsOf(bar);
        QVERIFY2(!tabs.names.isEmpty(), qPrintable(context));
        // Exactly one tab may report itself selected, and it must be the current one.
        QCOMPARE(tabs.selected, QStringList{bar->tabText(bar->currentIndex())});
        seenBars.insert(name);
    }
}

void ScreenReaderTest::everyTabBarSaysWhereTheUserIs()
{
    TMainForm form(m_content.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    QSet<QString> seenBars;
    for (int category = 0; category < bar->count(); ++category) {
        bar->selectCategory(category);
        QCoreApplication::processEvents();
        checkTabBars(&form, bar->tabText(category), seenBars);
        // Stops after the first category that failed, so one fault does not repeat through every
        // later category.
        if (QTest::currentTestFailed())
            return;
    }
    // A second step inside a strip moves the selection with it.
    bar->selectCategory(2);
    QCoreApplication::processEvents();
    QCOMPARE(tabsOf(bar).selected, QStringList{bar->tabText(2)});

    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    calc->show();
    QVERIFY(QTest::qWaitForWindowExposed(calc));
    auto *masteries = TestSupport::control<QTabBar>(*calc, u"tsCalcMastery"_s);
    // The last mastery is chosen so the selection check runs on a tab other than the first.
    masteries->setCurrentIndex(masteries->count() - 1);
    checkTabBars(calc, u"Калькулятор"_s, seenBars);
    calc->close();

    // seenBars gathers bar names across all categories and the calculator. Each expected name must
    // have appeared at least once.
    for (const QString &expected : {u"Категории"_s, u"Карты"_s, u"Справочные таблицы"_s, u"Мастерства"_s,
                                    u"Серии"_s, u"Навыки"_s})
        QVERIFY2(seenBars.contains(expected), qPrintable(expected));
}

void ScreenReaderTest::questRewardsAreRead()
{
    TMainForm form(m_content.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    bar->selectCategory(10);
    QCoreApplication::processEvents();
    int withValue = 0;
    // Each label's accessible name must contain a colon for its caption. When the label shows
    // text, the name must also end with that text. "-" counts as showing no reward, so withValue
    // counts only real values.
    for (const QString &panel : {u"pQExp"_s, u"pQSP"_s, u"pQGold"_s, u"lQOther"_s}) {
        auto *label = TestSupport::control<QLabel>(form, panel);
        const QString read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        // The caption and the value the panel shows, both.
        QVERIFY2(read.contains(u':'), qPrintable(panel + u": "_s + read));
        if (!label->text().isEmpty()) {
            QVERIFY2(read.endsWith(label->text()), qPrintable(panel + u": "_s + read + u" / "_s + label->text()));
            if (label->text() != u"-"_s)
                ++withValue;
        }
    }
    QVERIFY2(withValue > 0, "the first quest of the bundled content has a reward");
}

void ScreenReaderTest::hiddenPagesAreNotShowing()
{
    TMainForm form(m_content.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = TestSupport::control<CategoryTabBar>(form, u"tcType"_s);
    // Every page built and filled once, then one shown after the other.
    for (int category = 0; category < bar->count(); ++category) {
        bar->selectCategory(category);
        QCoreApplication::processEvents();
    }
    for (int category : {10, 9, 12, 0}) {
        bar->selectCategory(category);
        QCoreApplication::processEvents();
        QList<QAccessibleInterface *> objects;
        showingObjects(QAccessible::queryAccessibleInterface(&form), objects);
        QStringList strays;
        for (QAccessibleInterface *object : std::as_const(objects)) {
            // An object counts as stray when the tree reports it showing but its widget is hidden.
            // Objects with no owning widget are not counted.
            QWidget *widget = owningWidget(object);
            if (widget && !widget->isVisible())
                strays.append(widget->objectName() + u" / "_s + object->text(QAccessible::Name));
        }
        // Requiring more than 10 objects prevents a pass on a nearly empty tree.
        QVERIFY2(objects.size() > 10, qPrintable(bar->tabText(category)));
        // The message quotes only the first five strays.
        QVERIFY2(strays.isEmpty(), qPrintable(bar->tabText(category) + u": "_s + QString::number(strays.size()) +
                                               u" hidden objects showing: "_s + strays.mid(0, 5).join(u"; "_s)));
    }
}

void ScreenReaderTest::searchClearButtonIsNamed()
{
    TMainForm form(m_content.path());
    form.show();
    // The window must be active before setFocus can give the edit focus, which QTRY_VERIFY then
    // waits for.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *search = TestSupport::control<QLineEdit>(form, u"edSearch"_s);
    search->setFocus();
    QTRY_VERIFY(search->hasFocus());
    // Typed text makes the edit's clear button appear. Only visible tool buttons are collected,
    // and exactly one is expected, with that name.
    search->insert(u"волк"_s);
    QStringList names;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(search);
    for (QToolButton *button : search->findChildren<QToolButton *>()) {
        if (button->isVisible())
            names.append(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name));
    }
    QVERIFY(iface);
    QCOMPARE(names, QStringList{u"Очистить"_s});
}

HANDBOOK_TEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
