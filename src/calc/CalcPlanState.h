#pragma once

#include <QByteArray>
#include <QString>

// What one side of an undo step restores: which file is the current plan and what it holds
// (a missing file holds nothing).
struct CalcPlanState
{
    QString path;
    QByteArray bytes;
    bool operator==(const CalcPlanState &) const = default;
};
