/*
 * Draws a map picture, at natural size, scaled in fit mode or centred, with filled outline bands
 * over it and an optional frame, and reports pointer moves and left-button clicks. In fit mode the
 * scaled copy is made lazily by shownPicture and cached for one scale; setPicture drops that
 * cache. Outlines accumulate until clearOutlines.
 */
#include "MarkerImage.h"

#include <QMouseEvent>
#include <QPainter>

MarkerImage::MarkerImage(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MarkerImage::setPicture(const QImage &picture)
{
    m_picture = picture;
    // m_scaledFor 0 marks the cached copy as stale, so the next paint rescales the new picture.
    m_scaled = QImage();
    m_scaledFor = 0;
    // In fit or centred mode the layout decides the size; only natural mode takes the picture's
    // size.
    if (!m_fit && !m_centred)
        resize(sizeHint());
    updateGeometry();
    update();
}

void MarkerImage::setFitScale(bool fit, double scale)
{
    m_fit = fit;
    // Leaving fit mode resets the scale to 1, so scale() reports the natural size.
    m_scale = fit ? scale : 1.0;
    // Ignored lets the layout shrink the image below the picture's size, matching
    // minimumSizeHint's 0 in fit mode.
    setSizePolicy(fit ? QSizePolicy::Ignored : QSizePolicy::Fixed, fit ? QSizePolicy::Ignored : QSizePolicy::Fixed);
    if (!fit)
        resize(sizeHint());
    updateGeometry();
    update();
}

void MarkerImage::setCentred(bool centred)
{
    m_centred = centred;
    update();
}

void MarkerImage::setBorder(bool border)
{
    m_border = border;
    update();
}

void MarkerImage::addOutline(const QRect &rect, const QColor &colour, int width)
{
    m_outlines.append({rect, colour, width});
    // Only the new band's rectangle is repainted.
    update(rect);
}

void MarkerImage::clearOutlines()
{
    m_outlines.clear();
    update();
}

QList<QRect> MarkerImage::outlineRects() const
{
    QList<QRect> rects;
    for (const Outline &o : m_outlines)
        rects.append(o.rect);
    return rects;
}

QSize MarkerImage::sizeHint() const
{
    return m_picture.isNull() ? QSize(0, 0) : m_picture.size();
}

QSize MarkerImage::minimumSizeHint() const
{
    return m_fit ? QSize(0, 0) : sizeHint();
}

const QImage &MarkerImage::shownPicture() const
{
    if (!m_fit || m_scale == 1.0 || m_picture.isNull())
        return m_picture;
    if (m_scaledFor != m_scale) {
        // Each side is at least one pixel: 800x600 at 0.5 gives 400x300, at 0.001 gives 1x1.
        const QSize size(qMax(1, qRound(m_picture.width() * m_scale)), qMax(1, qRound(m_picture.height() * m_scale)));
        m_scaled = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledFor = m_scale;
    }
    return m_scaled;
}

void MarkerImage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QImage &picture = shownPicture();
    // The offset is negative when the picture is larger than the widget: widget width 300, picture
    // 400 gives x -50.
    const QPoint at = m_centred ? QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2)
                                : QPoint(0, 0);
    // Only what the picture leaves free gets the background: the map is not filled first.
    const QRegion uncovered = QRegion(rect()) - QRect(at, picture.size());
    for (const QRect &r : uncovered)
        painter.fillRect(r, palette().window());
    painter.drawImage(at, picture);
    for (const Outline &o : std::as_const(m_outlines)) {
        const QRect r = o.rect;
        const int w = o.width;
        if (r.width() <= 0 || r.height() <= 0 || w <= 0)
            continue;
        // Four strips of whole pixels: no pen geometry, so the band is exactly where it belongs.
        painter.fillRect(QRect(r.left(), r.top(), r.width(), qMin(w, r.height())), o.colour);
        painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), qMin(w, r.height())), o.colour);
        painter.fillRect(QRect(r.left(), r.top(), qMin(w, r.width()), r.height()), o.colour);
        painter.fillRect(QRect(r.right() - w + 1, r.top(), qMin(w, r.width()), r.height()), o.colour);
    }
    if (m_border) {
        painter.setPen(palette().color(QPalette::Dark));
        // Shrinking by one keeps the one-pixel frame inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void MarkerImage::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT pointerMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void MarkerImage::mousePressEvent(QMouseEvent *event)
{
    // Only a left-button press is remembered; release emits clicked only after such a press and
    // inside the widget, so dragging out cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void MarkerImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked(event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}
