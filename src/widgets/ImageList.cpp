#include "ImageList.h"

#include <QPainter>

using namespace Qt::StringLiterals;

ImageList::ImageList(QString resource, QSize size, int count)
    : m_resource(std::move(resource)), m_size(size), m_count(count)
{
}

void ImageList::preload() const
{
    if (m_strip.isNull() && !m_decoding.valid())
        m_decoding = std::async(std::launch::async, [resource = m_resource] { return QImage(resource); });
}

const QPixmap &ImageList::strip() const
{
    if (m_strip.isNull()) {
        if (m_decoding.valid())
            m_strip = QPixmap::fromImage(m_decoding.get());
        else
            m_strip.load(m_resource);
    }
    return m_strip;
}

QPixmap ImageList::pixmap(int index) const
{
    if (!contains(index))
        return {};
    return strip().copy(index * m_size.width(), 0, m_size.width(), m_size.height());
}

void ImageList::draw(QPainter &painter, int x, int y, int index) const
{
    if (contains(index))
        painter.drawPixmap(x, y, strip(), index * m_size.width(), 0, m_size.width(), m_size.height());
}

const ImageList &ImageList::list1()
{
    static const ImageList list(u":/assets/ImageList1.png"_s, QSize(32, 32), 202);
    return list;
}

const ImageList &ImageList::list2()
{
    static const ImageList list(u":/assets/ImageList2.png"_s, QSize(21, 21), 52);
    return list;
}

const ImageList &ImageList::list3()
{
    static const ImageList list(u":/assets/ImageList3.png"_s, QSize(28, 28), 4);
    return list;
}

const ImageList &ImageList::list4()
{
    static const ImageList list(u":/assets/ImageList4.png"_s, QSize(10, 16), 4);
    return list;
}

const ImageList &ImageList::list5()
{
    static const ImageList list(u":/assets/ImageList5.png"_s, QSize(60, 60), 3);
    return list;
}
