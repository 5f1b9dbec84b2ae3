/*
 * Turns plan changes into undo steps by comparing snapshots taken through the read callback, and
 * replays steps through the restore callback. hold and release nest by a counter, so only the
 * outermost release compares and pushes a CalcPlanStep. The merge flag, read by each step, decides
 * whether a new step folds into the previous one.
 */
#include "CalcPlanHistory.h"

#include "CalcPlanStep.h"
#include "data/HandbookError.h"

#include <exception>

CalcPlanHistory::CalcPlanHistory(Read read, Restore restore, Mastery mastery, int limit)
    : m_read(std::move(read)), m_restore(std::move(restore)), m_mastery(std::move(mastery))
{
    m_stack.setUndoLimit(limit);
}

void CalcPlanHistory::hold()
{
    ++m_held;
}

void CalcPlanHistory::release(const QString &text, int mergeKey)
{
    // A release with no matching hold still goes on. With two holds, the first release drops the
    // count to 1 and returns; the second reaches 0 and goes on.
    if (m_held > 0 && --m_held > 0)
        return;
    const CalcPlanState now = m_read();
    if (text.isEmpty()) {
        m_known = now;
        m_mergeOpen = false;
        return;
    }
    if (now == m_known)
        return;
    CalcPlanState before = std::exchange(m_known, now);
    // A keyless step closes merging before the push, so mergeWith refuses to fold it into the
    // previous step.
    if (mergeKey == -1)
        m_mergeOpen = false;
    m_stack.push(new CalcPlanStep([this](const CalcPlanState &state, int mastery) { restore(state, mastery); },
                                  [this] { return m_mergeOpen; }, text, std::move(before), now, m_mastery(), mergeKey));
    // Only a keyed step leaves merging open for the next step.
    m_mergeOpen = mergeKey != -1;
}

void CalcPlanHistory::restore(const CalcPlanState &state, int mastery)
{
    if (m_silent)
        return;
    try {
        m_restore(state, mastery);
    } catch (const HandbookError &e) {
        m_error = e.message();
    } catch (const std::exception &e) {
        // Nothing may leave through the undo stack's own frames.
        m_error = QString::fromUtf8(e.what());
    }
}

QString CalcPlanHistory::move(bool back)
{
    if (m_held > 0 || !(back ? m_stack.canUndo() : m_stack.canRedo()))
        return {};
    m_error.clear();
    m_mergeOpen = false;
    ++m_held; // the reload's own box writes belong to the restored state
    if (back)
        m_stack.undo();
    else
        m_stack.redo();
    if (!m_error.isEmpty()) {
        // Nothing was written: step the index back without touching the plan again.
        m_silent = true;
        if (back)
            m_stack.redo();
        else
            m_stack.undo();
        m_silent = false;
    }
    --m_held;
    // The reloaded plan becomes the new baseline, whether or not the move succeeded.
    m_known = m_read();
    return m_error;
}

QString CalcPlanHistory::undo()
{
    return move(true);
}

QString CalcPlanHistory::redo()
{
    return move(false);
}
