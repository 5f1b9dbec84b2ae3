/*
 * Paints its text cut to the contents width with a trailing ellipsis while text() keeps the whole
 * string, and offers that whole string as a hint only when the text was cut and no hint of its own
 * is set.
 */
#include "ElidingLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QStyle>

ElidingLabel::ElidingLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize ElidingLabel::minimumSizeHint() const
{
    // Room for the ellipsis alone, so the layout may shrink the label almost to nothing while
    // keeping its text's height.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2, QLabel::minimumSizeHint().height());
}

QString ElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

bool ElidingLabel::event(QEvent *event)
{
    // Only a cut text needs a hint with the whole of it.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}
