#pragma once

#include "CalcPlanState.h"

#include <QString>
#include <QUndoStack>

#include <functional>

// The calculator's undo history. Every user action ends with commit(): when the plan file or
// the current plan differs from what the last step left, a step from that to the present is
// pushed. Changes made while an action is held (the level rules raising boxes inside a
// picker choice, the reload after a command) become part of that action's step. Undo and
// redo write the plan file back through the window's `restore`, which reloads the grid.
class CalcPlanHistory
{
public:
    static constexpr int kLimit = 200;

    using Read = std::function<CalcPlanState()>;
    // Makes `state` the current plan and shows it on `mastery`; throws HandbookError when the
    // file cannot be written, having changed nothing.
    using Restore = std::function<void(const CalcPlanState &state, int mastery)>;
    using Mastery = std::function<int()>;

    CalcPlanHistory(Read read, Restore restore, Mastery mastery, int limit = kLimit);

    QUndoStack &stack() { return m_stack; }
    const QUndoStack &stack() const { return m_stack; }

    // An action that may change the plan in several writes starts.
    void hold();
    // It ends. The outermost end pushes a step named `text`; an empty text only takes the plan
    // as it now is, with no step (opening the window, switching mastery). Steps with the same
    // `mergeKey` (not -1) merge while merging is open.
    void release(const QString &text, int mergeKey = -1);
    void commit(const QString &text, int mergeKey = -1)
    {
        hold();
        release(text, mergeKey);
    }
    bool held() const { return m_held > 0; }
    // The next step starts anew even with the same merge key (a level box lost the focus).
    void closeMerge() { m_mergeOpen = false; }
    bool mergeOpen() const { return m_mergeOpen; }

    // Empty when done or when there was nothing to do; else why the plan could not be written,
    // and then nothing changed, the history included.
    QString undo();
    QString redo();

    // For CalcPlanStep.
    void restore(const CalcPlanState &state, int mastery);

private:
    QString move(bool back);

    Read m_read;
    Restore m_restore;
    Mastery m_mastery;
    QUndoStack m_stack;
    CalcPlanState m_known;
    int m_held = 0;
    bool m_mergeOpen = false;
    bool m_silent = false;
    QString m_error;
};
