/*
 * Keeps one CategoryTab per tab in m_tabs, alongside QTabBar's own tabs, and a flag that hides the
 * selection while QTabBar keeps its current index. selectedCategory and paintEvent read through
 * that flag. selectCategory, a click on the hidden current tab and QTabBar's currentChanged clear
 * it and emit categoryChanged. Tabs are sized from their bold text and painted in their own
 * colours, with the selected one last and taller.
 */
#include "CategoryTabBar.h"

#include "data/Colors.h"
#include "widgets/AccessibleFactory.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Unselected tabs are 20 pixels tall; the selected one is 22, one short of the bar.
constexpr int kBarHeight = 23;
constexpr int kCategoryTabHeight = 20;
constexpr int kRadius = 4;
constexpr int kTextPadding = 8;
} // namespace

CategoryTabBar::CategoryTabBar(QWidget *parent) : QTabBar(parent)
{
    installAccessibleFactory();
    setShape(QTabBar::RoundedSouth);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setFixedHeight(kBarHeight);
    // Any change of current index, by click or by setCurrentIndex, shows the selection again.
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        m_noneSelected = false;
        Q_EMIT categoryChanged(index);
    });
}

void CategoryTabBar::addCategory(const CategoryTab &tab)
{
    // Stored before addTab, which makes the first tab current and emits currentChanged, so
    // category(index) already works in slots reached from that.
    m_tabs.append(tab);
    const int index = addTab(tab.caption);
    const QString popup = CategoryTabs::popupHint(tab.hint);
    if (!popup.isEmpty())
        setTabToolTip(index, popup);
}

int CategoryTabBar::selectedCategory() const
{
    return m_noneSelected ? -1 : currentIndex();
}

void CategoryTabBar::selectCategory(int index)
{
    if (index < 0 || index >= count()) {
        if (!m_noneSelected) {
            m_noneSelected = true;
            update();
        }
        return;
    }
    // setCurrentIndex on the index already current emits nothing, so this path signals itself.
    if (m_noneSelected && index == currentIndex()) {
        // The bar keeps a current tab underneath; coming back from "none" to it is a change too.
        m_noneSelected = false;
        update();
        Q_EMIT categoryChanged(index);
        return;
    }
    setCurrentIndex(index);
}

QSize CategoryTabBar::tabSizeHint(int index) const
{
    // Measured bold, as the selected tab is drawn, so a tab keeps its width when chosen.
    QFont bold = font();
    bold.setBold(true);
    // A bold width of 50 gives a tab of 66 by 23.
    const int textWidth = m_boldWidths.horizontalAdvance(bold, tabText(index));
    return QSize(textWidth + 2 * kTextPadding, kBarHeight);
}

QSize CategoryTabBar::minimumTabSizeHint(int index) const
{
    // Tabs never shrink below their text; with scroll buttons on, a crowded bar scrolls instead.
    return tabSizeHint(index);
}

void CategoryTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int selected = selectedCategory();
    // The selected tab is drawn last and taller, so it stands in front of its neighbours.
    QList<int> order;
    for (int i = 0; i < count(); ++i) {
        if (i != selected)
            order.append(i);
    }
    if (selected >= 0)
        order.append(selected);

    for (int i : order) {
        const bool isSelected = i == selected;
        QRectF rect = tabRect(i);
        // The vertical size is fixed here, not taken from tabRect.
        rect.setTop(0);
        rect.setHeight(isSelected ? kBarHeight - 1 : kCategoryTabHeight);
        if (!isSelected)
            rect.adjust(1, 0, -1, 0);
        // Half-pixel inset puts the one-pixel antialiased side lines on pixel centres.
        rect.adjust(0.5, 0, -0.5, 0);

        // Rounded at the bottom only: the tabs hang from the page area above them.
        QPainterPath path;
        path.moveTo(rect.topLeft());
        path.lineTo(rect.left(), rect.bottom() - kRadius);
        path.quadTo(rect.left(), rect.bottom(), rect.left() + kRadius, rect.bottom());
        path.lineTo(rect.right() - kRadius, rect.bottom());
        path.quadTo(rect.right(), rect.bottom(), rect.right(), rect.bottom() - kRadius);
        path.lineTo(rect.topRight());

        // Colours are stored blue-green-red; a tab added without addCategory falls back to the
        // button colour.
        const QColor colour = i < m_tabs.size() ? fromBgr(m_tabs.at(i).colour) : palette().color(QPalette::Button);
        painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
        painter.setBrush(colour);
        painter.drawPath(path);

        QFont font = this->font();
        font.setBold(isSelected);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(0, isSelected ? 1 : 0, 0, 0), Qt::AlignCenter, tabText(i));

        if (isSelected && hasFocus()) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(3, 3, -3, -4));
        }
    }
}

void CategoryTabBar::mousePressEvent(QMouseEvent *event)
{
    const int index = tabAt(event->position().toPoint());
    // Clicking the hidden current tab changes no index, so QTabBar would emit nothing;
    // selectCategory shows it and signals.
    if (m_noneSelected && event->button() == Qt::LeftButton && index >= 0 && index == currentIndex()) {
        selectCategory(index);
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}
