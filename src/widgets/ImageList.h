#pragma once

#include "widgets/ImageStrip.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// A numbered set of equally sized pictures, kept as one vertical strip in the resources.
// Data files refer to pictures only by index; an index outside the list shows nothing.
//
// The strips are stored as raw premultiplied pixels, uncompressed: the picture is used where
// the executable holds it, so the first paint decodes nothing, and one above the other, so
// drawing a picture reads only its own few pages of the executable. On dense screens the
// strip's "@2x" sibling is used when there is one.
class ImageList
{
public:
    explicit ImageList(const ImageStrip &strip);

    QSize size() const { return m_size; }
    int count() const { return m_count; }
    bool contains(int index) const { return index >= 0 && index < m_count; }
    QPixmap pixmap(int index) const;
    void draw(QPainter &painter, int x, int y, int index) const;

    // The whole strip, at the screens' density; a null image when the resource is missing
    // or not a pixel strip.
    const QImage &strip() const;

    // Reads a strip resource: "ARGB", width and height as 32-bit little-endian numbers,
    // 4 bytes of zeros, then width x height premultiplied pixels, 32-bit little-endian ARGB.
    static QImage readStrip(const QString &resource);

    // The window's lists, cut as ImageStrip describes them.
    static const ImageList &list1();
    static const ImageList &list2();
    static const ImageList &list3();
    static const ImageList &list4();
    static const ImageList &list5();

private:
    QRect source(int index) const;

    QString m_resource;
    QSize m_size;
    int m_count;
    mutable QImage m_strip;
    mutable bool m_read = false;
};
