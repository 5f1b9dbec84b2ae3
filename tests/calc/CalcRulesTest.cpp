/*
 * Tests the skill calculator's rules on a CalcFixture that loads a mastery table and a plan into a
 * grid and gives a scripted prompter: it hands out the prepared answers in order and records every
 * question shown. The tests cover requirement checks, clearing dependants when a skill is lowered,
 * refusals on handbook faults, mastery and level checks, the picker's level list, grid loading,
 * the mastery tabs and which cells can be picked. Each test builds its own fixture, so no state is
 * shared. The fixture's `changes` list records grid writes as "row,col=value", and `planValue`
 * reads the plan file back, so most tests check both the grid and the stored file.
 */
#include "TestRegistry.h"
#include "CalcFixture.h"
#include "calc/CalcMasteryTab.h"
#include "calc/CalcPicker.h"
#include "data/HandbookError.h"

#include <QTest>

namespace {

// Exact prompter text, caption and body split by '|', for a Now cell of Рывок whose requirement of
// Удар level 2 is not met; the compare is exact, so any wording change in the rules must be made
// here too.
const QString kNowQuestion =
    u"Выбор имеющегося навыка|Если сейчас у вас есть навык\r\r\tРывок\r\rто должен иметься и навык \r\r\tУдар"
    " (уровень 2)\r\rНаверное, вы его забыли отметить. Сделать это за вас?"_s;
// Same requirement seen from the Want side, where only the Want cells count.
const QString kWantQuestion =
    u"Выбор желаемого навыка|Если в ваших хотелках есть навык\r\r\tРывок\r\rто надо хотеть и навык \r\r\tУдар"
    " (уровень 2)\r\rНаверное, вы его забыли отметить. Сделать это за вас?"_s;

// Builds plan file text with both skill sections; each argument must already end its lines with
// \r\n, and an empty argument leaves that section with no keys.
QString plan(const QString &nowSkills, const QString &wantSkills = QString())
{
    return u"[NowSkills]\r\n"_s % nowSkills % u"[WantSkills]\r\n"_s % wantSkills;
}

} // namespace

// Each slot builds a fresh fixture, so the order in which the slots run does not matter.
class CalcRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void needAsksAndFillsIn_data();
    void needAsksAndFillsIn();
    void needChainAskedPerLinkStoredDeepestFirst();
    void dependClearsLaterSkills_data();
    void dependClearsLaterSkills();
    void dataFaultsRefuseWithoutStoring_data();
    void dataFaultsRefuseWithoutStoring();
    void invalidNumbersEndTheAction();
    void loweringRefusalListsEverySkill();
    void storingRaisesMasteryAndLevel_data();
    void storingRaisesMasteryAndLevel();
    void pickerList_data();
    void pickerList();
    void pickerReadsMasteryRaisedByAnswers();
    void pickerListIsCapped();
    void closeUpBringsWantAlong_data();
    void closeUpBringsWantAlong();
    void gridLoadsSeriesSlotsAndPlan();
    void gridKeepsSevenSlotsAndEmptyFile();
    void masteryTabs();
    void selectableCells_data();
    void selectableCells();
};

void CalcRulesTest::needAsksAndFillsIn_data()
{
    // Plan file text the fixture loads before the check.
    QTest::addColumn<QString>("planText");
    // False checks the Now side of row 1, true the Want side.
    QTest::addColumn<bool>("wantSide");
    // Answers handed out one per question; a question with no answer left would fail the test.
    QTest::addColumn<QList<bool>>("answers");
    // Return value of CheckCalcNeed: false means the user refused.
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("question"); // empty: nothing asked
    QTest::addColumn<QString>("required"); // Now and Want of the required skill afterwards

    // An empty list means no question may be shown at all.
    const QList<bool> yes{true}, no{false}, none;
    // With no WantSkills entry Want follows Now (1), so a Yes lifts both cells to the required 2.
    QTest::newRow("now: Yes raises Now and a lower Want")
        << plan(u"Удар=1\r\n"_s) << false << yes << true << kNowQuestion << u"2 2"_s;
    // A Want of 4 already meets the requirement of 2, so only Now changes.
    QTest::newRow("now: Yes keeps a higher Want")
        << plan(u"Удар=1\r\n"_s, u"Удар=4\r\n"_s) << false << yes << true << kNowQuestion << u"2 4"_s;
    QTest::newRow("now: Yes fills a '-' Want") << plan({}) << false << yes << true << kNowQuestion << u"2 2"_s;
    // Refusing returns false and leaves the cells as loaded.
    QTest::newRow("now: No stores nothing")
        << plan(u"Удар=1\r\n"_s) << false << no << false << kNowQuestion << u"1 1"_s;
    // Now 2 meets the requirement, so the check passes without a question.
    QTest::newRow("now: met, nothing asked") << plan(u"Удар=2\r\n"_s) << false << none << true << QString() << u"2 2"_s;
    // The Want-side check writes the Want cell only; Now stays at 1.
    QTest::newRow("want: Yes raises only Want")
        << plan(u"Удар=1\r\n"_s) << true << yes << true << kWantQuestion << u"1 2"_s;
    QTest::newRow("want: No stores nothing")
        << plan(u"Удар=1\r\n"_s) << true << no << false << kWantQuestion << u"1 1"_s;
    // Now '-' with Want 3: the Want side is satisfied by the Want cell alone.
    QTest::newRow("want: met by Want alone")
        << plan({}, u"Удар=3\r\n"_s) << true << none << true << QString() << u"- 3"_s;
}

void CalcRulesTest::needAsksAndFillsIn()
{
    QFETCH(QString, planText);
    QFETCH(bool, wantSide);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, result);
    QFETCH(QString, question);
    QFETCH(QString, required);

    CalcFixture f(planText);
    f.prompter.answers = answers;
    // Section "0/1" is checked for row 1, whose Удар cells are the first two columns.
    QCOMPARE(f.rules->CheckCalcNeed(u"0/1"_s, wantSide ? CalcSide::Want : CalcSide::Now, 1), result);
    // An empty expected question means the prompter must have shown nothing.
    QCOMPARE(f.prompter.shown, question.isEmpty() ? QStringList() : QStringList{question});
    // values(1, 2) joins the first two cells of row 1 with a space, so "2 4" is Now 2 and Want 4.
    QCOMPARE(f.values(1, 2), required);
    // The plan file holds what the grid shows.
    const QStringList cells = required.split(u' ');
    // With no grid write nothing was stored, so there is no stored value to compare.
    if (f.changes.isEmpty())
        return;
    // The Want cell is written to the plan file in every case checked here.
    QCOMPARE(f.planValue(u"WantSkills"_s, u"Удар"_s), cells[1]);
    if (!wantSide)
        QCOMPARE(f.planValue(u"NowSkills"_s, u"Удар"_s), cells[0]);
    else
        QCOMPARE(f.planValue(u"NowSkills"_s, u"Удар"_s), cells[0] == u"-"_s ? u"<none>"_s : cells[0]);
}

// Вихрь needs Рывок 3 and Рывок needs Удар 2: the questions run from the outer link inward, but
// the writes run from the deepest link outward.
void CalcRulesTest::needChainAskedPerLinkStoredDeepestFirst()
{
    {
        CalcFixture f{QString()};
        f.prompter.answers = {true, true};
        QVERIFY(f.rules->CheckCalcNeed(u"0/2"_s, CalcSide::Now, 1));
        // One question per link of the chain.
        QCOMPARE(f.prompter.shown.size(), 2);
        QVERIFY(f.prompter.shown[0].contains(u"\tВихрь\r\rто должен иметься и навык \r\r\tРывок (уровень 3)"_s));
        QCOMPARE(f.prompter.shown[1], kNowQuestion);
        // Удар's Now and Want (columns 1 and 2) are written before Рывок's (columns 3 and 4), so
        // no stored skill ever lacks its requirement.
        QCOMPARE(f.changes, (QStringList{u"1,1=2"_s, u"1,2=2"_s, u"1,3=3"_s, u"1,4=3"_s}));
        QCOMPARE(f.planValue(u"NowSkills"_s, u"Рывок"_s), u"3"_s);
    }
    {
        // No at the deeper link: the whole chain is refused before anything is stored.
        CalcFixture f{QString()};
        // Yes to the outer link and No to the inner one still refuses the whole chain.
        f.prompter.answers = {true, false};
        QVERIFY(!f.rules->CheckCalcNeed(u"0/2"_s, CalcSide::Now, 1));
        QVERIFY(f.changes.isEmpty());
        // Not even the plan file is created when the chain is refused.
        QVERIFY(!QFile::exists(f.plan->FileName()));
    }
}

void CalcRulesTest::dependClearsLaterSkills_data()
{
    // Plan file text to lower a skill in.
    QTest::addColumn<QString>("planText");
    // Column of row 1 to change; odd columns are Now, even ones Want.
    QTest::addColumn<int>("col");
    // Value picked, "-" or a level.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("result");
    // Expected grid writes in order, each "row,col=value".
    QTest::addColumn<QStringList>("changes");
    // Empty means the first question is not compared.
    QTest::addColumn<QString>("firstQuestion");

    const QString nowQuestion =
        u"Удаление желаемого навыка|Если вы хотите убрать навык\r\r\tУдар со значением 2 (новый выбор: -)\r\r"
        "то предварительно надо убрать и навык \r\r\tРывок\r\rНаверное, вы просто забыли его убрать. Сделать это за вас?"_s;
    const QString wantQuestion =
        u"Удаление желаемого навыка|Если вы расхотели иметь навык\r\r\tУдар со значением 2 (новый выбор: 1)\r\r"
        "то надо расхотеть иметь и навык \r\r\tРывок\r\rНаверное, вы просто забыли его расхотеть. Сделать это за вас?"_s;

    // Lowering Удар's Now to '-' clears Рывок (column 3) first; Удар's Want keeps 5, the level it
    // had as a copy of Now.
    QTest::newRow("now: Yes clears the later skill first")
        << plan(u"Удар=5\r\nРывок=2\r\n"_s) << 1 << u"-"_s << QList<bool>{true} << true
        << QStringList{u"1,3=-"_s, u"1,1=-"_s, u"1,2=5"_s} << nowQuestion;
    // Вихрь needs Рывок, which needs Удар; lowering Удар to 1 clears Вихрь (column 5) before Рывок
    // (column 3), with one Yes each.
    QTest::newRow("now: a chain of dependants, deepest first")
        << plan(u"Удар=5\r\nРывок=3\r\nВихрь=1\r\n"_s) << 1 << u"1"_s << QList<bool>{true, true} << true
        << QStringList{u"1,5=-"_s, u"1,3=-"_s, u"1,1=1"_s, u"1,2=5"_s} << QString();
    // A No keeps every cell and returns false.
    QTest::newRow("now: No stores nothing")
        << plan(u"Удар=5\r\nРывок=2\r\n"_s) << 1 << u"-"_s << QList<bool>{false} << false << QStringList()
        << nowQuestion;
    // Рывок is planned only on the Want side, so lowering Удар's Now cell has nothing to clear.
    QTest::newRow("now: a '-' later skill never blocks")
        << plan(u"Удар=5\r\n"_s, u"Рывок=3\r\n"_s) << 1 << u"-"_s << QList<bool>() << true
        << QStringList{u"1,1=-"_s, u"1,2=5"_s} << QString();
    // Lowering Удар from 5 to 2 still meets Рывок's requirement, so nothing is asked.
    QTest::newRow("now: a level still high enough asks nothing")
        << plan(u"Удар=5\r\nРывок=3\r\n"_s) << 1 << u"2"_s << QList<bool>() << true
        << QStringList{u"1,1=2"_s, u"1,2=5"_s} << QString();
    // On the Want side only Want cells are cleared: Рывок's Want (column 4) goes before Удар's
    // Want drops to 1.
    QTest::newRow("want: Yes clears the later wanted skill")
        << plan(u"Удар=1\r\n"_s, u"Удар=5\r\nРывок=3\r\n"_s) << 2 << u"1"_s << QList<bool>{true} << true
        << QStringList{u"1,4=-"_s, u"1,2=1"_s} << wantQuestion;
}

void CalcRulesTest::dependClearsLaterSkills()
{
    QFETCH(QString, planText);
    QFETCH(int, col);
    QFETCH(QString, value);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, result);
    QFETCH(QStringList, changes);
    QFETCH(QString, firstQuestion);

    CalcFixture f(planText);
    f.prompter.answers = answers;
    CalcPicker picker(*f.rules);
    // closeUp writes the picked value into the cell after running the rules on it.
    QCOMPARE(picker.closeUp(value, 1, col), result);
    QCOMPARE(f.changes, changes);
    // One question per scripted answer: every answer is used and no question goes unanswered.
    QCOMPARE(f.prompter.shown.size(), answers.size());
    if (!firstQuestion.isEmpty())
        QCOMPARE(f.prompter.shown.first(), firstQuestion);
    for (const QString &change : changes) {
        // Every changed cell is in the plan file too.
        const int c = change.section(u',', 1).section(u'=', 0, 0).toInt();
        // Row 0 holds each skill's name above its Want (even) column, so a Now column c maps to c
        // + 1.
        const QString name = f.grid.text(0, c % 2 ? c + 1 : c);
        QCOMPARE(f.planValue(c % 2 ? u"NowSkills"_s : u"WantSkills"_s, name), change.section(u'=', 1));
    }
}

void CalcRulesTest::dataFaultsRefuseWithoutStoring_data()
{
    // Plan file text that brings out the fault.
    QTest::addColumn<QString>("planText");
    QTest::addColumn<int>("action"); // 0: CheckCalcNeed on the Now cell; 1: lower the skill to "-"
    // Row and column of the cell the action works on.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // Answers for the questions asked before the fault is found.
    QTest::addColumn<QList<bool>>("answers");
    // Every text the prompter must show, in order; faults appear with the calculator caption.
    QTest::addColumn<QStringList>("shown");

    // Handbook faults are shown with this caption.
    const QString caption = u"Калькулятор SP|"_s;
    // The need parameter at row 3, column 3 lacks the text the parser expects, so checking it
    // shows the raw value.
    QTest::newRow("need without the marker, opening")
        << plan({}) << 0 << 3 << 3 << QList<bool>()
        << QStringList{caption % u"Ошибка в справочнике. Параметр \"2 Щит\""_s};
    // Lowering Щит to '-' checks its dependant Стойка and hits the same malformed need.
    QTest::newRow("need without the marker, lowering")
        << plan(u"Щит=2\r\nСтойка=1\r\n"_s) << 1 << 3 << 1 << QList<bool>()
        << QStringList{caption % u"Ошибка в справочнике. Параметр \"2 Щит\""_s};
    // A requirement naming a skill that the series does not hold.
    QTest::newRow("required skill not in the series")
        << plan({}) << 0 << 5 << 7 << QList<bool>()
        << QStringList{caption % u"Ошибка в справочнике. Не найдены параметры требуемого навыка \"Туман\""_s};
    // Лед needs Пламя and Пламя needs Лед: the first link is asked and answered Yes, then the loop
    // is found and reported before anything is stored.
    QTest::newRow("two skills needing each other")
        << plan({}) << 0 << 5 << 1 << QList<bool>{true}
        << QStringList{u"Выбор имеющегося навыка|Если сейчас у вас есть навык\r\r\tЛед\r\rто должен иметься и навык "
                       "\r\r\tПламя (уровень 1)\r\rНаверное, вы его забыли отметить. Сделать это за вас?"_s,
                       caption % u"Ошибка в справочнике. Навыки требуют друг друга по кругу:\r\r\t"
                                 "\"Лед\" → \"Пламя\" → \"Лед\""_s};
    // A skill naming itself is reported as a loop of one, before any question.
    QTest::newRow("a skill needing itself")
        << plan({}) << 0 << 5 << 5 << QList<bool>()
        << QStringList{caption % u"Ошибка в справочнике. Навыки требуют друг друга по кругу:\r\r\t"
                                 "\"Эхо\" → \"Эхо\""_s};
}

void CalcRulesTest::dataFaultsRefuseWithoutStoring()
{
    QFETCH(QString, planText);
    QFETCH(int, action);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, shown);

    CalcFixture f(planText);
    f.prompter.answers = answers;
    // Byte snapshot of the plan file, so the check at the end proves the refusal left the file
    // untouched.
    const QByteArray before = TestSupport::readBytes(f.plan->FileName());
    if (action == 0) {
        QVERIFY(!f.rules->CheckCalcNeed(CalcRules::skillSection(row, col), CalcSide::Now, row));
    } else {
        CalcPicker picker(*f.rules);
        QVERIFY(!picker.closeUp(u"-"_s, row, col));
    }
    QCOMPARE(f.prompter.shown, shown);
    // Every scripted answer was used.
    QVERIFY(f.prompter.answers.isEmpty());
    QVERIFY(f.changes.isEmpty());
    QCOMPARE(TestSupport::readBytes(f.plan->FileName()), before);
}

void CalcRulesTest::invalidNumbersEndTheAction()
{
    // True only when the action throws HandbookError and its message quotes the text in «»;
    // returns false when nothing is thrown, and other exception types are not caught.
    const auto throwsNaming = [](const std::function<void()> &action, const QString &text) {
        try {
            action();
        } catch (const HandbookError &e) {
            return e.message().contains(u'«' % text % u'»');
        }
        return false;
    };
    {
        QString mastery = calcMasteryFixture();
        // Puts a word where the need's required level number stands.
        mastery.replace(u"need=2 уровень скилла Удар"_s, u"need=два уровень скилла Удар"_s);
        CalcFixture f(plan({}), mastery);
        QVERIFY(throwsNaming([&] { f.rules->CheckCalcNeed(u"0/1"_s, CalcSide::Now, 1); }, u"два"_s));
    }
    {
        // A stored level that is neither "-" nor a number.
        CalcFixture f(plan(u"Удар=abc\r\nРывок=1\r\n"_s));
        CalcPicker picker(*f.rules);
        // Opening the Want cell of Удар (row 1, column 2) reads the stored Now level "abc".
        QVERIFY(throwsNaming([&] { picker.open(1, 2); }, u"abc"_s));
        // The mastery check reads the same stored level and must fail the same way.
        QVERIFY(throwsNaming([&] { f.rules->CalcCheckMinmastery(1, CalcSide::Now); }, u"abc"_s));
    }
    {
        // A level row without a required mastery.
        QString mastery = calcMasteryFixture();
        // The second field of a level row is the mastery it needs; "x5" is not a number.
        mastery.replace(u"3=30;5;a"_s, u"3=30;x5;a"_s);
        CalcFixture f(plan({}), mastery);
        // Storing Удар level 3 reads that row.
        QVERIFY(throwsNaming([&] { f.rules->CalcSaveNewValue(u"3"_s, 1, 1, CalcSide::Now); }, u"x5"_s));
        // Building the picker list for the same skill reads it as well.
        QVERIFY(throwsNaming([&] { CalcPicker(*f.rules).open(1, 1); }, u"x5"_s));
    }
}

void CalcRulesTest::loweringRefusalListsEverySkill()
{
    // The fixture gives Удар 4 a mastery need of 8 and Щит 2 a need of 12; Рывок 2 needs no more
    // than 5.
    CalcFixture f(plan(u"Удар=4\r\nРывок=2\r\nЩит=2\r\n"_s));
    // Mastery 5 is refused, and each skill that needs more than 5 is listed on its own line.
    QVERIFY(!f.rules->CalcCheckMinmastery(5, CalcSide::Now));
    QCOMPARE(f.prompter.shown,
             QStringList{u"Понижение уровня|Нельзя понизить уровень до 5, т.к.:\r"
                         "\r\n\t- навык \"Удар\" со значением 4 требует уровень мастерства 8\t"
                         "\r\n\t- навык \"Щит\" со значением 2 требует уровень мастерства 12\t"_s});
    f.prompter.shown.clear();
    // Mastery 12 meets every listed need, so the check passes without a message.
    QVERIFY(f.rules->CalcCheckMinmastery(12, CalcSide::Now));
    QVERIFY(f.prompter.shown.isEmpty());
    // The Want side reads the Want cells, which here follow the Now levels.
    QVERIFY(!f.rules->CalcCheckMinmastery(11, CalcSide::Want));
    // At 11 only Щит (needs 12) fails; Удар 4 needs 8 and is left out.
    QVERIFY(f.prompter.shown.last().contains(u"\"Щит\" со значением 2"_s));
    QVERIFY(!f.prompter.shown.last().contains(u"Удар"_s));
}

void CalcRulesTest::storingRaisesMasteryAndLevel_data()
{
    // Side the value is stored on.
    QTest::addColumn<bool>("wantSide");
    // Character level shown in the level box before storing.
    QTest::addColumn<int>("level");
    // Mastery shown in the mastery box before storing.
    QTest::addColumn<int>("mastery");
    // Box writes recorded by the fixture as "Box=value".
    QTest::addColumn<QStringList>("sets");

    // In the fixture, Удар 3 raises the level box to 5 and the mastery box to 5 when both are
    // below that.
    QTest::newRow("now: level and mastery raised")
        << false << 1 << 1 << QStringList{u"LevelNow=5"_s, u"MasteryNow=5"_s};
    // Level 20 already meets the need, so only the mastery box is raised.
    QTest::newRow("now: a high enough level stays") << false << 20 << 1 << QStringList{u"MasteryNow=5"_s};
    // Boxes that already meet the need are not written at all.
    QTest::newRow("now: enough mastery changes nothing") << false << 20 << 5 << QStringList();
    QTest::newRow("want: level and mastery raised")
        << true << 1 << 1 << QStringList{u"LevelWant=5"_s, u"MasteryWant=5"_s};
}

void CalcRulesTest::storingRaisesMasteryAndLevel()
{
    QFETCH(bool, wantSide);
    QFETCH(int, level);
    QFETCH(int, mastery);
    QFETCH(QStringList, sets);

    CalcFixture f(plan({}));
    f.boxes.values[wantSide ? CalcBox::LevelWant : CalcBox::LevelNow] = level;
    f.boxes.values[wantSide ? CalcBox::MasteryWant : CalcBox::MasteryNow] = mastery;
    // Column 1 is Удар's Now cell and column 2 its Want cell.
    f.rules->CalcSaveNewValue(u"3"_s, wantSide ? 2 : 1, 1, wantSide ? CalcSide::Want : CalcSide::Now);
    QCOMPARE(f.boxes.sets, sets);
    // The new value is written to the plan file as well as shown in the boxes.
    QCOMPARE(f.planValue(wantSide ? u"WantSkills"_s : u"NowSkills"_s, u"Удар"_s), u"3"_s);
}

void CalcRulesTest::pickerList_data()
{
    // Plan file text the fixture loads.
    QTest::addColumn<QString>("planText");
    // Row and column of the cell to open the list for.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // Mastery written to both the Now and Want boxes.
    QTest::addColumn<int>("mastery");
    // Whether the list may be shown.
    QTest::addColumn<bool>("open");
    // Levels offered, "-" first where allowed.
    QTest::addColumn<QStringList>("entries");
    // Index in entries of the value the cell holds.
    QTest::addColumn<int>("selected");
    // Texts the prompter shows while the list is built.
    QTest::addColumn<QStringList>("shown");

    // Mastery 5 reaches levels 1 to 3 of Удар; level 4 needs 8.
    QTest::newRow("now cell: '-' then levels the mastery allows")
        << plan({}) << 1 << 1 << 5 << true << QStringList{u"-"_s, u"1"_s, u"2"_s, u"3"_s} << 0 << QStringList();
    // Mastery 70 reaches all five levels, and the stored 3 sits at index 3, after "-".
    QTest::newRow("now cell: the cell's level selected")
        << plan(u"Удар=3\r\n"_s) << 1 << 1 << 70 << true
        << QStringList{u"-"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s} << 3 << QStringList();
    // A Want cell never offers less than its Now level, so the list starts at 3 and has no '-'.
    QTest::newRow("want cell beside Now 3: from 3, no '-'")
        << plan(u"Удар=3\r\n"_s) << 1 << 2 << 70 << true << QStringList{u"3"_s, u"4"_s, u"5"_s} << 0
        << QStringList();
    // Beside a '-' Now cell the Want list starts with '-'; mastery 2 stops it at level 2.
    QTest::newRow("want cell beside '-': '-' then 1")
        << plan({}) << 1 << 2 << 2 << true << QStringList{u"-"_s, u"1"_s, u"2"_s} << 0 << QStringList();
    // The skill at row 3 needs mastery 3 for level 1, so with 2 only '-' is listed and the list
    // does not open.
    QTest::newRow("first level needs more mastery")
        << plan({}) << 3 << 1 << 2 << false << QStringList{u"-"_s} << 0
        << QStringList{u"Калькулятор SP|Для выбора этого скилла требуется уровень мастерства не ниже 3"_s};
    // Now 4 needs mastery 8, which a wanted mastery of 5 does not reach, so nothing is offered.
    QTest::newRow("want cell beside a Now level the wanted mastery does not reach")
        << plan(u"Удар=4\r\n"_s) << 1 << 2 << 5 << false << QStringList() << 0
        << QStringList{u"Калькулятор SP|Для выбора этого скилла требуется уровень мастерства не ниже 8"_s};
    // A Now level past the skill's last level leaves nothing to offer and shows no message.
    QTest::newRow("want cell beside a Now level beyond the skill's levels")
        << plan(u"Удар=9\r\n"_s) << 1 << 2 << 70 << false << QStringList() << 0 << QStringList();
    // Рывок's requirement is asked first; the scripted No keeps the list closed.
    QTest::newRow("requirement refused: nothing opens")
        << plan({}) << 1 << 3 << 70 << false << QStringList{u"-"_s} << 0 << QStringList{kNowQuestion};
}

void CalcRulesTest::pickerReadsMasteryRaisedByAnswers()
{
    // "Вихрь" needs "Рывок" 3, which needs "Удар" 2: two Yes answers raise the mastery to 6,
    // and the list must be judged by that, not by the 1 shown before the questions.
    CalcFixture f(plan({}));
    // Mastery 1 is too low for Вихрь until the answers raise it.
    f.boxes.values[CalcBox::MasteryNow] = 1;
    f.prompter.answers = {true, true};
    const CalcPickerList list = CalcPicker(*f.rules).open(1, 5);
    // Storing Рывок 3 and Удар 2 raised the mastery box from 1 to 6.
    QCOMPARE(f.boxes.values[CalcBox::MasteryNow], 6);
    QVERIFY(list.open);
    // At mastery 6 Вихрь offers only level 1.
    QCOMPARE(list.entries, (QStringList{u"-"_s, u"1"_s}));
    QCOMPARE(f.prompter.shown.size(), 2);
}

void CalcRulesTest::pickerList()
{
    QFETCH(QString, planText);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, mastery);
    QFETCH(bool, open);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    QFETCH(QStringList, shown);

    CalcFixture f(planText);
    // A single No refuses any requirement question opening the list may ask.
    f.prompter.answers = {false};
    f.boxes.values[CalcBox::MasteryNow] = mastery;
    f.boxes.values[CalcBox::MasteryWant] = mastery;
    const CalcPickerList list = CalcPicker(*f.rules).open(row, col);
    QCOMPARE(list.open, open);
    // The list names the section of the opened cell.
    QCOMPARE(list.section, CalcRules::skillSection(row, col));
    QCOMPARE(list.entries, entries);
    QCOMPARE(list.selected, selected);
    QCOMPARE(f.prompter.shown, shown);
}

void CalcRulesTest::pickerListIsCapped()
{
    // A broken level count never builds a list of millions of entries.
    QString mastery = u"[Main]\r\nSeries=1\r\n[0]\r\nname=Клинок\r\nskills=1\r\n"
                      "[0/0]\r\nname=Удар\r\nrows=2147483647\r\n"_s;
    // Five rows more than the cap, each needing mastery 1, so the cap is the only limit on the
    // list.
    for (int level = 1; level <= CalcPicker::kMaxLevels + 5; ++level)
        mastery += QString::number(level) + u"=10;1;a\r\n"_s;
    // With no plan text the skill's cell holds '-', so the list starts with '-'.
    CalcFixture f(QString(), mastery);
    const CalcPickerList list = CalcPicker(*f.rules).open(1, 1);
    QVERIFY(list.open);
    // '-' plus kMaxLevels levels, whatever the rows count claims.
    QCOMPARE(list.entries.size(), 1 + CalcPicker::kMaxLevels);
    QCOMPARE(list.entries.last(), QString::number(CalcPicker::kMaxLevels));
}

void CalcRulesTest::closeUpBringsWantAlong_data()
{
    QTest::addColumn<QString>("planText");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cells");

    // A Now level above the Want level lifts Want to it.
    QTest::newRow("Now 5 over Want 3 raises Want") << plan(u"Удар=1\r\n"_s, u"Удар=3\r\n"_s) << u"5"_s << u"5 5"_s;
    // Clearing Now leaves the planned Want as it was.
    QTest::newRow("Now '-' keeps Want 3") << plan(u"Удар=1\r\n"_s, u"Удар=3\r\n"_s) << u"-"_s << u"- 3"_s;
    QTest::newRow("Now 2 below Want 3 keeps Want") << plan(u"Удар=1\r\n"_s, u"Удар=3\r\n"_s) << u"2"_s << u"2 3"_s;
    // Want follows Now when it has no entry of its own.
    QTest::newRow("Now 2 fills a '-' Want") << plan({}) << u"2"_s << u"2 2"_s;
}

void CalcRulesTest::closeUpBringsWantAlong()
{
    QFETCH(QString, planText);
    QFETCH(QString, value);
    QFETCH(QString, cells);

    CalcFixture f(planText);
    QVERIFY(CalcPicker(*f.rules).closeUp(value, 1, 1));
    // Grid cells after closing: Now and Want of Удар.
    QCOMPARE(f.values(1, 2), cells);
    QCOMPARE(f.planValue(u"NowSkills"_s, u"Удар"_s), cells.section(u' ', 0, 0));
    QCOMPARE(f.planValue(u"WantSkills"_s, u"Удар"_s), cells.section(u' ', 1, 1));
}

void CalcRulesTest::gridLoadsSeriesSlotsAndPlan()
{
    // Рывок is stored with an empty level, which counts as none.
    CalcFixture f(plan(u"Удар=2\r\nЩит=1\r\nРывок=\r\n"_s, u"Щит=2\r\nВихрь=1\r\n"_s));
    QCOMPARE(f.grid.rowCount(), 6);
    QCOMPARE(f.grid.text(0, 0), u"Клинок"_s);
    // The header row holds "4" in column 1 for this series.
    QCOMPARE(f.grid.text(0, 1), u"4"_s);
    QCOMPARE(f.grid.text(0, 2), u"Удар"_s);
    QCOMPARE(f.grid.text(0, 5), u"-1"_s); // no icon
    QCOMPARE(f.grid.text(0, 6), u"Вихрь"_s);
    // Want follows Now unless planned; an empty stored level counts as none.
    QCOMPARE(f.values(1, 14), u"2 2 - - - 1 x x x x x x x x"_s);
    // Щит's stored Now 1 sits beside its planned Want 2.
    QCOMPARE(f.values(3, 14), u"1 2 - - x x x x x x x x x x"_s);
    // Row 2 is a header: -1 for no icon, then each skill's name.
    QCOMPARE(f.values(2, 14), u"-1 Щит -1 Стойка x x x x x x x x x x"_s);
    // A value row has no text in the series column.
    QCOMPARE(f.grid.text(3, 0), QString());
}

void CalcRulesTest::gridKeepsSevenSlotsAndEmptyFile()
{
    // One series with eight skills, one more than the grid's seven slots.
    QString eight = u"[Main]\r\nSeries=1\r\n[0]\r\nname=Много\r\nskills=8\r\n"_s;
    for (int j = 0; j < 8; ++j)
        eight += u"[0/%1]\r\nname=Навык%1\r\n"_s.arg(j);
    CalcFixture f(plan(u"Навык6=4\r\nНавык7=5\r\n"_s), eight);
    // One header row and one value row.
    QCOMPARE(f.grid.rowCount(), 2);
    // The seventh slot's name sits in column 14.
    QCOMPARE(f.grid.text(0, 14), u"Навык6"_s);
    // Навык6's stored 4 fills the last pair of cells; Навык7 has no slot, so its stored 5 is not
    // shown.
    QCOMPARE(f.values(1, 14), u"- - - - - - - - - - - - 4 4"_s);

    // With an empty mastery table the grid keeps a single empty row.
    CalcFixture empty(plan({}), QString());
    QCOMPARE(empty.grid.rowCount(), 1);
    // Fourteen empty cells joined by spaces give thirteen spaces.
    QCOMPARE(empty.values(0, 14), QString(13, u' '));
    // With no skills nothing can block a mastery level.
    QVERIFY(empty.rules->CalcCheckMinmastery(1, CalcSide::Now));
}

void CalcRulesTest::masteryTabs()
{
    QStringList seen;
    for (int i = 0; i < CalcMasteryTab::kCount; ++i) {
        const CalcMasteryTab tab = CalcMasteryTab::at(i);
        // Caption, colour in hex and the picture index of each tab's first series.
        seen.append(tab.caption % u' ' % QString::number(tab.colour, 16) % u' ' % QString::number(tab.firstSeriesPicture));
    }
    QCOMPARE(seen, (QStringList{u"Sword ffceff 0"_s, u"Spear ffb3ff 8"_s, u"Bow ff95ff 16"_s, u"Cold efa955 23"_s,
                                u"Ligthning 56e5d6 30"_s, u"Fire 8386ff 37"_s, u"Force 9ed19f 44"_s}));
    // The data file path comes from the tab's caption, typo included, with a backslash separator.
    QCOMPARE(CalcMasteryTab::at(4).dataFile(), u"info\\Ligthning.inf"_s);
}

void CalcRulesTest::selectableCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("selectable");

    QTest::newRow("Now cell") << 1 << 1 << true;
    QTest::newRow("Want cell") << 1 << 6 << true;
    // Row 0 holds names, not values.
    QTest::newRow("header row") << 0 << 1 << false;
    QTest::newRow("series column") << 1 << 0 << false;
    // Row 3, column 5 is past that series' skills.
    QTest::newRow("filler") << 3 << 5 << false;
    // Row 7 is past the last row of the grid.
    QTest::newRow("below the grid") << 7 << 1 << false;
}

void CalcRulesTest::selectableCells()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, selectable);
    CalcFixture f(plan({}));
    QCOMPARE(CalcPicker::isSelectable(f.grid, row, col), selectable);
}

// Runs the tests without a GUI application.
HANDBOOK_TEST_GUILESS_MAIN(CalcRulesTest)
#include "CalcRulesTest.moc"
