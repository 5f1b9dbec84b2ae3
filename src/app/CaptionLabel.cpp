/*
 * Draws the caption over a tiled picture, or over a dark gradient when the picture did not load.
 * With a shadow depth set, the text is drawn twice: first offset by the depth in the shadow
 * colour, then in the window-text colour. shownFont shrinks the pixel size one step at a time
 * until the text fits or kSmallestPixelSize is reached. shownText elides what still does not fit,
 * and event drops the tool tip when nothing was cut off.
 */
#include "CaptionLabel.h"

#include "widgets/DensePicture.h"

#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

CaptionLabel::CaptionLabel(QWidget *parent) : ElidingLabel(QString(), parent), m_tile(loadDensePicture(u":/assets/CaptionTile.png"_s))
{
    setAlignment(Qt::AlignCenter);
}

void CaptionLabel::setShadow(const QColor &colour, int depth)
{
    m_shadowColour = colour;
    m_shadowDepth = depth;
    // Repaints at once with the new shadow.
    update();
}

QFont CaptionLabel::shownFont() const
{
    QFont shown = font();
    const int room = contentsRect().width();
    // From 14 pixels, a text that fits at 12 tries 13 and then stops at 12. A font sized in points
    // reports a pixel size of -1, and the loop leaves it alone.
    for (int pixels = shown.pixelSize(); pixels > kSmallestPixelSize && QFontMetrics(shown).horizontalAdvance(text()) > room;)
        shown.setPixelSize(--pixels);
    return shown;
}

QString CaptionLabel::shownText() const
{
    return QFontMetrics(shownFont()).elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool CaptionLabel::event(QEvent *event)
{
    // A caption that fits at a smaller size needs no hint with the whole of it.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() == text())
        return true;
    return ElidingLabel::event(event);
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_tile.isNull()) {
        painter.drawTiledPixmap(rect(), m_tile);
    } else {
        // Without the picture a gradient of the same kind keeps the text readable.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0x5A, 0x2A, 0x10));
        gradient.setColorAt(1, QColor(0x1E, 0x0C, 0x04));
        painter.fillRect(rect(), gradient);
    }
    const QRect area = contentsRect();
    painter.setFont(shownFont());
    if (m_shadowDepth > 0) {
        // Shadow first, so the main text lands on top of it.
        painter.setPen(m_shadowColour);
        painter.drawText(area.translated(m_shadowDepth, m_shadowDepth), int(alignment()), shownText());
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, int(alignment()), shownText());
}
