/*
 * Reads a raw ARGB picture strip from an uncompressed resource and cuts it into equal pictures
 * stacked top to bottom. The strip is read on first use and cached, and the dense sibling is used
 * only when it is exactly twice the expected size; each listN keeps one shared list.
 */
#include "ImageList.h"

#include "widgets/DensePicture.h"

#include <QPainter>
#include <QResource>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {
constexpr qsizetype kHeaderSize = 16;
}

ImageList::ImageList(const ImageStrip &strip)
    : m_resource(strip.resourcePath()), m_size(strip.size()), m_count(strip.count)
{
}

QImage ImageList::readStrip(const QString &resource)
{
    const QResource file(resource);
    // The data is read in place, which needs an uncompressed resource; anything shorter than the
    // header is rejected.
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || file.size() < kHeaderSize)
        return {};
    const uchar *data = file.data();
    if (qstrncmp(reinterpret_cast<const char *>(data), "ARGB", 4) != 0)
        return {};
    // The header is "ARGB", then width and height as little-endian 32-bit values, then the rest of
    // its 16 bytes, which are not read.
    const quint32 width = qFromLittleEndian<quint32>(data + 4);
    const quint32 height = qFromLittleEndian<quint32>(data + 8);
    // The size must match exactly: a 16 by 32 strip needs 16 + 16 * 32 * 4 = 2064 bytes.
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
        m_read = true;
        const QString file = densePicturePath(m_resource);
        m_strip = readStrip(file);
        // For 10 pictures of 16 by 16, a dense strip must be 32 by 320, or else the plain strip is
        // read instead.
        const qreal ratio = densePictureRatio(file);
        // A dense strip that is not exactly twice the size would cut pictures apart wrongly.
        if (ratio != 1.0 && m_strip.size() != QSize(m_size.width(), m_size.height() * m_count) * ratio)
            m_strip = readStrip(m_resource);
        else if (ratio != 1.0)
            m_strip.setDevicePixelRatio(ratio);
    }
    return m_strip;
}

QRect ImageList::source(int index) const
{
    // The strip may hold more device pixels than logical ones.
    const qreal ratio = strip().devicePixelRatio();
    // Picture 3 of 16 by 16 pictures at ratio 2 is the rect (0, 96, 32, 32) in the strip.
    return QRectF(0, index * m_size.height() * ratio, m_size.width() * ratio, m_size.height() * ratio)
        .toRect();
}

QPixmap ImageList::pixmap(int index) const
{
    if (!contains(index) || strip().isNull())
        return {};
    // Copies just that picture and keeps the strip's ratio, so it paints at m_size.
    QPixmap picture = QPixmap::fromImage(strip().copy(source(index)));
    picture.setDevicePixelRatio(strip().devicePixelRatio());
    return picture;
}

void ImageList::draw(QPainter &painter, int x, int y, int index) const
{
    // The target is m_size in logical pixels; the painter scales a dense source down into it.
    if (contains(index))
        painter.drawImage(QRect(QPoint(x, y), m_size), strip(), source(index));
}

const ImageList &ImageList::list1()
{
    static const ImageList list(ImageStrip::skills());
    return list;
}

const ImageList &ImageList::list2()
{
    static const ImageList list(ImageStrip::series());
    return list;
}

const ImageList &ImageList::list3()
{
    static const ImageList list(ImageStrip::elements());
    return list;
}

const ImageList &ImageList::list4()
{
    static const ImageList list(ImageStrip::questGlyphs());
    return list;
}

const ImageList &ImageList::list5()
{
    static const ImageList list(ImageStrip::uniques());
    return list;
}
