/*
 * One undo step: the plan state before and after a change and the mastery that was shown, replayed
 * through the restore callback.
 */
#include "CalcPlanStep.h"

CalcPlanStep::CalcPlanStep(Restore restore, MergeOpen mergeOpen, const QString &text, CalcPlanState before,
                           CalcPlanState after, int mastery, int mergeKey)
    : QUndoCommand(text), m_restore(std::move(restore)), m_mergeOpen(std::move(mergeOpen)), m_before(std::move(before)), m_after(std::move(after)),
      m_mastery(mastery), m_mergeKey(mergeKey)
{
}

void CalcPlanStep::undo()
{
    m_restore(m_before, m_mastery);
}

void CalcPlanStep::redo()
{
    // While m_done is set, the redo that QUndoStack::push calls right away only clears it, since
    // the change is already made.
    if (m_done) {
        m_done = false;
        return;
    }
    m_restore(m_after, m_mastery);
}

bool CalcPlanStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const CalcPlanStep *>(other);
    // Merges when merging is open, the mastery is the same and the next step starts where this one
    // ends: 5→6 then 6→7 becomes 5→7.
    if (!m_mergeOpen() || next->m_mastery != m_mastery || next->m_before != m_after)
        return false;
    m_after = next->m_after;
    // A box set back to where it started leaves nothing to undo.
    setObsolete(m_before == m_after);
    return true;
}
