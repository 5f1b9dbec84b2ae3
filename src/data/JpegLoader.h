#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// How large a decoded picture may come out. A picture is shown in a slot of a known size; one
// far larger than its slot (a damaged or wrong file) would cost seconds and hundreds of
// megabytes at its full size.
struct JpegFit
{
    // The size the picture is shown at. Invalid: the picture's own size, whatever it is.
    QSize slot;
    // Larger than the slot: refused with an error instead of shrunk, for pictures whose
    // pixels other data points into (maps).
    bool refuseLarger = false;
    // A picture more than this many times its slot's width or height is shrunk.
    static constexpr int kTolerance = 2;
};

// Decodes a JPEG file with libjpeg-turbo straight into a QImage::Format_RGB32 picture.
// Throws HandbookError naming the file when it is missing or cannot be decoded. A picture far
// larger than `fit.slot` is decoded at the decoder's reduced scale and fitted into the slot,
// keeping its proportions; `note` (when given) then receives a text naming the file, else it is
// left empty.
QImage LoadJpeg(const QString &fileName, const JpegFit &fit = {}, QString *note = nullptr);
// The same for a JPEG held in memory; `name` is used in the error text.
QImage DecodeJpeg(const QByteArray &data, const QString &name, const JpegFit &fit = {}, QString *note = nullptr);
