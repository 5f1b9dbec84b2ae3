/*
 * Keeps a frame child sized to its target and on top of it while the target has focus, and hides
 * it otherwise; an event filter on the target reruns follow() on focus changes, resizes and added
 * children.
 */
#include "FocusFrame.h"

#include <QEvent>
#include <QPainter>

FocusFrame *FocusFrame::attach(QWidget *target)
{
    return new FocusFrame(target);
}

FocusFrame::FocusFrame(QWidget *target) : QFocusFrame(target), m_target(target)
{
    setObjectName(target->objectName() + QLatin1StringView("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    follow();
}

void FocusFrame::follow()
{
    const bool focused = m_target->hasFocus();
    if (focused) {
        setGeometry(m_target->rect());
        // Raised above the target's other children; ChildAdded repeats this because a new child
        // stacks on top.
        raise();
    }
    setVisible(focused);
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
        case QEvent::ChildAdded:
            follow();
            break;
        default:
            break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    // Black dots on white, seen on any picture beneath.
    QPainter painter(this);
    // Shrunk by one because a 1-pixel pen draws one pixel past the rectangle's width.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}
