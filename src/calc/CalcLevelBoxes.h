#pragma once

// The two sides of a plan: what the character has and what is planned.
enum class CalcSide { Now, Want };

// The four level boxes as the rules see them; the window backs them with spin boxes.
enum class CalcBox { LevelNow, LevelWant, MasteryNow, MasteryWant };

class CalcLevelBoxes
{
public:
    virtual ~CalcLevelBoxes() = default;
    virtual int value(CalcBox box) const = 0;
    // Sets the value, widening the box's upper bound when the value lies above it; the box's
    // change handler then stores the value in the plan file.
    virtual void setValue(CalcBox box, int value) = 0;
};
