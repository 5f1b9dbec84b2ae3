// Kills a process that writes the player's files, at random instants, again and again. After
// every kill the files must read back whole, hold every step the process finished and the one
// in progress whole or not at all, and no stray file may lie beside them.
//
// HANDBOOK_KILLS sets the number of kills of each test (200 by default, split over the tests);
// HANDBOOK_KILL_SEED repeats a run.

#include "TestRegistry.h"
#include "KillSequence.h"
#include "TestSupport.h"
#include "data/TIniFile.h"
#include "quests/QuestMarks.h"
#include "quests/QuestStateFile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The quest marks of the one level the child toggles.
struct Marks
{
    QSet<int> done;
    int count = 0;
    bool operator==(const Marks &) const = default;

    // A step of the child: the quest's mark and the level's count, in one write.
    Marks toggled(qint64 step) const
    {
        Marks next = *this;
        const int quest = int(step % KillSequence::kQuests);
        const bool wasDone = next.done.contains(quest);
        if (wasDone)
            next.done.remove(quest);
        else
            next.done.insert(quest);
        next.count += wasDone ? -1 : 1;
        return next;
    }
    QString text() const
    {
        QStringList quests;
        for (int quest : done)
            quests.append(QString::number(quest));
        quests.sort();
        return u"{%1} count %2"_s.arg(quests.join(u','), QString::number(count));
    }
};

// Every line of a written file is whole: a section, a key with its value, or empty.
QString wholeLinesProblem(const QString &path)
{
    const QByteArray bytes = TestSupport::readBytes(path);
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        return u"%1 does not end with a line break"_s.arg(path);
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray line = lines.at(i);
        if (!line.endsWith('\r'))
            return u"%1: line %2 without CR"_s.arg(path).arg(i + 1);
        const QByteArray text = line.chopped(1);
        if (!text.isEmpty() && !(text.startsWith('[') && text.endsWith(']')) && !text.contains('='))
            return u"%1: torn line %2 \"%3\""_s.arg(path).arg(i + 1).arg(QString::fromLatin1(text));
    }
    return {};
}

std::optional<Marks> readMarks(const QString &folder, QString &problem)
{
    const QString path = QDir(folder).filePath(QString::fromUtf16(QuestStateFile::kFileName));
    problem = wholeLinesProblem(path);
    if (!problem.isEmpty())
        return std::nullopt;
    const TIniFile file(path);
    Marks marks;
    for (const QString &key : file.ReadSection(QString::fromUtf16(QuestMarks::kQuestSection))) {
        int quest = -1;
        for (int q = 0; q < KillSequence::kQuests; ++q)
            if (KillSequence::questName(q) == key)
                quest = q;
        const int flag = file.ReadInteger(QString::fromUtf16(QuestMarks::kQuestSection), key, -1);
        if (quest < 0 || (flag != 0 && flag != 1)) {
            problem = u"strange mark %1=%2"_s.arg(key).arg(flag);
            return std::nullopt;
        }
        if (flag == 1)
            marks.done.insert(quest);
    }
    const QStringList levels = file.ReadSection(QString::fromUtf16(QuestMarks::kLevelSection));
    if (levels.size() > 1) {
        problem = u"levels %1"_s.arg(levels.join(u',')); 
        return std::nullopt;
    }
    marks.count = file.ReadInteger(QString::fromUtf16(QuestMarks::kLevelSection), KillSequence::level(), 0);
    return marks;
}

// The last step a child reported as finished; `first - 1` when it finished none. `seen` is
// what was read of its output before.
qint64 lastFinished(QProcess &child, qint64 first, const QByteArray &seen)
{
    const QList<QByteArray> lines = QByteArray(seen + child.readAllStandardOutput()).split('\n');
    qint64 last = first - 1;
    // The final piece has no line break yet: a number half printed is not a step finished.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        last = lines.at(i).toLongLong();
    return last;
}

// The entries a folder of user files may hold: the files, their lock files (and the lock's own
// helper) left by a killed process, and hidden temporary names that no part of the program reads.
QString strayEntry(const QString &folder, const QStringList &files)
{
    for (const QString &entry : TestSupport::allEntries(folder)) {
        bool known = false;
        for (const QString &file : files)
            known = known || entry == file || entry.startsWith(file + u".lock"_s) || entry.startsWith(u'.' + file + u".tmp"_s);
        if (!known)
            return entry;
    }
    return {};
}

int hiddenTemporaries(const QString &folder)
{
    int count = 0;
    for (const QString &entry : TestSupport::allEntries(folder))
        count += entry.startsWith(u'.') ? 1 : 0;
    return count;
}

} // namespace

class KillTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void questMarksSurviveKills();
    void planSurvivesKills();
    void twoWritersOfOnePlan();

private:
    void startChild(QProcess &child, const QStringList &arguments);
    // Lets the child finish none, one or two steps, then waits a random part of a step more,
    // so that kills fall on every stage of a write. Returns what the child printed meanwhile.
    QByteArray randomPause(QProcess &child);
    void killChild(QProcess &child);

    std::mt19937_64 m_rng;
    int m_kills = 0;
};

void KillTest::initTestCase()
{
    bool given = false;
    quint64 seed = qEnvironmentVariable("HANDBOOK_KILL_SEED").toULongLong(&given);
    if (!given)
        seed = std::random_device()();
    m_rng.seed(seed);
    const int total = qEnvironmentVariableIntValue("HANDBOOK_KILLS") > 0 ? qEnvironmentVariableIntValue("HANDBOOK_KILLS") : 200;
    m_kills = (total + 2) / 3;
    qInfo("kill seed %llu (HANDBOOK_KILL_SEED repeats it), %d kills per test", seed, m_kills);
}

void KillTest::startChild(QProcess &child, const QStringList &arguments)
{
    child.start(QStringLiteral(HANDBOOK_USER_FILE_WRITER), arguments);
    QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
}

QByteArray KillTest::randomPause(QProcess &child)
{
    QByteArray seen;
    const int steps = int(m_rng() % 3);
    while (seen.count('\n') < steps && child.waitForReadyRead(5000))
        seen += child.readAllStandardOutput();
    QThread::usleep(ulong(m_rng() % 25000));
    return seen;
}

void KillTest::killChild(QProcess &child)
{
    child.kill();
    // A child killed inside a disk sync dies only when the sync returns, which on a busy disk
    // takes seconds.
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() == 0,
             qPrintable(u"the child stopped by itself: "_s + QString::fromLocal8Bit(child.readAllStandardError())));
}

void KillTest::questMarksSurviveKills()
{
    QTemporaryDir dir;
    const QString file = QString::fromUtf16(QuestStateFile::kFileName);
    Marks before;
    qint64 first = 0;
    qint64 finished = 0;
    int unreported = 0; // killed after a write, before the step was reported
    for (int kill = 0; kill < m_kills; ++kill) {
        QProcess child;
        startChild(child, {u"quests"_s, dir.path(), QString::number(first)});
        const QByteArray seen = randomPause(child);
        killChild(child);
        const qint64 last = lastFinished(child, first, seen);
        finished += last - first + 1;

        Marks expected = before;
        for (qint64 step = first; step <= last; ++step)
            expected = expected.toggled(step);
        QString problem;
        const std::optional<Marks> found = readMarks(dir.path(), problem);
        QVERIFY2(found, qPrintable(u"kill %1: %2"_s.arg(kill).arg(problem)));
        // The file holds every finished step, and the next one whole or not at all: never a mark
        // without its level's count.
        const Marks whole = expected.toggled(last + 1);
        QVERIFY2(*found == expected || *found == whole,
                 qPrintable(u"kill %1 after step %2: found %3, expected %4"_s.arg(kill).arg(last)
                                .arg(found->text(), expected.text())));
        const QString stray = strayEntry(dir.path(), {file});
        QVERIFY2(stray.isEmpty(), qPrintable(u"kill %1 left %2"_s.arg(kill).arg(stray)));

        unreported += *found == whole ? 1 : 0;
        // The next process goes on from what the file holds, as the player would.
        before = *found;
        first = *found == whole ? last + 2 : last + 1;
    }
    qInfo("%d kills, %lld toggles finished, %d after the step's write; %d hidden temporary files left", m_kills,
          finished, unreported, hiddenTemporaries(dir.path()));
}

void KillTest::planSurvivesKills()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"sp_calc.spc"_s);
    qint64 first = 0;
    for (int kill = 0; kill < m_kills; ++kill) {
        QProcess child;
        startChild(child, {u"plan"_s, path, u"Sword"_s, QString::number(first)});
        const QByteArray seen = randomPause(child);
        killChild(child);
        const qint64 last = lastFinished(child, first, seen);

        const QString problem = wholeLinesProblem(path);
        QVERIFY2(problem.isEmpty(), qPrintable(u"kill %1: %2"_s.arg(kill).arg(problem)));
        const TIniFile plan(path);
        const int now = plan.ReadInteger(u"Now"_s, u"Sword"_s, -1);
        const int want = plan.ReadInteger(u"Want"_s, u"Sword"_s, -1);
        const qint64 newest = std::max(now, want);
        // Even steps went to the current box, odd ones to the wanted box.
        QVERIFY2((newest == last || newest == last + 1) && std::min(now, want) == std::max<qint64>(newest - 1, -1)
                     && (now < 0 || now % 2 == 0) && (want < 0 || want % 2 == 1),
                 qPrintable(u"kill %1 after step %2: Now %3, Want %4"_s.arg(kill).arg(last).arg(now).arg(want)));
        const QString stray = strayEntry(dir.path(), {u"sp_calc.spc"_s});
        QVERIFY2(stray.isEmpty(), qPrintable(u"kill %1 left %2"_s.arg(kill).arg(stray)));
        first = newest + 1;
    }
    qInfo("%d kills, %lld values stored, %d hidden temporary files left", m_kills, first,
          hiddenTemporaries(dir.path()));
}

void KillTest::twoWritersOfOnePlan()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"sp_calc.spc"_s);
    const QStringList masteries = {u"Sword"_s, u"Bow"_s};
    qint64 first[2] = {0, 0};
    for (int kill = 0; kill < m_kills; ++kill) {
        QProcess children[2];
        qint64 last[2];
        for (int c = 0; c < 2; ++c)
            startChild(children[c], {u"plan"_s, path, masteries.at(c), QString::number(first[c])});
        // Killed one after the other, each in the middle of its own work.
        for (int c = 0; c < 2; ++c) {
            const QByteArray seen = randomPause(children[c]);
            killChild(children[c]);
            last[c] = lastFinished(children[c], first[c], seen);
        }
        const QString problem = wholeLinesProblem(path);
        QVERIFY2(problem.isEmpty(), qPrintable(u"kill %1: %2"_s.arg(kill).arg(problem)));
        const TIniFile plan(path);
        for (int c = 0; c < 2; ++c) {
            const int now = plan.ReadInteger(u"Now"_s, masteries.at(c), -1);
            const int want = plan.ReadInteger(u"Want"_s, masteries.at(c), -1);
            const qint64 newest = std::max(now, want);
            // The other writer may not take away what this one finished.
            QVERIFY2((newest == last[c] || newest == last[c] + 1) && std::min(now, want) == std::max<qint64>(newest - 1, -1),
                     qPrintable(u"kill %1, %2 after step %3: Now %4, Want %5"_s.arg(kill)
                                    .arg(masteries.at(c))
                                    .arg(last[c])
                                    .arg(now)
                                    .arg(want)));
            first[c] = newest + 1;
        }
        const QString stray = strayEntry(dir.path(), {u"sp_calc.spc"_s});
        QVERIFY2(stray.isEmpty(), qPrintable(u"kill %1 left %2"_s.arg(kill).arg(stray)));
    }
    qInfo("%d double kills, %lld + %lld values stored, %d hidden temporary files left", m_kills, first[0], first[1],
          hiddenTemporaries(dir.path()));
}

HANDBOOK_TEST_GUILESS_MAIN(KillTest)
#include "KillTest.moc"
