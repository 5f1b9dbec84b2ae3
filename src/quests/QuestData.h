#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TIniFile;

// Reading of the quest data file "info\\quest.inf": one section "<level>/<index>" per quest,
// the sections of a level together, its index-0 section first.
namespace QuestData {

struct Level
{
    QString text;   // as the section names write it
    int questCount; // sections from its index-0 section up to the next one or the end
    bool operator==(const Level &) const = default;
};

// The levels in the order of their index-0 sections. Sections before the first index-0
// section belong to no level.
QList<Level> CountLevels(const QStringList &sections);

// The section of quest `index` of `level`.
QString sectionName(const QString &level, int index);

// One row of the quest grid.
struct Row
{
    QString name; // "[none]" when missing
    QString need, repeat, npc;
};
Row readRow(const TIniFile &file, const QString &section);

// The rows of a level, from index 0 up to the first missing section.
QList<Row> readLevel(const TIniFile &file, const QString &level);
// How many rows readLevel lists for `level`.
int listedCount(const TIniFile &file, const QString &level);

// The index of the first quest of `level` named exactly `name`, as readLevel lists them.
std::optional<int> indexOf(const TIniFile &file, const QString &level, const QString &name);

// Details below the grid.
struct Details
{
    int exp = 0, sp = 0, gold = 0;
    QString bonus;       // "-" when missing
    QString description; // the "memo0", "memo1", ... paragraphs joined by line feeds
};
Details readDetails(const TIniFile &file, const QString &section);

// A reward panel's text: "-" for 0, else the "# ### ##0" pattern.
QString rewardText(int value);

// The NPC's name in an "npc" value, or the quest's name in a "need" value: the text before
// the first comma, trimmed.
QString leadingName(const QString &value);

// The first quest, in file order, whose "name" is exactly `name`. A section whose index is
// not a whole number is passed over.
struct Target
{
    QString level;
    int index = 0;
    bool operator==(const Target &) const = default;
};
std::optional<Target> findQuest(const TIniFile &file, const QString &name);

} // namespace QuestData
