/*
 * Builds the plain-text plan post one line at a time. It starts with a title and the character
 * level now → wanted. Then, for each mastery tab, it adds the tab's mastery pair followed by the
 * indented skills of that mastery whose wanted level differs from the current one. The caller's
 * totals text and the code line come last. All levels are read from the plan file through
 * CalcLevelBoxRules and CalcGridLoader; the skill table only decides which names are looked at and
 * in what order. totalsLines formats the six figures into three lines with the same arrow form.
 */
#include "CalcPlanSummary.h"

#include "CalcGridLoader.h"
#include "CalcLevelBoxRules.h"
#include "CalcMasteryTab.h"
#include "CalcSkillTable.h"
#include "data/NumberFormat.h"
#include "data/TIniFile.h"

using namespace Qt::StringLiterals;

namespace {

// The totals' number format leaves 0 empty; a post reads better with the digit.
QString number(qint64 value)
{
    const QString text = FormatNumber(value, NumberPattern::Totals);
    return text.isEmpty() ? u"0"_s : text;
}

QString arrow(const QString &now, const QString &want)
{
    return now % u" → "_s % want;
}

} // namespace

QString CalcPlanSummary::codeLabel()
{
    return u"Код плана: "_s;
}

QString CalcPlanSummary::totalsLines(qint64 expNow, qint64 spNow, qint64 masteryNow, qint64 expWant,
                                     qint64 spWant, qint64 masteryWant)
{
    // The differences are taken as wanted minus now with no clamping, and the mastery pair is
    // printed with QString::number out of 300 rather than through the totals format.
    return u"Получено EXP: "_s % arrow(number(expNow), number(expWant)) % u" (прибавка "_s
           % number(expWant - expNow) % u")\n"_s % u"Израсходовано SP: "_s % arrow(number(spNow), number(spWant))
           % u" (необходимо "_s % number(spWant - spNow) % u")\n"_s % u"Потрачено Mastery: "_s
           % arrow(QString::number(masteryNow) % u"/300"_s, QString::number(masteryWant) % u"/300"_s);
}

QString CalcPlanSummary::text(const TIniFile &plan, const CalcSkillTable &skills, const QString &totals,
                              const QString &code)
{
    QStringList lines;
    lines << u"План персонажа (SP Калькулятор)"_s;
    lines << u"Уровень персонажа: "_s
                 % arrow(QString::number(CalcLevelBoxRules::storedValue(plan, CalcBox::LevelNow, QString())),
                         QString::number(CalcLevelBoxRules::storedValue(plan, CalcBox::LevelWant, QString())));
    for (int m = 0; m < CalcMasteryTab::kCount; ++m) {
        const QString caption = CalcMasteryTab::at(m).caption;
        lines << caption % u": мастерство "_s
                     % arrow(QString::number(CalcLevelBoxRules::storedValue(plan, CalcBox::MasteryNow, caption)),
                             QString::number(CalcLevelBoxRules::storedValue(plan, CalcBox::MasteryWant, caption)));
        // The skill list is walked once per mastery and filtered by tab index, so the skills of a
        // tab keep the skill table's order under that tab's line.
        for (const CalcSkillTable::Skill &skill : skills.skills()) {
            if (skill.mastery != m)
                continue;
            const auto [now, want] = CalcGridLoader::planLevels(plan, skill.name);
            // A skill whose two plan levels are equal gets no line, so the post lists only
            // changes.
            if (want != now)
                lines << u"  "_s % skill.name % u": "_s % arrow(now, want);
        }
    }
    lines << totals;
    lines << codeLabel() % code;
    // Lines are joined with '\n'; the totals argument may itself hold several lines.
    return lines.join(u'\n');
}
