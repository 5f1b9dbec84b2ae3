#pragma once

#include "widgets/ElidingLabel.h"

#include <QColor>

// The caption bar's text: centred, drawn with a shadow over a tiled background picture. A
// caption wider than the bar is drawn a little smaller, down to 10 pixels, and
// beyond that ends in "…", so the bar's buttons stay in reach.
class CaptionLabel : public ElidingLabel
{
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    void setShadow(const QColor &colour, int depth);

    // The text as painted at the current width, and the font it is painted in.
    QString shownText() const;
    QFont shownFont() const;

    static constexpr int kSmallestPixelSize = 10;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_tile;
    QColor m_shadowColour;
    int m_shadowDepth = 0;
};
