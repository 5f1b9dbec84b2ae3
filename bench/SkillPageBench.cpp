// Switching category, series and skill on the skill page with the bundled content.
// The "+paint" variants also draw the page once, as the screen would after the switch.
#include "widgets/FontSetup.h"
#include "catalogue/SkillPage.h"
#include "data/AppFolder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
SkillPage *g_page = nullptr;

// Loads a mastery by index into the caption list. That index must lie within 0..6 for at(); the
// benchmarks use only 0 (Sword) and 3 (Cold).
void loadMastery(int category, int series, int skill)
{
    static const QStringList captions{u"Sword"_s, u"Spear"_s, u"Bow"_s, u"Cold"_s, u"Ligthning"_s, u"Fire"_s,
                                      u"Force"_s};
    g_page->LoadSkill(category, 0, captions.at(category), QString(), series, skill);
}

// The "paint" argument: when it is nonzero, the page is drawn at once, inside the timed region.
void finish(benchmark::State &state)
{
    if (state.range(0) != 0)
        g_page->repaint();
}

void BM_CategorySwitch(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        loadMastery(i++ % 2 ? 3 : 0, -1, -1); // Sword <-> Cold
        finish(state);
    }
}

// Alternates the weapons category (7, with the "weapons" key) with the Sword mastery.
void BM_WeaponsSwitch(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        if (i++ % 2)
            g_page->LoadSkill(7, 1, u"Оружие"_s, u"weapons"_s, -1, -1);
        else
            loadMastery(0, -1, -1);
        finish(state);
    }
}

// Sword is loaded first, so the loop only switches between series 0 and 1 (i % 2 gives 0, 1, 0,
// ...).
void BM_SeriesSwitch(benchmark::State &state)
{
    loadMastery(0, -1, -1);
    int i = 0;
    for (auto _ : state) {
        loadMastery(0, i++ % 2, -1);
        finish(state);
    }
}

// Alternates skills 3 and 1 of Sword's first series.
void BM_SkillSwitch(benchmark::State &state)
{
    loadMastery(0, -1, -1);
    int i = 0;
    for (auto _ : state) {
        loadMastery(0, 0, i++ % 2 ? 1 : 3);
        finish(state);
    }
}
} // namespace

// Each benchmark runs twice, without and with the repaint.
BENCHMARK(BM_CategorySwitch)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeaponsSwitch)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeriesSwitch)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillSwitch)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is already chosen, so the benchmarks run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    // The page reads the bundled content through the app folder, so this must be set before the
    // page is built.
    AppFolder::set(QStringLiteral(HANDBOOK_CONTENT_DIR));
    SkillPage page;
    page.resize(790, 470);
    page.show();
    QApplication::processEvents();
    g_page = &page;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
