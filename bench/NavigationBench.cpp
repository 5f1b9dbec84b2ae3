// Back and Forward on the bundled content: the cost of recording a place (a page's report of a
// change, and a navigation's two ends) and of going back to each kind of place, with and without
// painting the window afterwards. Each place is reached by clicks inside its page (a selection,
// a scrolled view), so going back runs the page's own place() and goTo().
#include "app/CategoryTabBar.h"
#include "app/PlaceNavigator.h"
#include "app/TMainForm.h"
#include "widgets/FontSetup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {
TMainForm *g_form = nullptr;

template<typename T> T *control(const QString &name)
{
    return g_form->findChild<T *>(name);
}

void pressTab(QTabBar *tabs, int index)
{
    if (index < 0)
        index += tabs->count();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void chooseTab(const QString &tabs, const QString &page)
{
    auto *widget = control<QTabWidget>(tabs);
    pressTab(widget->tabBar(), widget->indexOf(control<QWidget>(page)));
}

void clickRow(const QString &name, int row, int column = 0)
{
    auto *view = control<QAbstractItemView>(name);
    const int rows = view->model()->rowCount();
    const QModelIndex index =
        view->model()->index(std::clamp(row < 0 ? row + rows : row, 0, rows - 1), std::min(column, view->model()->columnCount() - 1));
    view->scrollTo(index);
    QCoreApplication::processEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void scrollUp(const QString &name)
{
    QScrollBar *scroll = control<QAbstractScrollArea>(name)->verticalScrollBar();
    scroll->triggerAction(scroll->value() == 0 ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderSingleStepSub);
}

void click(const QString &name)
{
    auto *button = control<QAbstractButton>(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The kinds of place: a category and what a user does on its page to get somewhere inside it.
struct Kind
{
    int category;
    void (*setup)();
};
const Kind kKinds[] = {
    {1, [] { // a mastery's skill, its level table scrolled
         pressTab(control<QTabBar>(u"tsSeries"_s), 1);
         pressTab(control<QTabBar>(u"tsSkills"_s), -1);
         scrollUp(u"lvSkills"_s);
     }},
    {7, [] { // a weapon class and degree
         pressTab(control<QTabBar>(u"tsSeries"_s), 1);
         pressTab(control<QTabBar>(u"tsSkills"_s), -1);
     }},
    {8, [] { // an armour type and degree
         pressTab(control<QTabBar>(u"tcProt"_s), -1);
         pressTab(control<QTabBar>(u"tcProtDegree"_s), -1);
     }},
    {9, [] { // an item part, group and row, scrolled
         pressTab(control<QTabBar>(u"tcItemParts"_s), 1);
         pressTab(control<QTabBar>(u"tcItems"_s), -1);
         clickRow(u"sgItems"_s, -1, 1);
         scrollUp(u"sgItems"_s);
     }},
    {10, [] { // a quest level and quest, scrolled
         clickRow(u"lbQLvl"_s, 3);
         clickRow(u"sgQuest"_s, -1, 1);
         scrollUp(u"sgQuest"_s);
     }},
    {11, [] { // an NPC on a town map
         chooseTab(u"pcMaps"_s, u"tsNPC2"_s);
         clickRow(u"lbNPC2"_s, -1);
     }},
    {11, [] { // a band and monster, the map scrolled
         chooseTab(u"pcMaps"_s, u"tsMOB"_s);
         click(u"rgMOBLvl2"_s);
         clickRow(u"lvMOBs"_s, 2);
         scrollUp(u"scMOB"_s);
     }},
    {11, [] { // a unique monster
         chooseTab(u"pcMaps"_s, u"tsUnique"_s);
         clickRow(u"lvUnique"_s, -1);
     }},
    {12, [] { // the mastery SP table, a row, scrolled
         chooseTab(u"pcInfoTable"_s, u"tsMasterySP"_s);
         clickRow(u"lvExpSP"_s, -1);
         scrollUp(u"lvExpSP"_s);
     }},
    {12, [] { // the drop table, a row, scrolled
         chooseTab(u"pcInfoTable"_s, u"tsDrop"_s);
         clickRow(u"sgDrop"_s, -1, 2);
         scrollUp(u"sgDrop"_s);
     }},
    {12, [] { // the tablets table, a row, scrolled
         chooseTab(u"pcInfoTable"_s, u"tsTablets"_s);
         click(u"rgTablets_1"_s);
         clickRow(u"sgTablets"_s, -1, 1);
         scrollUp(u"sgTablets"_s);
     }},
    {12, [] { // the farm table, a row, scrolled
         chooseTab(u"pcInfoTable"_s, u"cxTabSheet1"_s);
         clickRow(u"sgFarm"_s, -1, 1);
         scrollUp(u"sgFarm"_s);
     }},
};
constexpr int kKindCount = int(std::size(kKinds));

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
    showCategory(kKinds[state.range(0)].category);
    PlaceNavigator *navigator = g_form->navigator();
    for (auto _ : state)
        navigator->pageReported(false);
}

void BM_RecordNavigation(benchmark::State &state)
{
    showCategory(kKinds[state.range(0)].category);
    PlaceNavigator *navigator = g_form->navigator();
    for (auto _ : state)
        navigator->navigate([] {});
}

void BM_Back(benchmark::State &state)
{
    const Kind &kind = kKinds[state.range(0)];
    const bool paint = state.range(1) != 0;
    showCategory(kind.category);
    kind.setup();
    QCoreApplication::processEvents();
    const Place there = g_form->currentPlace();
    if (there.page.key.isEmpty() && there.page.tab.isEmpty())
        state.SkipWithError("the clicks did not reach a place inside the page");
    showCategory(kind.category == 12 ? 10 : 12);
    // Going back must reach that very place, or the figure measures something else.
    if (!g_form->navigator()->back() || !(g_form->currentPlace() == there))
        state.SkipWithError("Back did not restore the place");
    g_form->navigator()->forward();
    QCoreApplication::processEvents();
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
    for (int kind = 0; kind < kKindCount; ++kind)
        bench->Arg(kind);
}

void kindsPainted(benchmark::internal::Benchmark *bench)
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        bench->Args({kind, 0});
        bench->Args({kind, 1});
    }
}
} // namespace

BENCHMARK(BM_ReportChange)->Apply(kinds)->ArgNames({"kind"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordNavigation)->Apply(kinds)->ArgNames({"kind"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Back)->Apply(kindsPainted)->ArgNames({"kind", "paint"})->Unit(benchmark::kMillisecond);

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
