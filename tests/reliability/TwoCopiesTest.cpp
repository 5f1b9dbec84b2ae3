// Two running copies of the program mark quests in one quests.doit, one of them through a
// spell of failed writes: no mark of either is lost, and each level's count stays the number of
// its marked quests.

#include "TestRegistry.h"
#include "TestSupport.h"
#include "data/TIniFile.h"
#include "quests/QuestMarks.h"
#include "quests/QuestStateFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TwoCopiesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksAndCountsOfTwoCopies();

private:
    // Sends one command to a copy and returns its answer.
    static QByteArray ask(QProcess &copy, const QByteArray &command);
};

QByteArray TwoCopiesTest::ask(QProcess &copy, const QByteArray &command)
{
    copy.write(command + '\n');
    QByteArray answer;
    while (!answer.endsWith('\n') && copy.waitForReadyRead(20000))
        answer += copy.readAllStandardOutput();
    return answer.trimmed();
}

void TwoCopiesTest::marksAndCountsOfTwoCopies()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf16(QuestStateFile::kFileName));
    QProcess a, b;
    for (QProcess *copy : {&a, &b}) {
        copy->start(QStringLiteral(HANDBOOK_USER_FILE_WRITER), {u"marks"_s, dir.path()});
        QVERIFY2(copy->waitForStarted(10000), qPrintable(copy->errorString()));
    }
    const auto stored = [&path](const QString &quest) {
        return TIniFile(path).ReadInteger(QString::fromUtf16(QuestMarks::kQuestSection), quest, -1);
    };
    const auto count = [&path] {
        return TIniFile(path).ReadInteger(QString::fromUtf16(QuestMarks::kLevelSection), u"12"_s, -1);
    };

    // Each answer: the copy's count of the level, and whether it reported a failure.
    QCOMPARE(ask(a, "toggle 12 Сети"), QByteArray("1 0"));
    QCOMPARE(ask(b, "toggle 12 Дрова"), QByteArray("2 0"));
    QCOMPARE(ask(a, "toggle 12 Мост"), QByteArray("3 0"));
    QCOMPARE(count(), 3);

    // Copy b cannot write for a while; it says so once and keeps its marks.
    QCOMPARE(ask(b, "full"), QByteArray("ok"));
    QCOMPARE(ask(b, "toggle 12 Ключ"), QByteArray("4 1"));
    QCOMPARE(ask(b, "toggle 12 Ворота"), QByteArray("5 0"));
    QCOMPARE(ask(a, "toggle 12 Сети"), QByteArray("2 0")); // a unmarks; b's marks are not in the file
    QCOMPARE(count(), 2);
    QCOMPARE(stored(u"Ключ"_s), -1);

    // b's next write that goes through brings its marks in, on top of a's change.
    QCOMPARE(ask(b, "room"), QByteArray("ok"));
    QCOMPARE(ask(b, "toggle 12 Колодец"), QByteArray("5 0"));
    QCOMPARE(count(), 5);
    for (const QString &quest : {u"Дрова"_s, u"Мост"_s, u"Ключ"_s, u"Ворота"_s, u"Колодец"_s})
        QCOMPARE(stored(quest), 1);
    QCOMPARE(stored(u"Сети"_s), 0);

    // A failure after that success is reported again.
    QCOMPARE(ask(b, "full"), QByteArray("ok"));
    QCOMPARE(ask(b, "toggle 12 Лодка"), QByteArray("6 1"));
    QCOMPARE(count(), 5);

    for (QProcess *copy : {&a, &b}) {
        copy->closeWriteChannel();
        QVERIFY(copy->waitForFinished(10000));
        QCOMPARE(copy->exitCode(), 0);
    }
}

HANDBOOK_TEST_GUILESS_MAIN(TwoCopiesTest)
#include "TwoCopiesTest.moc"
