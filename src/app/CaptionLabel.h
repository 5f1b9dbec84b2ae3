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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_tile;
    QColor m_shadowColour;
    int m_shadowDepth = 0;
};
