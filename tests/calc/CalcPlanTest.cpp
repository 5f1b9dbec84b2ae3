/*
 * Tests plan file handling in CalcPlanFile and the level-box rules in CalcLevelBoxRules. On the
 * file side it covers the default path and window caption, and reset and clear of calculator
 * sections while other sections survive. It checks that saveAs copies bytes and modification time
 * into new, existing or folder targets, and that each failure names the file. A failure at any
 * SafeFile step, or a full disk, must leave the target and its folder as they were. On the rules
 * side it covers stored box values, the min/max links among the four boxes, and decisions on
 * lowering levels that skills rely on.
 */
#include "TestRegistry.h"
#include "CalcFixture.h"
#include "calc/CalcLevelBoxRules.h"
#include "calc/CalcPlanFile.h"
#include "data/AppFolder.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"

#include <QDateTime>
#include <QTest>

#include <sys/stat.h>

namespace {

// Want Level 99 is above range and Sword=abc is no number, to test clamping and fallback. [Other]
// checks that unrelated sections are kept.
const QString kStoredPlan = u"[Now]\r\nLevel=35\r\nSword=12\r\n[Want]\r\nLevel=99\r\nSword=abc\r\n"
                      "[NowSkills]\r\nУдар=4\r\n[WantSkills]\r\nУдар=5\r\n[Other]\r\nkeep=1\r\n"_s;

QStringList sections(const QString &path)
{
    QStringList list;
    // Sections come back in file order, which the comparisons below depend on.
    TIniFile(path).ReadSections(list);
    return list;
}

} // namespace

class CalcPlanTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionAndDefaultPath();
    void resetAndClear();
    void saveAsCopiesBytesAndTime_data();
    void saveAsCopiesBytesAndTime();
    void saveAsFailuresNameTheFile();
    void failedSaveAsKeepsTarget_data();
    void failedSaveAsKeepsTarget();
    void saveAsOnFullDisk();
    void storedBoxValues_data();
    void storedBoxValues();
    void boundsTieTheBoxes_data();
    void boundsTieTheBoxes();
    void loweringChecks();
};

void CalcPlanTest::captionAndDefaultPath()
{
    QTemporaryDir dir;
    // AppFolder is given with a trailing slash. An empty path picks sp_calc.spc inside that
    // folder.
    AppFolder::set(dir.path() + u'/');
    QCOMPARE(CalcPlanFile::choosePath(QString()), dir.path() + u"/sp_calc.spc"_s);
    QCOMPARE(CalcPlanFile::choosePath(u"/x/y.spc"_s), u"/x/y.spc"_s);
    QCOMPARE(CalcPlanFile::windowCaption(u"/x/y.spc"_s), u"SP Калькулятор   [ файл данных: /x/y.spc ]"_s);
}

void CalcPlanTest::resetAndClear()
{
    QTemporaryDir dir;
    const QString path = TestSupport::writeFile(dir.path(), u"plan.spc"_s, kStoredPlan);
    {
        TIniFile plan(path);
        // Scoped so the plan object is gone before the file is read back. Only WantSkills is
        // removed, and Want's Level stays.
        CalcPlanFile::resetPlannedSkills(plan);
    }
    QCOMPARE(sections(path), (QStringList{u"Now"_s, u"Want"_s, u"NowSkills"_s, u"Other"_s}));
    QCOMPARE(TIniFile(path).ReadString(u"Want"_s, u"Level"_s, {}), u"99"_s);
    {
        TIniFile plan(path);
        // clearAll removes Now, Want and NowSkills, leaving only the unrelated section.
        CalcPlanFile::clearAll(plan);
    }
    QCOMPARE(sections(path), QStringList{u"Other"_s});
}

void CalcPlanTest::saveAsCopiesBytesAndTime_data()
{
    QTest::addColumn<QString>("target"); // relative to the test folder
    QTest::addColumn<QString>("copy");

    QTest::newRow("new file in missing folders") << u"a/b/new.spc"_s << u"a/b/new.spc"_s;
    QTest::newRow("existing file replaced") << u"old.spc"_s << u"old.spc"_s;
    // When the target is an existing folder, the copy lands inside it under the source's file
    // name.
    QTest::newRow("existing folder gets the source's name") << u"folder"_s << u"folder/plan.spc"_s;
}

void CalcPlanTest::saveAsCopiesBytesAndTime()
{
    QFETCH(QString, target);
    QFETCH(QString, copy);

    QTemporaryDir dir;
    const QString source = TestSupport::writeFile(dir.path(), u"plan.spc"_s, kStoredPlan);
    TestSupport::writeFile(dir.path(), u"old.spc"_s, u"[Now]\r\nLevel=1\r\n"_s);
    QDir(dir.path()).mkdir(u"folder"_s);
    // An old, fixed time on the source lets a copy that kept it be told apart from a freshly
    // written file.
    const QDateTime modified = QDateTime::fromString(u"2011-05-04T10:20:30"_s, Qt::ISODate);
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    const QString made = CalcPlanFile::saveAs(source, dir.filePath(target));
    QCOMPARE(made, dir.filePath(copy));
    QCOMPARE(TestSupport::readBytes(made), TestSupport::readBytes(source));
    QCOMPARE(QFileInfo(made).lastModified(), modified);
    // The source's own time must be untouched by the copy.
    QCOMPARE(QFileInfo(source).lastModified(), modified);
}

void CalcPlanTest::saveAsFailuresNameTheFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"sp_calc.spc"_s);
    const QString target = dir.filePath(u"new/copy.spc"_s);
    try {
        CalcPlanFile::saveAs(missing, target);
        QFAIL("a missing plan was copied");
    } catch (const HandbookError &e) {
        QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
    }
    // The missing source is found before any folder is made, so "new" never appears.
    QVERIFY(!QFileInfo::exists(dir.filePath(u"new"_s)));

    // A FIFO in place of the plan is refused without blocking.
    const QString fifo = dir.filePath(u"fifo.spc"_s);
    // A FIFO stands in the source's place, and the test only finishes if saveAs does not wait on
    // it.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    try {
        CalcPlanFile::saveAs(fifo, target);
        QFAIL("a FIFO was copied");
    } catch (const HandbookError &e) {
        QVERIFY2(e.message().contains(fifo), qPrintable(e.message()));
    }
    QVERIFY(!QFileInfo::exists(dir.filePath(u"new"_s)));

    // A target below a plain file cannot be created.
    const QString source = TestSupport::writeFile(dir.path(), u"plan.spc"_s, kStoredPlan);
    // The parent of this path is a regular file, so no folder can be created there.
    const QString blocked = dir.filePath(u"plan.spc/copy.spc"_s);
    try {
        CalcPlanFile::saveAs(source, blocked);
        QFAIL("copied below a file");
    } catch (const HandbookError &e) {
        QVERIFY2(e.message().contains(blocked), qPrintable(e.message()));
    }
    // A refused copy leaves the source byte for byte as written.
    QCOMPARE(TestSupport::readText(source), kStoredPlan);
}

void CalcPlanTest::failedSaveAsKeepsTarget_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("temporary file not made") << int(SafeFile::Step::Create);
    QTest::newRow("write stops part-way") << int(SafeFile::Step::Write);
    QTest::newRow("sync fails") << int(SafeFile::Step::Sync);
    QTest::newRow("close fails") << int(SafeFile::Step::Close);
    QTest::newRow("rename fails") << int(SafeFile::Step::Commit);
}

void CalcPlanTest::failedSaveAsKeepsTarget()
{
    QFETCH(int, step);
    QTemporaryDir dir;
    const QString source = TestSupport::writeFile(dir.path(), u"plan.spc"_s, kStoredPlan);
    const QString target = TestSupport::writeFile(dir.path(), u"copies/old.spc"_s, u"[Now]\r\nLevel=1\r\n"_s);
    // The hook fails only the chosen step. The scope guard removes it even when a check leaves the
    // function early.
    SafeFile::setWriteFault([step](SafeFile::Step s) { return int(s) == step; });
    const auto healed = qScopeGuard([] { SafeFile::setWriteFault({}); });
    try {
        CalcPlanFile::saveAs(source, target);
        QFAIL("a failed copy was taken for done");
    } catch (const HandbookError &e) {
        // The message shows the target with native separators.
        QCOMPARE(e.message(), u"Unable to write to "_s + QDir::toNativeSeparators(target));
    }
    QCOMPARE(TestSupport::readText(target), u"[Now]\r\nLevel=1\r\n"_s);
    // Only the old file remains, so no temporary file is left behind at any step.
    QCOMPARE(TestSupport::allEntries(dir.filePath(u"copies"_s)), QStringList{u"old.spc"_s});
    QCOMPARE(TestSupport::readText(source), kStoredPlan);
}

void CalcPlanTest::saveAsOnFullDisk()
{
    QTemporaryDir dir;
    // 8192 extra bytes make the source too large for the filled disk.
    const QString source = TestSupport::writeFile(dir.path(), u"plan.spc"_s, kStoredPlan + QString(8192, u'x'));
    const QString small = dir.filePath(u"small"_s);
    QVERIFY(QDir().mkdir(small));
    TestSupport::SmallDisk disk(small);
    // Mounting a small file system needs root, so the test is skipped without it.
    if (!disk.mounted())
        QSKIP("no small file system can be mounted here (needs root)");
    const QString target = TestSupport::writeFile(small, u"copy.spc"_s, u"[Now]\r\nLevel=1\r\n"_s);
    disk.fill();
    try {
        CalcPlanFile::saveAs(source, target);
        QFAIL("a copy on a full disk was taken for done");
    } catch (const HandbookError &e) {
        QCOMPARE(e.message(), u"Unable to write to "_s + target);
    }
    QCOMPARE(TestSupport::readText(target), u"[Now]\r\nLevel=1\r\n"_s);
    // Only the old copy and the filler are in the folder afterwards.
    QCOMPARE(TestSupport::allEntries(small), (QStringList{u"copy.spc"_s, u"filler"_s}));
}

void CalcPlanTest::storedBoxValues_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("value");

    // The LevelWant row reads 99 as 70. Mastery boxes are read under the mastery's caption, and
    // "abc" reads as 1.
    QTest::newRow("level now") << int(CalcBox::LevelNow) << 35;
    QTest::newRow("level above 70 is brought in") << int(CalcBox::LevelWant) << 70;
    QTest::newRow("mastery now by caption") << int(CalcBox::MasteryNow) << 12;
    QTest::newRow("not a number reads 1") << int(CalcBox::MasteryWant) << 1;
}

void CalcPlanTest::storedBoxValues()
{
    QFETCH(int, box);
    QFETCH(int, value);
    QTemporaryDir dir;
    const TIniFile plan(TestSupport::writeFile(dir.path(), u"plan.spc"_s, kStoredPlan));
    QCOMPARE(CalcLevelBoxRules::storedValue(plan, CalcBox(box), u"Sword"_s), value);
    // Bow has no stored values: level boxes give the same as for Sword, and mastery boxes fall
    // back to 1.
    QCOMPARE(CalcLevelBoxRules::storedValue(plan, CalcBox(box), u"Bow"_s),
             CalcBox(box) == CalcBox::LevelNow || CalcBox(box) == CalcBox::LevelWant ? value : 1);
}

void CalcPlanTest::boundsTieTheBoxes_data()
{
    // Values of LevelNow, LevelWant, MasteryNow, MasteryWant before, then each box's
    // "value min..max" after.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QStringList>("after");

    // Worked first row: LevelWant 40 is raised to LevelNow 50 and takes min 50. MasteryNow's max
    // is LevelNow and MasteryWant's max is LevelWant, both 50. MasteryWant's min is MasteryNow,
    // 10.
    QTest::newRow("wanted level follows a higher current one")
        << QList<int>{50, 40, 10, 10} << QStringList{u"50 1..70"_s, u"50 50..70"_s, u"10 1..50"_s, u"10 10..50"_s};
    QTest::newRow("wanted mastery follows a higher current one")
        << QList<int>{40, 40, 30, 20} << QStringList{u"40 1..70"_s, u"40 40..70"_s, u"30 1..40"_s, u"30 30..40"_s};
    QTest::newRow("mastery cut to its character level")
        << QList<int>{40, 45, 50, 60} << QStringList{u"40 1..70"_s, u"45 40..70"_s, u"40 1..40"_s, u"45 40..45"_s};
}

void CalcPlanTest::boundsTieTheBoxes()
{
    QFETCH(QList<int>, before);
    QFETCH(QStringList, after);
    CalcBoxStates states;
    for (int i = 0; i < 4; ++i)
        states.boxes[size_t(i)].value = before[i];
    CalcLevelBoxRules::CalcSetMinMax(states);
    QStringList seen;
    for (const CalcBoxState &s : states.boxes)
        seen.append(u"%1 %2..%3"_s.arg(s.value).arg(s.min).arg(s.max));
    QCOMPARE(seen, after);
}

void CalcPlanTest::loweringChecks()
{
    // Удар 4 needs mastery 8 on both sides.
    CalcFixture f(u"[NowSkills]\r\nУдар=4\r\n"_s);
    using R = CalcLevelBoxRules;
    // The refusal shows one prompt, with title and text joined by '|'.
    QCOMPARE(R::stepDecision(false, 10, 7, *f.rules, CalcSide::Want), R::Step::Refuse);
    QCOMPARE(f.prompter.shown.size(), 1);
    QVERIFY(f.prompter.shown[0].startsWith(u"Понижение уровня|Нельзя понизить уровень до 7"_s));
    // Dropping to exactly 8 is allowed, and so is raising. With the first argument true, a drop to
    // 2 is Allow without accepting.
    QCOMPARE(R::stepDecision(false, 10, 8, *f.rules, CalcSide::Now), R::Step::AllowAndAccept);
    QCOMPARE(R::stepDecision(false, 10, 11, *f.rules, CalcSide::Now), R::Step::AllowAndAccept);
    QCOMPARE(R::stepDecision(true, 10, 2, *f.rules, CalcSide::Now), R::Step::Allow);
    // Leaving at 3 takes back the accepted value, while 9 only applies the bounds. Across these
    // calls one more prompt was shown.
    QCOMPARE(R::exitDecision(false, 3, 10, *f.rules, CalcSide::Now), R::Exit::RestoreAccepted);
    QCOMPARE(R::exitDecision(false, 9, 10, *f.rules, CalcSide::Now), R::Exit::ApplyBounds);
    QCOMPARE(R::exitDecision(true, 3, 10, *f.rules, CalcSide::Now), R::Exit::ApplyBounds);
    QCOMPARE(f.prompter.shown.size(), 2);

    const CalcBoxState box{20, 5, 40};
    // Text that is not a number gives the box minimum 5. 50 is clamped to the maximum 40, and
    // spaces around a number are ignored.
    QCOMPARE(R::typedValue(u"abc"_s, box), 5);
    QCOMPARE(R::typedValue(u"50"_s, box), 40);
    QCOMPARE(R::typedValue(u" 30 "_s, box), 30);
}

HANDBOOK_TEST_GUILESS_MAIN(CalcPlanTest)
#include "CalcPlanTest.moc"
