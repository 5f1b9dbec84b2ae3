// The quest page on a generated quest file of about 3 MB (60 levels x 8 quests with long
// descriptions): showing the page with the file read, switching level, selecting a quest,
// beside a plain read of the same file.
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "quests/QuestPage.h"
#include "quests/QuestStateFile.h"
#include "widgets/FontSetup.h"
#include "widgets/PageLinks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Gives the quest page the links it calls out through: a category tag does nothing, an NPC counts
// as being on a map only when its name has an even number of characters, every monster counts as
// being on a map, and quest state lives in a QuestStateFile built on the given folder.
class BenchLinks : public PageLinks
{
public:
    explicit BenchLinks(const QString &folder) : m_state(folder) {}
    void showCategoryTag(int) override {}
    bool GetNPCMap(bool, const QString &Name) override { return Name.size() % 2 == 0; }
    bool GetMOBMap(const QString &) override { return true; }
    QuestStateFile *questStateFile() override { return &m_state; }

private:
    QuestStateFile m_state;
};

QString g_folder;
QString g_questFile;
BenchLinks *g_links = nullptr;
QuestPage *g_page = nullptr;

// Builds 60 levels x 8 quests = 480 sections, each with fixed keys and 17 memo lines, with CRLF
// line ends, then encodes the text as CP1251.
QByteArray questFile()
{
    QString text;
    // The doubled backslash leaves a backslash and an n in the text, not a line break, so the
    // whole paragraph stays on one memo line.
    const QString paragraph =
        u"Долгая дорога ведёт через холмы. [Гордей Молотобой] просит найти пропажу, а {Серый волк} "
        u"стережёт тропу у реки. <Осторожно>: ночью по лесу бродят чужаки, и стража не выходит за ворота. "
        u"Соберите травы, отнесите письмо, вернитесь до рассвета и не забудьте про плату.\\nВторая строка "
        u"абзаца рассказывает о том, что было раньше, и о том, что {Ледяной волк} видели у старой мельницы."_s;
    for (int level = 1; level <= 60; ++level) {
        for (int index = 0; index < 8; ++index) {
            // For level 3, quest 2: exp is 3*3*450+2 = 4052, sp is 60 and gold is 70. Repeat is
            // "3" because 2 % 3 is nonzero; quests 0, 3 and 6 get "+".
            text += u"[%1/%2]\r\nname=Квест %1-%2 о длинной дороге\r\nneed=Квест %1-0 о длинной дороге, потом\r\n"
                    u"repeat=%3\r\nnpc=Гордей Молотобой, у ворот\r\nexp=%4\r\nsp=%5\r\ngold=%6\r\nbonus=Кольцо\r\n"_s
                        .arg(level)
                        .arg(index)
                        .arg(index % 3 ? u"3"_s : u"+"_s)
                        .arg(level * level * 450 + index)
                        .arg(level * 20)
                        .arg(index * 35);
            for (int n = 0; n < 17; ++n)
                text += u"memo%1=%2\r\n"_s.arg(n).arg(paragraph);
        }
    }
    return Cp1251::encode(text);
}

// Opens, reads and counts the newlines of the file on every iteration. The MB counter is the file
// size in millions of bytes.
void BM_PlainRead(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(g_questFile);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.count('\n'));
    }
    state.counters["MB"] = double(QFileInfo(g_questFile).size()) / 1e6;
}

// Each iteration builds a fresh page on the shared links, but only show() is timed: building,
// resizing and destroying the page happen with the timer paused.
void BM_ShowPage(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<QuestPage>(g_links);
        page->resize(790, 470);
        state.ResumeTiming();
        page->show();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

// Alternates rows 10 and 40, so every call moves to a different level rather than setting the
// current one again.
void BM_SwitchLevel(benchmark::State &state)
{
    auto *levels = g_page->findChild<QListWidget *>(u"lbQLvl"_s);
    int i = 0;
    for (auto _ : state)
        levels->setCurrentRow(i++ % 2 ? 10 : 40);
}

// Alternates the cells at rows 2 and 5 of column 0, for the same reason.
void BM_SelectQuest(benchmark::State &state)
{
    auto *grid = g_page->findChild<QTableWidget *>(u"sgQuest"_s);
    int i = 0;
    for (auto _ : state)
        grid->setCurrentCell(i++ % 2 ? 2 : 5, 0);
}
} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectQuest)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    // The quest file goes to info/quest.inf under a temporary folder set as the app folder. The
    // program exits with 1 if the file cannot be written.
    QTemporaryDir dir;
    g_folder = dir.path();
    AppFolder::set(g_folder);
    QDir().mkpath(dir.filePath(u"info"_s));
    g_questFile = dir.filePath(u"info/quest.inf"_s);
    {
        QFile file(g_questFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(questFile()) < 0)
            return 1;
    }
    // The links and the page live until main returns. The page is shown and its events are
    // processed before timing, so level and quest switches start from a laid-out page.
    BenchLinks links(g_folder);
    g_links = &links;
    QuestPage page(&links);
    page.resize(790, 470);
    page.show();
    QApplication::processEvents();
    g_page = &page;

    benchmark::Initialize(&argc, argv);
    // An unrecognised argument ends the run with 1 before any benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
