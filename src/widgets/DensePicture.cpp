/*
 * Picks a picture's "@2x" sibling on screens denser than 1 and marks what it reads with the
 * matching device pixel ratio, falling back to the plain file.
 */
#include "DensePicture.h"

#include "data/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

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
QPixmap readPicture(const QString &file)
{
    const QImage image = ReadPictureFile(file);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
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
