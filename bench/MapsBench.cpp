// The monster page on the bundled content: choosing a monster on a 1000 x 800 band map at both
// scales (the whole selection, and its map part alone: scroll into view and paint of the
// squares), against a plain paint of the same picture with no squares; and switching bands,
// the decode of the band map included.
#include "widgets/FontSetup.h"
#include "data/AppFolder.h"
#include "maps/MarkerImage.h"
#include "maps/MobPage.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QTreeView>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
MobPage *g_page = nullptr;

void setFit(bool fit)
{
    g_page->setMobMapStretch(fit);
    QCoreApplication::processEvents();
}

// The map as the screen shows it: its visible part painted once, into an image like the
// window's backing store.
void paintMap()
{
    QWidget *viewport = g_page->findChild<QScrollArea *>(u"scMOB"_s)->viewport();
    static QImage target;
    if (target.size() != viewport->size())
        target = QImage(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    viewport->render(&target);
}

void BM_PlainPaint(benchmark::State &state)
{
    setFit(state.range(0) != 0);
    auto *map = g_page->findChild<MarkerImage *>(u"imgMobMap"_s);
    map->clearOutlines();
    for (auto _ : state)
        paintMap();
}

void BM_ChooseMonster(benchmark::State &state)
{
    setFit(state.range(0) != 0);
    auto *list = g_page->findChild<QTreeView *>(u"lvMOBs"_s);
    const int rows = list->model()->rowCount();
    int i = 0;
    for (auto _ : state) {
        list->setCurrentIndex(list->model()->index(++i % rows, 0));
        paintMap();
    }
}

// The map part of choosing a monster alone: its squares scrolled into view and painted.
void BM_DrawSquares(benchmark::State &state)
{
    setFit(state.range(0) != 0);
    const int rows = g_page->findChild<QTreeView *>(u"lvMOBs"_s)->model()->rowCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % rows;
        g_page->drawSquaresOf(row);
        paintMap();
    }
}

void BM_SwitchBand(benchmark::State &state)
{
    setFit(false);
    int i = 0;
    for (auto _ : state) {
        g_page->LoadMobs(i++ % 2 ? 1 : 3);
        paintMap();
    }
}
} // namespace

BENCHMARK(BM_PlainPaint)->Arg(0)->Arg(1)->ArgNames({"fit"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseMonster)->Arg(0)->Arg(1)->ArgNames({"fit"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSquares)->Arg(0)->Arg(1)->ArgNames({"fit"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchBand)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    AppFolder::set(QStringLiteral(HANDBOOK_CONTENT_DIR));
    MobPage page;
    page.resize(790, 470);
    page.show();
    QCoreApplication::processEvents();
    g_page = &page;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
