// The child process of the kill test: writes the player's files through the program's own code
// in a known sequence, for ever, and after each completed step prints the step's number, so the
// test knows what the files must hold when it kills the process.
//
//   user_file_writer quests <folder> <first step>
//       step j toggles the mark of quest KillTest::questName(j % kQuests) of level kLevel
//   user_file_writer plan <plan file> <mastery> <first step>
//       step j stores j in the mastery's box, the current one for an even j, the wanted one
//       for an odd j

#include "KillSequence.h"
#include "calc/CalcLevelBoxRules.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "quests/QuestMarks.h"
#include "quests/QuestStateFile.h"

#include <QCoreApplication>

#include <cstdio>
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
        marks.toggle(KillSequence::level(), marks.isDone(name) ? QChar(u'+') + name : name, count);
        const QString failure = marks.takeWriteFailure();
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return 2;
        }
        done(step);
    }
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
        if (args.size() == 5 && args.at(1) == QLatin1String("plan"))
            return storePlan(args.at(2), args.at(3), args.at(4).toLongLong());
    } catch (const HandbookError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    std::fprintf(stderr, "usage: user_file_writer quests <folder> <first> | plan <file> <mastery> <first>\n");
    return 1;
}
