// data/ is where files are opened: nothing here is reported.
#include <QFile>
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const int fd = ::open("x", 0);
    return file.readAll();
}
