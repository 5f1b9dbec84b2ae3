#pragma once

#include <QProxyStyle>

// The application's style: the platform's, with pop-up hints drawn as balloons of the info
// colour in a black frame, waking up after 500 ms.
class HintStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // Installs the style once for the whole application.
    static void install();
};
