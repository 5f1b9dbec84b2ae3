#pragma once

#include <QProxyStyle>

// The application's style: the platform's, with pop-up hints that wake up after 500 ms.
class HintStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // Installs the style and the look of the hints (black frame, info background) once for
    // the whole application.
    static void install();
};
