/*
 * Reads a picture from a Qt resource path (one starting with ":") or from a disk file loaded
 * through SafeFile. Any failure gives a null image. readFrom() first tries the format named by the
 * lower-cased suffix, then rewinds and lets Qt detect the format from the content.
 */
#include "PictureFile.h"

#include "SafeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
// Larger than any picture the program shows.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

QImage readFrom(QIODevice *device, const QByteArray &format)
{
    QImageReader named(device, format);
    named.setAutoDetectImageFormat(false);
    QImage image = named.read();
    if (!image.isNull())
        return image;
    // The first reader has consumed the device, so it must be rewound before detection.
    device->seek(0);
    QImageReader detecting(device);
    return detecting.read();
}
} // namespace

QImage ReadPictureFile(const QString &path)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (path.startsWith(u':')) {
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return {};
        return readFrom(&resource, format);
    }
    SafeFile::Contents contents = SafeFile::read(path, kMaxPictureBytes);
    // A missing or unreadable file, or one over 64 MB, gives a null image.
    if (contents.state != SafeFile::State::Read || contents.truncated)
        return {};
    QBuffer buffer(&contents.data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return readFrom(&buffer, format);
}
