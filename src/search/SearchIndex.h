#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// What a search hit shows when chosen.
enum class SearchKind { Skill, Weapon, Armour, Item, Quest, Npc, Monster };

// Where a hit lives, as the clicks that reach it would choose it. Which fields count
// depends on the kind:
//   Skill, Weapon: category (tab of the category bar), major = series / weapon class,
//                  minor = skill / degree (tab indexes);
//   Armour:        major = type tab, minor = degree tab;
//   Item:          major = part tab, minor = group tab, row = grid row;
//   Quest:         level (as written), minor = quest index in the level;
//   Npc:           major = NPC map (0 to 3), minor = list row;
//   Monster:       major = band (1 to 4), minor = list row.
struct SearchTarget
{
    SearchKind kind = SearchKind::Skill;
    int category = -1;
    int major = -1;
    int minor = -1;
    int row = -1;
    QString level;
    bool operator==(const SearchTarget &) const = default;
};

// One thing that can be found: its name, where it lives and the text searched as a second tier.
struct SearchEntry
{
    QString name;
    QString title;       // a second name searched with it: an NPC's trade ("кузнец")
    QString place;       // "Sword / Стойка клинка", "уровень 12", "Тарнхольм, кузнец"
    QString description; // searched after names
    SearchTarget target;
};

// How well a hit matches, best first. Description matches rank below every name match.
enum class SearchRank { Exact, Prefix, WordInside, Typo, Description, DescriptionTypo };

inline bool isDescriptionRank(SearchRank rank)
{
    return rank >= SearchRank::Description;
}

struct SearchHit
{
    int entry; // index into the index's entries
    SearchRank rank;
};

// The kinds' names: "Навык", "Оружие", ... in the singular, and as group titles.
QString searchKindName(SearchKind kind);
QString searchKindTitle(SearchKind kind);

// An index over names and descriptions, built once and then only read, so any thread may query it.
class SearchIndex
{
public:
    SearchIndex() = default;
    explicit SearchIndex(QList<SearchEntry> entries);

    const QList<SearchEntry> &entries() const { return m_entries; }
    const SearchEntry &entry(int index) const { return m_entries.at(index); }
    int size() const { return int(m_entries.size()); }

    // Hits for what was typed: every typed word must be found in the name and title (or, as a
    // second tier, in them and the description together). Name hits of every kind come before
    // description hits; within each tier grouped by kind, the group with the best hit first;
    // inside a group best rank first, then shorter names. At most `limit` hits.
    QList<SearchHit> find(const QString &query, int limit = 200) const;

private:
    struct Word
    {
        QString text;
        std::vector<int> inName;        // entries whose name holds the word
        std::vector<int> inDescription; // entries whose description holds it
    };

    QList<SearchEntry> m_entries;
    std::vector<QString> m_names; // normalised names
    std::vector<QString> m_titles; // normalised titles
    std::vector<Word> m_words;
};
