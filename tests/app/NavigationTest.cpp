#include "TestSupport.h"
#include "app/CaptionLabel.h"
#include "app/CategoryTabBar.h"
#include "app/SettingsStore.h"
#include "app/TMainForm.h"
#include "search/SearchBox.h"
#include "search/SearchIndexer.h"
#include "widgets/FontSetup.h"
#include "widgets/HandbookPage.h"
#include "widgets/PictureTabBar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using TestSupport::control;

namespace {
// What the user sees of where the window is: category, page, caption and the page's own place.
QStringList seen(const TMainForm &form)
{
    const auto *area = control<QStackedWidget>(form, u"cxPageControl1"_s);
    const Place place = form.currentPlace();
    return {QString::number(control<CategoryTabBar>(form, u"tcType"_s)->selectedCategory()),
            area->currentWidget()->objectName(), control<CaptionLabel>(form, u"pCaption"_s)->text(),
            QString::number(place.category), place.page.tab, place.page.key.join(u'|'),
            QString::number(place.page.scroll.x()) + u',' + QString::number(place.page.scroll.y())};
}

void pressTab(QTabBar *bar, int index)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// What a user does on a page after choosing its category, to get somewhere on it.
using Setup = void (*)(TMainForm &);
void nothing(TMainForm &)
{
}
void secondSeriesAndSkill(TMainForm &form)
{
    auto *series = control<PictureTabBar>(form, u"tsSeries"_s);
    pressTab(series, 1);
    auto *skills = control<PictureTabBar>(form, u"tsSkills"_s);
    pressTab(skills, skills->count() - 1);
}
} // namespace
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
    void buttonsFitEveryCaption();
    void historyStartsAnewAtEachStart();

private:
    void showForm();
    QToolButton *button(const QString &name) { return control<QToolButton>(*m_form, name); }
    CategoryTabBar *bar() { return control<CategoryTabBar>(*m_form, u"tcType"_s); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_content;
    std::unique_ptr<TMainForm> m_form;
};

void NavigationTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    InstallFontSubstitutions(); // as the program does
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_content.path()));
}

void NavigationTest::init()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(SettingsStore::kOrganisation)).clear();
}

void NavigationTest::cleanup()
{
    m_form.reset();
}

void NavigationTest::showForm()
{
    m_form = std::make_unique<TMainForm>(m_content.path());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == m_form.get());
}

void NavigationTest::roundTrip_data()
{
    // One row per kind of place: the category to start from, what the user does there, and a
    // category to go to before coming back.
    QTest::addColumn<int>("category");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("elsewhere");

    QTest::newRow("mastery") << 3 << Setup(&nothing) << 10;
    QTest::newRow("mastery, series and skill") << 1 << Setup(&secondSeriesAndSkill) << 11;
    QTest::newRow("weapons") << 7 << Setup(&nothing) << 0;
    QTest::newRow("weapons, class and degree") << 7 << Setup(&secondSeriesAndSkill) << 0;
    QTest::newRow("armour") << 8 << Setup(&nothing) << 9;
    QTest::newRow("items") << 9 << Setup(&nothing) << 8;
    QTest::newRow("quests") << 10 << Setup(&nothing) << 12;
    QTest::newRow("maps") << 11 << Setup(&nothing) << 5;
    QTest::newRow("reference tables") << 12 << Setup(&nothing) << 10;
    QTest::newRow("guides") << 13 << Setup(&nothing) << 11;
}

void NavigationTest::roundTrip()
{
    QFETCH(int, category);
    QFETCH(Setup, setup);
    QFETCH(int, elsewhere);
    showForm();
    pressTab(bar(), category);
    const QWidget *page = control<QStackedWidget>(*m_form, u"cxPageControl1"_s)->currentWidget();
    if (setup != &nothing && !qobject_cast<const HandbookPage *>(page))
        QSKIP("this page does not report its place");
    setup(*m_form);
    QTest::qWait(600); // the page's changes come to rest
    const QStringList there = seen(*m_form);
    QCOMPARE(there.at(0), QString::number(category));

    pressTab(bar(), elsewhere);
    const QStringList away = seen(*m_form);
    QVERIFY(away != there);
    bar()->setFocus();
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(seen(*m_form), there);
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(seen(*m_form), away);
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
    QCOMPARE(back->toolTip(), u"Назад (Alt+←)"_s);
    QCOMPARE(forward->toolTip(), u"Вперёд (Alt+→)"_s);
    QCOMPARE(back->accessibleName(), u"Назад"_s);
    QCOMPARE(forward->accessibleName(), u"Вперёд"_s);
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    pressTab(bar(), 10);
    pressTab(bar(), 11);
    QVERIFY(back->isEnabled());
    bar()->setFocus();
    const auto go = [&](bool backwards) {
        if (way == u"keys"_s) {
            press(backwards ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
        } else if (way == u"buttons"_s) {
            QTest::mouseClick(backwards ? back : forward, Qt::LeftButton);
        } else if (way.startsWith(u"mouse:"_s)) {
            auto *target = control<QWidget>(*m_form, way.mid(6));
            QTest::mouseClick(target, backwards ? Qt::BackButton : Qt::ForwardButton, {}, target->rect().center());
        } else {
            if (backwards)
                press(Qt::Key_Backspace);
            else
                press(Qt::Key_Right, Qt::AltModifier);
        }
    };
    go(true);
    QCOMPARE(bar()->selectedCategory(), 10);
    go(true);
    QCOMPARE(bar()->selectedCategory(), 0);
    QVERIFY(!back->isEnabled());
    go(true); // nowhere further: nothing happens
    QCOMPARE(bar()->selectedCategory(), 0);
    go(false);
    go(false);
    QCOMPARE(bar()->selectedCategory(), 11);
    QVERIFY(!forward->isEnabled());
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
    for (int category : {10, 11, 12})
        pressTab(bar(), category);
    QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
    QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
    QCOMPARE(bar()->selectedCategory(), 10);
    QVERIFY(button(u"btnForward"_s)->isEnabled());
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
    for (int step = 0; step < 130; ++step)
        pressTab(bar(), step % 2 ? 12 : 10);
    QCOMPARE(bar()->selectedCategory(), 12);
    int backs = 0;
    while (button(u"btnBack"_s)->isEnabled() && backs < 200) {
        QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
        ++backs;
    }
    QCOMPARE(backs, 99);
    // The start and the first 30 switches dropped: the oldest kept is the 31st switch.
    QCOMPARE(bar()->selectedCategory(), 10);
}

void NavigationTest::linkChain()
{
    showForm();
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
    for (const QChar c : u"кольцо стража"_s)
        QTest::sendKeyEvent(QTest::Click, search, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTRY_VERIFY(search->resultsShown());
    press(Qt::Key_Return);
    const QStringList item = seen(*m_form);
    QCOMPARE(item.at(1), u"tsItems"_s);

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
    QContextMenuEvent click(QContextMenuEvent::Mouse, back->rect().center(), back->mapToGlobal(back->rect().center()));
    QApplication::sendEvent(back, &click);
    auto *menu = back->findChild<QMenu *>(u"menuBackPlaces"_s);
    QTRY_VERIFY(menu->isVisible());
    QStringList titles;
    for (const QAction *action : menu->actions())
        titles.append(action->text());
    // Nearest first, each by its category's caption and the page's own title where it has one.
    QCOMPARE(titles.size(), 3);
    QVERIFY2(titles.at(0).startsWith(u"Карты"_s), qPrintable(titles.join(u", "_s)));
    QVERIFY2(titles.at(1).startsWith(u"Квесты"_s), qPrintable(titles.join(u", "_s)));
    QVERIFY2(titles.at(2).startsWith(u"Sword"_s), qPrintable(titles.join(u", "_s)));
    menu->actions().at(1)->trigger();
    menu->close();
    QCOMPARE(bar()->selectedCategory(), 10);

    auto *forward = button(u"btnForward"_s);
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
    if (!qobject_cast<HandbookPage *>(control<QWidget>(*m_form, u"tsMain"_s)))
        QSKIP("the skill page does not report its place");
    pressTab(bar(), 0);
    const QStringList start = seen(*m_form);
    auto *skills = control<PictureTabBar>(*m_form, u"tsSkills"_s);
    QVERIFY(skills->count() > 2);
    skills->setFocus();
    // Arrowing along the skills: one step once it rests.
    for (int step = 1; step < skills->count(); ++step)
        press(Qt::Key_Right);
    QTest::qWait(600);
    const QStringList last = seen(*m_form);
    QVERIFY(last != start);
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(seen(*m_form), start);
    QVERIFY(!button(u"btnBack"_s)->isEnabled());
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(seen(*m_form), last);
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
        QCOMPARE(m_form->size(), QSize(800, 550));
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
    m_form->close();
    m_form.reset();
    showForm();
    // The category is reopened; the places before it are not.
    QCOMPARE(bar()->selectedCategory(), 11);
    QVERIFY(!button(u"btnBack"_s)->isEnabled());
    QVERIFY(!button(u"btnForward"_s)->isEnabled());
    pressTab(bar(), 12);
    QTest::mouseClick(button(u"btnBack"_s), Qt::LeftButton);
    QCOMPARE(bar()->selectedCategory(), 11);
    QVERIFY(!button(u"btnBack"_s)->isEnabled());
}

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
