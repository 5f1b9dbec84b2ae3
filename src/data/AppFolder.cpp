#include "AppFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
QString g_folder;

// Parts that could leave the folder or mean something else on the system the data was made
// for: "..", and what that system reads as ".." (dots and trailing blanks only), a drive
// letter or stream name (":"), and control characters, which no file name there holds.
bool isUnsafePart(const QString &part)
{
    if (part == u"."_s)
        return false;
    bool onlyDots = true;
    for (const QChar c : part) {
        if (c.unicode() < 32 || c == u':')
            return true;
        if (c != u'.' && c != u' ')
            onlyDots = false;
    }
    return onlyDots;
}

// Whether `path` (an existing entry) lies inside `folder` once symbolic links are followed;
// the folder itself may be reached through a link.
bool staysInside(const QString &folder, const QString &path)
{
    const QString inside = QFileInfo(path).canonicalFilePath();
    if (inside.isEmpty())
        return false; // a link to nowhere
    QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    if (!root.endsWith(u'/'))
        root += u'/';
    return inside == root.chopped(1) || inside.startsWith(root);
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
    // An empty base is a refused folder, not the file system's root.
    if (base.isEmpty() || relativePath.startsWith(u'/') || relativePath.startsWith(u'\\'))
        return {};
    QString current = base;
    if (!current.endsWith(u'/'))
        current += u'/';
    const QStringList parts = QString(relativePath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    bool exists = true;
    QString deepestExisting; // the last part found on disk, checked against links leading out
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (isUnsafePart(part))
            return {};
        if (part == u"."_s)
            continue;
        QString name = part;
        if (exists) {
            if (!QFileInfo::exists(current + part)) {
                exists = false;
                const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString &entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        name = entry;
                        exists = true;
                        break;
                    }
                }
            }
            if (exists)
                deepestExisting = current + name;
        }
        current += name;
        if (i + 1 < parts.size() || relativePath.endsWith(u'\\') || relativePath.endsWith(u'/'))
            current += u'/';
    }
    if (!deepestExisting.isEmpty() && !staysInside(base, deepestExisting))
        return {};
    return current;
}

QString entry(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty() || fileName.isEmpty() || fileName == u"."_s || fileName == u".."_s || fileName.contains(u'/')
        || fileName.contains(QChar(0)))
        return {};
    const QString path = (folder.endsWith(u'/') ? folder : folder + u'/') + fileName;
    const QFileInfo info(path);
    if (info.isSymLink() && !staysInside(folder, path))
        return {};
    return path;
}

QString file(const QString &relativePath)
{
    return resolve(g_folder, relativePath);
}

} // namespace AppFolder
