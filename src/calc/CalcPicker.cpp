#include "CalcPicker.h"

#include "CalcGrid.h"
#include "CalcRules.h"
#include "widgets/Prompter.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

using namespace Qt::StringLiterals;

CalcPicker::CalcPicker(CalcRules &rules) : m_rules(rules)
{
}

QString CalcPicker::needsMasteryText()
{
    return u"Для выбора этого скилла требуется уровень мастерства не ниже "_s;
}

bool CalcPicker::isSelectable(const CalcGrid &grid, int row, int col)
{
    return col >= 1 && row % 2 == 1 && row < grid.rowCount() && col < CalcGrid::kShownColumns
           && grid.text(row, col) != u"x"_s;
}

CalcPickerList CalcPicker::open(int row, int col)
{
    const QString dash = u"-"_s;
    const CalcGrid &grid = m_rules.grid();
    const TIniFile &mastery = m_rules.masteryFile();
    const CalcSide side = CalcRules::sideOfColumn(col);

    CalcPickerList list;
    int first = 1;
    if (side == CalcSide::Want && grid.text(row, col - 1) != dash)
        first = CalcRules::levelOf(grid.text(row, col - 1));
    else
        list.entries.append(dash);

    list.section = CalcRules::skillSection(row, col);
    // A broken count must not make a list of millions of levels (nor overflow the count).
    const int levels = qMin(mastery.ReadInteger(list.section, u"rows"_s, 0), kMaxLevels);
    if (!m_rules.CheckCalcNeed(list.section, side, row))
        return list;
    // Read only now: answering Yes above may have raised the mastery.
    const int masteryValue =
        m_rules.boxes().value(side == CalcSide::Want ? CalcBox::MasteryWant : CalcBox::MasteryNow);

    for (int level = first; level <= levels; ++level) {
        const QString text = QString::number(level);
        if (m_rules.requiredMastery(list.section, text) > masteryValue)
            break;
        list.entries.append(text);
    }
    if (list.entries.isEmpty()) {
        // A Want cell beside a Now level that its side's mastery no longer reaches, or that lies
        // beyond the skill's levels (a hand-edited plan): nothing can be chosen, so nothing opens.
        if (first <= levels)
            m_rules.prompter().inform(CalcRules::caption(),
                                      needsMasteryText() % QString::number(m_rules.requiredMastery(list.section, QString::number(first))));
        return list;
    }
    if (list.entries == QStringList{dash}) {
        // The level-1 requirement; an invalid one ends the action like a cut level above.
        const int need = m_rules.requiredMastery(list.section, u"1"_s);
        m_rules.prompter().inform(CalcRules::caption(), needsMasteryText() % QString::number(need));
        return list;
    }
    list.selected = qMax(0, list.entries.indexOf(grid.text(row, col)));
    list.open = true;
    return list;
}

bool CalcPicker::closeUp(const QString &value, int row, int col)
{
    const CalcSide side = CalcRules::sideOfColumn(col);
    if (!m_rules.CheckCalcDepend(value, row, col, side))
        return false;
    m_rules.CalcSaveNewValue(value, col, row, side);
    if (side == CalcSide::Now) {
        const QString dash = u"-"_s;
        QString want = m_rules.grid().text(row, col + 1);
        if (want == dash || (value != dash && CalcRules::levelOf(value) > CalcRules::levelOf(want)))
            want = value;
        m_rules.CalcSaveNewValue(want, col + 1, row, CalcSide::Want);
    }
    return true;
}
