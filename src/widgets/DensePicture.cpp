#include "DensePicture.h"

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

QPixmap loadDensePicture(const QString &path)
{
    const QString file = densePicturePath(path);
    QPixmap picture(file);
    if (!picture.isNull())
        picture.setDevicePixelRatio(densePictureRatio(file));
    else if (file != path)
        return QPixmap(path);
    return picture;
}
