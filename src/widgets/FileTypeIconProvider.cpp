/*
 * Names the dialog's type column: a root as a disk, folders, the configured suffix by its own name
 * in any letter case, and other files by their uppercased suffix.
 */
#include "FileTypeIconProvider.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

FileTypeIconProvider::FileTypeIconProvider(const QString &suffix, const QString &typeName)
    : m_suffix(suffix), m_typeName(typeName)
{
}

QString FileTypeIconProvider::type(const QFileInfo &info) const
{
    if (info.isRoot())
        return u"Диск"_s;
    if (info.isDir())
        return u"Папка"_s;
    const QString suffix = info.suffix();
    if (!m_suffix.isEmpty() && !m_typeName.isEmpty() && suffix.compare(m_suffix, Qt::CaseInsensitive) == 0)
        return m_typeName;
    // "a.txt" gives "Файл TXT".
    return suffix.isEmpty() ? u"Файл"_s : u"Файл %1"_s.arg(suffix.toUpper());
}
