#include "JpegLoader.h"

#include "HandbookError.h"

#include <QFile>

QImage LoadJpeg(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw HandbookError(QStringLiteral("Cannot open file \"%1\"").arg(fileName));
    return DecodeJpeg(file.readAll(), fileName);
}

QImage DecodeJpeg(const QByteArray &data, const QString &name)
{
    QImage image = QImage::fromData(data, "JPG");
    if (image.isNull())
        throw HandbookError(QStringLiteral("\"%1\" is not a readable JPEG picture").arg(name));
    return image;
}
