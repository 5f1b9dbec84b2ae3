#pragma once

#include <QImage>
#include <QString>

// Decodes a JPEG file with libjpeg-turbo straight into a QImage::Format_RGB32 picture.
// Throws HandbookError naming the file when it is missing or cannot be decoded.
QImage LoadJpeg(const QString &fileName);
// The same for a JPEG held in memory; `name` is used in the error text.
QImage DecodeJpeg(const QByteArray &data, const QString &name);
