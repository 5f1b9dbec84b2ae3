/*
 * Tests the sums behind the calculator's result box. CalcTotals reads a plan file and three tables
 * (SP per skill level, mastery cost per level, EXP per character level) and renders the totals as
 * text; LevelTables reads the EXP and mastery tables on its own. Each test writes its tables into
 * a fresh temporary folder created by init, and table faults come out as HandbookError naming the
 * value, file and key.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "calc/CalcTotals.h"
#include "calc/LevelTables.h"
#include "data/AppFolder.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// SP per skill level; a skill at level n costs its spn value, not the sum of the levels below.
const QString kSkillSp = u"[Удар]\r\nsp1=100\r\nsp2=300\r\nsp3=700\r\n[Рывок]\r\nsp1=50\r\nsp2=150\r\n"
                         "[Щит]\r\nsp1=1000000\r\n"_s;
// Each mastery row holds its level and the SP to reach it; row 5 lacks the SP field and row 6
// holds a non-number, for the fault tests.
const QString kMastery = u"[Main]\r\n1=10;10\r\n2=20;30\r\n3=30;60\r\n4=40;100\r\n5=50\r\n6=60;abc\r\n"
                         "[Captions]\r\nTitle=Мастерство\r\n"_s;
// The first field of each row is the EXP of that level; a level's total sums the rows below it.
const QString kExp = u"[Main]\r\n1=100;1;2;3\r\n2=200;1;2;3\r\n3=400;1;2;3\r\n4=800;1;2;3\r\n5=999999;1;2;3\r\n"_s;

// The result box text, written out once so every figure's place is checked.
QString result(const QString &en, const QString &sn, const QString &mn, const QString &ew, const QString &sw,
               const QString &mw, const QString &de, const QString &ds)
{
    // Mastery is always shown as a number out of 300; zero EXP and SP figures are left empty.
    return u"[ Сейчас ]\t\t\r\rПолучено EXP:\t\t"_s % en % u"\rИзрасходовано SP:\t"_s % sn
           % u"\rПотрачено Mastery:\t"_s % mn % u"/300\r\r[ По плану будет ]\r\rПолучено EXP:\t\t"_s % ew
           % u"\t\rИзрасходовано SP:\t"_s % sw % u"\rПотрачено Mastery:\t"_s % mw
           % u"/300\r\r[ Разница ]\r\rПрибавка EXP:\t\t"_s % de % u"\rНеобходимо SP:\t\t"_s % ds % u"\r"_s;
}

} // namespace

class CalcTotalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void freshPlanShowsEmptyFigures();
    void sumsThePlanFile();
    void figuresInGroupsOfThree();
    void tableFaultsEndTheCalculation_data();
    void tableFaultsEndTheCalculation();
    void levelExp_data();
    void levelExp();
    void tablesFromTheProgramFolder();

private:
    // Fresh folder per test; init replaces it, so files never leak between tests.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString file(const QString &name, const QString &text)
    {
        return TestSupport::writeFile(m_dir->path(), name, text);
    }
    // Rewrites all four files in the folder and returns the result box text for the two levels.
    QString calc(const QString &planText, int levelNow, int levelWant, const QString &mastery = kMastery,
                 const QString &exp = kExp)
    {
        const TIniFile plan(file(u"plan.spc"_s, planText));
        const TIniFile skillSp(file(u"info/spcalcdata.inf"_s, kSkillSp));
        const TIniFile masteryTable(file(u"info/mastery.inf"_s, mastery));
        const TIniFile expTable(file(u"info/spexp.inf"_s, exp));
        return CalcTotals(plan, skillSp, masteryTable, expTable).CalcSP(levelNow, levelWant);
    }
};

void CalcTotalsTest::init()
{
    // Runs before each test, so each test starts with an empty folder.
    m_dir = std::make_unique<QTemporaryDir>();
}

void CalcTotalsTest::freshPlanShowsEmptyFigures()
{
    // An empty plan sums to zero: EXP and SP show empty, mastery shows 0.
    QCOMPARE(calc(QString(), 1, 1), result({}, {}, u"0"_s, {}, {}, u"0"_s, {}, {}));
    // Cleared sections read the same as a fresh plan.
    QCOMPARE(calc(u"[Now]\r\n[Want]\r\n[NowSkills]\r\n[WantSkills]\r\n"_s, 1, 1),
             result({}, {}, u"0"_s, {}, {}, u"0"_s, {}, {}));
}

void CalcTotalsTest::sumsThePlanFile()
{
    // Masteries: Now 2 + 1 (SP 30 + 10); Want 4, 0 and -1 count as the boxes show them, 4, 1
    // and 1 (SP 100 + 10 + 10).
    // Skills: Удар Now 3 with Want "-" counts level 3 on both sides; Щит has no Want entry;
    // "sp-" is no key and counts nothing.
    const QString plan = u"[Now]\r\nLevel=3\r\nSword=2\r\nFire=1\r\n"
                         "[Want]\r\nLEVEL=5\r\nSword=4\r\nFire=0\r\nSpear=-1\r\n"
                         "[NowSkills]\r\nУдар=3\r\nРывок=-\r\nЩит=1\r\n"
                         "[WantSkills]\r\nУдар=-\r\nрывок=2\r\n"_s;
    const TIniFile planFile(file(u"plan.spc"_s, plan));
    const TIniFile skillSp(file(u"info/spcalcdata.inf"_s, kSkillSp));
    const TIniFile masteryTable(file(u"info/mastery.inf"_s, kMastery));
    const TIniFile expTable(file(u"info/spexp.inf"_s, kExp));
    const CalcTotals totals(planFile, skillSp, masteryTable, expTable);
    // Удар 3 costs 700 and Щит 1 costs 1000000; Рывок '-' costs nothing.
    QCOMPARE(totals.CalcNowSkillsSP(), 1000700);
    // Удар takes level 3 from Now, the lower-case key still finds Рывок 2 (150), and Щит keeps Now
    // 1: 700 + 150 + 1000000.
    QCOMPARE(totals.CalcWantSkillsSP(), 1000850);
    // Sword 2 (30) plus Fire 1 (10).
    QCOMPARE(totals.CalcMasterySP(u"Now"_s).sp, 40);
    // Sword 4, plus 1 each for Fire 0 and Spear -1.
    QCOMPARE(totals.CalcMasterySP(u"Want"_s).mastery, 6);
    // 100 + 10 + 10.
    QCOMPARE(totals.CalcMasterySP(u"Want"_s).sp, 120);
    // EXP 300 at level 3 and 1500 at level 5, a difference of 1200; SP 1000700 + 40 and 1000850 +
    // 120, a difference of 230.
    QCOMPARE(totals.CalcSP(3, 5), result(u"300"_s, u"1 000 740"_s, u"3"_s, u"1 500"_s, u"1 000 970"_s, u"6"_s,
                                         u"1 200"_s, u"230"_s));

    // Levels far outside the bounds, as a hand-edited plan may hold them: the total stays
    // what the seven boxes can show.
    const TIniFile wild(file(u"wild.spc"_s, u"[Now]\r\nSword=-2147483648\r\nSpear=-2147483647\r\nBow=-2147483647\r\n"
                                            "Cold=-2147483647\r\nFire=-2147483647\r\n"_s));
    const CalcTotals wildTotals(wild, skillSp, masteryTable, expTable);
    // Each of the five out-of-range levels counts as 1, giving mastery 5 at 10 SP each.
    QCOMPARE(wildTotals.CalcMasterySP(u"Now"_s).mastery, 5);
    QCOMPARE(wildTotals.CalcMasterySP(u"Now"_s).sp, 50);
}

void CalcTotalsTest::figuresInGroupsOfThree()
{
    // Arguments run Now EXP, SP, mastery, then the Want ones; the differences are computed inside.
    const QString text = CalcTotals::resultText(0, 1234567, 0, 0, 1234567, 0);
    QVERIFY(text.contains(u"\rИзрасходовано SP:\t1 234 567\r"_s));
    // Equal SP on both sides gives a zero difference, shown empty.
    QVERIFY(text.endsWith(u"\rНеобходимо SP:\t\t\r"_s));
    // Sums beyond 32 bits keep their value.
    QVERIFY(CalcTotals::resultText(0, 0, 0, 5000000000LL, 0, 0).contains(u"\rПрибавка EXP:\t\t5 000 000 000\r"_s));
}

void CalcTotalsTest::tableFaultsEndTheCalculation_data()
{
    // Plan file text; the mastery table is always kMastery.
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("exp");
    // Text quoted in «», empty when the row or field is missing.
    QTest::addColumn<QString>("offending");
    QTest::addColumn<QString>("where"); // the file and row named in the message

    // The mastery table has no row 9.
    QTest::newRow("mastery level without a row")
        << u"[Want]\r\nSword=9\r\n"_s << kExp << QString() << u"mastery.inf, раздел [Main], ключ 9"_s;
    // Row 5 lacks the SP field.
    QTest::newRow("mastery row with one field")
        << u"[Now]\r\nBow=5\r\n"_s << kExp << QString() << u"mastery.inf, раздел [Main], ключ 5"_s;
    QTest::newRow("mastery field not a number")
        << u"[Now]\r\nBow=6\r\n"_s << kExp << u"abc"_s << u"mastery.inf, раздел [Main], ключ 6"_s;
    // Row 1 of the EXP table holds "1x0".
    QTest::newRow("EXP field not a number")
        << QString() << u"[Main]\r\n1=1x0;1;2;3\r\n"_s << u"1x0"_s << u"spexp.inf, раздел [Main], ключ 1"_s;
    // Two of these would already leave 64 bits when summed.
    QTest::newRow("EXP field of 19 digits") << QString() << u"[Main]\r\n1=9223372036854775807\r\n"_s
                                            << u"9223372036854775807"_s << u"spexp.inf, раздел [Main], ключ 1"_s;
}

void CalcTotalsTest::tableFaultsEndTheCalculation()
{
    QFETCH(QString, plan);
    QFETCH(QString, exp);
    QFETCH(QString, offending);
    QFETCH(QString, where);
    try {
        calc(plan, 2, 2, kMastery, exp);
        QFAIL("no error");
    } catch (const HandbookError &e) {
        // Every fault message begins by quoting the value that is not an integer.
        QVERIFY2(e.message().startsWith(u"«"_s % offending % u"» не является целым числом\nФайл: "_s), qPrintable(e.message()));
        // and ends with the file, section and key it came from.
        QVERIFY2(e.message().endsWith(where), qPrintable(e.message()));
    }
}

void CalcTotalsTest::levelExp_data()
{
    // EXP table text; empty means no file exists.
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("level");
    QTest::addColumn<qint64>("exp");

    // Level 1 sums no rows.
    QTest::newRow("level 1 is 0 whatever row 1 holds") << kExp << 1 << qint64(0);
    QTest::newRow("below 1") << kExp << -3 << qint64(0);
    // Rows 1 to 4: 100 + 200 + 400 + 800.
    QTest::newRow("rows below the level") << kExp << 5 << qint64(1500);
    // Only rows 1 and 3 exist below level 5: 100 + 400.
    QTest::newRow("missing rows add nothing") << u"[Main]\r\n1=100\r\n3=400\r\n"_s << 5 << qint64(500);
    // Key 1 does not match "01", so level 3 sums only row 2.
    QTest::newRow("a key with a leading zero is not found") << u"[Main]\r\n01=100\r\n2=7\r\n"_s << 3 << qint64(7);
    // A missing file gives 0 rather than an error.
    QTest::newRow("no file") << QString() << 70 << qint64(0);
    // Two rows of 2000000000 sum past 32 bits without wrapping.
    QTest::newRow("sums wider than 32 bits")
        << u"[Main]\r\n1=2000000000\r\n2=2000000000\r\n"_s << 3 << qint64(4000000000LL);
}

void CalcTotalsTest::levelExp()
{
    QFETCH(QString, table);
    QFETCH(int, level);
    QFETCH(qint64, exp);
    // For an empty table the path names a file that is never written.
    const QString path = table.isEmpty() ? m_dir->filePath(u"none.inf"_s) : file(u"spexp.inf"_s, table);
    QCOMPARE(LevelTables::CalcLevelExp(TIniFile(path), level), exp);
}

void CalcTotalsTest::tablesFromTheProgramFolder()
{
    // The folder and file names differ in case from the ones the tables are read by, and must
    // still be found.
    file(u"Info/SPEXP.inf"_s, kExp);
    file(u"Info/Mastery.INF"_s, kMastery);
    // The tables are looked up under this program folder; the trailing slash is part of the path.
    AppFolder::set(m_dir->path() + u'/');
    // Rows 1 and 2: 100 + 200.
    QCOMPARE(LevelTables::CalcLevelExp(3), 300);
    // Second field of mastery row 4.
    QCOMPARE(LevelTables::masteryLevelCost(4), 100);
}

HANDBOOK_TEST_GUILESS_MAIN(CalcTotalsTest)
#include "CalcTotalsTest.moc"
