// The JPEG decoder on arbitrary bytes: a picture or a HandbookError, nothing else.
#include "data/HandbookError.h"
#include "data/JpegLoader.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const QImage image = DecodeJpeg(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), u"fuzz.jpg"_s);
        if (image.isNull() || image.format() != QImage::Format_RGB32)
            std::abort();
    } catch (const HandbookError &) {
    }
    return 0;
}
