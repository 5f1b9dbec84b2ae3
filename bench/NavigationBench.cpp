// Back and Forward on the bundled content: the cost of recording a place (a page's report of a
// change, and a navigation's two ends) and of going back to each kind of place, with and without
// painting the window afterwards.
#include "app/CategoryTabBar.h"
#include "app/PlaceNavigator.h"
#include "app/TMainForm.h"
#include "widgets/FontSetup.h"

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
TMainForm *g_form = nullptr;

// The kinds of place by category: a mastery, weapons, armour, items, quests, maps, tables.
constexpr int kKinds[] = {0, 7, 8, 9, 10, 11, 12};

CategoryTabBar *bar()
{
    return g_form->findChild<CategoryTabBar *>(u"tcType"_s);
}

void showCategory(int category)
{
    bar()->selectCategory(category);
    QCoreApplication::processEvents();
}

void BM_ReportChange(benchmark::State &state)
{
    showCategory(int(state.range(0)));
    PlaceNavigator *navigator = g_form->navigator();
    for (auto _ : state)
        navigator->pageReported(false);
}

void BM_RecordNavigation(benchmark::State &state)
{
    showCategory(int(state.range(0)));
    PlaceNavigator *navigator = g_form->navigator();
    for (auto _ : state)
        navigator->navigate([] {});
}

void BM_Back(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const bool paint = state.range(1) != 0;
    showCategory(kind);
    showCategory(kind == 12 ? 10 : 12);
    PlaceNavigator *navigator = g_form->navigator();
    for (auto _ : state) {
        if (!navigator->back())
            state.SkipWithError("nowhere to go back to");
        if (paint)
            g_form->repaint();
        state.PauseTiming();
        navigator->forward();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void kinds(benchmark::internal::Benchmark *bench)
{
    for (int kind : kKinds)
        bench->Arg(kind);
}

void kindsPainted(benchmark::internal::Benchmark *bench)
{
    for (int kind : kKinds) {
        bench->Args({kind, 0});
        bench->Args({kind, 1});
    }
}
} // namespace

BENCHMARK(BM_ReportChange)->Apply(kinds)->ArgNames({"category"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordNavigation)->Apply(kinds)->ArgNames({"category"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Back)->Apply(kindsPainted)->ArgNames({"category", "paint"})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The window's settings go to a scratch store, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    InstallFontSubstitutions();
    TMainForm form(QStringLiteral(HANDBOOK_CONTENT_DIR));
    form.show();
    QCoreApplication::processEvents();
    g_form = &form;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
