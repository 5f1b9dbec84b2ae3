#include "UrlLabel.h"

#include "FocusFrame.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>

UrlLabel::UrlLabel(const QUrl &target, const QString &text, QWidget *parent) : QLabel(text, parent), m_target(target)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, linkPalette.color(QPalette::Highlight));
    setPalette(linkPalette);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(m_target.toString());
    setAccessibleName(text);
    // Room between the text and the focus frame drawn along the edge. Callers place the label
    // by its text and add these margins.
    setContentsMargins(3, 2, 3, 2);
    FocusFrame::attach(this);
}

void UrlLabel::mousePressEvent(QMouseEvent *event)
{
    // Taken here so the click does not reach the window behind the link.
    event->accept();
}

void UrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void UrlLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        open();
        return;
    }
    QLabel::keyPressEvent(event);
}

void UrlLabel::open()
{
    QDesktopServices::openUrl(m_target);
}
