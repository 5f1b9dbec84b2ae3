/*
 * Tests CalcPlanHistory, an undo stack of plan snapshots. FakePlan supplies the three callbacks it
 * needs: one reads the current state, one restores a state and a mastery and may throw, and one
 * reads the current mastery. The tests cover undo and redo order with mastery restore, hold and
 * release grouping, merging of steps by key and its closing, the kLimit bound, and failed
 * restores. A failed restore must return the error text and keep both the state and the stack
 * position.
 */
#include "TestRegistry.h"
#include "calc/CalcPlanHistory.h"
#include "data/HandbookError.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A plan held in memory: what the window's file and grid would be.
struct FakePlan
{
    CalcPlanState state{u"a.spc"_s, {}};
    int mastery = 0;
    bool writable = true;
    int restores = 0;

    // The callbacks capture this, so a copy of FakePlan would leave its history still pointing at
    // the original.
    CalcPlanHistory history{[this] { return state; },
                            [this](const CalcPlanState &s, int m) {
                                // Throwing stands for a file that can't be written. restores
                                // counts only restores that succeeded.
                                if (!writable)
                                    throw HandbookError(u"Unable to write to "_s + s.path);
                                state = s;
                                mastery = m;
                                ++restores;
                            },
                            [this] { return mastery; }};

    // Sets the bytes and then commits. With the default key -1, each call below becomes its own
    // step.
    void change(const QByteArray &bytes, const QString &text = u"step"_s, int key = -1)
    {
        state.bytes = bytes;
        history.commit(text, key);
    }
};

} // namespace

class CalcPlanHistoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoAndRedoWalkTheSteps();
    void heldChangesAreOneStep();
    void boxStepsMergeUntilClosed();
    void historyIsBounded();
    void failedWriteChangesNothing();
};

void CalcPlanHistoryTest::undoAndRedoWalkTheSteps()
{
    FakePlan plan;
    // A release with no hold before it, and with empty text, adds no step.
    plan.history.release(QString()); // taken as it is: no step
    plan.change("1");
    plan.mastery = 3;
    plan.change("2");
    plan.state.path = u"b.spc"_s; // a load switches the file
    plan.change("B");
    // A commit with an unchanged state adds nothing, so the count stays at 3.
    plan.history.commit(u"nothing changed"_s);
    QCOMPARE(plan.history.stack().count(), 3);

    QVERIFY(plan.history.undo().isEmpty());
    QCOMPARE(plan.state, (CalcPlanState{u"a.spc"_s, "2"}));
    QVERIFY(plan.history.undo().isEmpty());
    QCOMPARE(plan.state, (CalcPlanState{u"a.spc"_s, "1"}));
    // Undo also puts back the mastery that was current when the step was made.
    QCOMPARE(plan.mastery, 3); // shown where the change was made
    QVERIFY(plan.history.undo().isEmpty());
    QCOMPARE(plan.state, (CalcPlanState{u"a.spc"_s, ""}));
    QCOMPARE(plan.mastery, 0);
    QVERIFY(!plan.history.stack().canUndo());
    // An undo on an empty stack returns no error and restores nothing, so restores stays at 3.
    QVERIFY(plan.history.undo().isEmpty());
    QCOMPARE(plan.restores, 3);

    QVERIFY(plan.history.redo().isEmpty());
    QVERIFY(plan.history.redo().isEmpty());
    QCOMPARE(plan.state, (CalcPlanState{u"a.spc"_s, "2"}));
    // A new change drops what could be redone.
    plan.change("3");
    QVERIFY(!plan.history.stack().canRedo());
    QVERIFY(plan.history.undo().isEmpty());
    QCOMPARE(plan.state.bytes, QByteArray("2"));
}

void CalcPlanHistoryTest::heldChangesAreOneStep()
{
    FakePlan plan;
    // Commits made while held add no steps. The release turns everything since the hold, including
    // the last uncommitted write, into one step with the given text.
    plan.history.hold();
    plan.change("fill"); // the rules' writes inside a picker choice
    plan.change("fill+box", u"box"_s, 2);
    plan.state.bytes = "fill+box+level";
    plan.history.release(u"picker"_s);
    QCOMPARE(plan.history.stack().count(), 1);
    QCOMPARE(plan.history.stack().undoText(), u"picker"_s);
    QVERIFY(plan.history.undo().isEmpty());
    QCOMPARE(plan.state.bytes, QByteArray());

    // A mastery switch's own writes are taken without a step.
    plan.history.hold();
    plan.state.bytes = "bounds";
    plan.history.release(QString());
    QCOMPARE(plan.history.stack().count(), 1);
    // The release kept the redo step, so taking state without a step does not cut the stack.
    QVERIFY(plan.history.stack().canRedo());
}

void CalcPlanHistoryTest::boxStepsMergeUntilClosed()
{
    FakePlan plan;
    // Same key merges into one step and a different key splits. After closeMerge, "8" starts a new
    // step 7→8. Typing "7" merges into 7→7, which is empty and dropped, so the steps left are
    // ""→7, 7→a and a→7.
    plan.change("5", u"box"_s, 1);
    plan.change("6", u"box"_s, 1);
    plan.change("7", u"box"_s, 1);
    QCOMPARE(plan.history.stack().count(), 1);
    plan.change("a", u"other box"_s, 2);
    plan.change("7", u"box"_s, 1);
    QCOMPARE(plan.history.stack().count(), 3);
    plan.history.closeMerge();
    plan.change("8", u"box"_s, 1);
    QCOMPARE(plan.history.stack().count(), 4);
    // Typed back to where the step started: the step is gone.
    plan.change("7", u"box"_s, 1);
    QCOMPARE(plan.history.stack().count(), 3);

    for (const QByteArray expected : {"a", "7", ""}) {
        QVERIFY(plan.history.undo().isEmpty());
        QCOMPARE(plan.state.bytes, expected);
    }
}

void CalcPlanHistoryTest::historyIsBounded()
{
    FakePlan plan;
    // Five more steps than the limit drop the five oldest. Undoing everything ends at "5" (steps −
    // kLimit), the state before the oldest step that was kept.
    const int steps = CalcPlanHistory::kLimit + 5;
    for (int i = 1; i <= steps; ++i)
        plan.change(QByteArray::number(i));
    QCOMPARE(plan.history.stack().count(), CalcPlanHistory::kLimit);
    int undone = 0;
    while (plan.history.stack().canUndo()) {
        QVERIFY(plan.history.undo().isEmpty());
        ++undone;
    }
    QCOMPARE(undone, CalcPlanHistory::kLimit);
    QCOMPARE(plan.state.bytes, QByteArray::number(steps - CalcPlanHistory::kLimit));
}

void CalcPlanHistoryTest::failedWriteChangesNothing()
{
    FakePlan plan;
    plan.change("1");
    plan.change("2");
    plan.writable = false;
    // A failed undo returns the exception's message, and the stack index stays at 2.
    QCOMPARE(plan.history.undo(), u"Unable to write to a.spc"_s);
    QCOMPARE(plan.state.bytes, QByteArray("2"));
    QCOMPARE(plan.history.stack().index(), 2);
    // Nothing was undone, so redo has nothing to do and reports no error.
    QVERIFY(plan.history.redo().isEmpty()); // nothing to redo
    plan.writable = true;
    QVERIFY(plan.history.undo().isEmpty());
    QCOMPARE(plan.state.bytes, QByteArray("1"));
    plan.writable = false;
    // A failed redo also returns a message and leaves the index at 1.
    QVERIFY(!plan.history.redo().isEmpty());
    QCOMPARE(plan.state.bytes, QByteArray("1"));
    QCOMPARE(plan.history.stack().index(), 1);
    plan.writable = true;
    QVERIFY(plan.history.redo().isEmpty());
    QCOMPARE(plan.state.bytes, QByteArray("2"));
}

HANDBOOK_TEST_GUILESS_MAIN(CalcPlanHistoryTest)
#include "CalcPlanHistoryTest.moc"
