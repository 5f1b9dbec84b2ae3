#include "TestRegistry.h"
#include "widgets/StickyScroll.h"

#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

// Scroll positions that must hold whatever state the view is in when they are set.
class StickyScrollTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void holdsOnAViewNotLaidOutYet();
    void waitsForTheRange();
    void userScrollDropsTheWaitingValue();
    void hiddenViewGetsItBackWhenShown();

private:
    void fill(int rows);

    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    QStandardItemModel *m_model = nullptr;
};

void StickyScrollTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_view = new QTableView;
    m_model = new QStandardItemModel(m_view);
    m_model->setColumnCount(1);
    m_view->setModel(m_model);
    (new QVBoxLayout(m_window.get()))->addWidget(m_view);
}

void StickyScrollTest::cleanup()
{
    m_window.reset();
}

void StickyScrollTest::fill(int rows)
{
    for (int i = 0; i < rows; ++i)
        m_model->appendRow(new QStandardItem(u"Строка %1"_s.arg(i)));
}

// Rows just added and the window shown in the same turn: no layout has run yet.
void StickyScrollTest::holdsOnAViewNotLaidOutYet()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    fill(100);
    setStickyScroll(m_view, QPoint(0, 40));
    QCOMPARE(m_view->verticalScrollBar()->value(), 40);
    QCoreApplication::processEvents();
    QCOMPARE(scrollPosition(m_view), QPoint(0, 40));
}

// A view that cannot scroll that far yet takes the value once its rows arrive.
void StickyScrollTest::waitsForTheRange()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    fill(5);
    setStickyScroll(m_view, QPoint(0, 60));
    QVERIFY(m_view->verticalScrollBar()->value() < 60);
    fill(100);
    m_view->doItemsLayout();
    QCoreApplication::processEvents();
    QCOMPARE(scrollPosition(m_view), QPoint(0, 60));
    // Taken once: a later growth leaves the view where it is.
    m_view->verticalScrollBar()->setValue(3);
    fill(50);
    m_view->doItemsLayout();
    QCoreApplication::processEvents();
    QCOMPARE(m_view->verticalScrollBar()->value(), 3);
}

void StickyScrollTest::userScrollDropsTheWaitingValue()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    fill(20);
    setStickyScroll(m_view, QPoint(0, 60));
    QVERIFY(m_view->verticalScrollBar()->value() < 60);
    m_view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const int userValue = m_view->verticalScrollBar()->value();
    fill(100);
    m_view->doItemsLayout();
    QCoreApplication::processEvents();
    QCOMPARE(m_view->verticalScrollBar()->value(), userValue);
}

// A hidden view that scrolls to its current row when shown is put back where it was asked.
void StickyScrollTest::hiddenViewGetsItBackWhenShown()
{
    fill(100);
    m_view->setCurrentIndex(m_model->index(80, 0));
    setStickyScroll(m_view, QPoint(0, 10));
    struct ScrollOnShow : QObject
    {
        QTableView *view;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                view->scrollTo(view->currentIndex());
            return false;
        }
    } scroller;
    scroller.view = m_view;
    m_window->installEventFilter(&scroller);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCoreApplication::processEvents();
    QCOMPARE(scrollPosition(m_view), QPoint(0, 10));
    m_window->removeEventFilter(&scroller);
}

HANDBOOK_TEST_MAIN(StickyScrollTest)
#include "StickyScrollTest.moc"
