/*
 * Builds an inverted index of normalised words over the entries' names, titles and descriptions,
 * and answers queries from it. Each distinct word gets one record listing the entries that hold it
 * in a name or title and those that hold it in a description. find splits the query into words and
 * marks per entry which ones the name side and the description side contain, as substrings or
 * within one edit; these masks decide the rank. Hits are sorted, cut to the limit, then stably
 * grouped by tier and kind. Singular and plural labels for each kind are here too.
 */
#include "SearchIndex.h"

#include "SearchText.h"

#include <QHash>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

QString searchKindName(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Skill: return u"Навык"_s;
    case SearchKind::Weapon: return u"Оружие"_s;
    case SearchKind::Armour: return u"Броня"_s;
    case SearchKind::Item: return u"Предмет"_s;
    case SearchKind::Quest: return u"Квест"_s;
    case SearchKind::Npc: return u"NPC"_s;
    case SearchKind::Monster: return u"Монстр"_s;
    }
    // A value outside the enum gives an empty string.
    return QString();
}

QString searchKindTitle(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Skill: return u"Навыки"_s;
    case SearchKind::Weapon: return u"Оружие"_s;
    case SearchKind::Armour: return u"Броня"_s;
    case SearchKind::Item: return u"Предметы"_s;
    case SearchKind::Quest: return u"Квесты"_s;
    case SearchKind::Npc: return u"NPC"_s;
    case SearchKind::Monster: return u"Монстры"_s;
    }
    return QString();
}

SearchIndex::SearchIndex(QList<SearchEntry> entries) : m_entries(std::move(entries))
{
    QHash<QString, int> wordIndex;
    // Adds each word of one normalised text to its word record, creating the record the first time
    // the word appears. The entry goes into the record's name list or description list.
    const auto add = [&](const QString &normalised, int entry, bool name) {
        for (const QString &word : SearchText::words(normalised)) {
            auto it = wordIndex.constFind(word);
            if (it == wordIndex.cend()) {
                it = wordIndex.insert(word, int(m_words.size()));
                m_words.push_back({word, {}, {}});
            }
            std::vector<int> &list = name ? m_words[*it].inName : m_words[*it].inDescription;
            // Entries are added in order, so a repeat of a word in one text is the last one.
            if (list.empty() || list.back() != entry)
                list.push_back(entry);
        }
    };
    m_names.reserve(m_entries.size());
    m_titles.reserve(m_entries.size());
    for (int e = 0; e < m_entries.size(); ++e) {
        // The normalised name and title are kept for whole-query comparisons in find. The title's
        // words go into the name lists, so a title counts as part of the name.
        m_names.push_back(SearchText::normalise(m_entries[e].name));
        m_titles.push_back(SearchText::normalise(m_entries[e].title));
        add(m_names.back(), e, true);
        add(m_titles.back(), e, true);
        add(SearchText::normalise(m_entries[e].description), e, false);
    }
}

QList<SearchHit> SearchIndex::find(const QString &query, int limit) const
{
    const QString wanted = SearchText::normalise(query);
    QStringList typed = SearchText::words(wanted);
    if (typed.isEmpty() || m_entries.isEmpty())
        return {};
    // A bit per typed word; more words than that are not told apart.
    constexpr int kMaxWords = 32;
    if (typed.size() > kMaxWords)
        typed = typed.mid(0, kMaxWords);
    // One bit per typed word: 3 words give 0b111. 32 words give all bits set directly, since
    // shifting 1 by 32 is undefined.
    const quint32 all = typed.size() == kMaxWords ? ~0u : (1u << typed.size()) - 1;

    // Per entry: which typed words its name and its description hold, as written or with a typo.
    const size_t count = size_t(m_entries.size());
    std::vector<quint32> nameExact(count, 0), nameAny(count, 0), descExact(count, 0), descAny(count, 0);
    for (int i = 0; i < typed.size(); ++i) {
        const QString &w = typed.at(i);
        const quint32 bit = 1u << i;
        // Short typed words match only as substrings. Longer ones also match an indexed word that
        // starts with them, give or take one edit.
        const bool typoAllowed = w.size() >= SearchText::kTypoMinLength;
        for (const Word &word : m_words) {
            // A plain match is the typed word anywhere inside an indexed word: "sword" matches
            // "swordsman".
            bool plain = word.text.contains(w);
            if (!plain && !(typoAllowed && word.text.size() >= w.size() - 1
                            && SearchText::prefixWithinOneEdit(w, word.text)))
                continue;
            for (int e : word.inName) {
                nameAny[size_t(e)] |= bit;
                if (plain)
                    nameExact[size_t(e)] |= bit;
            }
            for (int e : word.inDescription) {
                descAny[size_t(e)] |= bit;
                if (plain)
                    descExact[size_t(e)] |= bit;
            }
        }
    }

    QList<SearchHit> hits;
    for (size_t e = 0; e < count; ++e) {
        SearchRank rank;
        // Every typed word appears in the name or title. The rank is Exact when the whole
        // normalised query equals the name or title, and Prefix when either starts with it. It is
        // WordInside when every word matched plainly, and Typo otherwise. For example, "long sw"
        // against the name "long sword" is Prefix.
        if (nameAny[e] == all) {
            const QString &name = m_names[e];
            const QString &title = m_titles[e];
            if (name == wanted || title == wanted)
                rank = SearchRank::Exact;
            else if (name.startsWith(wanted) || (!title.isEmpty() && title.startsWith(wanted)))
                rank = SearchRank::Prefix;
            else if (nameExact[e] == all)
                rank = SearchRank::WordInside;
            else
                rank = SearchRank::Typo;
        } else if ((nameAny[e] | descAny[e]) == all) {
            // Second tier: the words are spread over name and description together. The rank is
            // DescriptionTypo when any word needed an edit.
            rank = (nameExact[e] | descExact[e]) == all ? SearchRank::Description : SearchRank::DescriptionTypo;
        } else {
            continue;
        }
        hits.append({int(e), rank});
    }

    // Best rank first, then the shorter name, then name order, then entry index, so equal names
    // keep a fixed order.
    std::sort(hits.begin(), hits.end(), [this](const SearchHit &a, const SearchHit &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        const QString &na = m_names[size_t(a.entry)], &nb = m_names[size_t(b.entry)];
        if (na.size() != nb.size())
            return na.size() < nb.size();
        if (na != nb)
            return na < nb;
        return a.entry < b.entry;
    });

    // The best hits; the name hits of every kind, then the description hits, each tier
    // grouped by kind in the order of each kind's best hit in it.
    if (hits.size() > limit)
        hits.resize(limit);
    // Group keys 0 to 6 are the name tier's kinds and 7 to 13 the description tier's; this relies
    // on Monster being the last kind. A group's order comes from its first hit in the sorted list.
    // Sorted hits Quest Exact, Skill Prefix, Quest Typo, Skill Description come out as Quest
    // Exact, Quest Typo, Skill Prefix, Skill Description.
    constexpr int kKinds = int(SearchKind::Monster) + 1;
    std::array<int, 2 * kKinds> groupOrder;
    groupOrder.fill(-1);
    const auto group = [&](const SearchHit &hit) {
        return size_t(isDescriptionRank(hit.rank) ? kKinds : 0) + size_t(m_entries[hit.entry].target.kind);
    };
    int groups = 0;
    for (const SearchHit &hit : std::as_const(hits)) {
        int &order = groupOrder[group(hit)];
        if (order < 0)
            order = groups++;
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [&](const SearchHit &a, const SearchHit &b) { return groupOrder[group(a)] < groupOrder[group(b)]; });
    return hits;
}
