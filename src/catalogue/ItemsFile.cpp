/*
 * Reads the items data file through a TIniFile. The Main section lists the parts, and a part's
 * section lists its groups. The Columns, FilePrefix, NoDescription, MultiCaption and IconReplace
 * sections, keyed by group or item name, shape each group. A group's own section holds its items,
 * with each value's cells separated by '|'. Bad values are replaced by defaults and reported as
 * message texts in Group::problems, never thrown.
 */
#include "ItemsFile.h"

#include "data/DataFiles.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<ItemsFile::Tab> ItemsFile::tabs(const QString &section) const
{
    QList<Tab> tabs;
    for (const QString &key : m_reader.ReadSection(section))
        tabs.append({key, m_reader.ReadString(section, key, u"[none]"_s)});
    return tabs;
}

QList<ItemsFile::Tab> ItemsFile::parts() const
{
    return tabs(u"Main"_s);
}

QList<ItemsFile::Tab> ItemsFile::groups(const QString &partKey) const
{
    if (partKey.isEmpty())
        return {};
    return tabs(partKey);
}

QList<ItemsFile::Column> ItemsFile::parseColumns(const QString &list, const QString &groupKey, QStringList *problems)
{
    QList<Column> columns;
    const int count = CountWords(list, u"|");
    for (int i = 1; i <= count; ++i) {
        const QString entry = ExtractWord(i, list, u"|");
        Column column{ExtractWord(1, entry, u"*"), kDefaultWidth};
        const QString widthText = ExtractWord(2, entry, u"*");
        // The first column's width is never read from the file and keeps kDefaultWidth.
        if (i >= 2 && !widthText.isEmpty()) {
            int width = 0;
            const bool ok = DataValues::parseInteger(TrimText(widthText), width);
            // Only 1 to kMaxWidth is taken; anything else keeps kDefaultWidth and adds a problem
            // when a list is given.
            if (ok && width > 0 && width <= kMaxWidth) {
                column.width = width;
            } else if (problems) {
                problems->append(u"У столбца «%1» группы [%2] ширина «%3» не число от 1 до %4: взято %5."_s.arg(
                    column.title, groupKey, widthText, QString::number(kMaxWidth), QString::number(kDefaultWidth)));
            }
        }
        columns.append(column);
    }
    return columns;
}

QStringList ItemsFile::splitCells(const QString &value, int columnCount)
{
    QStringList cells;
    // Cells beyond the column count are dropped. A value with fewer cells gives a shorter list and
    // is not padded.
    const int count = std::min(CountWords(value, u"|"), columnCount);
    for (int k = 1; k <= count; ++k)
        cells.append(ReplaceStr(ExtractWord(k, value, u"|"), u"^"_s, u"\r\n"_s));
    return cells;
}

int ItemsFile::lastColumnWidth(const QList<int> &otherWidths, int clientWidth)
{
    int sum = 0;
    for (int width : otherWidths)
        sum += width + 2;
    // Each other column counts its width plus 2. Widths 100 and 50 in a 400-pixel client give 400
    // - 154 - 5 = 241, and the result never falls below kDefaultWidth.
    return std::max(kDefaultWidth, clientWidth - sum - 5);
}

ItemsFile::Group ItemsFile::group(const QString &groupKey) const
{
    Group group;
    if (groupKey.isEmpty())
        return group;
    QString list = m_reader.ReadString(u"Columns"_s, groupKey, QString());
    const QString prefix = m_reader.ReadString(u"FilePrefix"_s, groupKey, QString());
    // Every group gets a final description column unless NoDescription has a key for it.
    if (!m_reader.ValueExists(u"NoDescription"_s, groupKey))
        list += u"|Краткое описание"_s;
    const int units = m_reader.ReadInteger(u"MultiCaption"_s, groupKey, 1);
    if (units < 1 || units > kMaxCaptionUnits) {
        group.problems.append(u"Высота заголовка группы [%1] (MultiCaption=%2) вне пределов 1..%3: взято %4."_s.arg(
            groupKey, QString::number(units), QString::number(kMaxCaptionUnits),
            QString::number(std::clamp(units, 1, kMaxCaptionUnits))));
    }
    // An out-of-range MultiCaption is clamped into 1..kMaxCaptionUnits after being reported.
    group.headerHeight = kCaptionUnit * std::clamp(units, 1, kMaxCaptionUnits);
    group.columns = parseColumns(list, groupKey, &group.problems);

    for (const QString &name : m_reader.ReadSection(groupKey)) {
        Item item;
        item.name = name;
        // The picture file is named after the item unless IconReplace maps it to another name.
        const QString picture = m_reader.ReadString(u"IconReplace"_s, name, name);
        item.picture = DataFiles::kItemPictures + prefix + picture + u".jpg"_s;
        item.cells = splitCells(m_reader.ReadString(groupKey, name, u"[none]"_s), int(group.columns.size()));
        group.items.append(item);
    }
    return group;
}
