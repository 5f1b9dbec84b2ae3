/*
 * Paints a QTabBar's tabs itself. Each visible tab gets a rounded or cut-corner outline, then
 * either a picture from the image list above an elided caption or a caption rotated to run from
 * bottom to top. Each tab's data holds its picture index. The size setters and a change of list go
 * through relayout, which makes the base bar measure its tabs again through tabSizeHint. A press
 * on a tab, or a key or wheel step that changes the selection, emits tabActivated; setCurrentIndex
 * called from code does not.
 */
#include "PictureTabBar.h"

#include "AccessibleFactory.h"

#include "widgets/ImageList.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

namespace {
constexpr int kPadding = 4;
constexpr int kGap = 2;
} // namespace

PictureTabBar::PictureTabBar(Look look, QWidget *parent) : QTabBar(parent), m_look(look)
{
    installAccessibleFactory();
    // No base line is drawn; paintEvent fills the whole bar with the background instead.
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideRight);
    // tabBarClicked also fires for the tab already selected, so a press on it still activates it.
    // A press outside every tab gives -1 and is ignored.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            Q_EMIT tabActivated(index);
    });
}

void PictureTabBar::setImageList(const ImageList *images)
{
    if (m_images == images)
        return;
    m_images = images;
    relayout();
}

void PictureTabBar::setTabPicture(int index, int picture)
{
    // Only a repaint is needed, since no tab's size depends on its picture index.
    setTabData(index, picture);
    update();
}

int PictureTabBar::tabPicture(int index) const
{
    const QVariant data = tabData(index);
    // A tab without data gets -1, which ImageList::contains rejects, so no picture is drawn for
    // it.
    return data.isValid() ? data.toInt() : -1;
}

void PictureTabBar::setTabWidth(int width)
{
    if (m_tabWidth == width)
        return;
    m_tabWidth = width;
    relayout();
}

void PictureTabBar::setTabHeight(int height)
{
    if (m_tabHeight == height)
        return;
    m_tabHeight = height;
    relayout();
}

void PictureTabBar::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

void PictureTabBar::setVerticalCaptions(bool vertical)
{
    if (m_verticalCaptions == vertical)
        return;
    m_verticalCaptions = vertical;
    relayout();
}

QSize PictureTabBar::pictureSize() const
{
    // Without a list, pictures take no room and tabs fit their caption alone.
    return m_images ? m_images->size() : QSize(0, 0);
}

void PictureTabBar::relayout()
{
    // Setting the icon size is the tab bar's public way to have its tabs measured again.
    setIconSize(pictureSize());
    updateGeometry();
    update();
}

QSize PictureTabBar::tabSizeHint(int index) const
{
    // Every tab is measured in bold, so a caption does not widen its tab when it becomes selected
    // and turns bold.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QSize picture = pictureSize();
    if (m_verticalCaptions) {
        // Vertical captions swap the axes: across is one line of text plus padding, and along is
        // the caption's bold width plus 4 * kPadding.
        const int across = m_tabWidth > 0 ? m_tabWidth : metrics.height() + 2 * kPadding;
        const int along = m_tabHeight > 0 ? m_tabHeight : m_boldWidths.horizontalAdvance(bold, tabText(index)) + 4 * kPadding;
        return {across, along};
    }
    // With 32 x 32 pictures and a bold caption 50 pixels wide, the width is max(32, 50) + 16 = 66
    // and the height is 4 + 32 + 2 + line height + 4.
    const int width = m_tabWidth > 0
        ? m_tabWidth
        : std::max(picture.width(), m_boldWidths.horizontalAdvance(bold, tabText(index))) + 4 * kPadding;
    const int height = m_tabHeight > 0 ? m_tabHeight : kPadding + picture.height() + kGap + metrics.height() + kPadding;
    return {width, height};
}

QSize PictureTabBar::minimumTabSizeHint(int index) const
{
    // The minimum equals the hint, so the bar never squeezes a tab below its fitted size; long
    // captions are elided in paintTab instead.
    return tabSizeHint(index);
}

void PictureTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An unset (invalid) background falls back to the palette's window colour.
    painter.fillRect(rect(), m_background.isValid() ? m_background : palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing);
    // The selected tab last, so that it lies over its neighbours' edges.
    for (int i = 0; i < count(); ++i) {
        // Hidden tabs are neither painted nor given space here.
        if (i != currentIndex() && isTabVisible(i))
            paintTab(painter, i, tabRect(i), false);
    }
    if (currentIndex() >= 0 && isTabVisible(currentIndex()))
        paintTab(painter, currentIndex(), tabRect(currentIndex()), true);
}

void PictureTabBar::paintTab(QPainter &painter, int index, const QRect &rect, bool selected) const
{
    const QPalette &pal = palette();
    // The outline is inset by one pixel; unselected tabs shrink further, so the selected tab
    // stands out larger.
    QRect shape = rect.adjusted(1, 1, -1, -1);
    QPainterPath path;
    if (m_look == Look::Rounded) {
        if (!selected)
            shape.adjust(2, 1, 0, -1);
        // Half-pixel offsets put the one-pixel pen on pixel centres while antialiasing is on.
        path.addRoundedRect(QRectF(shape).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    } else {
        if (!selected)
            shape.adjust(0, 2, 0, 0);
        // The cut-corner path starts below the shape at rect.bottom() + 1, rises, crosses the top
        // with 6-pixel cut corners and comes down again. The stroke therefore draws no bottom
        // edge, although the fill closes the shape.
        const qreal cut = 6, l = shape.left() + 0.5, r = shape.right() + 0.5, t = shape.top() + 0.5,
                    b = rect.bottom() + 1;
        path.moveTo(l, b);
        path.lineTo(l, t + cut);
        path.lineTo(l + cut, t);
        path.lineTo(r - cut, t);
        path.lineTo(r, t + cut);
        path.lineTo(r, b);
    }
    painter.setPen(pal.color(QPalette::Dark));
    // The selected tab uses a slightly lighter window colour, and the others a slightly darker
    // button colour.
    painter.setBrush(selected ? pal.color(QPalette::Window).lighter(106) : pal.color(QPalette::Button).darker(104));
    painter.drawPath(path);

    QFont captionFont = font();
    captionFont.setBold(selected);
    if (m_verticalCaptions) {
        painter.save();
        painter.setFont(captionFont);
        painter.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // The origin moves to the shape's bottom-left corner and the axes turn by -90 degrees, so
        // x runs up the tab; hence along's width comes from the shape's height.
        painter.translate(shape.left(), shape.bottom() + 1);
        painter.rotate(-90);
        const QRect along(kPadding, 0, shape.height() - 2 * kPadding, shape.width());
        const QString caption = QFontMetrics(captionFont).elidedText(tabText(index), Qt::ElideRight, along.width());
        painter.drawText(along, Qt::AlignCenter | Qt::TextSingleLine, caption);
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = along.adjusted(0, 3, 0, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
        painter.restore();
        return;
    }

    const QSize picture = pictureSize();
    const int pictureIndex = tabPicture(index);
    int y = shape.top() + kPadding;
    // The picture's space is kept even when no picture is drawn, so captions line up across tabs.
    if (m_images && m_images->contains(pictureIndex))
        m_images->draw(painter, shape.left() + (shape.width() - picture.width()) / 2, y, pictureIndex);
    y += picture.height() + kGap;

    painter.setFont(captionFont);
    painter.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // Without pictures the caption sits in the middle of the tab.
    const QRect textRect = m_images ? QRect(shape.left() + kPadding, y, shape.width() - 2 * kPadding, shape.bottom() - y - 1)
                                    : shape.adjusted(kPadding, 0, -kPadding, 0);
    const QString caption = QFontMetrics(captionFont).elidedText(tabText(index), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignHCenter | (m_images ? Qt::AlignTop : Qt::AlignVCenter) | Qt::TextSingleLine,
                     caption);

    if (selected && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.adjusted(-2, -1, 2, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PictureTabBar::keyPressEvent(QKeyEvent *event)
{
    const int before = currentIndex();
    // Only the west and east shapes count as vertical.
    const bool vertical = shape() == QTabBar::RoundedWest || shape() == QTabBar::RoundedEast
        || shape() == QTabBar::TriangularWest || shape() == QTabBar::TriangularEast;
    if (vertical && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        // A vertical strip steps with the up and down arrows as well.
        QKeyEvent step(event->type(), event->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                       event->modifiers());
        QTabBar::keyPressEvent(&step);
        event->setAccepted(step.isAccepted());
    } else {
        QTabBar::keyPressEvent(event);
    }
    // The signal is emitted only when the key actually moved the selection; a key the bar ignored
    // emits nothing.
    if (currentIndex() != before && currentIndex() >= 0)
        Q_EMIT tabActivated(currentIndex());
}

void PictureTabBar::wheelEvent(QWheelEvent *event)
{
    const int before = currentIndex();
    // The base bar steps the current tab on the wheel; comparing with before decides whether to
    // signal.
    QTabBar::wheelEvent(event);
    if (currentIndex() != before && currentIndex() >= 0)
        Q_EMIT tabActivated(currentIndex());
}
