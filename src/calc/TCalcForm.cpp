#include "TCalcForm.h"

#include "CalcGridDelegate.h"
#include "CalcGridLoader.h"
#include "CalcGridView.h"
#include "CalcLevelBoxRules.h"
#include "CalcMasteryTab.h"
#include "CalcMasteryTabBar.h"
#include "CalcPicker.h"
#include "CalcPickerBox.h"
#include "CalcPlanCode.h"
#include "CalcPlanFile.h"
#include "CalcPlanSummary.h"
#include "CalcRules.h"
#include "CalcSkillTable.h"
#include "CalcSpinBox.h"
#include "CalcTotals.h"
#include "LevelTables.h"
#include "widgets/ErrorReport.h"
#include "data/AppFolder.h"
#include "data/FileWriteError.h"
#include "data/DataFiles.h"
#include "data/UserFolder.h"
#include "data/Colors.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/FontSetup.h"
#include "widgets/SelectGridCell.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int kColumns = CalcGrid::kShownColumns;

void colourBox(QWidget *box, const QColor &background, const QColor &text)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}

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
const auto kPickerStep = u"выбор уровня навыка";
const auto kResetStep = u"сброс планируемых навыков";
const auto kClearStep = u"очистка плана";
const auto kSaveAsStep = u"сохранение в новый файл";
const auto kLoadStep = u"загрузка плана";
const auto kPasteStep = u"вставка плана";
} // namespace

TCalcForm::TCalcForm(QWidget *parent) : QDialog(parent), m_messagePrompter(this), m_prompter(m_messagePrompter)
{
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

    RzMenuToolbarButton1 = new QPushButton(u"Рассчитать"_s, this);
    RzMenuToolbarButton1->setObjectName(u"RzMenuToolbarButton1"_s);
    RzMenuToolbarButton1->setGeometry(8, 7, 110, 23);
    RzMenuToolbarButton1->setAutoDefault(false);
    if (QFile::exists(u":/assets/CalcRunButton.png"_s))
        RzMenuToolbarButton1->setIcon(QIcon(u":/assets/CalcRunButton.png"_s));
    connect(RzMenuToolbarButton1, &QPushButton::clicked, this, [this] { RzMenuToolbarButton1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    N1 = PopupMenu1->addAction(CalcPlanFile::resetMenuText(), this, [this] { N1Click(); });
    N7 = PopupMenu1->addAction(CalcPlanFile::clearMenuText(), this, [this] { N7Click(); });
    PopupMenu1->addSeparator();
    N3 = PopupMenu1->addAction(CalcPlanFile::saveMenuText(), this, [this] { N3Click(); });
    N4 = PopupMenu1->addAction(CalcPlanFile::loadMenuText(), this, [this] { N4Click(); });
    PopupMenu1->addSeparator();
    N6 = PopupMenu1->addAction(CalcPlanFile::helpMenuText(), this, [this] { N6Click(); });

    RzMenuButton1 = new QToolButton(this);
    RzMenuButton1->setObjectName(u"RzMenuButton1"_s);
    RzMenuButton1->setGeometry(119, 7, 26, 23);
    RzMenuButton1->setMenu(PopupMenu1);
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    RzMenuButton1->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0px; }"_s);
    if (QFile::exists(u":/assets/CalcMenuButton.png"_s)) {
        RzMenuButton1->setIcon(QIcon(u":/assets/CalcMenuButton.png"_s));
    } else {
        RzMenuButton1->setArrowType(Qt::DownArrow);
    }
    RzMenuButton1->setToolTip(u"Действия с планом"_s);
    RzMenuButton1->setAccessibleName(u"Действия с планом"_s);

    RzPanel23 = new QGroupBox(u" Уров. персонажа "_s, this);
    RzPanel23->setObjectName(u"RzPanel23"_s);
    RzPanel23->setGeometry(8, 35, 138, 70);
    auto *levelNowLabel = new QLabel(u"Сейчас:"_s, RzPanel23);
    levelNowLabel->setGeometry(8, 18, 58, 14);
    auto *levelWantLabel = new QLabel(u"Хочу:"_s, RzPanel23);
    levelWantLabel->setGeometry(72, 18, 58, 14);
    seCalcLevelNow = new CalcSpinBox(RzPanel23);
    seCalcLevelNow->setGeometry(8, 34, 58, 24);
    seCalcLevelWant = new CalcSpinBox(RzPanel23);
    seCalcLevelWant->setGeometry(72, 34, 58, 24);
    levelNowLabel->setBuddy(seCalcLevelNow);
    levelWantLabel->setBuddy(seCalcLevelWant);

    pCalcMastery = new QGroupBox(u" Уров. мастерства "_s, this);
    pCalcMastery->setObjectName(u"pCalcMastery"_s);
    pCalcMastery->setGeometry(7, 176, 138, 91);
    pCalcMastName = new QLabel(pCalcMastery);
    pCalcMastName->setObjectName(u"pCalcMastName"_s);
    pCalcMastName->setGeometry(6, 19, 126, 18);
    pCalcMastName->setAlignment(Qt::AlignCenter);
    pCalcMastName->setAutoFillBackground(true);
    pCalcMastName->setFrameShape(QFrame::StyledPanel);
    pCalcMastName->setFont(pixelFont(u"MS Sans Serif"_s, 11, true));
    auto *masteryNowLabel = new QLabel(u"Сейчас:"_s, pCalcMastery);
    masteryNowLabel->setGeometry(8, 40, 58, 14);
    auto *masteryWantLabel = new QLabel(u"Хочу:"_s, pCalcMastery);
    masteryWantLabel->setGeometry(72, 40, 58, 14);
    seCalcMasteryNow = new CalcSpinBox(pCalcMastery);
    seCalcMasteryNow->setGeometry(8, 56, 58, 24);
    seCalcMasteryWant = new CalcSpinBox(pCalcMastery);
    seCalcMasteryWant->setGeometry(72, 56, 58, 24);
    masteryNowLabel->setBuddy(seCalcMasteryNow);
    masteryWantLabel->setBuddy(seCalcMasteryWant);

    buildBox(seCalcLevelNow, CalcBox::LevelNow, u"Уровень вашего персонажа"_s);
    buildBox(seCalcLevelWant, CalcBox::LevelWant, u"Планируемый уровень персонажа"_s);
    buildBox(seCalcMasteryNow, CalcBox::MasteryNow, u"Уровень вашего мастерства"_s);
    buildBox(seCalcMasteryWant, CalcBox::MasteryWant, u"Уровень расчетного мастерства"_s);
    colourBox(seCalcLevelNow, Qt::white, fromBgr(CalcGridDelegate::kNowText));
    colourBox(seCalcLevelWant, Qt::white, fromBgr(CalcGridDelegate::kWantText));
    colourBox(seCalcMasteryNow, fromBgr(CalcGridDelegate::kNowBackground), fromBgr(CalcGridDelegate::kNowText));
    colourBox(seCalcMasteryWant, fromBgr(CalcGridDelegate::kWantBackground), fromBgr(CalcGridDelegate::kWantText));

    // The mastery tabs: the first mastery at the bottom of the strip.
    auto *tabFrame = new QWidget(this);
    tabFrame->setGeometry(0, 271, 153, 178);
    tsCalcMastery = new CalcMasteryTabBar(tabFrame);
    tsCalcMastery->setObjectName(u"tsCalcMastery"_s);
    for (int i = 0; i < CalcMasteryTab::kCount; ++i) {
        const CalcMasteryTab tab = CalcMasteryTab::at(i);
        tsCalcMastery->addMastery(tab.caption, fromBgr(tab.colour));
    }
    const int stripHeight = CalcMasteryTab::kCount * CalcMasteryTabBar::kTabHeight;
    tsCalcMastery->setGeometry(0, 178 - stripHeight, CalcMasteryTabBar::kTabWidth + 4, stripHeight);
    connect(tsCalcMastery, &CalcMasteryTabBar::masteryChanged, this, [this] { tsCalcMasteryChange(); });

    pCalcGrid = new QFrame(this);
    pCalcGrid->setObjectName(u"pCalcGrid"_s);
    pCalcGrid->setGeometry(152, 8, 624, 440);
    pCalcGrid->setAutoFillBackground(true);
    QPalette framePalette = pCalcGrid->palette();
    framePalette.setColor(QPalette::Window, framePalette.color(QPalette::Dark));
    pCalcGrid->setPalette(framePalette);

    sgCalc = new CalcGridView(pCalcGrid);
    sgCalc->setObjectName(u"sgCalc"_s);
    sgCalc->setGeometry(1, 1, 622, 438);
    sgCalc->setFrameShape(QFrame::Box);
    sgCalc->setFrameShadow(QFrame::Plain);
    sgCalc->setLineWidth(1);
    QPalette gridPalette = sgCalc->palette();
    gridPalette.setColor(QPalette::WindowText, fromBgr(0xB99D7F));
    gridPalette.setColor(QPalette::Base, gridPalette.color(QPalette::Button));
    sgCalc->setPalette(gridPalette);
    sgCalc->setFont(pixelFont(u"MS Sans Serif"_s, 11, false));
    sgCalc->horizontalHeader()->setDefaultSectionSize(50);
    sgCalc->verticalHeader()->setDefaultSectionSize(CalcGridLoader::kValueRowHeight);
    sgCalc->setModel(&m_grid);
    sgCalc->setAccessibleName(u"Навыки мастерства"_s);
    m_delegate = new CalcGridDelegate(sgCalc);
    sgCalc->setItemDelegate(m_delegate);
    sgCalc->selectCell = [this](int row, int col) { return sgCalcSelectCell(row, col); };
    connect(sgCalc, &CalcGridView::pointerMoved, this, [this](int row, int col) { sgCalcMouseMove(row, col); });
    connect(sgCalc, &CalcGridView::gridClicked, this, [this] { sgCalcClick(); });
    connect(sgCalc, &CalcGridView::openRequested, this, [this] {
        // The keyboard has no pointer; it opens the picker on the current cell, and only
        // for as long as the picker is open.
        m_pointerCell = sgCalc->currentRow() * 100 + sgCalc->currentColumn();
        sgCalcClick();
        if (!cbCalc->isVisible())
            m_pointerCell = m_mouseCell;
    });

    cbCalc = new CalcPickerBox(this);
    cbCalc->setObjectName(u"cbCalc"_s);
    cbCalc->setAccessibleName(u"Уровень навыка"_s);
    cbCalc->hide();
    connect(cbCalc, &CalcPickerBox::closedUp, this, [this] { cbCalcCloseUp(); });

    // Focus starts in the current character level; the tab order follows the window's layout.
    setTabOrder(seCalcLevelNow, seCalcLevelWant);
    setTabOrder(seCalcLevelWant, seCalcMasteryNow);
    setTabOrder(seCalcMasteryNow, seCalcMasteryWant);
    setTabOrder(seCalcMasteryWant, tsCalcMastery);
    setTabOrder(tsCalcMastery, sgCalc);
    seCalcLevelNow->setFocus();
}

void TCalcForm::buildBox(CalcSpinBox *spin, CalcBox which, const QString &hint)
{
    static const QString names[] = {u"seCalcLevelNow"_s, u"seCalcLevelWant"_s, u"seCalcMasteryNow"_s,
                                    u"seCalcMasteryWant"_s};
    spin->setObjectName(names[static_cast<int>(which)]);
    spin->setToolTip(hint);
    spin->setAccessibleName(hint);
    spin->setFont(pixelFont(u"Verdana"_s, 11, true));
    spin->setAlignment(Qt::AlignCenter);
    spin->changing = [this, which](int next) { return boxChanging(which, next); };
    connect(spin, &QSpinBox::valueChanged, this, [this, which] { boxChanged(which); });
    connect(spin, &CalcSpinBox::focusEntered, this, [this, which] { boxEntered(which); });
    connect(spin, &CalcSpinBox::focusLeft, this, [this, which] { boxLeft(which); });
}

CalcSpinBox *TCalcForm::box(CalcBox which) const
{
    switch (which) {
    case CalcBox::LevelNow: return seCalcLevelNow;
    case CalcBox::LevelWant: return seCalcLevelWant;
    case CalcBox::MasteryNow: return seCalcMasteryNow;
    case CalcBox::MasteryWant: return seCalcMasteryWant;
    }
    return seCalcLevelNow;
}

QString TCalcForm::planFileName() const
{
    return m_planFile ? m_planFile->FileName() : QString();
}

// ---- showing and closing ----

void TCalcForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { FormShow(); });
}

void TCalcForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

void TCalcForm::FormShow()
{
    // Opening is not a step; the history of earlier showings stays.
    m_history->hold();
    const auto taken = qScopeGuard([this] { m_history->release(QString()); });
    m_dialogFolder = UserFolder::path();
    LoadIni(QString());
    m_skillSpFile = std::make_unique<TIniFile>(AppFolder::file(DataFiles::kCalcCosts.toString()));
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
    if (cbCalc->isVisible()) {
        cbCalc->hide();
        sgCalc->setEnabled(true);
    }
    if (std::exchange(m_pickerStep, false))
        m_history->release(QString::fromUtf16(kPickerStep));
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
    m_planWriteNotice.reset(m_planFile->FileName());
    setWindowTitle(CalcPlanFile::windowCaption(m_planFile->FileName()));
}

void TCalcForm::reportError(const HandbookError &error)
{
    // A plan that cannot be written (read-only, full disk) refuses every entry alike: the player
    // hears of it once, not at every click, and again only after an entry was saved meanwhile.
    if (const auto *failure = dynamic_cast<const FileWriteError *>(&error); failure && !m_planWriteNotice.failed(*failure))
        return;
    m_prompter.showError(error.message());
}

quint64 TCalcForm::planWrites() const
{
    return m_planFile ? m_planFile->successfulWrites() : 0;
}

void TCalcForm::notePlanWrites(quint64 before)
{
    if (planWrites() > before)
        m_planWriteNotice.succeeded();
}

void TCalcForm::tsCalcMasteryChange()
{
    if (!m_planFile)
        return;
    // A switch is not a step: undoing a change made on another mastery shows that mastery again.
    m_history->hold();
    guarded([this] { LoadCalcGrid(); });
    m_history->release(QString());
}

// ---- the grid ----

void TCalcForm::LoadCalcGrid()
{
    if (!m_planFile)
        return;
    m_rules.reset();
    QStringList warnings;
    {
        DrawingSuspender suspend(sgCalc);
        m_delegate->setDrawingEnabled(false);
        const auto resume = qScopeGuard([this] { m_delegate->setDrawingEnabled(true); });

        sgCalc->setFocus();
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

        CalcSetCBValue(CalcBox::MasteryWant);
        CalcSetCBValue(CalcBox::LevelWant);
        CalcSetCBValue(CalcBox::MasteryNow);
        CalcSetCBValue(CalcBox::LevelNow);
        m_rules = std::make_unique<CalcRules>(m_grid, *m_masteryFile, *m_planFile, *this, m_prompter);
        CalcSetMinMax();

        warnings = CalcGridLoader::load(m_grid, *m_masteryFile, *m_planFile);
        setRowHeights();
    }
    sgCalc->setEnabled(true);
    if (sgCalcSelectCell(1, 1))
        SelectGridCell(sgCalc, 1, 1);
    sgCalc->viewport()->update();
    // A broken data file shows what could be read, and says what is wrong with it.
    if (!warnings.isEmpty())
        m_prompter.inform(CalcRules::caption(), warnings.join(u'\n'));
}

void TCalcForm::setRowHeights()
{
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
    if (cbCalc->isVisible())
        return;
    if (col >= 1 && row >= 0 && row % 2 == 1)
        sgCalc->viewport()->setCursor(Qt::PointingHandCursor);
    else
        sgCalc->viewport()->unsetCursor();
    m_pointerCell = row * 100 + col;
    m_mouseCell = m_pointerCell;
}

void TCalcForm::sgCalcClick()
{
    m_history->hold();
    guarded([this] { CalcShowSelect(); });
    if (cbCalc->isVisible())
        m_pickerStep = true;
    else
        m_history->release(QString::fromUtf16(kPickerStep));
}

void TCalcForm::pickerColours(CalcSide side)
{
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
    sgCalc->viewport()->unsetCursor();
    cbCalc->clear();
    const int row = sgCalc->currentRow();
    const int col = sgCalc->currentColumn();
    // The keyboard opens nothing unless the pointer rests on the new current cell.
    if (!m_rules || col < 1 || row < 0 || row % 2 != 1 || row * 100 + col != m_pointerCell)
        return;

    const CalcSide side = CalcRules::sideOfColumn(col);
    pickerColours(side);
    const QRect cell = sgCalc->visualRect(sgCalc->model()->index(row, col));
    const QPoint topLeft = sgCalc->viewport()->mapTo(this, cell.topLeft());
    cbCalc->setGeometry(topLeft.x(), topLeft.y(), 50, cell.height());

    const CalcPickerList list = CalcPicker(*m_rules).open(row, col);
    if (!list.open)
        return;
    cbCalc->addItems(list.entries);
    cbCalc->setCurrentIndex(list.selected);
    sgCalc->setEnabled(false);
    cbCalc->show();
    cbCalc->raise();
    cbCalc->setFocus();
    cbCalc->showPopup();
}

void TCalcForm::cbCalcCloseUp()
{
    if (!cbCalc->isVisible())
        return;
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

// ---- the level boxes ----

int TCalcForm::value(CalcBox which) const
{
    return box(which)->value();
}

void TCalcForm::setValue(CalcBox which, int value)
{
    CalcSpinBox *spin = box(which);
    if (value > spin->maximum())
        spin->setMaximum(value);
    spin->setValue(value);
}

void TCalcForm::CalcSetCBValue(CalcBox which)
{
    CalcSpinBox *spin = box(which);
    spin->setLoading(true);
    const auto unmark = qScopeGuard([spin] { spin->setLoading(false); });
    spin->setRange(CalcLevelBoxRules::kLowest, CalcLevelBoxRules::kHighest);
    spin->setValue(CalcLevelBoxRules::storedValue(*m_planFile, which, pCalcMastName->text()));
}

void TCalcForm::CalcSetMinMax()
{
    CalcBoxStates states;
    const CalcBox all[] = {CalcBox::LevelNow, CalcBox::LevelWant, CalcBox::MasteryNow, CalcBox::MasteryWant};
    for (CalcBox which : all)
        states[which] = {box(which)->value(), box(which)->minimum(), box(which)->maximum()};
    CalcLevelBoxRules::CalcSetMinMax(states);
    // A value that a new bound cuts off changes, and its change handler stores it.
    for (CalcBox which : all) {
        box(which)->setRange(states[which].min, states[which].max);
        box(which)->setValue(states[which].value);
    }
}

void TCalcForm::boxChanged(CalcBox which)
{
    CalcSpinBox *spin = box(which);
    if (spin->isLoading() || !m_planFile)
        return;
    guarded([&] { CalcLevelBoxRules::store(*m_planFile, which, pCalcMastName->text(), spin->value()); });
    // Steps of one box in a row are one change; inside another action this is part of it.
    m_history->commit(boxStepText(which), static_cast<int>(which));
}

bool TCalcForm::boxChanging(CalcBox which, int next)
{
    CalcSpinBox *spin = box(which);
    if (!m_rules)
        return true;
    bool allowed = false;
    guarded([&] {
        switch (CalcLevelBoxRules::stepDecision(spin->isLoading(), spin->value(), next, *m_rules,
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

void TCalcForm::boxEntered(CalcBox which)
{
    if (m_history)
        m_history->closeMerge();
    box(which)->setAcceptedValue(box(which)->value());
}

void TCalcForm::boxLeft(CalcBox which)
{
    CalcSpinBox *spin = box(which);
    if (!m_rules)
        return;
    // Bounds that the new value pushes onto the other boxes belong to this box's step.
    m_history->hold();
    const auto step = qScopeGuard([this, which] {
        m_history->release(boxStepText(which), static_cast<int>(which));
        m_history->closeMerge();
    });
    guarded([&] {
        const auto decision = CalcLevelBoxRules::exitDecision(spin->isLoading(), spin->value(), spin->acceptedValue(),
                                                              *m_rules, CalcLevelBoxRules::sideOf(which));
        if (decision == CalcLevelBoxRules::Exit::ApplyBounds) {
            CalcSetMinMax();
            return;
        }
        spin->setValue(spin->acceptedValue());
        // Back into the box once the focus change that is under way has finished.
        QTimer::singleShot(0, spin, [spin] { spin->setFocus(Qt::OtherFocusReason); });
    });
}

// ---- the plan commands ----

Prompter::FileChoice TCalcForm::fileChoice(bool save) const
{
    return {save, save ? CalcPlanFile::saveDialogTitle() : CalcPlanFile::openDialogTitle(), m_dialogFolder,
            CalcPlanFile::dialogFilter(), CalcPlanFile::defaultSuffix(), CalcPlanFile::fileTypeName()};
}

void TCalcForm::N1Click()
{
    if (!m_planFile || !m_prompter.askYesNo(CalcPlanFile::resetCaption(), CalcPlanFile::resetQuestion(), Prompter::Icon::Information))
        return;
    m_history->hold();
    const auto step = qScopeGuard([this] { m_history->release(QString::fromUtf16(kResetStep)); });
    guarded([this] {
        CalcPlanFile::resetPlannedSkills(*m_planFile);
        LoadCalcGrid();
    });
}

void TCalcForm::N7Click()
{
    if (!m_planFile || !m_prompter.askYesNo(CalcPlanFile::clearCaption(), CalcPlanFile::clearQuestion(), Prompter::Icon::Information))
        return;
    m_history->hold();
    const auto step = qScopeGuard([this] { m_history->release(QString::fromUtf16(kClearStep)); });
    guarded([this] {
        CalcPlanFile::clearAll(*m_planFile);
        LoadCalcGrid();
    });
}

void TCalcForm::N3Click()
{
    if (!m_planFile)
        return;
    const QString target = m_prompter.chooseFile(fileChoice(true));
    if (target.isEmpty())
        return;
    m_history->hold();
    const auto step = qScopeGuard([this] { m_history->release(QString::fromUtf16(kSaveAsStep)); });
    guarded([&] {
        // A failed copy leaves the current plan current and the grid as it is.
        const QString copy = CalcPlanFile::saveAs(m_planFile->FileName(), target);
        LoadIni(copy);
        LoadCalcGrid();
    });
}

void TCalcForm::N4Click()
{
    if (!m_planFile)
        return;
    const QString path = m_prompter.chooseFile(fileChoice(false));
    if (path.isEmpty())
        return;
    m_history->hold();
    const auto step = qScopeGuard([this] { m_history->release(QString::fromUtf16(kLoadStep)); });
    guarded([&] {
        LoadIni(path);
        LoadCalcGrid();
    });
}

void TCalcForm::N6Click()
{
    m_prompter.inform(CalcPlanFile::helpCaption(), CalcPlanFile::helpText(), Prompter::Icon::Information);
}

void TCalcForm::RzMenuToolbarButton1Click()
{
    // A box being typed into finishes (and stores) before the plan file is read.
    RzMenuToolbarButton1->setFocus(Qt::OtherFocusReason);
    if (!m_planFile || !m_skillSpFile)
        return;
    guarded([this] {
        const TIniFile masteryTable(LevelTables::masteryTablePath());
        const TIniFile expTable(LevelTables::expTablePath());
        const CalcTotals totals(*m_planFile, *m_skillSpFile, masteryTable, expTable);
        const QString text = totals.CalcSP(seCalcLevelNow->value(), seCalcLevelWant->value());
        m_prompter.inform(CalcTotals::resultCaption(), text, Prompter::Icon::Information);
    });
}

// ---- undo, redo and the plan as text ----

void TCalcForm::buildPlanHistory()
{
    m_history = std::make_unique<CalcPlanHistory>([this] { return planState(); },
                                                  [this](const CalcPlanState &state, int mastery) {
                                                      restorePlanState(state, mastery);
                                                  },
                                                  [this] { return tsCalcMastery->mastery(); });
    QUndoStack &stack = m_history->stack();

    const auto entry = [this](const QString &name, const QString &text, auto handler) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        // Also reachable while the menu is closed.
        addAction(action);
        return action;
    };
    m_undoAction = entry(u"undoPlanStep"_s, u"Отменить"_s, [this] { undoPlanStep(); });
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = entry(u"redoPlanStep"_s, u"Повторить"_s, [this] { redoPlanStep(); });
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_copyAction = entry(u"copyPlan"_s, u"Копировать план"_s, [this] { copyPlan(); });
    m_pasteAction = entry(u"pastePlan"_s, u"Вставить план"_s, [this] { pastePlan(); });
    for (QAction *action : {m_undoAction, m_redoAction, m_copyAction, m_pasteAction})
        action->setShortcutContext(Qt::WindowShortcut);

    const auto named = [](const QString &entryText, const QString &step) -> QString {
        return step.isEmpty() ? entryText : QString(entryText % u": "_s % step);
    };
    m_undoAction->setEnabled(false);
    m_redoAction->setEnabled(false);
    connect(&stack, &QUndoStack::canUndoChanged, m_undoAction, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, m_redoAction, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, m_undoAction,
            [this, named](const QString &step) { m_undoAction->setText(named(u"Отменить"_s, step)); });
    connect(&stack, &QUndoStack::redoTextChanged, m_redoAction,
            [this, named](const QString &step) { m_redoAction->setText(named(u"Повторить"_s, step)); });

    // Undo and redo first, copy and paste beside save and load.
    QAction *first = PopupMenu1->actions().value(0);
    PopupMenu1->insertActions(first, {m_undoAction, m_redoAction});
    PopupMenu1->insertSeparator(first);
    const QList<QAction *> entries = PopupMenu1->actions();
    PopupMenu1->insertActions(entries.value(entries.indexOf(N4) + 1), {m_copyAction, m_pasteAction});

    // A spin box would take Ctrl+Z for its own text; in this window it undoes the plan.
    for (CalcSpinBox *spin : {seCalcLevelNow, seCalcLevelWant, seCalcMasteryNow, seCalcMasteryWant})
        spin->installEventFilter(this);
}

bool TCalcForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction *action : {m_undoAction, m_redoAction}) {
            if (action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

CalcPlanState TCalcForm::planState() const
{
    if (!m_planFile)
        return {};
    const QString path = m_planFile->FileName();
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
        TIniFile(state.path).replaceContents(state.bytes);
        LoadIni(state.path);
    }
    if (tsCalcMastery->mastery() != mastery) {
        const QSignalBlocker blocker(tsCalcMastery);
        tsCalcMastery->setMastery(mastery);
    }
    LoadCalcGrid();
}

void TCalcForm::undoPlanStep()
{
    if (!m_planFile || cbCalc->isVisible())
        return;
    const QString error = m_history->undo();
    if (!error.isEmpty())
        m_prompter.showError(error); // asked for by the user: said every time
}

void TCalcForm::redoPlanStep()
{
    if (!m_planFile || cbCalc->isVisible())
        return;
    const QString error = m_history->redo();
    if (!error.isEmpty())
        m_prompter.showError(error); // asked for by the user: said every time
}

void TCalcForm::copyPlan()
{
    if (!m_planFile)
        return;
    // A box being typed into stores its value first.
    RzMenuButton1->setFocus(Qt::OtherFocusReason);
    guarded([this] {
        const CalcSkillTable skills = CalcSkillTable::read();
        const QByteArray bytes = planState().bytes;
        const TIniFile plan = TIniFile::fromBytes(bytes);
        QString totals;
        try {
            const TIniFile masteryTable(LevelTables::masteryTablePath());
            const TIniFile expTable(LevelTables::expTablePath());
            const CalcTotals::Figures f = CalcTotals(plan, *m_skillSpFile, masteryTable, expTable)
                                              .figures(seCalcLevelNow->value(), seCalcLevelWant->value());
            totals = CalcPlanSummary::totalsLines(f.expNow, f.spNow, f.masteryNow, f.expWant, f.spWant,
                                                  f.masteryWant);
        } catch (const HandbookError &e) {
            // The plan still travels when a table cannot price it.
            totals = u"Итоги не рассчитаны: "_s % e.message();
        }
        QGuiApplication::clipboard()->setText(
            CalcPlanSummary::text(plan, skills, totals, CalcPlanCode::encode(bytes, skills)));
    });
}

void TCalcForm::pastePlan()
{
    if (!m_planFile || cbCalc->isVisible())
        return;
    const CalcPlanCode::Decoded decoded =
        CalcPlanCode::decode(QGuiApplication::clipboard()->text(), CalcSkillTable::read());
    if (decoded.status != CalcPlanCode::Status::Ok) {
        m_prompter.inform(CalcRules::caption(), decoded.message, Prompter::Icon::Information);
        return;
    }
    const QString question = u"Вставить план из буфера обмена? Он заменит весь план в файле «%1»: уровни "
                             u"персонажа, мастерства и навыков всех мастерств. Отменить вставку можно командой "
                             u"«Отменить»."_s.arg(QDir::toNativeSeparators(m_planFile->FileName()));
    if (!m_prompter.askYesNo(CalcRules::caption(), question, Prompter::Icon::Information))
        return;
    m_history->hold();
    const auto step = qScopeGuard([this] { m_history->release(QString::fromUtf16(kPasteStep)); });
    guarded([&] {
        m_planFile->replaceContents(decoded.planBytes);
        LoadCalcGrid();
    });
}
