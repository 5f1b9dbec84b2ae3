/*
 * Runs the SP calculator window: a grid of the chosen mastery's skills, a drop-down picker placed
 * over a grid cell, four level boxes, and a plan history with its menu. Showing the window opens
 * the plan file, the skill cost table and the grid; hiding it closes the picker and drops the
 * files and rules. Each tab switch or plan load rebuilds the rules and reloads the grid from the
 * mastery and plan files. Handlers run through guarded, which shows errors through the prompter
 * and reports a failing plan write only when it is news. Actions are grouped into history steps by
 * paired hold and release calls.
 */
#include "TCalcForm.h"

#include "CalcFormControls.h"
#include "CalcGridDelegate.h"
#include "CalcGridLoader.h"
#include "CalcGridView.h"
#include "CalcLevelBoxSet.h"
#include "CalcMasteryTab.h"
#include "CalcMasteryTabBar.h"
#include "CalcPicker.h"
#include "CalcPickerBox.h"
#include "CalcPlanFile.h"
#include "CalcPlanMenu.h"
#include "CalcRules.h"
#include "CalcSpinBox.h"
#include "CalcTotals.h"
#include "LevelTables.h"
#include "data/AppFolder.h"
#include "data/Colors.h"
#include "data/DataFiles.h"
#include "data/FileWriteError.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"
#include "data/UserFolder.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/SelectGridCell.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace {
constexpr int kColumns = CalcGrid::kShownColumns;

// The name of the history step a picker choice makes; sgCalcClick, cbCalcCloseUp and FormClose
// release the history with it.
const auto kPickerStep = u"выбор уровня навыка";
} // namespace

// m_prompter is bound to the window's own message-box prompter, and the window and its plan menu
// ask the user only through m_prompter.
TCalcForm::TCalcForm(QWidget *parent) : QDialog(parent), m_messagePrompter(this), m_prompter(m_messagePrompter)
{
    // Controls come first, because buildPlanHistory hands m_controls and the spin box pointers to
    // the level box set and the plan menu.
    buildControls();
    buildPlanHistory();
}

TCalcForm::~TCalcForm() = default;

void TCalcForm::buildControls()
{
    setWindowTitle(CalcPlanFile::windowHint());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(782, 453);
    setFont(pixelFont(u"MS Sans Serif"_s, 11, false));

    m_controls = std::make_unique<CalcFormControls>(this);
    const CalcFormControls &c = *m_controls;
    // The window keeps its own pointers to the controls it works with, taken from the control set
    // under the design's names.
    seCalcLevelNow = c.seCalcLevelNow;
    seCalcLevelWant = c.seCalcLevelWant;
    seCalcMasteryNow = c.seCalcMasteryNow;
    seCalcMasteryWant = c.seCalcMasteryWant;
    pCalcMastName = c.pCalcMastName;
    tsCalcMastery = c.tsCalcMastery;
    sgCalc = c.sgCalc;
    cbCalc = c.cbCalc;

    connect(c.calculateButton, &QPushButton::clicked, this, [this] { calculateTotals(); });
    connect(tsCalcMastery, &CalcMasteryTabBar::masteryChanged, this, [this] { tsCalcMasteryChange(); });

    // The view shows m_grid, a model owned by the window; the delegate is created with sgCalc as
    // its Qt parent.
    sgCalc->setModel(&m_grid);
    m_delegate = new CalcGridDelegate(sgCalc);
    sgCalc->setItemDelegate(m_delegate);
    // The view asks the window through this callback whether a cell may become current, and
    // CalcPicker::isSelectable answers.
    sgCalc->selectCell = [this](int row, int col) { return sgCalcSelectCell(row, col); };
    connect(sgCalc, &CalcGridView::pointerMoved, this, [this](int row, int col) { sgCalcMouseMove(row, col); });
    connect(sgCalc, &CalcGridView::gridClicked, this, [this] { sgCalcClick(); });
    connect(sgCalc, &CalcGridView::openRequested, this, [this] {
        // The keyboard has no pointer; it opens the picker on the current cell, and only
        // for as long as the picker is open.
        m_pointerCell = sgCalc->currentRow() * 100 + sgCalc->currentColumn();
        sgCalcClick();
        // When the picker does open, cbCalcCloseUp restores m_mouseCell after reading the row and
        // column back from m_pointerCell.
        if (!cbCalc->isVisible())
            m_pointerCell = m_mouseCell;
    });
    connect(cbCalc, &CalcPickerBox::closedUp, this, [this] { cbCalcCloseUp(); });
    seCalcLevelNow->setFocus();
}

QString TCalcForm::planFileName() const
{
    return m_planFile ? m_planFile->FileName() : QString();
}

// ---- showing and closing ----

void TCalcForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows the program makes itself reload the plan; a spontaneous show from the window
    // system, such as restoring a minimized window, does not.
    if (!event->spontaneous())
        guarded([this] { FormShow(); });
}

void TCalcForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Likewise, a spontaneous hide such as minimizing keeps the files and rules open.
    if (!event->spontaneous())
        FormClose();
}

void TCalcForm::FormShow()
{
    // Opening is not a step; the history of earlier showings stays.
    m_history->hold();
    // The guard releases the hold even when one of the steps below throws, so opening leaves the
    // history released.
    const auto taken = qScopeGuard([this] { m_history->release(QString()); });
    // The folder file dialogs start in, handed out through dialogFolder.
    m_dialogFolder = UserFolder::path();
    // An empty path leaves the choice of plan file to CalcPlanFile::choosePath.
    LoadIni(QString());
    m_skillSpFile = std::make_unique<TIniFile>(AppFolder::file(DataFiles::kCalcCosts.toString()));
    // The grid reads skill costs through this pointer; FormClose clears it before freeing the
    // file.
    m_grid.setSkillSpTable(m_skillSpFile.get());
    {
        // The grid is loaded once below, whichever tab was chosen before.
        const QSignalBlocker blocker(tsCalcMastery);
        tsCalcMastery->setMastery(0);
    }
    LoadCalcGrid();
    seCalcLevelNow->setFocus();
}

void TCalcForm::FormClose()
{
    // Closing drops a pending pick: the picker is hidden without its choice being applied, and the
    // grid is enabled again.
    if (cbCalc->isVisible()) {
        cbCalc->hide();
        sgCalc->setEnabled(true);
    }
    // cbCalcCloseUp returns early once the picker is hidden, so the open picker's step is released
    // here instead.
    if (std::exchange(m_pickerStep, false))
        m_history->release(QString::fromUtf16(kPickerStep));
    // The rules are dropped before the plan and mastery files they were built over.
    m_rules.reset();
    m_planFile.reset();
    m_grid.setSkillSpTable(nullptr);
    m_skillSpFile.reset();
    m_masteryFile.reset();
}

void TCalcForm::LoadIni(const QString &path)
{
    // The rules hold the old plan; they are made anew by the grid load that follows.
    m_rules.reset();
    m_planFile = std::make_unique<TIniFile>(CalcPlanFile::choosePath(path));
    // The write-failure notice starts over for the newly opened file's name.
    m_planWriteNotice.reset(m_planFile->FileName());
    setWindowTitle(CalcPlanFile::windowCaption(m_planFile->FileName()));
}

void TCalcForm::reportError(const HandbookError &error)
{
    // A plan that cannot be written (read-only, full disk) refuses every entry alike: the player
    // hears of it once, not at every click, and again only after an entry was saved meanwhile.
    if (const auto *failure = dynamic_cast<const FileWriteError *>(&error); failure && !m_planWriteNotice.failed(*failure))
        return;
    // Any other error, and a write failure the notice counts as news, is shown to the user.
    m_prompter.showError(error.message());
}

quint64 TCalcForm::planWrites() const
{
    return m_planFile ? m_planFile->successfulWrites() : 0;
}

void TCalcForm::notePlanWrites(quint64 before)
{
    // A successful write since `before` tells the notice, so the next write failure is reported
    // again; for example before = 4 and planWrites() = 5 counts as a success.
    if (planWrites() > before)
        m_planWriteNotice.succeeded();
}

void TCalcForm::tsCalcMasteryChange()
{
    // Without a plan file the window is closed, and FormShow sets the tab under a signal blocker.
    if (!m_planFile)
        return;
    // A switch is not a step: undoing a change made on another mastery shows that mastery again.
    m_history->hold();
    // The reload sits between hold and release, so switching tabs adds no history step.
    guarded([this] { LoadCalcGrid(); });
    m_history->release(QString());
}

// ---- the grid ----

void TCalcForm::LoadCalcGrid()
{
    if (!m_planFile)
        return;
    // The rules go first, because they were built over the mastery file that is replaced below.
    m_rules.reset();
    QStringList warnings;
    {
        // Drawing stops in the view and in the delegate while rows and widths change; the scope
        // guard turns the delegate back on even when loading throws.
        DrawingSuspender suspend(sgCalc);
        m_delegate->setDrawingEnabled(false);
        const auto resume = qScopeGuard([this] { m_delegate->setDrawingEnabled(true); });

        sgCalc->setFocus();
        // The grid shrinks to one row before the new mastery's rows are loaded.
        m_grid.setRowCount(1);
        for (int col = 0; col < kColumns; ++col)
            sgCalc->setColumnWidth(col, col == 0 ? 100 : col >= 11 ? 1 : 50);

        const CalcMasteryTab tab = CalcMasteryTab::at(tsCalcMastery->mastery());
        m_delegate->setFirstSeriesPicture(tab.firstSeriesPicture);

        m_masteryFile = std::make_unique<TIniFile>(AppFolder::file(tab.dataFile()));
        pCalcMastName->setText(tab.caption);
        QPalette namePalette = pCalcMastName->palette();
        namePalette.setColor(QPalette::Window, fromBgr(tab.colour));
        pCalcMastName->setPalette(namePalette);

        // The four boxes get their values before CalcRules is built over them, and their limits
        // only once the rules exist.
        m_levelBoxes->CalcSetCBValue(CalcBox::MasteryWant);
        m_levelBoxes->CalcSetCBValue(CalcBox::LevelWant);
        m_levelBoxes->CalcSetCBValue(CalcBox::MasteryNow);
        m_levelBoxes->CalcSetCBValue(CalcBox::LevelNow);
        m_rules = std::make_unique<CalcRules>(m_grid, *m_masteryFile, *m_planFile, *m_levelBoxes, m_prompter);
        m_levelBoxes->CalcSetMinMax();

        // The loader fills the grid from the mastery and plan files and returns its complaints as
        // lines of text instead of throwing.
        warnings = CalcGridLoader::load(m_grid, *m_masteryFile, *m_planFile);
        setRowHeights();
    }
    // The drawing scope has ended here, so the view draws again before a cell is selected.
    sgCalc->setEnabled(true);
    // Cell (1, 1), the first value cell, becomes current only when the picker rules allow it.
    if (sgCalcSelectCell(1, 1))
        SelectGridCell(sgCalc, 1, 1);
    sgCalc->viewport()->update();
    // A broken data file shows what could be read, and says what is wrong with it.
    if (!warnings.isEmpty())
        m_prompter.inform(CalcRules::caption(), warnings.join(u'\n'));
}

void TCalcForm::setRowHeights()
{
    // With 5 rows, rows 0, 2 and 4 get the header height and rows 1 and 3 the value height.
    const int rows = m_grid.rowCount();
    for (int row = 0; row < rows; ++row) {
        // A mastery file without series leaves one plain row.
        sgCalc->setRowHeight(row, row % 2 == 0 && rows > 1 ? CalcGridLoader::kHeaderRowHeight
                                                            : CalcGridLoader::kValueRowHeight);
    }
}

bool TCalcForm::sgCalcSelectCell(int row, int col) const
{
    return CalcPicker::isSelectable(m_grid, row, col);
}

void TCalcForm::sgCalcMouseMove(int row, int col)
{
    // While the picker is open, the pointer cell stays on the cell being picked for, since
    // cbCalcCloseUp reads it back.
    if (cbCalc->isVisible())
        return;
    // Odd rows from column 1 on hold pickable values, and the hand cursor marks them.
    if (col >= 1 && row >= 0 && row % 2 == 1)
        sgCalc->viewport()->setCursor(Qt::PointingHandCursor);
    else
        sgCalc->viewport()->unsetCursor();
    // Both are set together; only the keyboard path moves m_pointerCell alone, and it is restored
    // from m_mouseCell.
    m_pointerCell = row * 100 + col;
    m_mouseCell = m_pointerCell;
}

void TCalcForm::sgCalcClick()
{
    // When the picker opens, its step stays held until cbCalcCloseUp or FormClose releases it;
    // when nothing opens, it is released at once.
    m_history->hold();
    guarded([this] { CalcShowSelect(); });
    if (cbCalc->isVisible())
        m_pickerStep = true;
    else
        m_history->release(QString::fromUtf16(kPickerStep));
}

void TCalcForm::pickerColours(CalcSide side)
{
    // Now and Want cells use different background and text colours, and the picker takes the
    // colours of its cell's side.
    const bool want = side == CalcSide::Want;
    const QColor background = fromBgr(want ? CalcGridDelegate::kWantBackground : CalcGridDelegate::kNowBackground);
    const QColor text = fromBgr(want ? CalcGridDelegate::kWantText : CalcGridDelegate::kNowText);
    // A plain drop-down below the cell, not a list centred on the chosen entry.
    cbCalc->setStyleSheet(u"QComboBox { combobox-popup: 0; border: 1px solid #ffff00; background: %1; color: %2;"
                          u" padding-left: 2px; }"
                          u"QComboBox QAbstractItemView { background: %1; color: %2; }"_s.arg(background.name(),
                                                                                             text.name()));
}

void TCalcForm::CalcShowSelect()
{
    // The cursor resets and the picker empties before any check, so a refused open leaves no old
    // entries behind.
    sgCalc->viewport()->unsetCursor();
    cbCalc->clear();
    const int row = sgCalc->currentRow();
    const int col = sgCalc->currentColumn();
    // The keyboard opens nothing unless the pointer rests on the new current cell.
    if (!m_rules || col < 1 || row < 0 || row % 2 != 1 || row * 100 + col != m_pointerCell)
        return;

    // The column decides whether the cell is on the Now or the Want side.
    const CalcSide side = CalcRules::sideOfColumn(col);
    pickerColours(side);
    // The cell rectangle is in viewport coordinates; mapping it to the window places the 50-pixel
    // picker over the cell.
    const QRect cell = sgCalc->visualRect(sgCalc->model()->index(row, col));
    const QPoint topLeft = sgCalc->viewport()->mapTo(this, cell.topLeft());
    cbCalc->setGeometry(topLeft.x(), topLeft.y(), 50, cell.height());

    // CalcPicker decides whether this cell opens at all, and gives the entries and the preselected
    // index; a closed list leaves the grid as it was.
    const CalcPickerList list = CalcPicker(*m_rules).open(row, col);
    if (!list.open)
        return;
    cbCalc->addItems(list.entries);
    cbCalc->setCurrentIndex(list.selected);
    // The grid is disabled while the picker is open; cbCalcCloseUp and FormClose enable it again.
    sgCalc->setEnabled(false);
    cbCalc->show();
    cbCalc->raise();
    cbCalc->setFocus();
    // The list drops down at once, so one click both opens and shows the choices.
    cbCalc->showPopup();
}

void TCalcForm::cbCalcCloseUp()
{
    // A close-up after the picker was already hidden, for example by FormClose, does nothing.
    if (!cbCalc->isVisible())
        return;
    // The cell is read back from its number: 305 gives row 3 and column 5.
    const int row = m_pointerCell / 100;
    const int col = m_pointerCell % 100;
    const QString chosen = cbCalc->currentText();
    cbCalc->hide();
    sgCalc->setEnabled(true);
    if (m_rules)
        guarded([&] { CalcPicker(*m_rules).closeUp(chosen, row, col); });
    m_pointerCell = m_mouseCell;
    sgCalc->setFocus();
    sgCalc->viewport()->update();
    if (std::exchange(m_pickerStep, false))
        m_history->release(QString::fromUtf16(kPickerStep));
}

void TCalcForm::calculateTotals()
{
    // A box being typed into finishes (and stores) before the plan file is read.
    m_controls->calculateButton->setFocus(Qt::OtherFocusReason);
    // There is nothing to total while no plan or cost table is open.
    if (!m_planFile || !m_skillSpFile)
        return;
    guarded([this] {
        // The level tables are opened afresh for each calculation, unlike the files the window
        // holds open.
        const TIniFile masteryTable(LevelTables::masteryTablePath());
        const TIniFile expTable(LevelTables::expTablePath());
        const CalcTotals totals(*m_planFile, *m_skillSpFile, masteryTable, expTable);
        // The totals run from the current level to the wanted character level shown in the boxes.
        const QString text = totals.CalcSP(seCalcLevelNow->value(), seCalcLevelWant->value());
        m_prompter.inform(CalcTotals::resultCaption(), text, Prompter::Icon::Information);
    });
}

// ---- the plan's history and menu ----

void TCalcForm::buildPlanHistory()
{
    // The history gets three callbacks: one reads the plan as bytes, one puts bytes and a mastery
    // back, and one names the current mastery.
    m_history = std::make_unique<CalcPlanHistory>([this] { return planState(); },
                                                  [this](const CalcPlanState &state, int mastery) {
                                                      restorePlanState(state, mastery);
                                                  },
                                                  [this] { return tsCalcMastery->mastery(); });
    // The level box set and the plan menu get the window as their Qt parent, and both work with
    // the history built just above.
    m_levelBoxes = new CalcLevelBoxSet(*m_controls, *this, *m_history, this);
    m_planMenu = new CalcPlanMenu(this, m_controls->planMenu, m_controls->planMenuButton, *this, *m_history,
                                  m_prompter);
    for (CalcSpinBox *spin : {seCalcLevelNow, seCalcLevelWant, seCalcMasteryNow, seCalcMasteryWant})
        m_planMenu->keepUndoKeysFrom(spin);
}

CalcPlanState TCalcForm::planState() const
{
    // A closed window gives an empty state.
    if (!m_planFile)
        return {};
    const QString path = m_planFile->FileName();
    // The file is read whole as bytes, up to TIniFile::kMaxFileSize, so a restore puts back
    // exactly those contents.
    return {path, SafeFile::read(path, TIniFile::kMaxFileSize).data};
}

void TCalcForm::restorePlanState(const CalcPlanState &state, int mastery)
{
    if (!m_planFile)
        return;
    // The file is written first: when that fails, nothing else has changed.
    if (state.path == m_planFile->FileName()) {
        m_planFile->replaceContents(state.bytes);
    } else {
        // A state from another plan file is written to that file, which then becomes the current
        // plan.
        TIniFile(state.path).replaceContents(state.bytes);
        LoadIni(state.path);
    }
    // The tab changes under a signal blocker, so tsCalcMasteryChange does not reload or touch the
    // history during the restore; the single LoadCalcGrid below reloads.
    if (tsCalcMastery->mastery() != mastery) {
        const QSignalBlocker blocker(tsCalcMastery);
        tsCalcMastery->setMastery(mastery);
    }
    LoadCalcGrid();
}

// ---- what the plan menu asks of the window ----

TIniFile *TCalcForm::planFile() const
{
    return m_planFile.get();
}

const CalcLevelBoxes &TCalcForm::levelBoxes() const
{
    return *m_levelBoxes;
}

const TIniFile *TCalcForm::skillCosts() const
{
    return m_skillSpFile.get();
}

bool TCalcForm::pickerOpen() const
{
    // The plan menu treats the picker as open while the drop-down widget is visible.
    return cbCalc->isVisible();
}

void TCalcForm::openPlan(const QString &path)
{
    // A plan opened from the menu takes the same path as showing the window: open the file, then
    // rebuild the rules and the grid.
    LoadIni(path);
    LoadCalcGrid();
}

bool TCalcForm::runGuarded(const std::function<void()> &work)
{
    return guarded(work);
}
