#pragma once

#include "widgets/ElidingLabel.h"

#include <QColor>

// The caption bar's text: centred, drawn with a shadow over a tiled background picture; a
// caption wider than the bar ends in "…", so the bar's buttons stay in reach.
class CaptionLabel : public ElidingLabel
{
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    void setShadow(const QColor &colour, int depth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_tile;
    QColor m_shadowColour;
    int m_shadowDepth = 0;
};
