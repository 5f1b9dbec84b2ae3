#pragma once

#include "CalcPlanState.h"

#include <QUndoCommand>

#include <functional>

// One user action on the plan: the plan before and after it, and the mastery it was made on,
// which is shown again when the step is undone or redone.
class CalcPlanStep : public QUndoCommand
{
public:
    // `restore` puts a state back through the history; `mergeOpen` says whether the history
    // still merges steps of one box.
    using Restore = std::function<void(const CalcPlanState &state, int mastery)>;
    using MergeOpen = std::function<bool()>;

    CalcPlanStep(Restore restore, MergeOpen mergeOpen, const QString &text, CalcPlanState before,
                 CalcPlanState after, int mastery, int mergeKey);

    void undo() override;
    void redo() override;
    int id() const override { return m_mergeKey; }
    // Changes of one level box in a row are one step.
    bool mergeWith(const QUndoCommand *other) override;

    const CalcPlanState &before() const { return m_before; }
    const CalcPlanState &after() const { return m_after; }

private:
    Restore m_restore;
    MergeOpen m_mergeOpen;
    CalcPlanState m_before, m_after;
    int m_mastery;
    int m_mergeKey;
    bool m_done = true; // pushed after the action itself made the change
};
