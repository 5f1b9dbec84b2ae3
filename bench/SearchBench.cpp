// The search over the whole handbook: building the index (reading every data file, then the
// word table) on the bundled content and on a generated set ten times its size, and answering
// a query keystroke by keystroke on both, against a plain linear scan over all names.
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "data/TIniFile.h"
#include "search/SearchIndex.h"
#include "search/SearchSources.h"
#include "search/SearchText.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// NPCs are compiled in and armour has nine degrees a type, so the other kinds grow a little
// more than ten times for the whole to reach ten times the entries.
constexpr int kCopies = 16;

SearchSources sourcesFor(const QString &folder)
{
    SearchSources sources;
    sources.folder = folder;
    int index = 0;
    for (const QString &mastery : {u"Sword"_s, u"Spear"_s, u"Bow"_s, u"Cold"_s, u"Ligthning"_s, u"Fire"_s, u"Force"_s})
        sources.masteries.append({index++, mastery, mastery});
    sources.weapons = {index, u"weapons"_s, u"Оружие"_s};
    return sources;
}

// An INI file written back section by section, every key as read.
class IniWriter
{
public:
    void section(const QString &name) { m_text += u"\r\n["_s + name + u"]\r\n"_s; }
    void key(const QString &key, const QString &value) { m_text += key + u'=' + value + u"\r\n"_s; }
    void save(const QString &path) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(Cp1251::encode(m_text));
    }

private:
    QString m_text;
};

QString copyName(const QString &name, int copy)
{
    return copy == 0 ? name : name + u' ' + QString::number(copy + 1);
}

// Skills or weapon degrees: sections "n/m" repeated with renamed copies, the counts raised.
void growSkillFile(const QString &from, const QString &to, const QString &countKey)
{
    const TIniFile in(from);
    QStringList sections;
    in.ReadSections(sections);
    static const QRegularExpression skill(u"^(\\d+)/(\\d+)$"_s);
    IniWriter out;
    for (const QString &section : std::as_const(sections)) {
        const QRegularExpressionMatch m = skill.match(section);
        const QStringList keys = in.ReadSection(section);
        if (!m.hasMatch()) {
            out.section(section);
            for (const QString &key : keys) {
                QString value = in.ReadString(section, key, QString());
                if (key.compare(countKey, Qt::CaseInsensitive) == 0)
                    value = QString::number(std::min(value.toInt() * kCopies, 100));
                out.key(key, value);
            }
            continue;
        }
        const int series = m.captured(1).toInt();
        const int count = in.ReadInteger(QString::number(series), countKey, 0);
        for (int copy = 0; copy < kCopies; ++copy) {
            const int k = m.captured(2).toInt() + copy * count;
            if (k >= 100)
                break;
            out.section(QString::number(series) + u'/' + QString::number(k));
            for (const QString &key : keys) {
                const QString value = in.ReadString(section, key, QString());
                out.key(key, key.compare(u"name"_s, Qt::CaseInsensitive) == 0 ? copyName(value, copy) : value);
            }
        }
    }
    out.save(to);
}

// Quests: every level ten times, as levels "12", "12.2", ... "12.10".
void growQuests(const QString &from, const QString &to)
{
    const TIniFile in(from);
    QStringList sections;
    in.ReadSections(sections);
    IniWriter out;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (const QString &section : std::as_const(sections)) {
            const qsizetype slash = section.indexOf(u'/');
            if (slash < 0)
                continue;
            const QString level = copy == 0 ? section.left(slash) : section.left(slash) + u'.' + QString::number(copy + 1);
            out.section(level + section.mid(slash));
            for (const QString &key : in.ReadSection(section)) {
                const QString value = in.ReadString(section, key, QString());
                out.key(key, key.compare(u"name"_s, Qt::CaseInsensitive) == 0 ? copyName(value, copy) : value);
            }
        }
    }
    out.save(to);
}

// Items and monsters: the keys of the named sections ten times, renamed.
void growLists(const QString &from, const QString &to, const std::function<bool(const QString &)> &listed)
{
    const TIniFile in(from);
    QStringList sections;
    in.ReadSections(sections);
    IniWriter out;
    for (const QString &section : std::as_const(sections)) {
        out.section(section);
        const QStringList keys = in.ReadSection(section);
        const int copies = listed(section) ? kCopies : 1;
        for (int copy = 0; copy < copies; ++copy) {
            for (const QString &key : keys)
                out.key(copyName(key, copy), in.ReadString(section, key, QString()));
        }
    }
    out.save(to);
}

// The bundled content with the skills, weapons, items, quests and monsters copied kCopies times.
void generateLarge(const QString &content, const QString &to)
{
    QDirIterator it(content, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.endsWith(u".inf"_s, Qt::CaseInsensitive) && !file.endsWith(u".ini"_s, Qt::CaseInsensitive))
            continue;
        const QString target = QDir(to).filePath(QDir(content).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    const QString info = content + u"/info/"_s;
    for (const QString &mastery : {u"Sword"_s, u"Spear"_s, u"Bow"_s, u"Cold"_s, u"Ligthning"_s, u"Fire"_s, u"Force"_s})
        growSkillFile(info + mastery + u".inf"_s, to + u"/info/"_s + mastery + u".inf"_s, u"skills"_s);
    growSkillFile(info + u"weapons.inf"_s, to + u"/info/weapons.inf"_s, u"items"_s);
    growQuests(info + u"quest.inf"_s, to + u"/info/quest.inf"_s);
    const TIniFile items(info + u"items.inf"_s);
    QStringList groups;
    for (const QString &part : items.ReadSection(u"Main"_s))
        for (const QString &group : items.ReadSection(part))
            groups.append(group.toLower());
    growLists(info + u"items.inf"_s, to + u"/info/items.inf"_s,
              [&](const QString &section) { return groups.contains(section.toLower()); });
    growLists(content + u"/MOBs/mobs.ini"_s, to + u"/MOBs/mobs.ini"_s,
              [](const QString &section) { return section.startsWith(u"MOBs"_s, Qt::CaseInsensitive); });
}

struct Set
{
    QString folder;
    std::shared_ptr<const SearchIndex> index;
    QStringList names;  // for the linear scan
    QStringList folded; // the same, folded once beforehand
};

Set g_sets[2];
std::unique_ptr<QTemporaryDir> g_large;

const QStringList kQueries = {u"серый волк"_s, u"молотобйо"_s, u"кольцо"_s};

void BM_BuildIndex(benchmark::State &state)
{
    const Set &set = g_sets[state.range(0)];
    int entries = 0;
    for (auto _ : state) {
        const SearchIndex index(collectSearchEntries(sourcesFor(set.folder)));
        entries = index.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = entries;
}

// Every keystroke of a query: the answer to "с", "се", "сер", ... in turn.
void BM_Keystrokes(benchmark::State &state)
{
    const Set &set = g_sets[state.range(0)];
    const QString query = kQueries.at(state.range(1));
    qsizetype hits = 0;
    for (auto _ : state) {
        for (qsizetype n = 1; n <= query.size(); ++n)
            hits = set.index->find(query.left(n)).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = double(hits);
    state.counters["keystrokes"] = double(query.size());
}

// The peer: every name folded and searched for the typed text, keystroke by keystroke.
void BM_LinearScan(benchmark::State &state)
{
    const Set &set = g_sets[state.range(0)];
    const QString query = kQueries.at(state.range(1));
    qsizetype hits = 0;
    for (auto _ : state) {
        for (qsizetype n = 1; n <= query.size(); ++n) {
            const QString typed = SearchText::normalise(query.left(n));
            hits = 0;
            for (const QString &name : set.names)
                hits += SearchText::normalise(name).contains(typed);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = double(hits);
}

// The peer at its fastest: the names folded once beforehand, only the search per keystroke.
void BM_LinearScanFolded(benchmark::State &state)
{
    const Set &set = g_sets[state.range(0)];
    const QString query = kQueries.at(state.range(1));
    qsizetype hits = 0;
    for (auto _ : state) {
        for (qsizetype n = 1; n <= query.size(); ++n) {
            const QString typed = SearchText::normalise(query.left(n));
            hits = 0;
            for (const QString &name : set.folded)
                hits += name.contains(typed);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = double(hits);
}

void sets(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"large", "query"});
    for (int set = 0; set < 2; ++set)
        for (int q = 0; q < kQueries.size(); ++q)
            b->Args({set, q});
}
} // namespace

BENCHMARK(BM_BuildIndex)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystrokes)->Apply(sets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearScan)->Apply(sets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearScanFolded)->Apply(sets)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString content = QStringLiteral(HANDBOOK_CONTENT_DIR);
    g_large = std::make_unique<QTemporaryDir>();
    generateLarge(content, g_large->path());
    g_sets[0].folder = content;
    g_sets[1].folder = g_large->path();
    for (Set &set : g_sets) {
        set.index = std::make_shared<const SearchIndex>(collectSearchEntries(sourcesFor(set.folder)));
        for (const SearchEntry &entry : set.index->entries()) {
            set.names.append(entry.name);
            set.folded.append(SearchText::normalise(entry.name));
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
