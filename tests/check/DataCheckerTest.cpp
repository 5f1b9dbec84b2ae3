// The data checker on the bundled content and on copies of it spoiled one way each.
#include "TestRegistry.h"
#include "TestSupport.h"
#include "check/DataChecker.h"
#include "data/TIniFile.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QMap>
#include <QSet>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// A spoiling changes a copy of the content and says where the problem now stands.
struct Where
{
    // The path is relative to the copy's root, in the same form the checker's problems give it,
    // such as info/quest.inf.
    QString path;
    // This is the 1-based line of the fault. It is 0 when the problem concerns a whole file, as
    // for the removed file or the picture that is not a JPEG.
    int line = 0;
};
using Spoil = std::function<Where(const QString &folder)>;

// The copy's files are hard links to the bundled ones where the file system allows (copying
// some 600 files per case is slow on a busy disk), so a file is only ever replaced, never
// written in place.
void linkTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // A file at <from>/info/quest.inf maps to <to>/info/quest.inf. Its folders are made first,
        // so the link or copy has somewhere to land.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        // A hard link fails across file systems, and only then is the file copied. If both fail,
        // the whole test run stops.
        if (::link(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) != 0
            && !QFile::copy(file, target))
            qFatal("cannot copy %s", qPrintable(file));
    }
}

void rewrite(const QString &folder, const QString &path, const QString &text)
{
    // Removing the file first breaks the hard link, so the new text goes into a fresh file and the
    // bundled original is left as it was.
    QFile::remove(QDir(folder).filePath(path));
    TestSupport::writeFile(folder, path, text);
}

// The line of the n-th (1-based) `text` in a data file.
Where lineOf(const QString &folder, const QString &path, const QString &text, int n = 1)
{
    const QString content = TestSupport::readText(QDir(folder).filePath(path));
    // Each search starts one past the previous hit, and the -1 start makes the first search begin
    // at 0. A text missing before the n-th hit stops the run.
    qsizetype at = -1;
    for (int i = 0; i < n; ++i)
        if ((at = content.indexOf(text, at + 1)) < 0)
            qFatal("fixture text not found in %s", qPrintable(path));
    return {path, int(QStringView(content).left(at).count(u'\n')) + 1};
}

// Replaces the first `from` in a data file; the line where it stood.
Where replaceIn(const QString &folder, const QString &path, const QString &from, const QString &to)
{
    // The line is measured before the edit, so it is where `from` stood. A missing `from` stops
    // the run here before anything is written.
    const Where where = lineOf(folder, path, from);
    QString text = TestSupport::readText(QDir(folder).filePath(path));
    // Only the first occurrence is replaced, which is the one lineOf located.
    text.replace(text.indexOf(from), from.size(), to);
    rewrite(folder, path, text);
    return where;
}

// Each problem becomes its toText line, for use in failure messages.
QStringList describe(const QList<DataProblem> &problems)
{
    QStringList lines;
    for (const DataProblem &p : problems)
        lines.append(p.toText());
    return lines;
}

// Runs the checker executable and returns its exit code. It returns -1 if the process is still
// running after 60 seconds or does not exit normally. The output is read only when a buffer is
// given.
int runChecker(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(HANDBOOK_CHECK_EXE), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// These relative paths are shared by several spoilings and by the exit-status and JSON tests.
const QString kQuests = u"info/quest.inf"_s;
const QString kMobs = u"MOBs/mobs.ini"_s;

// One data row of spoiling(): the row name, the problem kind it must cause, and the edit that
// causes it.
struct Spoiling
{
    const char *name;
    QString kind;
    Spoil spoil;
};
// Defined after the test class; spoiling_data and everyKindHasASpoiling both walk the same list.
QList<Spoiling> spoilings();
} // namespace

// Lets Spoil values travel through QTest data columns.
Q_DECLARE_METATYPE(Spoil)

class DataCheckerTest : public QObject
{
    Q_OBJECT

private:
    // Each call builds a fresh linked copy of the bundled content, applies the spoiling and fills
    // `where`. Replacing m_dir deletes the previous copy, so a folder returned by an earlier call
    // no longer exists.
    QString spoiledCopy(const Spoil &spoil, Where &where)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        linkTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_dir->path());
        where = spoil(m_dir->path());
        return m_dir->path();
    }
    // Keeps the current copy on disk until the next spoiledCopy or until the test object goes
    // away.
    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    // The shipped content must give no problem of any kind. On failure, every problem is listed.
    void bundledContentIsClean()
    {
        DataChecker checker(QStringLiteral(HANDBOOK_CONTENT_DIR));
        QVERIFY(checker.folderReadable());
        const QList<DataProblem> problems = checker.run();
        QVERIFY2(problems.isEmpty(), qPrintable(describe(problems).join(u'\n')));
    }

    void spoiling_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Spoil>("spoil");
        for (const Spoiling &s : spoilings())
            QTest::newRow(s.name) << s.kind << s.spoil;
    }

    // Each spoiling gives exactly its own problem, where it stands, and nothing else.
    void spoiling()
    {
        QFETCH(QString, kind);
        QFETCH(Spoil, spoil);
        Where where;
        const QString folder = spoiledCopy(spoil, where);
        DataChecker checker(folder);
        const QList<DataProblem> problems = checker.run();
        // Exactly one problem is allowed. A spoiling that also trips another check fails here and
        // shows the full list.
        QVERIFY2(problems.size() == 1, qPrintable(describe(problems).join(u'\n')));
        const DataProblem &p = problems.first();
        QCOMPARE(p.kind, kind);
        QCOMPARE(p.path, where.path);
        QCOMPARE(p.line, where.line);
        // The severity must match the one the checker's table assigns to the kind.
        QCOMPARE(p.severity, DataChecker::severityOf(kind));
        QVERIFY(!p.message.isEmpty());
        const QString text = p.toText();
        // toText starts with the path, then ":line" only when the line is non-zero, then ": ". For
        // example, "info/quest.inf:12: " or "info/tablets.inf: ". The text ends with the kind in
        // brackets.
        QVERIFY2(text.startsWith(where.path + (where.line ? u":"_s + QString::number(where.line) : QString()) + u": "_s),
                 qPrintable(text));
        QVERIFY2(text.endsWith(u" ["_s + kind + u']'), qPrintable(text));
    }

    void pictureIndexBounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("reported");
        const QString sword = u"info/Sword.inf"_s, weapons = u"info/weapons.inf"_s, cold = u"info/Cold.inf"_s;
        // Sword skill pictures 0 through 201 and -1 (no picture) are accepted, and -2 is rejected.
        QTest::newRow("last skill picture") << sword << u"icon=72\r\n"_s << u"icon=201\r\n"_s << false;
        QTest::newRow("first skill picture") << sword << u"icon=72\r\n"_s << u"icon= 0\r\n"_s << false;
        QTest::newRow("skill without picture") << sword << u"icon=72\r\n"_s << u"icon=-1\r\n"_s << false;
        QTest::newRow("skill picture below the strip") << sword << u"icon=72\r\n"_s << u"icon=-2\r\n"_s << true;
        // Nine degrees from 193 end on the strip's last picture.
        QTest::newRow("degrees end on the last picture") << weapons << u"icon=63\r\n"_s << u"icon=193\r\n"_s << false;
        // A weapon class shows nine degree pictures from its icon. So 193 ends on 201, the last
        // picture accepted above, and 194 reaches 202.
        QTest::newRow("degrees one past it") << weapons << u"icon=63\r\n"_s << u"icon=194\r\n"_s << true;
        // Cold's series pictures start at icon + 3 × 7. With icon 24, its seven pictures take 45
        // to 51, and with 25 the last one runs one past.
        QTest::newRow("series end on the last picture") << cold << u"icon=2\r\n"_s << u"icon=24\r\n"_s << false;
        QTest::newRow("series one past it") << cold << u"icon=2\r\n"_s << u"icon=25\r\n"_s << true;
    }

    // Picture numbers are judged against the strips' real sizes, at both ends.
    void pictureIndexBounds()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, reported);
        Where where;
        // Each row edits a fresh copy, so every case starts from the bundled file.
        const QString folder = spoiledCopy([&](const QString &f) { return replaceIn(f, file, from, to); }, where);
        const QList<DataProblem> problems = DataChecker(folder).run();
        // An accepted value must give no problem at all, and a rejected one exactly one.
        QVERIFY2(problems.size() == (reported ? 1 : 0), qPrintable(describe(problems).join(u'\n')));
        if (reported) {
            QCOMPARE(problems.first().kind, u"bad-picture-index"_s);
            QCOMPARE(problems.first().line, where.line);
            // The message must quote the bad number itself, such as -2, without the line's CR LF.
            QVERIFY2(problems.first().message.contains(to.trimmed()), qPrintable(problems.first().message));
        }
    }

    // Every kind the checker declares must be caused by at least one spoiling, so a new kind needs
    // a new row in spoilings().
    void everyKindHasASpoiling()
    {
        QSet<QString> spoiled;
        for (const Spoiling &s : spoilings())
            spoiled.insert(s.kind);
        for (const DataChecker::Kind &k : DataChecker::kinds())
            QVERIFY2(spoiled.contains(QLatin1StringView(k.name)), k.name);
    }

    // Maintainers filter on the kinds: the manual page and the README list each one, with the
    // severity the checker gives it.
    void everyKindIsDocumented()
    {
        const QString manual = QString::fromUtf8(TestSupport::readBytes(QStringLiteral(HANDBOOK_SOURCE_DIR) + u"/packaging/tarnvale-handbook-check.1"_s));
        const QString readme = QString::fromUtf8(TestSupport::readBytes(QStringLiteral(HANDBOOK_SOURCE_DIR) + u"/README.md"_s));
        QVERIFY(!manual.isEmpty() && !readme.isEmpty());
        // The manual lists errors first, then warnings.
        const qsizetype warnings = manual.indexOf(u"\nWarnings:\n"_s);
        QVERIFY(warnings > 0);
        for (const DataChecker::Kind &k : DataChecker::kinds()) {
            const QString name = QLatin1StringView(k.name);
            const bool error = k.severity == DataProblem::Severity::Error;
            // Man pages escape hyphens, so the kind bad-number is looked for as its own line ".B
            // bad\-number".
            const qsizetype at = manual.indexOf(u"\n.B "_s + QString(name).replace(u'-', u"\\-"_s) + u'\n');
            QVERIFY2(at > 0, qPrintable(name + u" is not in the manual page"_s));
            // Errors must come before the Warnings heading and warnings after it.
            QVERIFY2((at < warnings) == error, qPrintable(name + u" is under the wrong heading of the manual page"_s));
            // The README must hold a table row of the form "| `<kind>` | error |" or "| `<kind>` |
            // warning |".
            const QString row = u"| `%1` | %2 |"_s.arg(name, error ? u"error"_s : u"warning"_s);
            QVERIFY2(readme.contains(row), qPrintable(row + u" is not in the README"_s));
        }
    }

    // Exit codes are 0 for clean content and for warnings alone, 1 once an error is found, and 2
    // when the argument is not a usable folder.
    void exitStatuses()
    {
        QByteArray out;
        QCOMPARE(runChecker({QStringLiteral(HANDBOOK_CONTENT_DIR)}, &out), 0);
        // The output opens with the summary line of a clean run.
        QVERIFY2(out.startsWith("Итого: ошибок 0, предупреждений 0."), out.constData());

        Where where;
        // This is the same renamed monster as the stray-monster spoiling, which gives a warning
        // and nothing else.
        const QString warned = spoiledCopy([](const QString &f) { return replaceIn(f, kMobs, u"Лесной волчонок=1"_s, u"Лесной волчёнок=1"_s); }, where);
        QCOMPARE(runChecker({warned}), 0); // a warning alone is no failure

        // exp=2l0 is the bad-number error of its spoiling row. The reused `where` now holds that
        // line.
        const QString broken = spoiledCopy([](const QString &f) { return replaceIn(f, kQuests, u"exp=210"_s, u"exp=2l0"_s); }, where);
        QCOMPARE(runChecker({broken}, &out), 1);
        // The problem line comes first in the plain output, in the form path:line: followed by the
        // severity word.
        QVERIFY2(out.startsWith(u"info/quest.inf:%1: ошибка: "_s.arg(where.line).toUtf8()), out.constData());

        // A folder that does not exist and an ordinary file both get exit code 2.
        QCOMPARE(runChecker({broken + u"/no such folder"_s}), 2);
        QFile file(broken + u"/a file"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(runChecker({file.fileName()}), 2);
    }

    // With --json, each problem is a JSON object on its own line. Three spoilings at once must
    // give exactly three lines, one for each kind.
    void jsonLinesParse()
    {
        Where where;
        const QString folder = spoiledCopy([](const QString &f) {
            replaceIn(f, kMobs, u"Лесной волчонок=1"_s, u"Лесной волчёнок=1"_s);
            QFile::remove(f + u"/info/tablets.inf"_s);
            // The bad value holds a quote and a backslash, so the line only parses if they are
            // escaped. The parsed message must still show them as they are.
            return replaceIn(f, kQuests, u"exp=210"_s, u"exp=2\"l0\\"_s);
        }, where);
        QByteArray out;
        QCOMPARE(runChecker({u"--json"_s, folder}, &out), 1);
        const QList<QByteArray> lines = out.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        QSet<QString> kinds;
        for (const QByteArray &line : lines) {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), line.constData());
            const QJsonObject o = doc.object();
            kinds.insert(o.value(u"kind"_s).toString());
            QVERIFY(!o.value(u"message"_s).toString().isEmpty());
            QVERIFY(o.value(u"severity"_s).toString() == u"error"_s || o.value(u"severity"_s).toString() == u"warning"_s);
            if (o.value(u"kind"_s).toString() == u"bad-number"_s) {
                QCOMPARE(o.value(u"path"_s).toString(), kQuests);
                QCOMPARE(o.value(u"line"_s).toInt(), where.line);
                QVERIFY(o.value(u"message"_s).toString().contains(u"«2\"l0\\»"_s));
            }
            if (o.value(u"kind"_s).toString() == u"missing-file"_s)
                QVERIFY(o.value(u"line"_s).isNull());
        }
        QCOMPARE(kinds, (QSet<QString>{u"stray-monster"_s, u"missing-file"_s, u"bad-number"_s}));
    }

    void lineNumbersFollowTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("line");
        QTest::newRow("LF") << QByteArray("[a]\nx=1\n\n[b]\ny=2\n") << u"b"_s << u"y"_s << 5;
        // Section and key lookups ignore letter case, so B and Y find [b] and y=2.
        QTest::newRow("CR LF") << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n") << u"B"_s << u"Y"_s << 5;
        QTest::newRow("lone CR") << QByteArray("[a]\rx=1\r[b]\ry=2") << u"b"_s << u"y"_s << 4;
        // With an empty key, LineOf gives the section header's own line, even when it is indented
        // and after a comment line.
        QTest::newRow("section line") << QByteArray("; note\n[a]\nx=1\n  [b]\n") << u"b"_s << QString() << 4;
        // For a repeated key, the first line is reported.
        QTest::newRow("first of a repeated key") << QByteArray("[a]\nx=1\nx=2\n") << u"a"_s << u"x"_s << 2;
        // A missing key or section gives 0.
        QTest::newRow("missing key") << QByteArray("[a]\nx=1\n") << u"a"_s << u"z"_s << 0;
        QTest::newRow("missing section") << QByteArray("[a]\nx=1\n") << u"c"_s << QString() << 0;
    }
    void lineNumbersFollowTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, line);
        // The file is parsed from memory, so no file on disk is involved.
        const TIniFile file = TIniFile::fromBytes(bytes);
        QCOMPARE(file.LineOf(section, key), line);
    }
};

namespace {
QList<Spoiling> spoilings()
{
    return {
        {"file removed", u"missing-file"_s, [](const QString &f) {
            QFile::remove(f + u"/info/tablets.inf"_s);
            return Where{u"info/tablets.inf"_s, 0};
        }},
        {"folder in place of a file", u"unreadable-file"_s, [](const QString &f) {
            // The path still exists as a folder, so the expected kind is unreadable-file rather
            // than missing-file.
            QFile::remove(f + u"/info/farm.inf"_s);
            QDir().mkpath(f + u"/info/farm.inf"_s);
            return Where{u"info/farm.inf"_s, 0};
        }},
        {"reward not a number", u"bad-number"_s, [](const QString &f) {
            return replaceIn(f, kQuests, u"exp=210"_s, u"exp=2l0"_s);
        }},
        {"level table field not a number", u"bad-number"_s, [](const QString &f) {
            return replaceIn(f, u"info/spexp.inf"_s, u"3=2499;23;"_s, u"3=2499;2x3;"_s);
        }},
        {"more weapon classes than slots", u"over-cap"_s, [](const QString &f) {
            // series=9 is one more class than the eight the weapons file is built for.
            return replaceIn(f, u"info/weapons.inf"_s, u"series=8"_s, u"series=9"_s);
        }},
        {"column width not a number", u"bad-columns"_s, [](const QString &f) {
            return replaceIn(f, u"info/items.inf"_s, u"|Физ. защита*70|"_s, u"|Физ. защита*7x|"_s);
        }},
        {"tablet level table missing", u"missing-section"_s, [](const QString &f) {
            // The problem is expected on the Levels= line itself.
            return replaceIn(f, u"info/tablets.inf"_s, u"Levels=6"_s, u"Levels=7"_s);
        }},
        {"monster picture renamed", u"missing-picture"_s, [](const QString &f) {
            // With the extension changed, the monster's picture is no longer found.
            QFile::rename(f + u"/MOBs/2-Полевой жук.jpg"_s, f + u"/MOBs/2-Полевой жук.jpeg"_s);
            // Replacing the text with itself changes nothing. It only finds the line of the
            // monster's entry, where the problem must be reported.
            Where where = replaceIn(f, kMobs, u"Полевой жук=2"_s, u"Полевой жук=2"_s);
            return where;
        }},
        {"skill picture past its strip", u"bad-picture-index"_s, [](const QString &f) {
            // 202 is one past 201, the last skill picture pictureIndexBounds accepts.
            return replaceIn(f, u"info/Sword.inf"_s, u"icon=72\r\n"_s, u"icon=202\r\n"_s);
        }},
        {"series pictures run past their strip", u"bad-picture-index"_s, [](const QString &f) {
            // The fourth mastery's seven series pictures start at 30 + 3 × 7 = 51.
            return replaceIn(f, u"info/Cold.inf"_s, u"icon=2\r\n"_s, u"icon=30\r\n"_s);
        }},
        {"weapon degree pictures run past the strip", u"bad-picture-index"_s, [](const QString &f) {
            // Nine degree pictures from 195 run two past the strip, where 194 already runs one
            // past.
            return replaceIn(f, u"info/weapons.inf"_s, u"icon=63\r\n"_s, u"icon=195\r\n"_s);
        }},
        {"picture that is not a JPEG", u"bad-picture"_s, [](const QString &f) {
            // Text replaces the JPEG bytes. It is a whole-file problem, so the line is 0.
            rewrite(f, u"MOBs/5-Гнилой пень.jpg"_s, u"это не картинка"_s);
            return Where{u"MOBs/5-Гнилой пень.jpg"_s, 0};
        }},
        {"requirement without its marker", u"bad-requirement"_s, [](const QString &f) {
            // Part of the marker between the level and the skill name is removed, so the
            // requirement no longer has its expected form.
            return replaceIn(f, u"info/Sword.inf"_s, u"need=3 уровень скилла Рубящий удар"_s, u"need=3 уровень Рубящий удар"_s);
        }},
        {"required skill mistyped", u"unknown-skill"_s, [](const QString &f) {
            return replaceIn(f, u"info/Sword.inf"_s, u"need=3 уровень скилла Рубящий удар"_s, u"need=3 уровень скилла Рубящий удор"_s);
        }},
        {"skills requiring each other", u"requirement-cycle"_s, [](const QString &f) {
            // The skill gets an added requirement that closes a loop with the requirement already
            // in the file.
            Where where = replaceIn(f, u"info/Sword.inf"_s, u"name=Рубящий удар\r\n"_s,
                                    u"name=Рубящий удар\r\nneed=1 уровень скилла Двойной выпад\r\n"_s);
            // The new need= line sits one below the name= line that replaceIn located.
            ++where.line;
            return where;
        }},
        {"quest requirement in another letter case", u"unknown-quest"_s, [](const QString &f) {
            // Quest names are matched with their letter case, so lowercasing the first letter
            // leaves the requirement pointing at no quest.
            return replaceIn(f, kQuests, u"need=Ярмарочный шум (часть 2)"_s, u"need=ярмарочный шум (часть 2)"_s);
        }},
        {"blue name mistyped", u"unknown-npc"_s, [](const QString &f) {
            // Square brackets mark an NPC name in quest text, and the changed ending matches no
            // NPC.
            return replaceIn(f, kQuests, u"[Добронега] продаёт"_s, u"[Добронеги] продаёт"_s);
        }},
        {"red name mistyped", u"unknown-monster"_s, [](const QString &f) {
            // Curly braces mark a monster name, and the changed ending matches no monster.
            return replaceIn(f, kQuests, u"{Серая крыса}"_s, u"{Серая крыска}"_s);
        }},
        {"gap in a level's quests", u"quest-gap"_s, [](const QString &f) {
            // The last quest of level 1 moved one number on.
            const TIniFile file(f + u"/info/quest.inf"_s);
            int last = 0;
            // Counts level 1's quests [1/1] to [1/last]. With 5 quests, [1/5] then becomes [1/6],
            // leaving number 5 empty.
            while (file.SectionExists(u"1/"_s + QString::number(last + 1)))
                ++last;
            return replaceIn(f, kQuests, u"[1/%1]"_s.arg(last), u"[1/%1]"_s.arg(last + 1));
        }},
        {"required quest's name used twice", u"duplicate-quest"_s, [](const QString &f) {
            // A quest of level 1 takes the name of a later one that a requirement names.
            replaceIn(f, kQuests, u"name=Крысы в погребе"_s, u"name=Шкуры на продажу"_s);
            // The problem is expected at the second such name= line in the file.
            return lineOf(f, kQuests, u"name=Шкуры на продажу\r\n"_s, 2);
        }},
        {"quest NPC without photo", u"missing-photo"_s, [](const QString &f) {
            // An NPC who gives one quest only, so one line names the photo.
            const QString text = TestSupport::readText(f + u"/info/quest.inf"_s);
            QMap<QString, int> givers;
            // Counts, for each NPC, the npc= lines that name that NPC alone, since a line with a
            // comma names several.
            for (const QString &line : text.split(u"\r\n"_s))
                if (line.startsWith(u"npc="_s) && !line.contains(u','))
                    ++givers[line.mid(4)];
            for (auto it = givers.cbegin(); it != givers.cend(); ++it)
                if (it.value() == 1 && QFile::remove(f + u"/npc/"_s + it.key() + u".jpg"_s))
                    return replaceIn(f, kQuests, u"npc="_s + it.key() + u"\r\n"_s, u"npc="_s + it.key() + u"\r\n"_s);
            // If no NPC qualifies, the run stops.
            qFatal("no NPC with one quest");
        }},
        {"spawn point not two numbers", u"bad-spawn"_s, [](const QString &f) {
            return replaceIn(f, kMobs, u"Полевой жук=600:642"_s, u"Полевой жук=600:6x2"_s);
        }},
        {"spawn point off the map", u"spawn-off-map"_s, [](const QString &f) {
            // 99999 is far beyond the map.
            return replaceIn(f, kMobs, u"Полевой жук=600:642"_s, u"Полевой жук=600:99999"_s);
        }},
        {"band without a map", u"missing-map"_s, [](const QString &f) {
            // The band's map entry is removed first. Then the [MOBs4] header is located, where the
            // problem must be reported.
            replaceIn(f, kMobs, u"mobs4=band4.jpg\r\n"_s, QString());
            return replaceIn(f, kMobs, u"[MOBs4]"_s, u"[MOBs4]"_s);
        }},
        {"tablet row short of a field", u"bad-row"_s, [](const QString &f) {
            // The last ;-separated field is dropped.
            return replaceIn(f, u"info/tablets.inf"_s, u"=2 (3);1 (3);1 (1);1 (1)"_s, u"=2 (3);1 (3);1 (1)"_s);
        }},
        {"drop level not a number", u"bad-row"_s, [](const QString &f) {
            // A word stands where the level number goes.
            return replaceIn(f, u"info/adrop.inf"_s, u"Бурый мох;3 (10)"_s, u"Бурый мох;три (10)"_s);
        }},
        {"farm row short of a field", u"bad-row"_s, [](const QString &f) {
            return replaceIn(f, u"info/farm.inf"_s, u"01=3;3;4;5;5;7;7;9;10;10"_s, u"01=3;3;4;5;5;7;7;9;10"_s);
        }},
        {"guide picture renamed", u"broken-link"_s, [](const QString &f) {
            // The file name is misspelled, so the picture it points to does not exist.
            return replaceIn(f, u"guide/003.htm"_s, u"src=\"img/sword_path.png\""_s, u"src=\"img/sword-path.png\""_s);
        }},
        {"guide link out of its folder", u"broken-link"_s, [](const QString &f) {
            // The path leaves the guide folder, so it counts as broken-link even though the file
            // exists.
            return replaceIn(f, u"guide/003.htm"_s, u"src=\"img/sword_path.png\""_s, u"src=\"../info/Sword.inf\""_s);
        }},
        {"guide without a title", u"missing-title"_s, [](const QString &f) {
            // Renaming the tag leaves no <title>. It is a whole-file problem, so the line is 0.
            replaceIn(f, u"guide/007.htm"_s, u"<title>"_s, u"<caption>"_s);
            return Where{u"guide/007.htm"_s, 0};
        }},
        {"aggressive monster not in the catalogue", u"stray-monster"_s, [](const QString &f) {
            // A one-letter change makes the mobs.ini name match no catalogue monster.
            return replaceIn(f, kMobs, u"Лесной волчонок=1"_s, u"Лесной волчёнок=1"_s);
        }},
    };
}
} // namespace

HANDBOOK_TEST_GUILESS_MAIN(DataCheckerTest)
#include "DataCheckerTest.moc"
