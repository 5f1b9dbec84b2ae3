/*
 * Sample input for the file-read check: each line marked BAD is meant to be reported.
 */
#include <QImageReader>
QImage picture(const QString &path)
{
    QImageReader reader(path); // BAD
    QImage image;
    image.load(path); // BAD
    return QImage(10, 10, QImage::Format_RGB32);
}
