#pragma once

#include <QImage>
#include <QRect>

// Where two grabs of the same widget differ, in device pixels; an empty rectangle when they
// are alike. `dark` counts the differing pixels that are dark in `a`.
struct ImageDiff
{
    QRect area;
    int pixels = 0;
    int dark = 0;

    ImageDiff(const QImage &a, const QImage &b)
    {
        if (a.size() != b.size())
            return;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb pa = a.pixel(x, y);
                if (pa == b.pixel(x, y))
                    continue;
                area |= QRect(x, y, 1, 1);
                ++pixels;
                if (qGray(pa) < 80)
                    ++dark;
            }
        }
    }
};

// A logical rectangle in the device pixels of a grab.
inline QRect devicePixels(const QRect &logical, qreal ratio)
{
    return QRect((QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
}
