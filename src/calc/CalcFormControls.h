#pragma once

class CalcGridView;
class CalcMasteryTabBar;
class CalcPickerBox;
class CalcSpinBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

// The calculator window's controls: made, named, dressed and placed at the fixed positions of
// the window's design. Behaviour is connected by the window; the object names stay the
// design's, since tests and screen readers find the controls by them.
class CalcFormControls
{
public:
    explicit CalcFormControls(QDialog *window);

    QPushButton *calculateButton;     // "RzMenuToolbarButton1"
    QMenu *planMenu;                  // "PopupMenu1", filled by CalcPlanMenu
    QToolButton *planMenuButton;      // "RzMenuButton1"
    QGroupBox *characterLevelPanel;   // "RzPanel23"
    QGroupBox *pCalcMastery;
    QLabel *pCalcMastName;
    CalcSpinBox *seCalcLevelNow, *seCalcLevelWant, *seCalcMasteryNow, *seCalcMasteryWant;
    QWidget *masteryStrip;            // holds the tabs at its bottom edge
    CalcMasteryTabBar *tsCalcMastery;
    QFrame *pCalcGrid;
    CalcGridView *sgCalc;
    CalcPickerBox *cbCalc;

private:
    void buildLevelBoxes();
    void buildGrid();
    void place();

    QDialog *m_window;
    QLabel *m_levelNowLabel, *m_levelWantLabel, *m_masteryNowLabel, *m_masteryWantLabel;
};
