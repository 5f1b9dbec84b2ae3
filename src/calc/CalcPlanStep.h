#pragma once

#include "CalcPlanState.h"

#include <QUndoCommand>

class CalcPlanHistory;

// One user action on the plan: the plan before and after it, and the mastery it was made on,
// which is shown again when the step is undone or redone.
class CalcPlanStep : public QUndoCommand
{
public:
    CalcPlanStep(CalcPlanHistory &history, const QString &text, CalcPlanState before, CalcPlanState after,
                 int mastery, int mergeKey);

    void undo() override;
    void redo() override;
    int id() const override { return m_mergeKey; }
    // Changes of one level box in a row are one step.
    bool mergeWith(const QUndoCommand *other) override;

    const CalcPlanState &before() const { return m_before; }
    const CalcPlanState &after() const { return m_after; }

private:
    CalcPlanHistory &m_history;
    CalcPlanState m_before, m_after;
    int m_mastery;
    int m_mergeKey;
    bool m_done = true; // pushed after the action itself made the change
};
