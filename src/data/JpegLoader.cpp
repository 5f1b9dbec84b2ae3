#include "JpegLoader.h"

#include "HandbookError.h"
#include "SafeFile.h"

#include <QScopeGuard>

#include <turbojpeg.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Larger pictures are refused before any memory is taken for them: a damaged header can
// claim 65535 x 65535 pixels.
constexpr qint64 kMaxPixels = 64ll * 1024 * 1024;
constexpr qint64 kMaxFileBytes = 64ll * 1024 * 1024;

struct HandleDeleter
{
    void operator()(void *handle) const { tjDestroy(handle); }
};

// One decompressor per thread, kept: creating one costs as much as decoding a thumbnail.
// After a damaged picture it is made anew: the tables such a picture defined stay in it and
// would make the next, sound picture fail.
std::unique_ptr<void, HandleDeleter> &decompressor()
{
    thread_local std::unique_ptr<void, HandleDeleter> handle;
    if (!handle)
        handle.reset(tjInitDecompress());
    return handle;
}

QString reason(tjhandle handle)
{
    return QString::fromLocal8Bit(tjGetErrorStr2(handle));
}

} // namespace

QImage LoadJpeg(const QString &fileName)
{
    const SafeFile::Contents file = SafeFile::read(fileName, kMaxFileBytes);
    if (file.state == SafeFile::State::Missing)
        throw HandbookError(u"Cannot open file \"%1\". The file does not exist"_s.arg(fileName));
    if (file.state == SafeFile::State::Unreadable)
        throw HandbookError(u"Cannot read file \"%1\". It is not a readable file"_s.arg(fileName));
    if (file.truncated)
        throw HandbookError(u"\"%1\" is too large a picture file"_s.arg(fileName));
    return DecodeJpeg(file.data, fileName);
}

QImage DecodeJpeg(const QByteArray &data, const QString &name)
{
    std::unique_ptr<void, HandleDeleter> &kept = decompressor();
    tjhandle handle = kept.get();
    if (!handle)
        throw HandbookError(u"Cannot decode \"%1\": the JPEG decoder could not start"_s.arg(name));
    auto renew = qScopeGuard([&kept] { kept.reset(); });
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const auto size = static_cast<unsigned long>(data.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (data.isEmpty() || tjDecompressHeader3(handle, bytes, size, &width, &height, &subsampling, &colorspace) != 0)
        throw HandbookError(u"\"%1\" is not a readable JPEG picture (%2)"_s.arg(name, data.isEmpty() ? u"the file is empty"_s : reason(handle)));
    if (width <= 0 || height <= 0)
        throw HandbookError(u"\"%1\" is not a readable JPEG picture (it holds no picture)"_s.arg(name));
    if (qint64(width) * height > kMaxPixels)
        throw HandbookError(u"\"%1\" is too large a picture (%2 x %3)"_s.arg(name).arg(width).arg(height));

    // Decoded straight into the format the pages paint; the X byte is filled with 0xFF.
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw HandbookError(u"Not enough memory for the picture \"%1\" (%2 x %3)"_s.arg(name).arg(width).arg(height));
    constexpr int format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
    if (tjDecompress2(handle, bytes, size, image.bits(), width, int(image.bytesPerLine()), height, format, 0) != 0) {
        if (tjGetErrorCode(handle) != TJERR_WARNING) // a damaged but decodable picture still shows
            throw HandbookError(u"\"%1\" is not a readable JPEG picture (%2)"_s.arg(name, reason(handle)));
        return image;
    }
    renew.dismiss();
    return image;
}
