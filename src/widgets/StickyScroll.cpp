#include "StickyScroll.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kPending = u"stickyScrollPending"_s;

// A value waiting for its bar: set again when the range reaches it and, while the view is
// hidden, once more after it is shown.
class PendingScroll : public QObject
{
public:
    PendingScroll(QAbstractScrollArea *area, QScrollBar *bar, int value)
        : QObject(bar), m_area(area), m_bar(bar), m_value(value), m_waitForShow(!area->isVisible())
    {
        setObjectName(kPending);
        connect(bar, &QScrollBar::rangeChanged, this, [this](int, int max) {
            if (max < m_value)
                return;
            m_bar->setValue(m_value);
            if (!m_waitForShow)
                finish();
        });
        connect(bar, &QScrollBar::actionTriggered, this, &PendingScroll::finish);
        if (m_waitForShow)
            area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_area && event->type() == QEvent::Show) {
            // After the rest of the showing (the page's own show handling) has run.
            QTimer::singleShot(0, this, [this] {
                if (m_done)
                    return;
                m_waitForShow = false;
                m_bar->setValue(m_value);
                if (m_bar->value() == m_value)
                    finish();
            });
        }
        return false;
    }

    // Deleted later (this may run inside the bar's signal), silent from now on.
    void finish()
    {
        m_done = true;
        setObjectName(QString());
        disconnect(m_bar, nullptr, this, nullptr);
        if (m_area)
            m_area->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QAbstractScrollArea> m_area;
    QScrollBar *m_bar;
    int m_value;
    bool m_waitForShow;
    bool m_done = false;
};

void stick(QAbstractScrollArea *area, QScrollBar *bar, int value)
{
    // One pending value per bar: a newer request replaces it.
    delete bar->findChild<QObject *>(kPending, Qt::FindDirectChildrenOnly);
    bar->setValue(value);
    if (bar->value() == value && area->isVisible())
        return;
    new PendingScroll(area, bar, value);
}

} // namespace

QPoint scrollPosition(const QAbstractScrollArea *area)
{
    if (!area)
        return {};
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

void setStickyScroll(QAbstractScrollArea *area, QPoint to)
{
    if (!area)
        return;
    // A page or tab just switched to is laid out on the next turn of the event loop; the bars
    // take their range from that layout and, in an item view, from its rows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (auto *view = qobject_cast<QAbstractItemView *>(area))
        view->doItemsLayout();
    stick(area, area->horizontalScrollBar(), to.x());
    stick(area, area->verticalScrollBar(), to.y());
}
