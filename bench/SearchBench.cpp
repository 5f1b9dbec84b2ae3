// The search over the whole handbook: building the index (reading every data file, then the
// word table) on the bundled content and on a generated set ten times its size, and answering
// a query keystroke by keystroke on both, against a plain linear scan over all names.
#include "LargeContent.h"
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
using LargeContent::generateLarge;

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
