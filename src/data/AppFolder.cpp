#include "AppFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
QString g_folder;

bool isUnsafePart(const QString &part)
{
    return part == u".."_s || (part.size() >= 2 && part.at(1) == u':');
}
} // namespace

namespace AppFolder {

QString path()
{
    return g_folder;
}

void set(const QString &folder)
{
    g_folder = QDir::cleanPath(folder);
    if (!g_folder.endsWith(u'/'))
        g_folder += u'/';
}

QString resolve(const QString &base, const QString &relativePath)
{
    if (relativePath.startsWith(u'/') || relativePath.startsWith(u'\\'))
        return {};
    QString current = base;
    if (!current.endsWith(u'/'))
        current += u'/';
    const QStringList parts = QString(relativePath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    bool exists = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (isUnsafePart(part))
            return {};
        if (part == u"."_s)
            continue;
        QString name = part;
        if (exists) {
            QDir dir(current);
            if (!QFileInfo::exists(current + part)) {
                exists = false;
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString &entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        name = entry;
                        exists = true;
                        break;
                    }
                }
            }
        }
        current += name;
        if (i + 1 < parts.size() || relativePath.endsWith(u'\\') || relativePath.endsWith(u'/'))
            current += u'/';
    }
    return current;
}

QString file(const QString &relativePath)
{
    return resolve(g_folder, relativePath);
}

} // namespace AppFolder
