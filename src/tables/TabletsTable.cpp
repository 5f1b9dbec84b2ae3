/*
 * Reads the tablets file. radioItems lists one "Уровень N" item per level from Main/Levels, capped
 * at kMaxLevels, and then the values of "Other". sectionFor maps an item back to its section. rows
 * and rowKeys walk a section's keys in file order and skip keys with empty values, so the two
 * lists stay aligned: rows gives each tablet's display name and four fields, and rowKeys gives the
 * raw keys.
 */
#include "TabletsTable.h"

#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TabletsTable {

namespace {
const QString kLevel = u"Уровень"_s;
}

QStringList radioItems(const TIniFile &file)
{
    QStringList items;
    // A missing Levels entry reads as 0, which gives no level items; for example, Levels=3 gives
    // "Уровень 1" to "Уровень 3".
    const int levels = std::min(file.ReadInteger(u"Main"_s, u"Levels"_s, 0), kMaxLevels);
    for (int k = 1; k <= levels; ++k)
        items.append(kLevel + u' ' + QString::number(k));
    const QString other = u"Other"_s;
    for (const QString &key : file.ReadSection(other))
        items.append(file.ReadString(other, key, u"?"_s));
    return items;
}

QString sectionFor(const TIniFile &file, const QString &item, int index)
{
    // A level item maps to "Level" plus its index + 1. For example, index 1 gives "Level2", which
    // relies on the level items coming first in the list.
    if (item.left(kLevel.size()) == kLevel)
        return u"Level"_s + QString::number(index + 1);
    const QString other = u"Other"_s;
    for (const QString &key : file.ReadSection(other)) {
        if (file.ReadString(other, key, u"?"_s) == item)
            return key;
    }
    // An item that matches no "Other" value is used as the section name itself.
    return item;
}

QString tabletName(const TIniFile &file, const QString &key)
{
    const QString marker = u" of "_s;
    const qsizetype at = key.indexOf(marker);
    if (at < 0)
        return key;
    // The text after the first " of " is looked up in "info", up to 255 characters. For example,
    // "X of Y" with info Y=z gives "X of Y  (z)"; with no note the key is shown alone.
    const QString note = file.ReadString(u"info"_s, key.mid(at + marker.size(), 255), QString());
    return note.isEmpty() ? key : key + u"  ("_s + note + u')';
}

QList<QStringList> rows(const TIniFile &file, const QString &section)
{
    QList<QStringList> out;
    for (const QString &key : file.ReadSection(section)) {
        const QString value = file.ReadString(section, key, QString());
        // Keys with empty values are skipped here and in rowKeys alike.
        if (value.isEmpty())
            continue;
        QStringList row{tabletName(file, key)};
        for (int n = 1; n <= 4; ++n)
            row.append(ExtractWord(n, value, u";"));
        out.append(row);
    }
    return out;
}

QStringList rowKeys(const TIniFile &file, const QString &section)
{
    QStringList out;
    for (const QString &key : file.ReadSection(section)) {
        if (!file.ReadString(section, key, QString()).isEmpty())
            out.append(key);
    }
    return out;
}

} // namespace TabletsTable
