/*
 * Reads quest sections named "<level>/<index>" from an INI-style file. It counts quests per level,
 * reads grid rows and detail fields, and finds quests by name. Level lists stop at the first
 * missing index, so a gap hides the sections after it; name lookups compare exactly.
 */
#include "QuestData.h"

#include "data/DataValues.h"
#include "data/NumberFormat.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace QuestData {

QList<Level> CountLevels(const QStringList &sections)
{
    QList<Level> levels;
    int count = 0;
    for (const QString &section : sections) {
        // Each section is counted before its index is checked. The count that closes a level
        // therefore includes the next level's index-0 section, which stands in for the level's own
        // index-0 section lost when the count was reset; the last level adds 1 instead. Sections
        // 5/0, 5/1, 5/2, 6/0, 6/1 give level 5 with 3 quests and level 6 with 2.
        ++count;
        if (ExtractWord(2, section, u"/") == u"0") {
            if (!levels.isEmpty())
                levels.last().questCount = count;
            levels.append({ExtractWord(1, section, u"/"), 0});
            count = 0;
        }
    }
    if (!levels.isEmpty())
        levels.last().questCount = count + 1;
    return levels;
}

QString sectionName(const QString &level, int index)
{
    return level + u'/' + QString::number(index);
}

Row readRow(const TIniFile &file, const QString &section)
{
    return {file.ReadString(section, u"name"_s, u"[none]"_s), file.ReadString(section, u"need"_s, QString()),
            file.ReadString(section, u"repeat"_s, QString()), file.ReadString(section, u"npc"_s, QString())};
}

QList<Row> readLevel(const TIniFile &file, const QString &level)
{
    QList<Row> rows;
    // Indexes must run 0, 1, 2 and so on without a gap; a missing one ends the list even when
    // later ones exist.
    for (int index = 0;; ++index) {
        const QString section = sectionName(level, index);
        if (!file.SectionExists(section))
            break;
        rows.append(readRow(file, section));
    }
    return rows;
}

int listedCount(const TIniFile &file, const QString &level)
{
    int count = 0;
    while (file.SectionExists(sectionName(level, count)))
        ++count;
    return count;
}

std::optional<int> indexOf(const TIniFile &file, const QString &level, const QString &name)
{
    const QList<Row> rows = readLevel(file, level);
    for (int index = 0; index < rows.size(); ++index)
        if (rows.at(index).name == name)
            return index;
    return std::nullopt;
}

Details readDetails(const TIniFile &file, const QString &section)
{
    Details details;
    details.exp = file.ReadInteger(section, u"exp"_s, 0);
    details.sp = file.ReadInteger(section, u"sp"_s, 0);
    details.gold = file.ReadInteger(section, u"gold"_s, 0);
    details.bonus = file.ReadString(section, u"bonus"_s, u"-"_s);
    QStringList paragraphs;
    // The memo keys likewise stop at the first missing number.
    for (int n = 0;; ++n) {
        const QString key = u"memo"_s + QString::number(n);
        if (!file.ValueExists(section, key))
            break;
        // One character per line break, as the description view counts positions.
        paragraphs.append(ReplaceStr(ReadIniText(file, section, key), u"\r\n"_s, u"\n"_s));
    }
    details.description = paragraphs.join(u'\n');
    return details;
}

QString rewardText(int value)
{
    // Zero shows a dash instead of a formatted 0.
    return value == 0 ? u"-"_s : FormatNumber(value, NumberPattern::Rewards);
}

QString leadingName(const QString &value)
{
    // " Name , 3" gives "Name".
    return TrimText(ExtractWord(1, value, u","));
}

std::optional<Target> findQuest(const TIniFile &file, const QString &name)
{
    QStringList sections;
    file.ReadSections(sections);
    for (const QString &section : sections) {
        if (file.ReadString(section, u"name"_s, QString()) != name)
            continue;
        // Only a section the level's grid reads as that row: "5/ 1" or "5/01" is none.
        const QString level = ExtractWord(1, section, u"/");
        int index = 0;
        if (DataValues::parseInteger(ExtractWord(2, section, u"/"), index) && index >= 0
            && DataValues::sameName(sectionName(level, index), section))
            return Target{level, index};
    }
    return std::nullopt;
}

} // namespace QuestData
