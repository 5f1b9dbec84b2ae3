#include "CalcMasteryTabBar.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/FontSetup.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

CalcMasteryTabBar::CalcMasteryTabBar(QWidget *parent) : QTabBar(parent)
{
    installAccessibleFactory();
    setAccessibleName(u"Мастерства"_s);
    setShape(QTabBar::RoundedWest);
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setFont(pixelFont(u"Verdana"_s, 11));
    connect(this, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab >= 0)
            Q_EMIT masteryChanged(masteryAt(tab));
    });
}

void CalcMasteryTabBar::addMastery(const QString &caption, const QColor &colour)
{
    // Each new mastery goes on top, so the first one ends up at the bottom.
    m_masteries.append({caption, colour});
    const bool wasBlocked = blockSignals(true);
    insertTab(0, caption);
    setTabToolTip(0, caption);
    setCurrentIndex(tabOf(0));
    blockSignals(wasBlocked);
}

int CalcMasteryTabBar::masteryAt(int tabIndex) const
{
    return tabIndex < 0 || tabIndex >= count() ? -1 : count() - 1 - tabIndex;
}

int CalcMasteryTabBar::tabOf(int mastery) const
{
    return mastery < 0 || mastery >= count() ? -1 : count() - 1 - mastery;
}

void CalcMasteryTabBar::setMastery(int mastery)
{
    const int tab = tabOf(mastery);
    if (tab >= 0)
        setCurrentIndex(tab);
}

QString CalcMasteryTabBar::masteryCaption(int mastery) const
{
    return mastery < 0 || mastery >= m_masteries.size() ? QString() : m_masteries.at(mastery).caption;
}

QSize CalcMasteryTabBar::tabSizeHint(int) const
{
    return QSize(kTabWidth, kTabHeight);
}

void CalcMasteryTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool current = i == currentIndex();
        // The current tab stands out by reaching the page edge; the others sit back by 3 pixels.
        const QRectF body = QRectF(r).adjusted(current ? 0.5 : 3.5, 0.5, current ? 0.5 : -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(body, 4, 4);
        painter.fillPath(path, m_masteries.value(masteryAt(i)).colour);
        painter.setPen(QPen(current ? QColor(Qt::black) : QColor(Qt::darkGray), 1));
        painter.drawPath(path);
        if (current) {
            // The red highlight bar along the outer edge of the current tab.
            painter.fillRect(QRectF(body.left() + 1, body.top() + 3, 3, body.height() - 6), QColor(Qt::red));
        }
        QFont tabFont = font();
        tabFont.setBold(current);
        painter.setFont(tabFont);
        painter.setPen(Qt::black);
        painter.drawText(body.adjusted(8, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         m_masteries.value(masteryAt(i)).caption);
        if (current && hasFocus())
            paintFocusMark(painter, r);
    }
}

void CalcMasteryTabBar::paintFocusMark(QPainter &painter, const QRect &tab) const
{
    // Dots around the caption, clear of the red bar and the outline, as the other controls mark
    // the keyboard focus. A click does not focus the bar, so a mouse user never sees it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(tab.adjusted(5, 3, -3, -4));
    painter.restore();
}
