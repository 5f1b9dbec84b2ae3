#include "CalcPlanStep.h"

#include "CalcPlanHistory.h"

CalcPlanStep::CalcPlanStep(CalcPlanHistory &history, const QString &text, CalcPlanState before,
                           CalcPlanState after, int mastery, int mergeKey)
    : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
      m_mastery(mastery), m_mergeKey(mergeKey)
{
}

void CalcPlanStep::undo()
{
    m_history.restore(m_before, m_mastery);
}

void CalcPlanStep::redo()
{
    if (m_done) {
        m_done = false;
        return;
    }
    m_history.restore(m_after, m_mastery);
}

bool CalcPlanStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const CalcPlanStep *>(other);
    if (!m_history.mergeOpen() || next->m_mastery != m_mastery || next->m_before != m_after)
        return false;
    m_after = next->m_after;
    // A box set back to where it started leaves nothing to undo.
    setObsolete(m_before == m_after);
    return true;
}
