/*
 * Keeps skill requirements and mastery minimums consistent while the user edits the grid, and
 * writes every accepted level to the plan file. As the code uses the grid, value rows are odd,
 * starting at row 1, and the row above each holds the skill names in the Want columns. Slot s uses
 * Now column 2s+1 and Want column 2s+2, for at most six slots. CheckCalcNeed follows a skill's
 * requirement back to the required skill and fills it in, while CheckCalcDepend walks forward
 * through later slots and clears their dependents. Both ask through the Prompter and finish in
 * CalcSaveNewValue. m_needChain is the only state shared between the recursive calls.
 */
#include "CalcRules.h"

#include "widgets/Prompter.h"
#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// Splits a need value into the level before it and the skill name after it.
const QString kMarker = u" уровень скилла "_s;
const QString kRulesDash = u"-"_s;
// Marks the end of a row's used slots; the row loops stop there.
const QString kRulesFiller = u"x"_s;
// Six slots of two columns each, so slots 0 to 5.
constexpr int kLastShownColumn = 12;

QString planSkillsSection(CalcSide side)
{
    return side == CalcSide::Now ? u"NowSkills"_s : u"WantSkills"_s;
}

// The Want column of the slot that `col` belongs to: it holds the skill's name in the header row.
int wantColumnOf(int col)
{
    // A Now column maps to the Want column to its right: 3 → 4, and 4 stays 4.
    return CalcRules::sideOfColumn(col) == CalcSide::Want ? col : col + 1;
}

int slotOf(int col)
{
    // Columns 1 and 2 give slot 0; 3 and 4 give (4 − 2) / 2 = 1; 11 and 12 give slot 5.
    return (wantColumnOf(col) - 2) / 2;
}

// Restores the requirement chain on every way out, errors included.
template <typename List>
struct ChainGuard
{
    List &list;
    // The guard is built right after each append, so every return or exception in between pops
    // exactly that link.
    ~ChainGuard() { list.removeLast(); }
};

} // namespace

CalcRules::CalcRules(CalcGrid &grid, const TIniFile &masteryFile, TIniFile &planFile,
                     CalcLevelBoxes &boxes, Prompter &prompter)
    : m_grid(grid), m_masteryFile(masteryFile), m_planFile(planFile), m_boxes(boxes), m_prompter(prompter)
{
}

QString CalcRules::caption()
{
    return u"Калькулятор SP"_s;
}

bool CalcRules::parseNeed(const QString &need, QString &level, QString &name)
{
    const qsizetype markerAt = need.indexOf(kMarker);
    if (markerAt < 0)
        return false;
    // For "3 уровень скилла Foo Bar" the level is the leading word "3" and the name is "Foo Bar":
    // everything after the marker, trimmed, spaces included.
    level = ExtractWord(1, need, u" ");
    name = TrimText(QStringView(need).mid(markerAt + kMarker.size()));
    return true;
}

QString CalcRules::badNeedText(const QString &need)
{
    return u"Ошибка в справочнике. Параметр \""_s % need % u'"';
}

QString CalcRules::unknownSkillText(const QString &name)
{
    return u"Ошибка в справочнике. Не найдены параметры требуемого навыка \""_s % name % u'"';
}

QString CalcRules::needCycleText(const QStringList &names)
{
    QString circle;
    // Each name is trimmed and quoted, with arrows between them: {A, B, A} becomes "A" → "B" →
    // "A".
    for (qsizetype i = 0; i < names.size(); ++i)
        circle += (i ? u" → "_s : QString()) % u'"' % TrimText(names[i]) % u'"';
    return u"Ошибка в справочнике. Навыки требуют друг друга по кругу:\r\r\t"_s % circle;
}

CalcSide CalcRules::sideOfColumn(int col)
{
    return col % 2 == 0 ? CalcSide::Want : CalcSide::Now;
}

QString CalcRules::skillSection(int row, int col)
{
    // The series is (row − 1) / 2, so row 3 with column 5 gives "1/2".
    return QString::number((row - 1) / 2) % u'/' % QString::number(slotOf(col));
}

int CalcRules::toInt(const QString &text)
{
    int value = 0;
    if (!DataValues::parseInteger(text, value))
        throw HandbookError::invalidNumber(text);
    return value;
}

int CalcRules::levelOf(const QString &cellText)
{
    // "-" means no level and counts as 0, so it compares below any real requirement.
    return cellText == kRulesDash ? 0 : toInt(cellText);
}

int CalcRules::requiredMastery(const QString &section, const QString &level) const
{
    // A level that is no number would only find a missing row; name the level instead.
    toInt(level);
    const QString row = m_masteryFile.ReadString(section, level, QString());
    // A missing level row reads as empty, and the empty field fails to parse and throws with the
    // file, section and level named.
    const QString field = ExtractWord(CountWords(row, u";") - 1, row, u";");
    int value = 0;
    if (!DataValues::parseInteger(field, value))
        throw HandbookError::invalidNumber(field, m_masteryFile.FileName(), section, level);
    return value;
}

bool CalcRules::CheckCalcNeed(const QString &section, CalcSide side, int currentRow)
{
    // A skill without a "need" key has no requirement to check.
    const QString need = m_masteryFile.ReadString(section, u"need"_s, QString());
    if (need.isEmpty())
        return true;
    const QString name = m_masteryFile.ReadString(section, u"name"_s, QString());

    QString levelWord, requiredName;
    if (!parseNeed(need, levelWord, requiredName)) {
        m_prompter.inform(caption(), badNeedText(need));
        return false;
    }
    const int level = toInt(levelWord);

    // The names of the series are in the row above the value row.
    const int headerRow = currentRow - 1;
    int col = 0;
    // Only Want columns carry names; the first matching column wins, and col stays 0 when none
    // matches.
    for (int c = 2; c <= kLastShownColumn; c += 2) {
        if (DataValues::sameName(m_grid.text(headerRow, c), requiredName)) {
            col = c;
            break;
        }
    }
    if (col == 0) {
        m_prompter.inform(caption(), unknownSkillText(requiredName));
        return false;
    }

    // The Now side compares the required skill's Now cell (col − 1) and the Want side its Want
    // cell.
    const int have = levelOf(m_grid.text(currentRow, side == CalcSide::Now ? col - 1 : col));
    // The recursion ends here: a requirement that already holds needs no question and no cycle
    // check.
    if (have >= level)
        return true;

    // Data whose requirements run in a circle would ask the same questions for ever.
    const QString requiredSection = skillSection(currentRow, col);
    // The current skill is pushed before the search. Example: A needs B and B needs A. Checking B
    // runs with the chain [A, B] and required section A, which matches index 0 and reports A → B →
    // A.
    m_needChain.append({section, name});
    ChainGuard<QList<ChainLink>> guard{m_needChain};
    for (qsizetype i = 0; i < m_needChain.size(); ++i) {
        if (m_needChain[i].section != requiredSection)
            continue;
        QStringList circle;
        for (qsizetype j = i; j < m_needChain.size(); ++j)
            circle.append(m_needChain[j].name);
        circle.append(m_needChain[i].name);
        m_prompter.inform(caption(), needCycleText(circle));
        return false;
    }

    const QString levelText = QString::number(level);
    if (side == CalcSide::Now) {
        if (!m_prompter.askYesNo(u"Выбор имеющегося навыка"_s,
                                 u"Если сейчас у вас есть навык\r\r\t"_s % name
                                     % u"\r\rто должен иметься и навык \r\r\t"_s % requiredName
                                     % u" (уровень "_s % levelText
                                     % u")\r\rНаверное, вы его забыли отметить. Сделать это за вас?"_s))
            return false;
        // The required skill's own requirement is settled before it is written, so a chain is
        // filled from its deepest link outward.
        if (!CheckCalcNeed(requiredSection, CalcSide::Now, currentRow))
            return false;
        CalcSaveNewValue(levelText, col - 1, currentRow, CalcSide::Now);
        const QString want = m_grid.text(currentRow, col);
        // The Want cell is raised when it is "-" or lower, so the wanted level is never left below
        // the level just set as had.
        if (want == kRulesDash || levelOf(want) < level)
            CalcSaveNewValue(levelText, col, currentRow, CalcSide::Want);
        return true;
    }

    if (!m_prompter.askYesNo(u"Выбор желаемого навыка"_s,
                             u"Если в ваших хотелках есть навык\r\r\t"_s % name
                                 % u"\r\rто надо хотеть и навык \r\r\t"_s % requiredName % u" (уровень "_s
                                 % levelText % u")\r\rНаверное, вы его забыли отметить. Сделать это за вас?"_s))
        return false;
    if (!CheckCalcNeed(requiredSection, CalcSide::Want, currentRow))
        return false;
    CalcSaveNewValue(levelText, col, currentRow, CalcSide::Want);
    return true;
}

bool CalcRules::CheckCalcDepend(const QString &value, int row, int col, CalcSide side)
{
    const int newLevel = levelOf(value);
    // The edited skill's name is read from the header row; a Now column adds 1 to reach the Want
    // column that holds it.
    const QString edited = m_grid.text(row - 1, side == CalcSide::Now ? col + 1 : col);

    // Only slots after the edited one in the same row are scanned, on the same side, up to the "x"
    // filler or column 12.
    for (int c = col + 2; c <= kLastShownColumn && m_grid.text(row, c) != kRulesFiller; c += 2) {
        const QString section = skillSection(row, c);
        const QString need = TrimText(m_masteryFile.ReadString(section, u"need"_s, QString()));
        const QString name = TrimText(m_masteryFile.ReadString(section, u"name"_s, QString()));
        // Slots with no requirement, or already cleared, cannot be affected.
        if (need.isEmpty() || m_grid.text(row, c) == kRulesDash)
            continue;
        QString levelWord, requiredName;
        if (!parseNeed(need, levelWord, requiredName)) {
            m_prompter.inform(caption(), badNeedText(need));
            return false;
        }
        // The required name is compared as exact text, and only dependents of the edited skill go
        // on.
        if (requiredName != edited)
            continue;
        const int level = toInt(levelWord);
        // A dependent that needs no more than the new level keeps its own level: with a new level
        // of 2, a dependent needing 3 is cleared, and one needing 2 stays.
        if (level <= newLevel)
            continue;

        const QString levelText = QString::number(level);
        const QString question = side == CalcSide::Now
            ? u"Если вы хотите убрать навык\r\r\t"_s % edited % u" со значением "_s % levelText
                  % u" (новый выбор: "_s % value % u")\r\rто предварительно надо убрать и навык \r\r\t"_s % name
                  % u"\r\rНаверное, вы просто забыли его убрать. Сделать это за вас?"_s
            : u"Если вы расхотели иметь навык\r\r\t"_s % edited % u" со значением "_s % levelText
                  % u" (новый выбор: "_s % value % u")\r\rто надо расхотеть иметь и навык \r\r\t"_s % name
                  % u"\r\rНаверное, вы просто забыли его расхотеть. Сделать это за вас?"_s;
        if (!m_prompter.askYesNo(u"Удаление желаемого навыка"_s, question))
            return false;
        // Clearing the dependent is itself checked first, so skills that depend on it are cleared
        // before it is.
        if (!CheckCalcDepend(kRulesDash, row, c, side))
            return false;
        CalcSaveNewValue(kRulesDash, c, row, side);
    }
    return true;
}

void CalcRules::CalcSaveNewValue(const QString &value, int col, int row, CalcSide side)
{
    // The plan key is the trimmed name from the header's Want column of this slot, for either
    // side.
    const QString name = TrimText(m_grid.text(row - 1, wantColumnOf(col)));
    // The file first: when the write fails the cell keeps its old value.
    m_planFile.WriteString(planSkillsSection(side), name, value);
    m_grid.setText(row, col, value);
    // Clearing a level never lowers the boxes.
    if (value == kRulesDash)
        return;

    // Example: a level that needs mastery 5 while the mastery box shows 3 sets that box to 5, and
    // the level box too if it is below 5. A box already at 5 or more is left as it is.
    const int mastery = requiredMastery(skillSection(row, col), value);
    const CalcBox levelBox = side == CalcSide::Now ? CalcBox::LevelNow : CalcBox::LevelWant;
    const CalcBox masteryBox = side == CalcSide::Now ? CalcBox::MasteryNow : CalcBox::MasteryWant;
    if (mastery <= m_boxes.value(masteryBox))
        return;
    if (m_boxes.value(levelBox) < mastery)
        m_boxes.setValue(levelBox, mastery);
    m_boxes.setValue(masteryBox, mastery);
}

bool CalcRules::CalcCheckMinmastery(int value, CalcSide side)
{
    QString reasons;
    // Every value row of the shown grid is checked, and a row stops at its "x" filler.
    for (int row = 1; row < m_grid.rowCount(); row += 2) {
        for (int slot = 0; slot <= 5; ++slot) {
            const int col = side == CalcSide::Now ? 2 * slot + 1 : 2 * slot + 2;
            const QString level = m_grid.text(row, col);
            if (level == kRulesFiller)
                break;
            if (level == kRulesDash)
                continue;
            const int mastery = requiredMastery(skillSection(row, col), level);
            // The skill's name comes from the header's Want column whichever side is checked.
            if (mastery > value)
                reasons += u"\r\n\t- навык \""_s % m_grid.text(row - 1, 2 * slot + 2) % u"\" со значением "_s
                           % level % u" требует уровень мастерства "_s % QString::number(mastery) % u'\t';
        }
    }
    // The refusal comes only after every row is scanned, so one message lists all the blocking
    // skills.
    if (reasons.isEmpty())
        return true;
    m_prompter.inform(u"Понижение уровня"_s,
                      u"Нельзя понизить уровень до "_s % QString::number(value) % u", т.к.:\r"_s % reasons);
    return false;
}
