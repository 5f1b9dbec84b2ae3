#pragma once

#include "CalcGrid.h"
#include "CalcPlanHistory.h"
#include "CalcPlanHost.h"
#include "data/WriteFailureNotice.h"
#include "widgets/MessageBoxPrompter.h"
#include "widgets/ErrorReport.h"

#include <QDialog>

#include <utility>
#include <memory>

class CalcFormControls;
class CalcGridDelegate;
class CalcGridView;
class CalcLevelBoxSet;
class CalcMasteryTabBar;
class CalcPickerBox;
class CalcPlanMenu;
class CalcRules;
class CalcSpinBox;
class QLabel;
class TIniFile;

// The SP calculator window: created hidden at start, shown without blocking. Every entry goes
// to the current plan file at once; the grid shows the skills of the chosen mastery.
class TCalcForm : public QDialog, private CalcPlanHost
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

    // Shows what the plan costs and brings, from the plan file.
    void calculateTotals();
    // The plan menu's commands.
    CalcPlanMenu &planMenu() const { return *m_planMenu; }

    // The last grid cell the pointer moved over, row * 100 + column.
    int pointerCell() const { return m_pointerCell; }
    const CalcGrid &grid() const { return m_grid; }
    const CalcPlanHistory &history() const { return *m_history; }
    // The current plan file's path; empty while the window is closed.
    QString planFileName() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls();
    void buildPlanHistory();
    CalcPlanState planState() const;
    void restorePlanState(const CalcPlanState &state, int mastery);
    void setRowHeights();
    void pickerColours(CalcSide side);

    TIniFile *planFile() const override;
    const TIniFile *skillCosts() const override;
    CalcRules *rules() const override { return m_rules.get(); }
    const CalcLevelBoxes &levelBoxes() const override;
    bool pickerOpen() const override;
    QString dialogFolder() const override { return m_dialogFolder; }
    void openPlan(const QString &path) override;
    void reloadPlan() override { LoadCalcGrid(); }
    bool runGuarded(const std::function<void()> &work) override;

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

    // The controls the window works with, named as the window's design names them.
    std::unique_ptr<CalcFormControls> m_controls;
    QLabel *pCalcMastName;
    CalcSpinBox *seCalcLevelNow, *seCalcLevelWant, *seCalcMasteryNow, *seCalcMasteryWant;
    CalcMasteryTabBar *tsCalcMastery;
    CalcGridView *sgCalc;
    CalcPickerBox *cbCalc;
    CalcLevelBoxSet *m_levelBoxes = nullptr;
    CalcPlanMenu *m_planMenu = nullptr;

    MessageBoxPrompter m_messagePrompter;
    Prompter &m_prompter;
    CalcGridDelegate *m_delegate;
    CalcGrid m_grid;
    std::unique_ptr<TIniFile> m_planFile;
    std::unique_ptr<TIniFile> m_skillSpFile;
    std::unique_ptr<TIniFile> m_masteryFile;
    std::unique_ptr<CalcRules> m_rules;
    std::unique_ptr<CalcPlanHistory> m_history;
    // A picker choice is one step with the requirements it filled in before opening.
    bool m_pickerStep = false;
    QString m_dialogFolder;
    WriteFailureNotice m_planWriteNotice;
    int m_pointerCell = -101;
    // Where the mouse last was over the grid; the keyboard opens the picker elsewhere for the
    // time the picker is open.
    int m_mouseCell = -101;
};
