#pragma once

#include <QColor>
#include <QLabel>

// The caption bar's text: centred, drawn with a shadow over a tiled background picture.
class CaptionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    void setShadow(const QColor &colour, int depth);

    // A caption of any length never widens the window: it is elided to the space there is.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_tile;
    QColor m_shadowColour;
    int m_shadowDepth = 0;
};
