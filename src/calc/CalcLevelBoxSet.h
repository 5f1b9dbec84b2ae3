#pragma once

#include "CalcLevelBoxes.h"

#include <QObject>

class CalcFormControls;
class CalcPlanHistory;
class CalcPlanHost;
class CalcSpinBox;
class QLabel;

// The calculator's four level boxes at work: each change goes to the plan file at once and is
// an undo step; a lowering the skills forbid is refused; leaving a box applies the bounds the
// boxes set on each other.
class CalcLevelBoxSet : public QObject, public CalcLevelBoxes
{
    Q_OBJECT

public:
    CalcLevelBoxSet(const CalcFormControls &controls, CalcPlanHost &host, CalcPlanHistory &history,
                    QObject *parent);

    int value(CalcBox box) const override;
    void setValue(CalcBox box, int value) override;

    // Loads a box from the plan without storing it back.
    void CalcSetCBValue(CalcBox box);
    void CalcSetMinMax();

private:
    CalcSpinBox *box(CalcBox which) const;
    void boxChanged(CalcBox which);
    bool boxChanging(CalcBox which, int next);
    void boxEntered(CalcBox which);
    void boxLeft(CalcBox which);

    CalcSpinBox *m_boxes[4];
    // Shows the mastery whose levels the mastery boxes hold; its text keys them in the plan.
    QLabel *m_masteryName;
    CalcPlanHost &m_host;
    CalcPlanHistory &m_history;
};
