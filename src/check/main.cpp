// tarnvale-handbook-check: lists the problems of a data folder, one per line.
#include "check/DataChecker.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tarnvale-handbook-check"_s);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Проверяет папку данных справочника и перечисляет найденные ошибки."_s);
    parser.addHelpOption();
    const QCommandLineOption json(u"json"_s, u"Каждая проблема отдельным объектом JSON в строке."_s);
    parser.addOption(json);
    parser.addPositionalArgument(u"папка"_s, u"Папка данных (по умолчанию папка программы)."_s);
    parser.process(app);

    const QStringList folders = parser.positionalArguments();
    // With no folder argument the executable's own folder is checked; only the first positional
    // argument is used.
    const QString folder = folders.isEmpty() ? QCoreApplication::applicationDirPath() : folders.first();
    DataChecker checker(folder);
    // An unreadable folder ends the run with status 2, which is kept apart from status 1 for data
    // errors, and prints no summary.
    if (!checker.folderReadable()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(u"%1: ошибка: папку нельзя прочитать"_s.arg(QDir::toNativeSeparators(folder))));
        return 2;
    }
    const QList<DataProblem> problems = checker.run();
    bool errors = false;
    for (const DataProblem &p : problems) {
        // Warnings alone never set the flag, so a folder with only warnings still exits with 0.
        errors = errors || p.severity == DataProblem::Severity::Error;
        // The JSON option selects the format for every line, so lines of the two formats are never
        // mixed.
        const QByteArray line = parser.isSet(json) ? p.toJson() : p.toText().toUtf8();
        std::fprintf(stdout, "%s\n", line.constData());
    }
    // The summary goes to the error stream in JSON mode, so every output line parses.
    std::fprintf(parser.isSet(json) ? stderr : stdout, "%s\n", qUtf8Printable(DataChecker::summary(problems)));
    // The status is 1 when at least one problem is an error, else 0, including when nothing was
    // found.
    return errors ? 1 : 0;
}
