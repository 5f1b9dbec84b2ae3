// The child process of the kill test: writes the player's files through the program's own code
// in a known sequence, for ever, and after each completed step prints the step's number, so the
// test knows what the files must hold when it kills the process.
//
//   user_file_writer quests <folder> <first step>
//       step j toggles the mark of quest KillTest::questName(j % kQuests) of level kLevel
//   user_file_writer plan <plan file> <mastery> <first step>
//       step j stores j in the mastery's box, the current one for an even j, the wanted one
//       for an odd j
//   user_file_writer marks <folder>
//       a running copy of the quest page, driven by lines on its input: "toggle <level> <quest>"
//       toggles as its own view shows the mark and answers "<done count> <1 when a failure is
//       reported, else 0>"; "full" and "room" make its writes fail as on a full disk, or not,
//       and answer "ok"

#include "KillSequence.h"
#include "calc/CalcLevelBoxRules.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"
#include "quests/QuestMarks.h"
#include "quests/QuestStateFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

void done(qint64 step)
{
    const QByteArray line = QByteArray::number(step) + '\n';
    if (::write(1, line.constData(), size_t(line.size())) != line.size())
        ::_exit(3);
}

int toggleQuests(const QString &folder, qint64 first)
{
    QuestStateFile file(folder);
    QuestMarks marks(&file);
    for (qint64 step = first;; ++step) {
        const QString name = KillSequence::questName(step);
        int count = 0;
        marks.toggle(KillSequence::level(), name, count);
        const QString failure = marks.takeWriteFailure();
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return 2;
        }
        done(step);
    }
}

void answer(const QByteArray &line)
{
    const QByteArray text = line + '\n';
    if (::write(1, text.constData(), size_t(text.size())) != text.size())
        ::_exit(3);
}

int driveMarks(const QString &folder)
{
    QuestStateFile file(folder);
    QuestMarks marks(&file);
    bool diskFull = false;
    SafeFile::setWriteFault([&diskFull](SafeFile::Step step) { return diskFull && step == SafeFile::Step::Write; });
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList words = QString::fromStdString(line).split(u' ');
        if (words.size() == 3 && words.at(0) == QLatin1String("toggle")) {
            const QString &name = words.at(2);
            int count = 0;
            marks.toggle(words.at(1), name, count);
            answer(QByteArray::number(count) + (marks.takeWriteFailure().isEmpty() ? " 0" : " 1"));
        } else if (words.size() == 1 && (words.at(0) == QLatin1String("full") || words.at(0) == QLatin1String("room"))) {
            diskFull = words.at(0) == QLatin1String("full");
            answer("ok");
        } else {
            answer("?");
        }
    }
    return 0;
}

int storePlan(const QString &path, const QString &mastery, qint64 first)
{
    TIniFile plan(path);
    for (qint64 step = first;; ++step) {
        CalcLevelBoxRules::store(plan, step % 2 == 0 ? CalcBox::MasteryNow : CalcBox::MasteryWant, mastery, int(step));
        done(step);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 4 && args.at(1) == QLatin1String("quests"))
            return toggleQuests(args.at(2), args.at(3).toLongLong());
        if (args.size() == 3 && args.at(1) == QLatin1String("marks"))
            return driveMarks(args.at(2));
        if (args.size() == 5 && args.at(1) == QLatin1String("plan"))
            return storePlan(args.at(2), args.at(3), args.at(4).toLongLong());
    } catch (const HandbookError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    std::fprintf(stderr, "usage: user_file_writer quests <folder> <first> | plan <file> <mastery> <first> | marks <folder>\n");
    return 1;
}
