// Painting the items grid on a group of 100 items: one full viewport, and a scroll by one page
// followed by its paint, with pictures decoded at every paint and, side by side, with pictures
// kept once decoded (checked against the file's time, or kept without looking again).
#include "catalogue/ItemsPage.h"
#include "catalogue/ItemPictures.h"
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "widgets/FontSetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
ItemsPage *g_page = nullptr;
QTableWidget *g_grid = nullptr;

// A group of 100 items, each with its own copy of one of the bundled item pictures.
void writeFixture(const QString &root)
{
    const QDir pictures(QStringLiteral(HANDBOOK_CONTENT_DIR) + u"/info/items"_s);
    const QStringList sources = pictures.entryList({u"*.jpg"_s}, QDir::Files, QDir::Name);
    QDir().mkpath(root + u"/info/items"_s);
    QString text = u"[Main]\r\nall=Всё\r\n[all]\r\nmany=Сто предметов\r\n"
                   u"[Columns]\r\nmany=Ур.|Защита*80|Цена*70\r\n[FilePrefix]\r\nmany=b_\r\n[many]\r\n"_s;
    for (int i = 0; i < 100; ++i) {
        const QString name = u"Предмет %1"_s.arg(i, 3, 10, QChar(u'0'));
        text += name + u"=%1|%2|%3|Описание предмета^в две строки\r\n"_s.arg(i).arg(i * 3).arg(i * 100);
        QFile::copy(pictures.filePath(sources.at(i % sources.size())), root + u"/info/items/b_"_s + name + u".jpg"_s);
    }
    QFile file(root + u"/info/items.inf"_s);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the fixture");
    file.write(Cp1251::encode(text));
}

void paintGrid()
{
    static QPixmap target(g_grid->size());
    g_grid->render(&target);
}

void BM_PaintViewport(benchmark::State &state)
{
    g_page->setPictureMode(int(state.range(0)));
    g_grid->verticalScrollBar()->setValue(0);
    paintGrid();
    for (auto _ : state)
        paintGrid();
}

void BM_ScrollPage(benchmark::State &state)
{
    g_page->setPictureMode(int(state.range(0)));
    QScrollBar *bar = g_grid->verticalScrollBar();
    bar->setValue(0);
    paintGrid();
    for (auto _ : state) {
        if (bar->value() >= bar->maximum())
            bar->setValue(0);
        else
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        paintGrid();
    }
}
} // namespace

// Arguments: 0 decoded at every paint, 1 kept while the file is unchanged, 2 kept for good.
BENCHMARK(BM_PaintViewport)->ArgName("pictures")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollPage)->ArgName("pictures")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    QTemporaryDir root;
    writeFixture(root.path());
    AppFolder::set(root.path());
    ItemsPage page;
    page.resize(763, 480);
    page.show();
    QApplication::processEvents();
    g_page = &page;
    g_grid = page.findChild<QTableWidget *>(u"sgItems"_s);
    if (!g_grid || g_grid->rowCount() != 100)
        qFatal("the items page did not load the fixture");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
