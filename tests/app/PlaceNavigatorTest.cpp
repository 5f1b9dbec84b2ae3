#include "TestRegistry.h"
#include "app/PlaceNavigator.h"
#include "widgets/HandbookPage.h"

#include <QSet>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// A page that is wherever the test puts it and reports it as a page does, so that the recorder
// can be driven step by step; the pages themselves are walked through the main window's test.
class FakePage : public HandbookPage
{
public:
    PagePlace at;
    QSet<QString> gone;
    int goTos = 0;

    PagePlace place() const override { return at; }
    bool goTo(const PagePlace &place) override
    {
        ++goTos;
        if (gone.contains(place.key.value(0)))
            return false;
        at = place;
        // Pages report while they are put back; none of it may become a step.
        Q_EMIT placeChanged();
        Q_EMIT placeChanged(true);
        return true;
    }
    void show(const QString &key, int scroll = 0, bool jump = false)
    {
        at.key = {key};
        at.scroll = QPoint(0, scroll);
        Q_EMIT placeChanged(jump);
    }
    void scrollTo(int scroll)
    {
        at.scroll = QPoint(0, scroll);
        Q_EMIT placeChanged();
    }
};

QString text(const Place &place)
{
    const QString spot = QString::number(place.category) + u':' + place.page.key.value(0);
    return place.page.scroll.y() ? spot + u'@' + QString::number(place.page.scroll.y()) : spot;
}
} // namespace

class PlaceNavigatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void runOfChangesIsOneStep();
    void jumpIsAStepAtOnce();
    void jumpReportedAfterTheNewSelection();
    void placeLeftKeepsItsLastScroll();
    void nothingRecordedWhileGoingBack();
    void windowNavigationRecordsBothEnds();
    void gonePlacesAreSkippedAndTheUserStays();
    void buttonsFollowTheHistory();

private:
    QStringList places() const;
    void rest() { QTest::qWait(PlaceNavigator::kRestMs + 150); }

    std::unique_ptr<QWidget> m_window;
    FakePage *m_page = nullptr;
    int m_category = 0;
    PlaceNavigator *m_navigator = nullptr;
};

void PlaceNavigatorTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_page = new FakePage;
    m_page->setParent(m_window.get());
    m_category = 0;
    m_page->at.key = {u"A"_s};
    PlaceNavigator::Hooks hooks;
    hooks.current = [this] { return Place{m_category, m_page->place()}; };
    hooks.restore = [this](const Place &place) {
        m_category = place.category;
        return m_page->goTo(place.page);
    };
    hooks.title = [](const Place &place) { return text(place); };
    m_navigator = new PlaceNavigator(m_window.get(), hooks);
    connect(m_page, &HandbookPage::placeChanged, m_navigator, &PlaceNavigator::pageReported);
    m_navigator->start();
}

void PlaceNavigatorTest::cleanup()
{
    m_window.reset();
}

QStringList PlaceNavigatorTest::places() const
{
    QStringList texts;
    const PlaceHistory &history = m_navigator->history();
    for (int index = 0; index < history.size(); ++index)
        texts.append((index == history.current() ? u"*"_s : QString()) + text(history.at(index)));
    return texts;
}

void PlaceNavigatorTest::runOfChangesIsOneStep()
{
    // Arrowing down a list: one step for the whole run, once it rests.
    for (const QString &key : {u"B"_s, u"C"_s, u"D"_s, u"E"_s})
        m_page->show(key);
    QCOMPARE(places(), (QStringList{u"*0:A"_s}));
    rest();
    QCOMPARE(places(), (QStringList{u"0:A"_s, u"*0:E"_s}));
    QVERIFY(m_navigator->back());
    QCOMPARE(m_page->at.key, QStringList{u"A"_s});

    // Leaving before the run rests makes it a step as well.
    m_page->show(u"F"_s);
    m_navigator->navigate([this] { m_category = 3; });
    QCOMPARE(places(), (QStringList{u"0:A"_s, u"0:F"_s, u"*3:F"_s}));
}

void PlaceNavigatorTest::jumpIsAStepAtOnce()
{
    m_page->show(u"B"_s, 0, true);
    m_page->show(u"C"_s, 0, true);
    QCOMPARE(places(), (QStringList{u"0:A"_s, u"0:B"_s, u"*0:C"_s}));
}

void PlaceNavigatorTest::jumpReportedAfterTheNewSelection()
{
    // A link that selects its target (a report) and then says it was a jump.
    m_page->scrollTo(30);
    m_page->show(u"B"_s);
    Q_EMIT m_page->placeChanged(true);
    QCOMPARE(places(), (QStringList{u"0:A@30"_s, u"*0:B"_s}));
}

void PlaceNavigatorTest::placeLeftKeepsItsLastScroll()
{
    m_page->scrollTo(10);
    rest();
    m_page->scrollTo(70); // moved on at once, before this scroll rested
    m_page->show(u"B"_s);
    rest();
    QCOMPARE(places(), (QStringList{u"0:A@70"_s, u"*0:B"_s}));
    // A scroll on the current place changes no step.
    m_page->scrollTo(25);
    rest();
    QCOMPARE(places(), (QStringList{u"0:A@70"_s, u"*0:B@25"_s}));
    QVERIFY(m_navigator->back());
    QCOMPARE(m_page->at.scroll, QPoint(0, 70));
}

void PlaceNavigatorTest::nothingRecordedWhileGoingBack()
{
    m_page->show(u"B"_s, 0, true);
    m_page->show(u"C"_s, 0, true);
    QVERIFY(m_navigator->back());
    QVERIFY(m_navigator->back());
    rest();
    QCOMPARE(places(), (QStringList{u"*0:A"_s, u"0:B"_s, u"0:C"_s}));
    QVERIFY(m_navigator->forward());
    QCOMPARE(places(), (QStringList{u"0:A"_s, u"*0:B"_s, u"0:C"_s}));
    // Going somewhere new from there drops what lay ahead.
    m_page->show(u"D"_s, 0, true);
    QCOMPARE(places(), (QStringList{u"0:A"_s, u"0:B"_s, u"*0:D"_s}));
}

void PlaceNavigatorTest::windowNavigationRecordsBothEnds()
{
    // A search hit, say: a category switch and a selection, recorded once, with no report
    // made along the way becoming a step of its own.
    m_navigator->navigate([this] {
        m_category = 5;
        m_page->show(u"Q"_s, 0, true);
        m_navigator->navigate([this] { m_page->show(u"R"_s); }); // nested: the maps asking for their tab
    });
    QCOMPARE(places(), (QStringList{u"0:A"_s, u"*5:R"_s}));
}

void PlaceNavigatorTest::gonePlacesAreSkippedAndTheUserStays()
{
    for (const QString &key : {u"B"_s, u"C"_s, u"D"_s})
        m_page->show(key, 0, true);
    m_page->gone = {u"B"_s, u"C"_s};
    QVERIFY(m_navigator->back());
    QCOMPARE(places(), (QStringList{u"*0:A"_s, u"0:D"_s}));

    m_page->gone = {u"A"_s};
    QVERIFY(m_navigator->forward());
    QVERIFY(!m_navigator->back());
    // The page is where the user was, the dead place is gone from the history.
    QCOMPARE(m_page->at.key, QStringList{u"D"_s});
    QCOMPARE(places(), (QStringList{u"*0:D"_s}));
}

void PlaceNavigatorTest::buttonsFollowTheHistory()
{
    auto *back = new QToolButton(m_window.get());
    auto *forward = new QToolButton(m_window.get());
    m_navigator->setButtons(back, forward);
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());
    // A change not yet at rest can be gone back from at once.
    m_page->show(u"B"_s);
    QVERIFY(back->isEnabled());
    rest();
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(m_page->at.key, QStringList{u"A"_s});
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());
    // Forward is off as soon as a new change would drop what lies ahead.
    m_page->show(u"C"_s);
    QVERIFY(!forward->isEnabled());
}

HANDBOOK_TEST_MAIN(PlaceNavigatorTest)
#include "PlaceNavigatorTest.moc"
