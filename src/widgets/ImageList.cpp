#include "ImageList.h"

#include <QPainter>
#include <QResource>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {
constexpr qsizetype kHeaderSize = 16;
}

ImageList::ImageList(QString resource, QSize size, int count)
    : m_resource(std::move(resource)), m_size(size), m_count(count)
{
}

QImage ImageList::readStrip(const QString &resource)
{
    const QResource file(resource);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || file.size() < kHeaderSize)
        return {};
    const uchar *data = file.data();
    if (qstrncmp(reinterpret_cast<const char *>(data), "ARGB", 4) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data + 4);
    const quint32 height = qFromLittleEndian<quint32>(data + 8);
    if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16
        || file.size() - kHeaderSize != qint64(width) * height * 4)
        return {};
    const uchar *pixels = data + kHeaderSize;
    const QImage inPlace(pixels, int(width), int(height), int(width * 4), QImage::Format_ARGB32_Premultiplied);
    // The pixels are used where they lie when their order and alignment allow it.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian && quintptr(pixels) % 4 == 0)
        return inPlace;
    QImage copy(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < copy.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(copy.scanLine(y));
        for (quint32 x = 0; x < width; ++x)
            line[x] = qFromLittleEndian<quint32>(pixels + (quint64(y) * width + x) * 4);
    }
    return copy;
}

const QImage &ImageList::strip() const
{
    if (!m_read) {
        m_strip = readStrip(m_resource);
        m_read = true;
    }
    return m_strip;
}

QPixmap ImageList::pixmap(int index) const
{
    if (!contains(index) || strip().isNull())
        return {};
    return QPixmap::fromImage(strip().copy(index * m_size.width(), 0, m_size.width(), m_size.height()));
}

void ImageList::draw(QPainter &painter, int x, int y, int index) const
{
    if (contains(index))
        painter.drawImage(QPoint(x, y), strip(), QRect(index * m_size.width(), 0, m_size.width(), m_size.height()));
}

const ImageList &ImageList::list1()
{
    static const ImageList list(u":/assets/ImageList1.argb"_s, QSize(32, 32), 202);
    return list;
}

const ImageList &ImageList::list2()
{
    static const ImageList list(u":/assets/ImageList2.argb"_s, QSize(21, 21), 52);
    return list;
}

const ImageList &ImageList::list3()
{
    static const ImageList list(u":/assets/ImageList3.argb"_s, QSize(28, 28), 4);
    return list;
}

const ImageList &ImageList::list4()
{
    static const ImageList list(u":/assets/ImageList4.argb"_s, QSize(10, 16), 4);
    return list;
}

const ImageList &ImageList::list5()
{
    static const ImageList list(u":/assets/ImageList5.argb"_s, QSize(60, 60), 3);
    return list;
}
