#include "DensePicture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

using namespace Qt::StringLiterals;

QString densePicturePath(const QString &path)
{
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QFileInfo info(path);
        const QString dense = info.path() + u'/' + info.completeBaseName() + u"@2x."_s + info.suffix();
        if (QFile::exists(dense))
            return dense;
    }
    return path;
}

qreal densePictureRatio(const QString &densePath)
{
    return QFileInfo(densePath).completeBaseName().endsWith(u"@2x"_s) ? 2.0 : 1.0;
}

namespace {
// Read as the format the name gives: a reader left to find the format itself asks every picture
// plug-in, loading them all and the libraries behind them, which the start cannot afford.
QPixmap readPicture(const QString &file)
{
    QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // A picture whose name does not tell its format.
    return image.isNull() ? QPixmap(file) : QPixmap::fromImage(std::move(image));
}
} // namespace

QPixmap loadDensePicture(const QString &path)
{
    const QString file = densePicturePath(path);
    QPixmap picture = readPicture(file);
    if (!picture.isNull())
        picture.setDevicePixelRatio(densePictureRatio(file));
    else if (file != path)
        return readPicture(path);
    return picture;
}
