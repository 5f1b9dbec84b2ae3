/*
 * Drives the four level spin boxes through CalcLevelBoxRules. Entering a box records its accepted
 * value and starts a new undo step. boxChanging checks each spin step before it happens, and
 * boxChanged stores it and commits it to the history afterwards. Leaving a box either applies the
 * bounds between all the boxes or puts back the accepted value and returns the focus. A loading
 * flag on each box, set by CalcSetCBValue, lets a value in without checking or storing it.
 */
#include "CalcLevelBoxSet.h"

#include "CalcFormControls.h"
#include "CalcLevelBoxRules.h"
#include "CalcPlanHistory.h"
#include "CalcPlanHost.h"
#include "CalcSpinBox.h"
#include "data/TIniFile.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// What the undo and redo entries name.
QString boxStepText(CalcBox box)
{
    switch (box) {
    case CalcBox::LevelNow: return u"уровень персонажа сейчас"_s;
    case CalcBox::LevelWant: return u"уровень персонажа по плану"_s;
    case CalcBox::MasteryNow: return u"уровень мастерства сейчас"_s;
    case CalcBox::MasteryWant: return u"уровень мастерства по плану"_s;
    }
    return {};
}
} // namespace

CalcLevelBoxSet::CalcLevelBoxSet(const CalcFormControls &controls, CalcPlanHost &host, CalcPlanHistory &history,
                                 QObject *parent)
    : QObject(parent),
      m_boxes{controls.seCalcLevelNow, controls.seCalcLevelWant, controls.seCalcMasteryNow,
              controls.seCalcMasteryWant},
      m_masteryName(controls.pCalcMastName), m_host(host), m_history(history)
{
    // m_boxes was filled in CalcBox order, so box(which) finds the spin box that each handler is
    // tied to.
    for (CalcBox which : {CalcBox::LevelNow, CalcBox::LevelWant, CalcBox::MasteryNow, CalcBox::MasteryWant}) {
        CalcSpinBox *spin = box(which);
        // The spin box asks this before it takes a step, and an answer of false keeps its value.
        spin->changing = [this, which](int next) { return boxChanging(which, next); };
        connect(spin, &QSpinBox::valueChanged, this, [this, which] { boxChanged(which); });
        connect(spin, &CalcSpinBox::focusEntered, this, [this, which] { boxEntered(which); });
        connect(spin, &CalcSpinBox::focusLeft, this, [this, which] { boxLeft(which); });
    }
}

CalcSpinBox *CalcLevelBoxSet::box(CalcBox which) const
{
    return m_boxes[static_cast<int>(which)];
}

int CalcLevelBoxSet::value(CalcBox which) const
{
    return box(which)->value();
}

void CalcLevelBoxSet::setValue(CalcBox which, int value)
{
    CalcSpinBox *spin = box(which);
    // Only the maximum is widened, so QSpinBox does not clamp a value above it. A value below the
    // minimum is still clamped.
    if (value > spin->maximum())
        spin->setMaximum(value);
    spin->setValue(value);
}

void CalcLevelBoxSet::CalcSetCBValue(CalcBox which)
{
    CalcSpinBox *spin = box(which);
    spin->setLoading(true);
    // The guard clears the flag on every way out, a throw from storedValue included, so the box is
    // never left loading.
    const auto unmark = qScopeGuard([spin] { spin->setLoading(false); });
    // The full range is set before the value, so bounds left from an earlier plan cannot clip the
    // stored value.
    spin->setRange(CalcLevelBoxRules::kLowest, CalcLevelBoxRules::kHighest);
    spin->setValue(CalcLevelBoxRules::storedValue(*m_host.planFile(), which, m_masteryName->text()));
}

void CalcLevelBoxSet::CalcSetMinMax()
{
    CalcBoxStates states;
    const CalcBox all[] = {CalcBox::LevelNow, CalcBox::LevelWant, CalcBox::MasteryNow, CalcBox::MasteryWant};
    for (CalcBox which : all)
        states[which] = {box(which)->value(), box(which)->minimum(), box(which)->maximum()};
    CalcLevelBoxRules::CalcSetMinMax(states);
    // A value that a new bound cuts off changes, and its change handler stores it.
    for (CalcBox which : all) {
        // The range is applied before the value. setRange may already clamp the old value, and
        // setValue then sets the computed one.
        box(which)->setRange(states[which].min, states[which].max);
        box(which)->setValue(states[which].value);
    }
}

void CalcLevelBoxSet::boxChanged(CalcBox which)
{
    CalcSpinBox *spin = box(which);
    // Loaded values come from the plan, so they are not written back. Without a plan file there is
    // nowhere to store them.
    if (spin->isLoading() || !m_host.planFile())
        return;
    m_host.runGuarded(
        [&] { CalcLevelBoxRules::store(*m_host.planFile(), which, m_masteryName->text(), spin->value()); });
    // Steps of one box in a row are one change; inside another action this is part of it.
    m_history.commit(boxStepText(which), static_cast<int>(which));
}

bool CalcLevelBoxSet::boxChanging(CalcBox which, int next)
{
    CalcSpinBox *spin = box(which);
    CalcRules *rules = m_host.rules();
    // Without rules nothing can judge a lowering, so every step passes.
    if (!rules)
        return true;
    // Stays false unless the decision is reached and allows the step.
    bool allowed = false;
    m_host.runGuarded([&] {
        switch (CalcLevelBoxRules::stepDecision(spin->isLoading(), spin->value(), next, *rules,
                                                CalcLevelBoxRules::sideOf(which))) {
        case CalcLevelBoxRules::Step::Allow:
            allowed = true;
            break;
        case CalcLevelBoxRules::Step::AllowAndAccept:
            spin->setAcceptedValue(next);
            allowed = true;
            break;
        case CalcLevelBoxRules::Step::Refuse:
            break;
        }
    });
    return allowed;
}

void CalcLevelBoxSet::boxEntered(CalcBox which)
{
    // Closing the merge makes the first step after entering a new undo entry, even when the last
    // entry was for this same box.
    m_history.closeMerge();
    // The value on entering is the one restored if the box is later left with a refused value.
    box(which)->setAcceptedValue(box(which)->value());
}

void CalcLevelBoxSet::boxLeft(CalcBox which)
{
    CalcSpinBox *spin = box(which);
    CalcRules *rules = m_host.rules();
    if (!rules)
        return;
    // Bounds that the new value pushes onto the other boxes belong to this box's step.
    m_history.hold();
    // The guard releases the held history and closes the merge on every way out, the early return
    // inside the lambda included.
    const auto step = qScopeGuard([this, which] {
        m_history.release(boxStepText(which), static_cast<int>(which));
        m_history.closeMerge();
    });
    m_host.runGuarded([&] {
        const auto decision = CalcLevelBoxRules::exitDecision(spin->isLoading(), spin->value(), spin->acceptedValue(),
                                                              *rules, CalcLevelBoxRules::sideOf(which));
        if (decision == CalcLevelBoxRules::Exit::ApplyBounds) {
            CalcSetMinMax();
            return;
        }
        // A lowering the rules refuse puts back the last accepted value.
        spin->setValue(spin->acceptedValue());
        // Back into the box once the focus change that is under way has finished.
        QTimer::singleShot(0, spin, [spin] { spin->setFocus(Qt::OtherFocusReason); });
    });
}
