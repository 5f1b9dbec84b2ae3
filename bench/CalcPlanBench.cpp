// The calculator's undo and redo on the largest bundled mastery, each step with the plan file
// write, the grid reload and a repaint of the window; and the plan code's encoding and decoding
// of a plan that sets every skill of every mastery.
#include "calc/CalcMasteryTab.h"
#include "calc/CalcPlanCode.h"
#include "calc/CalcPlanMenu.h"
#include "calc/CalcSkillTable.h"
#include "calc/TCalcForm.h"
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "data/TIniFile.h"
#include "widgets/FontSetup.h"
#include "widgets/MessageBoxPrompter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
TCalcForm *g_form = nullptr;
QByteArray g_fullPlan;

// The window opens on Sword, the mastery with the most skills and the largest data file.
class YesPrompter : public Prompter
{
public:
    bool askYesNo(const QString &, const QString &, Icon) override { return true; }
    void inform(const QString &, const QString &, Icon) override {}
    void showError(const QString &message) override { qFatal("%s", qPrintable(message)); }
    QString chooseFile(const FileChoice &) override { return {}; }
};

void BM_UndoRedoStep(benchmark::State &state)
{
    const bool paint = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        if (i++ % 2)
            g_form->planMenu().redoPlanStep();
        else
            g_form->planMenu().undoPlanStep();
        if (paint)
            g_form->repaint();
    }
}

void BM_EncodePlan(benchmark::State &state)
{
    const CalcSkillTable skills = CalcSkillTable::read();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcPlanCode::encode(g_fullPlan, skills));
}

void BM_DecodePlan(benchmark::State &state)
{
    const CalcSkillTable skills = CalcSkillTable::read();
    const QString text = u"План персонажа\n"_s % CalcPlanCode::encode(g_fullPlan, skills);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcPlanCode::decode(text, skills));
}

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to % u'/' % QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}
} // namespace

BENCHMARK(BM_UndoRedoStep)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePlan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodePlan)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    // The plan is written beside the program: a copy of the data, never the repository's.
    QTemporaryDir folder;
    if (!folder.isValid() || !copyFolder(QStringLiteral(HANDBOOK_CONTENT_DIR) % u"/info"_s, folder.filePath(u"info"_s)))
        return 1;
    AppFolder::set(folder.path());

    // Every skill of every mastery planned, on both sides.
    const CalcSkillTable skills = CalcSkillTable::read();
    g_fullPlan = "[Now]\r\nLevel=60\r\n";
    for (int m = 0; m < CalcMasteryTab::kCount; ++m)
        g_fullPlan += CalcMasteryTab::at(m).caption.toLatin1() + "=40\r\n";
    g_fullPlan += "[Want]\r\nLevel=70\r\n";
    for (int m = 0; m < CalcMasteryTab::kCount; ++m)
        g_fullPlan += CalcMasteryTab::at(m).caption.toLatin1() + "=55\r\n";
    QByteArray now = "[NowSkills]\r\n", want = "[WantSkills]\r\n";
    int i = 0;
    for (const CalcSkillTable::Skill &skill : skills.skills()) {
        now += Cp1251::encode(skill.name) + '=' + QByteArray::number(1 + i % 3) + "\r\n";
        want += Cp1251::encode(skill.name) + '=' + QByteArray::number(2 + i++ % 4) + "\r\n";
    }
    g_fullPlan += now + want;

    // One step to walk back and forth: the whole plan pasted over a plan of character levels.
    YesPrompter prompter;
    MessageBoxPrompter::install(&prompter);
    TCalcForm form(nullptr);
    form.show();
    QApplication::processEvents();
    g_form = &form;
    TIniFile(form.planFileName()).replaceContents("[Now]\r\nLevel=10\r\n[Want]\r\nLevel=20\r\n");
    form.LoadCalcGrid();
    QGuiApplication::clipboard()->setText(CalcPlanCode::encode(g_fullPlan, skills));
    form.planMenu().pastePlan();
    if (form.history().stack().count() != 1 || form.grid().rowCount() < 2)
        return 1;
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
