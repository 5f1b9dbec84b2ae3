/*
 * GUI-less unit tests for the quest logic behind the page: how level names and quest counts are
 * read from section names, how rows and details come out of a CP1251 quest file, and how quests
 * are found by name. They also cover reward formatting, the bracket markup and its links, the grid
 * cell texts, hints and layout, and the two item models. The QuestMarks cases write done marks and
 * level counts into a state file, including failed writes and two instances sharing one file.
 * Data-driven cases pair a `_data` method, which adds columns and rows, with a method that reads
 * them back through QFETCH. File-based cases build their files in a QTemporaryDir with TestSupport
 * helpers, using the `\r\n` line ends the parser reads.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "data/SafeFile.h"
#include "data/Cp1251.h"
#include "data/TIniFile.h"
#include "quests/QuestData.h"
#include "quests/QuestGridModel.h"
#include "quests/QuestGridText.h"
#include "quests/QuestLevelModel.h"
#include "quests/QuestMarks.h"
#include "quests/QuestMarkup.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Levels = QList<QuestData::Level>;
using Spans = QList<QuestMarkup::Span>;
// These declarations let QTest::addColumn and QFETCH carry these types as test data; the Levels
// and Spans aliases above are lists of them.
Q_DECLARE_METATYPE(QuestData::Level)
Q_DECLARE_METATYPE(QuestMarkup::Span)
Q_DECLARE_METATYPE(QuestMarkup::Kind)

class QuestLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countLevels_data();
    void countLevels();
    void readingAQuest();
    void findQuest();
    void rewardText_data();
    void rewardText();
    void markup_data();
    void markup();
    void linkAt_data();
    void linkAt();
    void hints_data();
    void hints();
    void shorten_data();
    void shorten();
    void cellLayout();
    void gridModel();
    void levelModel();
    void checkStates_data();
    void checkStates();
    void settleCountLowersStoredCount();
    void toggleWritesMarksAndCounts();
    void unwritableFileKeepsMarksAndReportsOnce();
    void marksMadeDuringAFailureAreSavedLater();
    void countFollowsTheFile_data();
    void countFollowsTheFile();
    void unsavedMarksMatchNamesAsTheFileDoes_data();
    void unsavedMarksMatchNamesAsTheFileDoes();
};

// Each row gives section names as they appear in the file, and the (level text, quest count) pairs
// expected back, in file order.
void QuestLogicTest::countLevels_data()
{
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<Levels>("levels");

    // Level "1" starts at "1/0" and runs over three sections (indexes 0, 1, 2), so it counts 3;
    // level "2" has indexes 0 and 1, so it counts 2.
    QTest::newRow("two levels") << QStringList{u"1/0"_s, u"1/1"_s, u"1/2"_s, u"2/0"_s, u"2/1"_s}
                                << Levels{{u"1"_s, 3}, {u"2"_s, 2}};
    // The count runs to the next index-0 section, gaps included.
    QTest::newRow("gap") << QStringList{u"3/0"_s, u"3/2"_s, u"4/0"_s} << Levels{{u"3"_s, 2}, {u"4"_s, 1}};
    // "x" has no level part and "0/5" has no matching "0/0", so neither starts a level; "7/0"
    // starts level "7" with one section.
    QTest::newRow("sections before the first level") << QStringList{u"x"_s, u"0/5"_s, u"7/0"_s}
                                                     << Levels{{u"7"_s, 1}};
    // Without any index-0 section no level starts, so the other sections are never counted.
    QTest::newRow("no index-0 section") << QStringList{u"1/1"_s, u"1/2"_s} << Levels{};
    QTest::newRow("empty file") << QStringList{} << Levels{};
    // "10а" keeps its non-digit letter as the level text, and by the expected result "//5//0" is
    // read as index 0 of level "5", giving it a count of 1.
    QTest::newRow("level text kept as written") << QStringList{u"10а/0"_s, u"10а/1"_s, u"//5//0"_s}
                                                << Levels{{u"10а"_s, 2}, {u"5"_s, 1}};
}

void QuestLogicTest::countLevels()
{
    QFETCH(QStringList, sections);
    QFETCH(Levels, levels);
    QCOMPARE(QuestData::CountLevels(sections), levels);
}

void QuestLogicTest::readingAQuest()
{
    // The text is turned into CP1251 bytes before parsing, so TIniFile::fromBytes reads it through
    // the same single-byte decoding it applies to a real file.
    const TIniFile file = TIniFile::fromBytes(Cp1251::encode(
        u"[4/0]\r\nname=Пропавший обоз\r\nneed= Старый долг , 3 ур.\r\nrepeat=+\r\nnpc=Мирон, у ворот\r\n"
        u"exp=1500\r\ngold=0\r\nmemo0= Найти [Мирон]\\nи вернуть \r\nmemo1=\r\nmemo2={Волк}\r\nmemo4=пропуск\r\n"
        u"[4/1]\r\nrepeat=3\r\n[4/3]\r\nname=За разрывом\r\n"_s));
    // Only "4/0" and "4/1" become rows: index 2 is missing, so the level stops before "4/3" and
    // its name never shows.
    const QList<QuestData::Row> rows = QuestData::readLevel(file, u"4"_s);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].name, u"Пропавший обоз"_s);
    // The value is trimmed only at its ends; the space before the comma inside it stays.
    QCOMPARE(rows[0].need, u"Старый долг , 3 ур."_s);
    // Section "4/1" has no name key, so its row shows "[none]", and its missing npc reads as a
    // null string.
    QCOMPARE(rows[1].name, u"[none]"_s);
    QCOMPARE(rows[1].npc, QString());

    // Details are looked up by the full section name "level/index", not by level and row.
    const QuestData::Details details = QuestData::readDetails(file, u"4/0"_s);
    QCOMPARE(details.exp, 1500);
    QCOMPARE(details.gold, 0);
    // No bonus key is present, so the bonus shows as a dash, as a zero reward does.
    QCOMPARE(details.bonus, u"-"_s);
    // Trimmed paragraphs, escapes turned into line breaks, an empty value an empty line,
    // the list ends at the first missing number.
    QCOMPARE(details.description, u"Найти [Мирон]\nи вернуть\n\n{Волк}"_s);
    // leadingName keeps the text before the first comma without its surrounding spaces: "Старый
    // долг , 3 ур." gives "Старый долг".
    QCOMPARE(QuestData::leadingName(rows[0].npc), u"Мирон"_s);
    QCOMPARE(QuestData::leadingName(rows[0].need), u"Старый долг"_s);
}

void QuestLogicTest::findQuest()
{
    // "Сети" appears under "2/x" (an index that is no number), in lower case under "2/0", and
    // under "3/0" and "4/1"; only "3/0" is expected to match.
    const TIniFile file = TIniFile::fromBytes(Cp1251::encode(
        u"[1/0]\r\nname=Дрова\r\n[2/x]\r\nname=Сети\r\n[2/0]\r\nname=сети\r\n[3/0]\r\nname=Сети\r\n[4/1]\r\nname=Сети\r\n"_s));
    // Exact and case-sensitive; a section whose index is no number is passed over.
    QCOMPARE(QuestData::findQuest(file, u"Сети"_s), (QuestData::Target{u"3"_s, 0}));
    QCOMPARE(QuestData::findQuest(file, u"Дрова"_s), (QuestData::Target{u"1"_s, 0}));
    // A name found in no section gives an empty result, which tests false.
    QVERIFY(!QuestData::findQuest(file, u"Лодка"_s));

    // Only a section the level's grid shows as that row is a target: "6/ 1" and "6/01" are
    // not the grid's row 1 of level 6, which holds another quest.
    const TIniFile odd = TIniFile::fromBytes(Cp1251::encode(
        u"[6/0]\r\nname=Мост\r\n[6/1]\r\nname=Брод\r\n[6/ 1]\r\nname=Лес\r\n[6/01]\r\nname=Лес\r\n"
        "[6/+1]\r\nname=Лес\r\n[6/$1]\r\nname=Лес\r\n[7/2]\r\nname=Лес\r\n[8/0]\r\nname=Поле\r\n[8/ 1]\r\nname=Луг\r\n"_s));
    // The sections "6/ 1", "6/01", "6/+1" and "6/$1" all hold "Лес" but spell index 1 in ways the
    // level's grid does not use, so the first match left is "7/2".
    QCOMPARE(QuestData::findQuest(odd, u"Лес"_s), (QuestData::Target{u"7"_s, 2}));
    // "Луг" sits only under "8/ 1", whose index has a leading space, so no target is found.
    QVERIFY(!QuestData::findQuest(odd, u"Луг"_s));
    // "6/1" spells its index plainly, so it is the target at row 1.
    QCOMPARE(QuestData::findQuest(odd, u"Брод"_s), (QuestData::Target{u"6"_s, 1}));

    // Within a level: the rows the grid shows, up to the first gap; exact names.
    QCOMPARE(QuestData::indexOf(odd, u"6"_s, u"Брод"_s), std::optional<int>(1));
    // Level 7 has no "7/0", so its grid stops at index 0 and holds no rows to search.
    QCOMPARE(QuestData::indexOf(odd, u"7"_s, u"Лес"_s), std::nullopt);
    // Level 8 shows only "8/0"; "8/ 1" is not its row 1.
    QCOMPARE(QuestData::indexOf(odd, u"8"_s, u"Луг"_s), std::nullopt);
    // Level 2's row 0 is spelled "сети", and the exact comparison does not fold case, so nothing
    // is found.
    QCOMPARE(QuestData::indexOf(file, u"2"_s, u"Сети"_s), std::nullopt);
    // A level that is not in the file has no rows at all.
    QCOMPARE(QuestData::indexOf(file, u"9"_s, u"Дрова"_s), std::nullopt);
}

void QuestLogicTest::rewardText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // Zero shows as a dash. Other values group their digits in threes with spaces, and by these
    // rows shorter values get leading spaces: 500 gets two, 1500 gets one, and eight or nine
    // digits get none.
    QTest::newRow("zero") << 0 << u"-"_s;
    QTest::newRow("three digits") << 500 << u"  500"_s;
    QTest::newRow("four digits") << 1500 << u" 1 500"_s;
    QTest::newRow("nine digits") << 123456789 << u"123 456 789"_s;
    QTest::newRow("eight digits") << 10000000 << u"10 000 000"_s;
}

void QuestLogicTest::rewardText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QuestData::rewardText(value), text);
}

void QuestLogicTest::markup_data()
{
    using QuestMarkup::Kind;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Spans>("spans");

    // A span runs from the opening bracket to the closing one, brackets included: in "[Мирон]" the
    // "[" is at 0 and the "]" at 6, then "{" sits at 8 after "] ".
    QTest::newRow("three kinds") << u"[Мирон] {Волк} <тихо>"_s
                                 << Spans{{0, 6, Kind::Npc}, {8, 13, Kind::Monster}, {15, 20, Kind::Emphasis}};
    // The inner opening drops the outer one; the outer closing then closes nothing.
    QTest::newRow("nested") << u"[a <b> c]"_s << Spans{{3, 5, Kind::Emphasis}};
    // In "[a {b}" the "[" is never closed, so only the braces from 3 to 5 form a span.
    QTest::newRow("unclosed opening dropped") << u"[a {b}"_s << Spans{{3, 5, Kind::Monster}};
    // The "]" at 1 has no opening before it and is skipped, and "{b}" at 3..5 still counts.
    QTest::newRow("closing without opening") << u"a] {b}"_s << Spans{{3, 5, Kind::Monster}};
    // The kind comes from the opening character.
    QTest::newRow("mismatched pair") << u"[Мирон>"_s << Spans{{0, 6, Kind::Npc}};
    // A line break does not cancel an opening: "[" at 1 pairs with "]" at 5 across the "\n" at 3.
    QTest::newRow("across a line break") << u"x[a\nb]"_s << Spans{{1, 5, Kind::Npc}};
    // Text with no brackets yields an empty list.
    QTest::newRow("plain") << u"нет ссылок"_s << Spans{};
}

void QuestLogicTest::markup()
{
    QFETCH(QString, text);
    QFETCH(Spans, spans);
    QCOMPARE(QuestMarkup::spans(text), spans);
}

void QuestLogicTest::linkAt_data()
{
    using QuestMarkup::Kind;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("isLink");
    QTest::addColumn<QuestMarkup::Kind>("kind");
    QTest::addColumn<QString>("link");

    // Positions in this text: "[" is at 2, "Мирон Сыч" spans 3..11, "]" is at 12, "{" at 16 and
    // "}" at 27, "<" at 30, and the space inside "не спеши" is at 33.
    const QString text = u"К [Мирон Сыч] и {Серый волк}, <не спеши>."_s;
    QTest::newRow("npc first letter") << text << 3 << true << Kind::Npc << u"Мирон Сыч"_s;
    QTest::newRow("npc last letter") << text << 11 << true << Kind::Npc << u"Мирон Сыч"_s;
    QTest::newRow("monster") << text << 20 << true << Kind::Monster << u"Серый волк"_s;
    // Emphasis is a span but not a link: isLinkAt says no, while linkAt still reports its kind and
    // text.
    QTest::newRow("emphasis is no link") << text << 33 << false << Kind::Emphasis << u"не спеши"_s;
    // On the bracket itself isLinkAt answers false, yet linkAt still returns the span's kind and
    // inner text, so the two differ exactly at the brackets.
    QTest::newRow("the bracket itself") << text << 2 << false << Kind::Npc << u"Мирон Сыч"_s;
    // Outside every span linkAt gives Kind::None with a null text.
    QTest::newRow("plain text before") << text << 0 << false << Kind::None << QString();
}

void QuestLogicTest::linkAt()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, isLink);
    QFETCH(QuestMarkup::Kind, kind);
    QFETCH(QString, link);
    // isLinkAt works on spans that were already computed, and linkAt on the raw text; each row
    // checks both at the same position.
    QCOMPARE(QuestMarkup::isLinkAt(QuestMarkup::spans(text), position), isLink);
    const QuestMarkup::Link found = QuestMarkup::linkAt(text, position);
    QCOMPARE(found.kind, kind);
    QCOMPARE(found.text, link);
}

void QuestLogicTest::hints_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // The prefix ends in two spaces; the count then follows, and two more spaces come before the
    // word.
    const QString times = u"Квест повторяется  "_s;
    QTest::newRow("repeat +") << true << 2 << 1 << u"+"_s
                              << u"Квест можно выполнять снова и снова любое кол-во раз. Он всегда доступен."_s;
    // The word after the count follows the number: 2 and 3 take "раза", 5 takes "раз".
    QTest::newRow("repeat 3") << true << 2 << 1 << u"3"_s << times + u"3  раза"_s;
    QTest::newRow("repeat 5") << true << 2 << 1 << u"5"_s << times + u"5  раз"_s;
    QTest::newRow("repeat 2") << true << 2 << 4 << u"2"_s << times + u"2  раза"_s;
    // "3x" is no number, so it is shown as written and takes "раз".
    QTest::newRow("repeat not a number") << true << 2 << 1 << u"3x"_s << times + u"3x  раз"_s;
    // Row 0 is the header, whose hint is just its own text, even in the repeat column.
    QTest::newRow("repeat header") << true << 2 << 0 << u"Повтор"_s << u"Повтор"_s;
    // Requirement cells, the header included, add a second line after "\r\n" inviting a double
    // click.
    QTest::newRow("requirement") << true << 1 << 2 << u"Дрова, 5 ур."_s
                                 << u"Дрова, 5 ур.\r\n[Двойной щелчок - перейти к квесту]"_s;
    QTest::newRow("requirement header") << true << 1 << 0 << u"Требования"_s
                                        << u"Требования\r\n[Двойной щелчок - перейти к квесту]"_s;
    // An empty requirement gets no hint at all, not even the double-click line.
    QTest::newRow("empty requirement") << true << 1 << 2 << QString() << QString();
    // The name column never has a hint.
    QTest::newRow("name column") << true << 0 << 1 << u"Дрова"_s << QString();
    QTest::newRow("npc") << true << 3 << 1 << u"Мирон, у ворот"_s << u"Мирон, у ворот"_s;
    // With no cell under the mouse the hint is empty, whatever column and row are passed.
    QTest::newRow("no cell") << false << -1 << -1 << QString() << QString();
}

void QuestLogicTest::hints()
{
    QFETCH(bool, exists);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QCOMPARE(QuestGridText::hint(exists, column, row, text), hint);
}

namespace {
// Every character 5 pixels wide.
int fiveEach(QStringView s)
{
    // Gives fixed widths, so the expected results below can be worked out by hand.
    return int(s.size()) * 5;
}
} // namespace

void QuestLogicTest::shorten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fits") << u"abcd"_s << 20 << u"abcd"_s;
    // At 5 px per character, "abc..." is 30 px and fits; "abcd..." would be 35.
    QTest::newRow("shortened") << u"abcdefgh"_s << 30 << u"abc..."_s;
    // Even when the cell is narrower than the 15 px of "...", the dots alone are returned instead
    // of nothing.
    QTest::newRow("narrower than the dots") << u"abcdefgh"_s << 7 << u"..."_s;
    QTest::newRow("no width at all") << u"abc"_s << -6 << u"..."_s;
    // Empty text stays empty even at zero width, with no dots added.
    QTest::newRow("empty") << QString() << 0 << QString();
}

void QuestLogicTest::shorten()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, shown);
    QCOMPARE(QuestGridText::shorten(text, width, fiveEach), shown);
}

void QuestLogicTest::cellLayout()
{
    // A done quest: glyph 2 px in and 1 px down, the text 14 px further, shrunk on the other sides.
    const QuestGridText::Cell done = QuestGridText::layout(0, u"Дрова"_s, true, QRect(100, 40, 60, 20), fiveEach);
    QVERIFY(done.done);
    QCOMPARE(done.text, u"Дрова"_s);
    QCOMPARE(done.glyph, QPoint(102, 41));
    QCOMPARE(done.textRect, QRect(116, 42, 40, 16));

    // Only the name cell shows that the row's quest is done.
    const QuestGridText::Cell plain = QuestGridText::layout(3, u"Мирон Сыч"_s, true, QRect(0, 0, 60, 20), fiveEach);
    QVERIFY(!plain.done);
    QCOMPARE(plain.text, u"Мирон Сыч"_s);
    QCOMPARE(plain.textRect, QRect(2, 2, 54, 16));

    // The repeat column centres: (21 - 5) / 2 = 8.
    const QuestGridText::Cell repeat = QuestGridText::layout(2, u"3"_s, false, QRect(0, 0, 27, 20), fiveEach);
    // The offset 8 lands at x 10 because the box itself starts 2 px in.
    QCOMPARE(repeat.textRect.x(), 10);
    // Too narrow: the "..." alone, centred by a negative half rounded toward zero.
    const QuestGridText::Cell narrow = QuestGridText::layout(2, u"123"_s, false, QRect(0, 0, 10, 20), fiveEach);
    QCOMPARE(narrow.text, u"..."_s);
    QCOMPARE(narrow.textRect.x(), 2 + (4 - 15) / 2);
}

void QuestLogicTest::gridModel()
{
    QuestGridModel model;
    // The tester checks the model's rules on every signal and change and fails this test through
    // QtTest when one is broken.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto at = [&model](int row, int column, int role = Qt::DisplayRole) {
        return model.index(row, column).data(role);
    };

    // No quests: one empty row that cannot become current, so the grid keeps its look.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(at(0, 0).toString(), QString());
    // No item flags: the filler row cannot be selected or entered.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::NoItemFlags);
    // The filler row has no key, so nothing can be looked up through it.
    QVERIFY(!at(0, 0, QuestGridModel::KeyRole).isValid());
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Повтор"_s);

    // Row fields in order: name, requirement, repeat, npc, matching the four columns.
    const QList<QuestData::Row> rows = {{u"Дрова"_s, QString(), u"+"_s, u"Мирон Сыч, у ворот"_s},
                                        {u"Сети"_s, u"Дрова, 1 ур."_s, u"3"_s, u"Неизвестный"_s}};
    // The done list is shorter than the rows; row 1, which has no entry, counts as not done.
    model.setQuests(u"12"_s, rows, {true});
    QCOMPARE(model.rowCount(), 2);
    // Names as written: the done mark is a role of its own.
    QCOMPARE(at(0, 0).toString(), u"Дрова"_s);
    QCOMPARE(at(0, 0, QuestGridModel::DoneRole).toBool(), true);
    QCOMPARE(at(1, 0, QuestGridModel::DoneRole).toBool(), false);
    QCOMPARE(at(1, 1).toString(), u"Дрова, 1 ур."_s);
    QCOMPARE(at(0, 3).toString(), u"Мирон Сыч, у ворот"_s);
    // The key is the level text plus the quest name, and every column of the row carries it.
    QCOMPARE(at(1, 2, QuestGridModel::KeyRole).toStringList(), (QStringList{u"12"_s, u"Сети"_s}));
    QCOMPARE(at(0, 0, Qt::AccessibleTextRole).toString(), u"Дрова, выполнен"_s);
    QCOMPARE(at(1, 0, Qt::AccessibleTextRole).toString(), u"Сети, не выполнен"_s);
    // Row 0's requirement is empty, so that cell gets no flags and cannot become current; row 1's
    // non-empty one is enabled and selectable.
    QCOMPARE(model.flags(model.index(0, 1)), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(1, 1)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QCOMPARE(model.rowOf(u"Сети"_s), 1);
    // rowOf compares names exactly, case included.
    QCOMPARE(model.rowOf(u"сети"_s), -1);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setDone(1, true);
    // A real change emits dataChanged exactly once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(at(1, 0, Qt::AccessibleTextRole).toString(), u"Сети, выполнен"_s);
    // Setting what is there already, or outside the quests, changes nothing.
    model.setDone(1, true);
    model.setDone(5, true);
    QCOMPARE(changed.count(), 1);
}

void QuestLogicTest::levelModel()
{
    QuestLevelModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // With no levels, firstOpen reports -1.
    QCOMPARE(model.firstOpen(), -1);
    // Each level pairs its text with its quest count; "10а" is kept as written.
    model.setLevels({{u"1"_s, 3}, {u"10а"_s, 2}});
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex second = model.index(1);
    QCOMPARE(second.data().toString(), u"10а"_s);
    QCOMPARE(second.data(QuestLevelModel::KeyRole).toString(), u"10а"_s);
    // A new level starts unchecked until a state is set.
    QCOMPARE(second.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(second.data(Qt::AccessibleTextRole).toString(), u"Уровень 10а: квесты не пройдены"_s);
    // Boxes only the program sets.
    QVERIFY(!(model.flags(second) & Qt::ItemIsUserCheckable));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setState(1, Qt::PartiallyChecked);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(second.data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(second.data(Qt::AccessibleTextRole).toString(), u"Уровень 10а: часть квестов пройдена"_s);
    // firstOpen gives the first row that is not fully checked: row 0 is still unchecked.
    QCOMPARE(model.firstOpen(), 0);
    model.setState(0, Qt::Checked);
    QCOMPARE(model.index(0).data(Qt::AccessibleTextRole).toString(), u"Уровень 1: все квесты пройдены"_s);
    // With row 0 checked, the partly checked row 1 is the first open one.
    QCOMPARE(model.firstOpen(), 1);
    model.setState(1, Qt::Checked);
    // When every row is checked, firstOpen stays on the last row instead of returning -1.
    QCOMPARE(model.firstOpen(), 1);
    QCOMPARE(model.rowOf(u"10а"_s), 1);
    QCOMPARE(model.rowOf(u"10"_s), -1);
    // questCount returns the count given to setLevels.
    QCOMPARE(model.questCount(1), 2);
}

void QuestLogicTest::checkStates_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("state");
    // The state compares done with count: 0 is unchecked, equal is checked, anything between is
    // partly checked.
    QTest::newRow("none") << 3 << 0 << int(Qt::Unchecked);
    QTest::newRow("some") << 3 << 2 << int(Qt::PartiallyChecked);
    QTest::newRow("all") << 3 << 3 << int(Qt::Checked);
    // A negative done count is neither 0 nor the full count, so it lands in the partly checked
    // state.
    QTest::newRow("negative") << 3 << -1 << int(Qt::PartiallyChecked);
}

void QuestLogicTest::checkStates()
{
    QFETCH(int, count);
    QFETCH(int, done);
    QFETCH(int, state);
    QCOMPARE(int(QuestMarks::checkState(count, done)), state);
}

void QuestLogicTest::settleCountLowersStoredCount()
{
    QTemporaryDir dir;
    // The stored count 7 is more than the level's 5 quests.
    const QString path = TestSupport::writeFile(dir.path(), u"quests.doit"_s, u"[QuestLvl]\r\n9=7\r\n"_s);
    TIniFile file(path);
    QuestMarks marks(&file);
    // settleCount(level, quests listed, stored count): 7 is above 5, so it is lowered to 5 and
    // written back, and 5 of 5 reads as checked.
    QCOMPARE(marks.settleCount(u"9"_s, 5, marks.doneCount(u"9"_s)), Qt::Checked);
    QCOMPARE(TestSupport::readText(path), u"[QuestLvl]\r\n9=5\r\n"_s);
    // A count within bounds is not written.
    QCOMPARE(marks.settleCount(u"9"_s, 6, 5), Qt::PartiallyChecked);
    QCOMPARE(TestSupport::readText(path), u"[QuestLvl]\r\n9=5\r\n"_s);
}

void QuestLogicTest::toggleWritesMarksAndCounts()
{
    QTemporaryDir dir;
    const QString path = TestSupport::writeFile(dir.path(), u"quests.doit"_s, u"[Other]\r\nx=1\r\n"_s);
    TIniFile file(path);
    QuestMarks marks(&file);
    // The count starts at an impossible value, which shows that toggle overwrites it rather than
    // adjusting it.
    int done = -9;
    // toggle returns the quest's new state and puts the level's updated count into done.
    QCOMPARE(marks.toggle(u"2"_s, u"Сети"_s, done), true);
    QCOMPARE(done, 1);
    QCOMPARE(marks.toggle(u"2"_s, u"Дрова"_s, done), true);
    QCOMPARE(done, 2);
    // A third toggle unmarks "Сети", and the count drops from 2 to 1.
    QCOMPARE(marks.toggle(u"2"_s, u"Сети"_s, done), false);
    QCOMPARE(done, 1);
    // Sections are added after the existing ones. An unmarked quest keeps its key with "0", and
    // the level count is written as a number.
    QCOMPARE(TestSupport::readText(path),
             u"[Other]\r\nx=1\r\n[Quest]\r\nСети=0\r\nДрова=1\r\n[QuestLvl]\r\n2=1\r\n"_s);
    // Names match without regard to case, as everywhere in the file.
    QVERIFY(marks.isDone(u"ДРОВА"_s));
    QVERIFY(!marks.isDone(u"Сети"_s));
    // With every write succeeding, there is no failure message to take.
    QVERIFY(marks.takeWriteFailure().isEmpty());
}

void QuestLogicTest::unwritableFileKeepsMarksAndReportsOnce()
{
    QTemporaryDir dir;
    const QString path = TestSupport::writeFile(dir.path(), u"quests.doit"_s, u"[QuestLvl]\r\n1=1\r\n"_s);
    // The file is made read-only, so every save of the marks fails.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    TIniFile file(path);
    QuestMarks marks(&file);
    int done = 0;
    // The count read from the file is 1, and the new mark makes it 2, even though nothing is
    // saved.
    QCOMPARE(marks.toggle(u"1"_s, u"Сети"_s, done), true);
    QCOMPARE(done, 2);
    QVERIFY(marks.isDone(u"Сети"_s));
    QCOMPARE(marks.doneCount(u"1"_s), 2);
    // takeWriteFailure returns a message naming the path and clears it.
    const QString failure = marks.takeWriteFailure();
    QVERIFY(failure.contains(path));
    // A second failed save is not reported again.
    marks.toggle(u"1"_s, u"Дрова"_s, done);
    QCOMPARE(done, 3);
    QVERIFY(marks.takeWriteFailure().isEmpty());
    // The file still holds only what it held at the start.
    QCOMPARE(TestSupport::readText(path), u"[QuestLvl]\r\n1=1\r\n"_s);
}

void QuestLogicTest::marksMadeDuringAFailureAreSavedLater()
{
    QTemporaryDir dir;
    const QString old = u"[Quest]\r\nОхота=1\r\n[QuestLvl]\r\n4=1\r\n"_s;
    const QString path = TestSupport::writeFile(dir.path(), u"quests.doit"_s, old);
    TIniFile file(path);
    QuestMarks marks(&file);
    bool diskFull = true;
    // The hook makes SafeFile fail at its Write step for as long as diskFull is true.
    SafeFile::setWriteFault([&diskFull](SafeFile::Step step) { return diskFull && step == SafeFile::Step::Write; });
    // The guard clears the hook however the test ends, so later tests write normally.
    const auto healed = qScopeGuard([] { SafeFile::setWriteFault({}); });

    int done = 0;
    // The stored count for level 4 is 1, and the new mark makes it 2.
    marks.toggle(u"4"_s, u"Сети"_s, done);
    QCOMPARE(done, 2);
    QVERIFY(marks.takeWriteFailure().contains(path));
    marks.toggle(u"4"_s, u"Дрова"_s, done);
    // "Охота" is marked in the file, so this toggle unmarks it, and the count goes back from 3 to
    // 2.
    QCOMPARE(marks.toggle(u"4"_s, u"Охота"_s, done), false);
    QCOMPARE(done, 2);
    QVERIFY(marks.takeWriteFailure().isEmpty());
    QCOMPARE(TestSupport::readText(path), old);

    // The next write that goes through takes every mark made meanwhile along.
    diskFull = false;
    // Level 5 has no stored count, so its first mark gives 1; the same save also carries the
    // earlier unsaved marks of level 4.
    marks.toggle(u"5"_s, u"Мост"_s, done);
    QCOMPARE(done, 1);
    QVERIFY(marks.takeWriteFailure().isEmpty());
    {
        const TIniFile saved(path);
        // -1 as the default tells a missing key apart from a stored 0 or 1.
        for (const auto &[quest, flag] : {std::pair{u"Сети"_s, 1}, {u"Дрова"_s, 1}, {u"Охота"_s, 0}, {u"Мост"_s, 1}})
            QCOMPARE(saved.ReadInteger(u"Quest"_s, quest, -1), flag);
        QCOMPARE(saved.ReadInteger(u"QuestLvl"_s, u"4"_s, -1), 2);
        QCOMPARE(saved.ReadInteger(u"QuestLvl"_s, u"5"_s, -1), 1);
    }

    // A failure after that success is news again.
    diskFull = true;
    marks.toggle(u"5"_s, u"Ключ"_s, done);
    QCOMPARE(done, 2);
    QVERIFY(marks.takeWriteFailure().contains(path));
    QVERIFY(marks.takeWriteFailure().isEmpty());
}

void QuestLogicTest::countFollowsTheFile_data()
{
    // Two running copies of the program on one file, each toggling as its own grid shows the
    // marks: "a:Сети" is copy a toggling "Сети".
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("marked");
    QTest::newRow("three marks by turns") << u"a:Сети b:Дрова a:Мост"_s << 3 << u"Сети Дрова Мост"_s;
    // A copy sees the other's marks from its own next write on.
    QTest::newRow("one copy unmarks the other's") << u"a:Сети b:Мост a:Дрова a:Мост"_s << 2 << u"Сети Дрова"_s;
    // When both copies mark "Сети", it is counted once: the count ends at 2 with "Дрова".
    QTest::newRow("both mark one quest") << u"a:Сети b:Сети b:Дрова"_s << 2 << u"Сети Дрова"_s;
    // Four alternating toggles of one quest leave it unmarked and the count at 0.
    QTest::newRow("both toggle one quest by turns") << u"a:Сети b:Сети a:Сети b:Сети"_s << 0 << QString();
}

void QuestLogicTest::countFollowsTheFile()
{
    QFETCH(QString, steps);
    QFETCH(int, count);
    QFETCH(QString, marked);
    QTemporaryDir dir;
    // Level 7 starts at a stored count of 0.
    const QString path = TestSupport::writeFile(dir.path(), u"quests.doit"_s, u"[QuestLvl]\r\n7=0\r\n"_s);
    // Two TIniFile objects on one path act as two running copies, each with its own view of the
    // file.
    TIniFile fileA(path), fileB(path);
    QuestMarks a(&fileA), b(&fileB);
    // Both have read the file before either writes, as two copies started together would.
    QCOMPARE(a.doneCount(u"7"_s) + b.doneCount(u"7"_s), 0);
    for (const QString &step : steps.split(u' ')) {
        // The letter before the colon picks the copy, and the text after it is the quest name.
        QuestMarks &copy = step.startsWith(u'a') ? a : b;
        const QString quest = step.mid(2);
        int done = -1;
        copy.toggle(u"7"_s, quest, done);
        // After each toggle the count a copy reports must equal what the file now stores,
        // whichever copy wrote last.
        QCOMPARE(done, TIniFile(path).ReadInteger(u"QuestLvl"_s, u"7"_s, -1));
    }
    const TIniFile saved(path);
    QCOMPARE(saved.ReadInteger(u"QuestLvl"_s, u"7"_s, -1), count);
    QStringList done;
    for (const QString &quest : {u"Сети"_s, u"Дрова"_s, u"Мост"_s})
        if (saved.ReadBool(u"Quest"_s, quest, false))
            done.append(quest);
    QCOMPARE(done.join(u' '), marked);
}

void QuestLogicTest::unsavedMarksMatchNamesAsTheFileDoes_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("same");
    QTest::newRow("Cyrillic case") << u"Дрова"_s << u"ДРОВА"_s << true;
    // Case folding covers "Ё" and "ё".
    QTest::newRow("yo") << u"Ёжик"_s << u"ёжик"_s << true;
    QTest::newRow("Latin case") << u"Old Oak"_s << u"old OAK"_s << true;
    // A trailing control character is ignored when names are compared.
    QTest::newRow("control character at the end") << u"Дрова"_s << u"Дрова\x01"_s << true;
    // A trailing no-break space is not trimmed, so the names differ.
    QTest::newRow("no-break space is no blank") << u"Дрова"_s << u"Дрова\u00A0"_s << false;
    // The micro sign and Greek mu are different characters here, not folded together.
    QTest::newRow("micro sign is not mu") << u"Пыль \u00B5"_s << u"Пыль \u03BC"_s << false;
}

// A mark the file would not take is kept in memory; looking it up must find what the file
// would have found.
void QuestLogicTest::unsavedMarksMatchNamesAsTheFileDoes()
{
    QFETCH(QString, marked);
    QFETCH(QString, asked);
    QFETCH(bool, same);
    // Each row runs with a writable file, where the lookup goes through the file, and with a
    // read-only one, where the mark stays in memory; both must give the same answer.
    for (const bool writable : {true, false}) {
        QTemporaryDir dir;
        const QString path = TestSupport::writeFile(dir.path(), u"quests.doit"_s, u"[QuestLvl]\r\n1=0\r\n"_s);
        if (!writable)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        TIniFile file(path);
        QuestMarks marks(&file);
        int done = 0;
        marks.toggle(u"1"_s, marked, done);
        // A failure message appears only when the file is read-only.
        QCOMPARE(marks.takeWriteFailure().isEmpty(), writable);
        QVERIFY(marks.isDone(marked));
        QVERIFY2(marks.isDone(asked) == same, writable ? "in the file" : "in memory");
    }
}

HANDBOOK_TEST_GUILESS_MAIN(QuestLogicTest)
#include "QuestLogicTest.moc"
