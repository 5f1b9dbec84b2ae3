#include "JpegLoader.h"

#include "HandbookError.h"
#include "SafeFile.h"

#include <QDir>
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

QImage LoadJpeg(const QString &fileName, const JpegFit &fit, QString *note)
{
    const SafeFile::Contents file = SafeFile::read(fileName, kMaxFileBytes);
    if (file.state == SafeFile::State::Missing)
        throw HandbookError(u"Cannot open file \"%1\". The file does not exist"_s.arg(fileName));
    if (file.state == SafeFile::State::Unreadable)
        throw HandbookError(u"Cannot read file \"%1\". It is not a readable file"_s.arg(fileName));
    if (file.truncated)
        throw HandbookError(u"\"%1\" is too large a picture file"_s.arg(fileName));
    return DecodeJpeg(file.data, fileName, fit, note);
}

QImage DecodeJpeg(const QByteArray &data, const QString &name, const JpegFit &fit, QString *note)
{
    if (note)
        note->clear();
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

    const bool slotted = fit.slot.isValid() && !fit.slot.isEmpty();
    if (slotted && fit.refuseLarger && (width > fit.slot.width() || height > fit.slot.height()))
        throw HandbookError(u"\"%1\" is too large a picture (%2 x %3; at most %4 x %5)"_s.arg(name)
                                .arg(width)
                                .arg(height)
                                .arg(fit.slot.width())
                                .arg(fit.slot.height()));

    // Far larger than its slot: the decoder's own scaling (down to 1/8, skipping most of the
    // work) to the smallest size still covering the fitted picture, then a smooth fit.
    QSize fitted;
    int decodedWidth = width, decodedHeight = height;
    if (slotted && (width > JpegFit::kTolerance * fit.slot.width() || height > JpegFit::kTolerance * fit.slot.height())) {
        fitted = QSize(width, height).scaled(fit.slot, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        int count = 0;
        const tjscalingfactor *factors = tjGetScalingFactors(&count);
        for (int i = 0; factors && i < count; ++i) {
            const int w = TJSCALED(width, factors[i]);
            const int h = TJSCALED(height, factors[i]);
            if (w >= fitted.width() && h >= fitted.height() && w <= decodedWidth && h <= decodedHeight) {
                decodedWidth = w;
                decodedHeight = h;
            }
        }
    }

    // Decoded straight into the format the pages paint; the X byte is filled with 0xFF.
    QImage image(decodedWidth, decodedHeight, QImage::Format_RGB32);
    if (image.isNull())
        throw HandbookError(u"Not enough memory for the picture \"%1\" (%2 x %3)"_s.arg(name).arg(width).arg(height));
    constexpr int format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
    const bool decoded = tjDecompress2(handle, bytes, size, image.bits(), decodedWidth, int(image.bytesPerLine()),
                                       decodedHeight, format, 0) == 0;
    // A damaged but decodable picture still shows.
    if (!decoded && tjGetErrorCode(handle) != TJERR_WARNING)
        throw HandbookError(u"\"%1\" is not a readable JPEG picture (%2)"_s.arg(name, reason(handle)));
    if (decoded)
        renew.dismiss();
    if (fitted.isValid()) {
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        if (note)
            *note = u"Картинка «%1» (%2 × %3) намного больше своего места (%4 × %5) и показана уменьшенной."_s
                        .arg(QDir::toNativeSeparators(name))
                        .arg(width)
                        .arg(height)
                        .arg(fit.slot.width())
                        .arg(fit.slot.height());
    }
    return image;
}
