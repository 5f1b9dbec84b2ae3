#pragma once

#include <QPixmap>
#include <QString>

// Pictures from the resources at the density of the screens: on screens of a device pixel
// ratio above 1, "name@2x.png" beside "name.png" is taken when it exists and is marked as
// twice as dense, so that it paints at the same logical size but sharp.

// The file to read for `path`: its "@2x" sibling on dense screens when there is one.
QString densePicturePath(const QString &path);
// How many device pixels a picture read from densePicturePath(path) has per logical pixel.
qreal densePictureRatio(const QString &densePath);
QPixmap loadDensePicture(const QString &path);
