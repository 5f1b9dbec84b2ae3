// The data checker over the bundled content and over the search benchmark's set ten times its
// size (the pictures copied as they are, so the renamed monsters and items have none).
#include "LargeContent.h"
#include "check/DataChecker.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
QString g_folders[2];

void BM_CheckFolder(benchmark::State &state)
{
    const QString folder = g_folders[state.range(0)];
    qsizetype problems = 0;
    for (auto _ : state) {
        DataChecker checker(folder);
        problems = checker.run().size();
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = double(problems);
}
} // namespace

BENCHMARK(BM_CheckFolder)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString content = QStringLiteral(HANDBOOK_CONTENT_DIR);
    QTemporaryDir large;
    QDirIterator it(content, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(large.path()).filePath(QDir(content).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    // The generated data files take the place of the copied ones.
    const QTemporaryDir generated;
    LargeContent::generateLarge(content, generated.path());
    QDirIterator gen(generated.path(), QDir::Files, QDirIterator::Subdirectories);
    while (gen.hasNext()) {
        const QString file = gen.next();
        const QString target = QDir(large.path()).filePath(QDir(generated.path()).relativeFilePath(file));
        QFile::remove(target);
        QFile::copy(file, target);
    }
    g_folders[0] = content;
    g_folders[1] = large.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
