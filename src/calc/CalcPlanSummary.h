#pragma once

#include <QString>

class CalcSkillTable;
class TIniFile;

// The plan as plain text for a forum or chat post: character and mastery levels now and
// wanted, the skills whose level changes, the totals the calculator shows, and the plan code
// on the last line. One line per item, no tabs.
class CalcPlanSummary
{
public:
    // `totals` are the lines of the totals (see totalsLines), or an error line.
    static QString text(const TIniFile &plan, const CalcSkillTable &skills, const QString &totals,
                        const QString &code);
    // "Получено EXP: ...", "Израсходовано SP: ...", "Потрачено Mastery: ...", each now → wanted.
    static QString totalsLines(qint64 expNow, qint64 spNow, qint64 masteryNow, qint64 expWant, qint64 spWant,
                               qint64 masteryWant);
    static QString codeLabel(); // "Код плана: "
};
