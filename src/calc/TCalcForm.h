#pragma once

#include "CalcGrid.h"
#include "CalcPlanHistory.h"
#include "data/WriteFailureNotice.h"
#include "widgets/MessageBoxPrompter.h"
#include "widgets/ErrorReport.h"

#include <QDialog>

#include <utility>
#include <memory>

class CalcGridDelegate;
class CalcGridView;
class CalcMasteryTabBar;
class CalcPickerBox;
class CalcRules;
class CalcSpinBox;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QFrame;
class QPushButton;
class QToolButton;
class TIniFile;

// The SP calculator window: created hidden at start, shown without blocking. Every entry goes
// to the current plan file at once; the grid shows the skills of the chosen mastery.
class TCalcForm : public QDialog, public CalcLevelBoxes
{
    Q_OBJECT

public:
    // Questions, messages and file choices are message boxes and file dialogs over the window.
    explicit TCalcForm(QWidget *parent = nullptr);
    ~TCalcForm() override;

    void FormShow();
    void FormClose();
    void LoadIni(const QString &path);
    void LoadCalcGrid();
    void tsCalcMasteryChange();

    bool sgCalcSelectCell(int row, int col) const;
    void sgCalcMouseMove(int row, int col);
    void sgCalcClick();
    void CalcShowSelect();
    void cbCalcCloseUp();

    // Loads a box from the plan without storing it back.
    void CalcSetCBValue(CalcBox box);
    void CalcSetMinMax();

    void N1Click();
    void N7Click();
    void N3Click();
    void N4Click();
    void N6Click();
    void RzMenuToolbarButton1Click();
    // The plan menu's undo, redo, copy and paste entries.
    void undoPlanStep();
    void redoPlanStep();
    void copyPlan();
    void pastePlan();

    // The level boxes as the rules see them.
    int value(CalcBox box) const override;
    void setValue(CalcBox box, int value) override;

    // The last grid cell the pointer moved over, row * 100 + column.
    int pointerCell() const { return m_pointerCell; }
    const CalcGrid &grid() const { return m_grid; }
    const CalcPlanHistory &history() const { return *m_history; }
    // The current plan file's path; empty while the window is closed.
    QString planFileName() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls();
    void buildPlanHistory();
    CalcPlanState planState() const;
    void restorePlanState(const CalcPlanState &state, int mastery);
    void buildBox(CalcSpinBox *box, CalcBox which, const QString &hint);
    CalcSpinBox *box(CalcBox which) const;
    void boxChanged(CalcBox which);
    bool boxChanging(CalcBox which, int next);
    void boxEntered(CalcBox which);
    void boxLeft(CalcBox which);
    void setRowHeights();
    void pickerColours(CalcSide side);
    Prompter::FileChoice fileChoice(bool save) const;

    // Runs a handler's work; an error ends it and is shown, never reaching the event loop.
    template <typename Work>
    bool guarded(Work &&work)
    {
        const quint64 writes = planWrites();
        return ErrorReport::guardedWith(
            [this, writes](const HandbookError &error) {
                notePlanWrites(writes);
                reportError(error);
            },
            [&] {
                work();
                notePlanWrites(writes);
            });
    }
    void reportError(const HandbookError &error);
    // The plan's writes that went through so far; one since `before` makes the next failure news.
    quint64 planWrites() const;
    void notePlanWrites(quint64 before);

    // The controls, named as the window's design names them.
    QPushButton *RzMenuToolbarButton1;
    QToolButton *RzMenuButton1;
    QMenu *PopupMenu1;
    QAction *N1, *N7, *N3, *N4, *N6;
    QGroupBox *RzPanel23;
    QGroupBox *pCalcMastery;
    QLabel *pCalcMastName;
    CalcSpinBox *seCalcLevelNow, *seCalcLevelWant, *seCalcMasteryNow, *seCalcMasteryWant;
    CalcMasteryTabBar *tsCalcMastery;
    QFrame *pCalcGrid;
    CalcGridView *sgCalc;
    CalcPickerBox *cbCalc;

    MessageBoxPrompter m_messagePrompter;
    Prompter &m_prompter;
    CalcGridDelegate *m_delegate;
    CalcGrid m_grid;
    std::unique_ptr<TIniFile> m_planFile;
    std::unique_ptr<TIniFile> m_skillSpFile;
    std::unique_ptr<TIniFile> m_masteryFile;
    std::unique_ptr<CalcRules> m_rules;
    std::unique_ptr<CalcPlanHistory> m_history;
    QAction *m_undoAction = nullptr, *m_redoAction = nullptr, *m_copyAction = nullptr, *m_pasteAction = nullptr;
    // A picker choice is one step with the requirements it filled in before opening.
    bool m_pickerStep = false;
    QString m_dialogFolder;
    WriteFailureNotice m_planWriteNotice;
    int m_pointerCell = -101;
    // Where the mouse last was over the grid; the keyboard opens the picker elsewhere for the
    // time the picker is open.
    int m_mouseCell = -101;
};
