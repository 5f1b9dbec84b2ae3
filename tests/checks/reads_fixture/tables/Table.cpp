/*
 * Constructing the QFile is marked BAD, while QFile::exists is not.
 */
#include <QFile>
void load(const QString &path)
{
    QFile file(path); // BAD
    if (QFile::exists(path))
        return;
}
