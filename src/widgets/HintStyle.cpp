/*
 * Wraps the platform style and changes only the tooltip wake-up delay and the tooltip panel;
 * install() sets it for the whole application and makes tooltip text black.
 */
#include "HintStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

int HintStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == QStyle::SH_ToolTip_WakeUpDelay)
        return 500;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void HintStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element == QStyle::PE_PanelTipLabel) {
        // The panel is filled with the tooltip base colour and outlined in black one pixel inside
        // its bottom and right edges; the platform's own panel is never drawn.
        painter->fillRect(option->rect, option->palette.toolTipBase());
        painter->setPen(Qt::black);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void HintStyle::install()
{
    // No application style sheet: it would stop fonts from reaching the pages.
    QApplication::setStyle(new HintStyle);
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
}
