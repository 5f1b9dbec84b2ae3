#pragma once

#include "CalcLevelBoxes.h"

#include <QString>
#include <QtGlobal>

#include <array>

class CalcRules;
class TIniFile;

// A level box's value and bounds.
struct CalcBoxState
{
    int value = 1;
    int min = 1;
    int max = 70;

    // Raising the lower bound above the upper one raises the upper one too; the value follows.
    void setMin(int bound);
    // Lowering the upper bound below the lower one lowers the lower one too; the value follows.
    void setMax(int bound);
    // Brings a value into the bounds.
    int bounded(int v) const { return qBound(min, v, max); }
    bool operator==(const CalcBoxState &) const = default;
};

// The four boxes, indexed by CalcBox.
struct CalcBoxStates
{
    std::array<CalcBoxState, 4> boxes;
    CalcBoxState &operator[](CalcBox box) { return boxes[static_cast<size_t>(box)]; }
    const CalcBoxState &operator[](CalcBox box) const { return boxes[static_cast<size_t>(box)]; }
};

// What the window's spin boxes do with their values.
class CalcLevelBoxRules
{
public:
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 70;

    // Boxes named ...Want are on the Want side.
    static CalcSide sideOf(CalcBox box);
    // "Now" or "Want".
    static QString planSection(CalcSide side);
    // "Level" for the level boxes, the mastery's caption for the mastery boxes.
    static QString planKey(CalcBox box, const QString &masteryCaption);

    // The value a box loads from the plan (CalcSetCBValue): the stored integer, 1 when there is
    // none, brought into 1..70. The box then has the bounds 1 and 70.
    static int storedValue(const TIniFile &planFile, CalcBox box, const QString &masteryCaption);
    // Writes a box's value to the plan (the change handlers, when not loading).
    static void store(TIniFile &planFile, CalcBox box, const QString &masteryCaption, int value);

    // The bounds that tie the boxes together (CalcSetMinMax): the wanted level not below the
    // current one, a mastery not above its side's character level, the wanted mastery not below
    // the current one. Values cut off by a new bound change; the window stores those.
    static void CalcSetMinMax(CalcBoxStates &states);

    // The changing handler's answer for a spin step from `current` to `next`.
    enum class Step { Allow, AllowAndAccept, Refuse };
    static Step stepDecision(bool loading, int current, int next, CalcRules &rules, CalcSide side);

    // The focus-out handler's answer once a typed value has been brought into the bounds.
    enum class Exit { ApplyBounds, RestoreAccepted };
    static Exit exitDecision(bool loading, int value, int accepted, CalcRules &rules, CalcSide side);

    // A typed text when the box loses the focus: not a number counts as the lower bound.
    static int typedValue(const QString &text, const CalcBoxState &state);
};
