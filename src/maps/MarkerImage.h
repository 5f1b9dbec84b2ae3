#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

// A picture with outlines drawn over it: the map images of the maps pages. The outlines are
// the image's surface drawing: clearOutlines() is what wipes them. In fit mode the picture is
// drawn scaled by one factor from the top-left corner; otherwise the image takes the
// picture's size. Pointer positions are reported in image pixels.
class MarkerImage : public QWidget
{
    Q_OBJECT

public:
    explicit MarkerImage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    // Fit mode: the picture is drawn at scale from the top-left corner and the image no longer
    // asks for the picture's size. Off: natural size.
    void setFitScale(bool fit, double scale);
    // The factor the picture is drawn at: 1 at natural size.
    double scale() const { return m_scale; }
    // Draws the picture centred in the widget (the unique-monster map).
    void setCentred(bool centred);
    void setBorder(bool border);

    // A band of width pixels just inside rect (right and bottom exclusive), in image pixels.
    void addOutline(const QRect &rect, const QColor &colour, int width);
    void clearOutlines();
    int outlineCount() const { return int(m_outlines.size()); }
    QList<QRect> outlineRects() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void pointerMoved(QPoint position);
    void clicked(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Outline
    {
        QRect rect;
        QColor colour;
        int width;
    };
    const QImage &shownPicture() const;

    QImage m_picture;
    mutable QImage m_scaled; // the picture at m_scale, made once per scale
    mutable double m_scaledFor = 0;
    QList<Outline> m_outlines;
    double m_scale = 1.0;
    bool m_fit = false;
    bool m_centred = false;
    bool m_border = false;
    bool m_pressed = false;
};
