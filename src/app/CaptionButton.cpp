/*
 * Paints a tool button as a rounded box, filled with the face colour or, while pressed or under
 * the pointer, with the hot colour, and framed in the frame colour. The icon is centred in logical
 * pixels; a button without one shows its text in bold. A dotted rectangle marks focus. arrow
 * builds the small arrow icons such buttons carry, at pixel ratios 1 and 2.
 */
#include "CaptionButton.h"

#include <QPainter>
#include <QPainterPath>

CaptionButton::CaptionButton(QColor face, QColor frame, QColor hot, QWidget *parent)
    : QToolButton(parent), m_face(face), m_frame(frame), m_hot(hot)
{
    // Hover attribute makes Qt repaint on entering and leaving, so the fill follows the pointer.
    setAttribute(Qt::WA_Hover);
}

QIcon CaptionButton::arrow(Qt::ArrowType direction, QColor colour)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        // A 12 by 12 and a 24 by 24 pixmap; the icon picks the one matching the screen's ratio.
        QPixmap pixmap(QSize(12, 12) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const bool left = direction == Qt::LeftArrow;
        // Left: tip at x 2.5, base at 8.5, spanning y 1.5 to 10.5 around the middle at 6; right
        // mirrors it with tip at 9.5 and base at 3.5.
        const QPolygonF head{QPointF(left ? 2.5 : 9.5, 6), QPointF(left ? 8.5 : 3.5, 1.5), QPointF(left ? 8.5 : 3.5, 10.5)};
        painter.drawPolygon(head);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool down = isDown();
    const int frameWidth = down ? 2 : 1;
    // Inset by half the pen width so the stroke, centred on the path, stays inside the widget: 1
    // pixel each side when pressed.
    const QRectF box = QRectF(rect()).adjusted(frameWidth / 2.0, frameWidth / 2.0, -frameWidth / 2.0, -frameWidth / 2.0);
    QPainterPath path;
    path.addRoundedRect(box, 2, 2);
    painter.fillPath(path, (down || underMouse()) ? m_hot : m_face);
    painter.setPen(QPen(m_frame, frameWidth));
    painter.drawPath(path);
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (!icon().isNull()) {
        const QPixmap pixmap = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // A 24-pixel pixmap at ratio 2 counts as 12 here, so centring uses the same units as
        // width().
        const QSize size = pixmap.deviceIndependentSize().toSize();
        painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), pixmap);
    } else {
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(m_frame);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        painter.setPen(QPen(m_frame, 1, Qt::DotLine));
        // A one-pixel rectangle reaches one pixel past its right and bottom edges, hence the
        // larger inset there.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
