#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <future>

class QPainter;

// A numbered set of equally sized pictures, kept as one horizontal strip in the resources.
// Data files refer to pictures only by index; an index outside the list shows nothing.
class ImageList
{
public:
    ImageList(QString resource, QSize size, int count);

    QSize size() const { return m_size; }
    int count() const { return m_count; }
    bool contains(int index) const { return index >= 0 && index < m_count; }
    QPixmap pixmap(int index) const;
    void draw(QPainter &painter, int x, int y, int index) const;

    // Starts decoding the pictures on another thread, so that the first paint that needs
    // them does not wait for the whole strip to be decoded.
    void preload() const;

    // The window's lists: skills and weapons 32 x 32, series 21 x 21, elements 28 x 28,
    // quest glyphs 10 x 16, unique monsters 60 x 60.
    static const ImageList &list1();
    static const ImageList &list2();
    static const ImageList &list3();
    static const ImageList &list4();
    static const ImageList &list5();

private:
    const QPixmap &strip() const;
    QRect source(int index) const;

    QString m_resource;
    QSize m_size;
    int m_count;
    mutable QPixmap m_strip;
    mutable std::future<QImage> m_decoding;
};
