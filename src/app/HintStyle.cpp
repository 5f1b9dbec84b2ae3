/*
 * Provides a proxy style whose only change is the tooltip wake-up delay, and installs it together
 * with a style sheet that colours tooltips from the application palette.
 */
#include "HintStyle.h"

#include <QApplication>
#include <QPalette>

using namespace Qt::StringLiterals;

int HintStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == QStyle::SH_ToolTip_WakeUpDelay)
        return 500;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void HintStyle::install()
{
    QApplication::setStyle(new HintStyle);
    const QPalette palette = QApplication::palette();
    // The palette is read after setStyle, so the tooltip colours are the ones in effect under the
    // new style.
    qApp->setStyleSheet(u"QToolTip { color: %1; background-color: %2; border: 1px solid black; padding: 1px; }"_s
                            .arg(palette.color(QPalette::ToolTipText).name(),
                                 palette.color(QPalette::ToolTipBase).name()));
}
