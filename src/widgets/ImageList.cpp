#include "ImageList.h"

#include "widgets/DensePicture.h"

#include <QPainter>

using namespace Qt::StringLiterals;

ImageList::ImageList(QString resource, QSize size, int count)
    : m_resource(std::move(resource)), m_size(size), m_count(count)
{
}

void ImageList::preload() const
{
    if (m_strip.isNull() && !m_decoding.valid()) {
        // The file is chosen here: the application object is not for other threads.
        m_decoding = std::async(std::launch::async, [file = densePicturePath(m_resource)] {
            QImage strip(file);
            strip.setDevicePixelRatio(densePictureRatio(file));
            return strip;
        });
    }
}

const QPixmap &ImageList::strip() const
{
    if (m_strip.isNull()) {
        if (m_decoding.valid())
            m_strip = QPixmap::fromImage(m_decoding.get());
        else
            m_strip = loadDensePicture(m_resource);
        // A dense strip that is not exactly twice the size would cut pictures apart wrongly.
        const QSize logical(m_size.width() * m_count, m_size.height());
        if (m_strip.devicePixelRatio() != 1.0 && m_strip.deviceIndependentSize().toSize() != logical)
            m_strip.load(m_resource);
    }
    return m_strip;
}

QRect ImageList::source(int index) const
{
    // The strip may hold more device pixels than logical ones.
    const qreal ratio = strip().devicePixelRatio();
    return QRectF(index * m_size.width() * ratio, 0, m_size.width() * ratio, m_size.height() * ratio)
        .toRect();
}

QPixmap ImageList::pixmap(int index) const
{
    if (!contains(index))
        return {};
    QPixmap picture = strip().copy(source(index));
    picture.setDevicePixelRatio(strip().devicePixelRatio());
    return picture;
}

void ImageList::draw(QPainter &painter, int x, int y, int index) const
{
    if (contains(index))
        painter.drawPixmap(QRect(QPoint(x, y), m_size), strip(), source(index));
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
