#pragma once

#include <QString>

// What the kill test's child writes at each step, shared by the child and the test.
namespace KillSequence {

constexpr int kQuests = 7;

inline QString level()
{
    return QStringLiteral("Уровень 12");
}

// The quest a step toggles: a few names, so that marks are set and cleared in turn.
inline QString questName(qint64 step)
{
    return QStringLiteral("Поручение старосты %1").arg(step % kQuests);
}

} // namespace KillSequence
