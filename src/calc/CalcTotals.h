#pragma once

#include <QString>
#include <QtGlobal>

class TIniFile;

// The calculation behind "Рассчитать": EXP gained, SP and mastery levels spent, now and by
// the plan, read from the plan file (not the grid) and the tables. Sums are 64-bit.
class CalcTotals
{
public:
    CalcTotals(const TIniFile &planFile, const TIniFile &skillSpTable, const TIniFile &masteryTable,
               const TIniFile &expTable);

    struct MasterySum
    {
        qint64 sp = 0;      // what the masteries of the side have cost
        qint64 mastery = 0; // the sum of their levels
    };
    // Over every mastery of plan section `section` ("Now" or "Want"), not only the shown one.
    MasterySum CalcMasterySP(const QString &section) const;
    qint64 CalcNowSkillsSP() const;
    // A skill counts at the greater of its Want and Now levels.
    qint64 CalcWantSkillsSP() const;
    // The six figures of the result box.
    struct Figures
    {
        qint64 expNow = 0, spNow = 0, masteryNow = 0;
        qint64 expWant = 0, spWant = 0, masteryWant = 0;
    };
    // Throws HandbookError like CalcSP.
    Figures figures(int levelNow, int levelWant) const;
    // The text of the result box for the character levels of the two level boxes. Throws
    // HandbookError (nothing to show) when a table field is not a number.
    QString CalcSP(int levelNow, int levelWant) const;

    static QString resultText(qint64 expNow, qint64 spNow, qint64 masteryNow, qint64 expWant,
                              qint64 spWant, qint64 masteryWant);
    static QString resultCaption(); // "Калькуляция прокачки"

private:
    qint64 skillSp(const QString &skill, const QString &level) const;

    const TIniFile &m_planFile;
    const TIniFile &m_skillSpTable;
    const TIniFile &m_masteryTable;
    const TIniFile &m_expTable;
};
