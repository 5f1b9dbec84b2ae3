#pragma once

#include "widgets/Prompter.h"

#include <QObject>

#include <functional>

class CalcPlanHistory;
class CalcPlanHost;
class QAction;
class QMenu;
class QToolButton;
class QWidget;
class TIniFile;

// The calculator's plan menu and what its entries do: undo and redo, reset and clear of the
// plan, save as and load of plan files, the plan as text to copy and paste, the help text.
// Every change of the plan is one undo step.
class CalcPlanMenu : public QObject
{
    Q_OBJECT

public:
    // Fills `menu`, which `button` drops down; undo, redo, copy and paste also answer their
    // keys anywhere in `window`.
    CalcPlanMenu(QWidget *window, QMenu *menu, QToolButton *button, CalcPlanHost &host, CalcPlanHistory &history,
                 Prompter &prompter);

    void resetPlan();
    void clearPlan();
    void savePlanAs();
    void loadPlan();
    void showHelp();
    void undoPlanStep();
    void redoPlanStep();
    void copyPlan();
    void pastePlan();

    // A text box would take Ctrl+Z for its own text; in this window it undoes the plan.
    void keepUndoKeysFrom(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *windowEntry(QWidget *window, const QString &name, const QString &text, void (CalcPlanMenu::*handler)());
    void followHistory();
    Prompter::FileChoice fileChoice(bool save) const;
    // Runs a command that changes the plan as one undo step named `step`.
    void asStep(const QString &step, const std::function<void()> &work);
    void walkHistory(QString (CalcPlanHistory::*move)());
    // Changes the plan file in place once the user says yes, as one step.
    void changeAfterAsking(const QString &caption, const QString &question, const QString &step,
                           void (*change)(TIniFile &));

    QToolButton *m_button;
    CalcPlanHost &m_host;
    CalcPlanHistory &m_history;
    Prompter &m_prompter;
    QAction *m_undo, *m_redo, *m_copy, *m_paste;
};
