/*
 * Computes the six figures of the result box from the plan file and three tables, and formats
 * them. figures adds up the mastery costs of each side and adds skill SP: from NowSkills for now,
 * and from the union of WantSkills and NowSkills for the plan. It then turns the two character
 * levels into EXP. The object holds only references, so the four files must outlive it.
 */
#include "CalcTotals.h"

#include "CalcLevelBoxRules.h"
#include "LevelTables.h"
#include "data/DataValues.h"
#include "data/NumberFormat.h"
#include "data/TIniFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A plan value: 0 when it is missing or not a number ("-" included).
int planNumber(const TIniFile &plan, const QString &section, const QString &key)
{
    return plan.ReadInteger(section, key, 0);
}

QString F(qint64 value)
{
    return FormatNumber(value, NumberPattern::Totals);
}

} // namespace

CalcTotals::CalcTotals(const TIniFile &planFile, const TIniFile &skillSpTable, const TIniFile &masteryTable,
                       const TIniFile &expTable)
    : m_planFile(planFile), m_skillSpTable(skillSpTable), m_masteryTable(masteryTable), m_expTable(expTable)
{
}

CalcTotals::MasterySum CalcTotals::CalcMasterySP(const QString &section) const
{
    MasterySum sum;
    for (const QString &key : m_planFile.ReadSection(section)) {
        // The "Level" key in the side's section is not a mastery and is skipped.
        if (DataValues::sameName(key, u"Level"))
            continue;
        // A hand-edited level counts as the level box shows it, within the box's bounds.
        int level = 0;
        // A value that is not a number stays 0 and adds nothing; a number outside the box's bounds
        // counts at the nearest bound.
        if (DataValues::parseInteger(m_planFile.ReadString(section, key, QString()), level))
            level = qBound(CalcLevelBoxRules::kLowest, level, CalcLevelBoxRules::kHighest);
        sum.mastery += level;
        // Levels below 1 add to the mastery sum but cost no SP.
        if (level >= 1)
            sum.sp += LevelTables::masteryLevelCost(m_masteryTable, level);
    }
    return sum;
}

qint64 CalcTotals::skillSp(const QString &skill, const QString &level) const
{
    // Reads key "sp<level>" in the skill's section: skill Foo at level 3 reads [Foo] sp3, with a
    // default of 0.
    return m_skillSpTable.ReadInteger(skill, u"sp"_s % level, 0);
}

qint64 CalcTotals::CalcNowSkillsSP() const
{
    qint64 sum = 0;
    for (const QString &key : m_planFile.ReadSection(u"NowSkills"_s)) {
        const QString level = m_planFile.ReadString(u"NowSkills"_s, key, QString());
        if (!level.isEmpty())
            sum += skillSp(key, level);
    }
    return sum;
}

qint64 CalcTotals::CalcWantSkillsSP() const
{
    // A skill present only in NowSkills still counts in the plan, matched by sameName so case
    // differences do not add it twice.
    QStringList keys = m_planFile.ReadSection(u"WantSkills"_s);
    for (const QString &key : m_planFile.ReadSection(u"NowSkills"_s)) {
        if (std::none_of(keys.cbegin(), keys.cend(), [&key](const QString &k) { return DataValues::sameName(k, key); }))
            keys.append(key);
    }
    qint64 sum = 0;
    for (const QString &key : keys) {
        // Example: Want 3 and Now 5 are priced at level 5; "-" or a missing value counts as 0, and
        // a skill at 0 on both sides costs nothing.
        const int level = qMax(planNumber(m_planFile, u"WantSkills"_s, key), planNumber(m_planFile, u"NowSkills"_s, key));
        if (level != 0)
            sum += skillSp(key, QString::number(level));
    }
    return sum;
}

CalcTotals::Figures CalcTotals::figures(int levelNow, int levelWant) const
{
    const MasterySum now = CalcMasterySP(u"Now"_s);
    const MasterySum want = CalcMasterySP(u"Want"_s);
    Figures f;
    f.spNow = now.sp + CalcNowSkillsSP();
    f.spWant = want.sp + CalcWantSkillsSP();
    f.masteryNow = now.mastery;
    f.masteryWant = want.mastery;
    // EXP comes from the character levels passed in, not from the plan file.
    f.expNow = LevelTables::CalcLevelExp(m_expTable, levelNow);
    f.expWant = LevelTables::CalcLevelExp(m_expTable, levelWant);
    return f;
}

QString CalcTotals::CalcSP(int levelNow, int levelWant) const
{
    const Figures f = figures(levelNow, levelWant);
    return resultText(f.expNow, f.spNow, f.masteryNow, f.expWant, f.spWant, f.masteryWant);
}

QString CalcTotals::resultCaption()
{
    return u"Калькуляция прокачки"_s;
}

QString CalcTotals::resultText(qint64 expNow, qint64 spNow, qint64 masteryNow, qint64 expWant, qint64 spWant,
                               qint64 masteryWant)
{
    // The layout uses \r line breaks and tabs to align the box, and the difference lines are
    // wanted minus now.
    return u"[ Сейчас ]\t\t\r\rПолучено EXP:\t\t"_s % F(expNow) % u"\rИзрасходовано SP:\t"_s % F(spNow)
           % u"\rПотрачено Mastery:\t"_s % QString::number(masteryNow) % u"/300"_s
           % u"\r\r[ По плану будет ]\r"_s % u"\rПолучено EXP:\t\t"_s % F(expWant) % u"\t"_s
           % u"\rИзрасходовано SP:\t"_s % F(spWant) % u"\rПотрачено Mastery:\t"_s % QString::number(masteryWant)
           % u"/300"_s % u"\r\r[ Разница ]\r"_s % u"\rПрибавка EXP:\t\t"_s % F(expWant - expNow)
           % u"\rНеобходимо SP:\t\t"_s % F(spWant - spNow) % u"\r"_s;
}
