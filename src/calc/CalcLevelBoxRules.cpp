/*
 * Holds the rules behind the four level spin boxes as plain functions over values and bounds, so
 * they run without widgets. Values go to and from the plan file under a section per side and a key
 * per box. CalcSetMinMax ties the boxes' bounds to each other. stepDecision and exitDecision
 * answer the box handlers and consult CalcRules only when a value goes down.
 */
#include "CalcLevelBoxRules.h"

#include "CalcRules.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"

using namespace Qt::StringLiterals;

// Example: with bounds 1..70 and value 5, setMin(10) gives 10..70 and value 10, and setMin(80)
// gives 80..80 and value 80.
void CalcBoxState::setMin(int bound)
{
    min = bound;
    max = qMax(max, bound);
    value = bounded(value);
}

void CalcBoxState::setMax(int bound)
{
    max = bound;
    min = qMin(min, bound);
    value = bounded(value);
}

CalcSide CalcLevelBoxRules::sideOf(CalcBox box)
{
    return box == CalcBox::LevelWant || box == CalcBox::MasteryWant ? CalcSide::Want : CalcSide::Now;
}

QString CalcLevelBoxRules::planSection(CalcSide side)
{
    return side == CalcSide::Want ? u"Want"_s : u"Now"_s;
}

QString CalcLevelBoxRules::planKey(CalcBox box, const QString &masteryCaption)
{
    return box == CalcBox::LevelNow || box == CalcBox::LevelWant ? u"Level"_s : masteryCaption;
}

int CalcLevelBoxRules::storedValue(const TIniFile &planFile, CalcBox box, const QString &masteryCaption)
{
    // A missing key reads as 1, and a stored 0 or 99 is clamped to 1 or 70.
    const int stored = planFile.ReadInteger(planSection(sideOf(box)), planKey(box, masteryCaption), 1);
    return qBound(kLowest, stored, kHighest);
}

void CalcLevelBoxRules::store(TIniFile &planFile, CalcBox box, const QString &masteryCaption, int value)
{
    planFile.WriteInteger(planSection(sideOf(box)), planKey(box, masteryCaption), value);
}

void CalcLevelBoxRules::CalcSetMinMax(CalcBoxStates &states)
{
    // The steps run in this order so that each one reads values already cut by the steps before.
    // With LevelNow 30 and LevelWant 20, this line lifts LevelWant to 30, so the third line caps
    // MasteryWant at 30, not 20.
    states[CalcBox::LevelWant].setMin(states[CalcBox::LevelNow].value);
    states[CalcBox::MasteryNow].setMax(states[CalcBox::LevelNow].value);
    states[CalcBox::MasteryWant].setMax(states[CalcBox::LevelWant].value);
    states[CalcBox::MasteryWant].setMin(states[CalcBox::MasteryNow].value);
}

CalcLevelBoxRules::Step CalcLevelBoxRules::stepDecision(bool loading, int current, int next, CalcRules &rules,
                                                        CalcSide side)
{
    // While loading, a step passes without becoming the accepted value.
    if (loading)
        return Step::Allow;
    // A rise or an equal step always passes. A lowering passes only when rules.CalcCheckMinmastery
    // approves the new value, and every passed step becomes the value that is restored later.
    if (next >= current || rules.CalcCheckMinmastery(next, side))
        return Step::AllowAndAccept;
    return Step::Refuse;
}

CalcLevelBoxRules::Exit CalcLevelBoxRules::exitDecision(bool loading, int value, int accepted, CalcRules &rules,
                                                        CalcSide side)
{
    if (loading || value >= accepted || rules.CalcCheckMinmastery(value, side))
        return Exit::ApplyBounds;
    return Exit::RestoreAccepted;
}

int CalcLevelBoxRules::typedValue(const QString &text, const CalcBoxState &state)
{
    int value = 0;
    // With bounds 5..70, an empty text or "abc" gives 5 and "99" gives 70.
    if (!DataValues::parseInteger(text.trimmed(), value))
        value = state.min;
    return state.bounded(value);
}
