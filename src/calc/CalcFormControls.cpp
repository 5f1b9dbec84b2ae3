/*
 * Builds the calculator window's controls and fixes their positions by hand, with no Qt layout.
 * The constructor creates the action and plan-menu buttons, two group boxes of level spin boxes
 * with labels, the mastery tab strip, the skill grid frame and a hidden picker. place() then sets
 * every geometry from one table. Each rectangle is in its parent's coordinates, since the group
 * boxes, the strip and the grid frame hold their own children. Moving a control means editing its
 * rectangle in place().
 */
#include "CalcFormControls.h"

#include "CalcGridDelegate.h"
#include "CalcGridLoader.h"
#include "CalcGridView.h"
#include "CalcMasteryTab.h"
#include "CalcMasteryTabBar.h"
#include "CalcPickerBox.h"
#include "CalcSpinBox.h"
#include "data/Colors.h"
#include "widgets/FontSetup.h"

#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// A control and its rectangle (x, y, width, height) in its parent's coordinates.
struct Placement
{
    QWidget *control;
    QRect rect;
};

// All four level boxes share the font and centring set here; only the name, hint and the two
// colours differ.
void dressBox(CalcSpinBox *box, const QString &name, const QString &hint, const QColor &background,
              const QColor &text)
{
    box->setObjectName(name);
    box->setToolTip(hint);
    box->setAccessibleName(hint);
    box->setFont(pixelFont(u"Verdana"_s, 11, true));
    box->setAlignment(Qt::AlignCenter);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}
} // namespace

CalcFormControls::CalcFormControls(QDialog *window) : m_window(window)
{
    calculateButton = new QPushButton(u"Рассчитать"_s, window);
    calculateButton->setObjectName(u"RzMenuToolbarButton1"_s);
    calculateButton->setAutoDefault(false);
    // The icon is set only if the resource exists; otherwise the button shows its text alone.
    if (QFile::exists(u":/assets/CalcRunButton.png"_s))
        calculateButton->setIcon(QIcon(u":/assets/CalcRunButton.png"_s));

    planMenu = new QMenu(window);
    planMenu->setObjectName(u"PopupMenu1"_s);
    planMenuButton = new QToolButton(window);
    planMenuButton->setObjectName(u"RzMenuButton1"_s);
    planMenuButton->setMenu(planMenu);
    planMenuButton->setPopupMode(QToolButton::InstantPopup);
    // The stylesheet hides the menu indicator that InstantPopup mode would draw beside the icon.
    // Without the icon resource the button shows a down arrow instead.
    planMenuButton->setStyleSheet(u"QToolButton::menu-indicator { image: none; width: 0px; }"_s);
    if (QFile::exists(u":/assets/CalcMenuButton.png"_s))
        planMenuButton->setIcon(QIcon(u":/assets/CalcMenuButton.png"_s));
    else
        planMenuButton->setArrowType(Qt::DownArrow);
    planMenuButton->setToolTip(u"Действия с планом"_s);
    planMenuButton->setAccessibleName(u"Действия с планом"_s);

    // place() runs at the end of the constructor and needs every control in its table, so the
    // builders run first.
    buildLevelBoxes();

    // The mastery tabs: the first mastery at the bottom of the strip.
    masteryStrip = new QWidget(window);
    // The tab bar is a child of masteryStrip, so place() gives its rectangle in the strip's
    // coordinates. Each mastery's colour goes through fromBgr.
    tsCalcMastery = new CalcMasteryTabBar(masteryStrip);
    tsCalcMastery->setObjectName(u"tsCalcMastery"_s);
    for (int i = 0; i < CalcMasteryTab::kCount; ++i) {
        const CalcMasteryTab tab = CalcMasteryTab::at(i);
        tsCalcMastery->addMastery(tab.caption, fromBgr(tab.colour));
    }

    buildGrid();

    cbCalc = new CalcPickerBox(window);
    cbCalc->setObjectName(u"cbCalc"_s);
    cbCalc->setAccessibleName(u"Уровень навыка"_s);
    // The picker starts hidden and is not in place()'s table, so it gets no fixed position here.
    cbCalc->hide();

    // Focus starts in the current character level; the tab order follows the window's layout.
    QWidget::setTabOrder(seCalcLevelNow, seCalcLevelWant);
    QWidget::setTabOrder(seCalcLevelWant, seCalcMasteryNow);
    QWidget::setTabOrder(seCalcMasteryNow, seCalcMasteryWant);
    QWidget::setTabOrder(seCalcMasteryWant, tsCalcMastery);
    QWidget::setTabOrder(tsCalcMastery, sgCalc);

    place();
}

void CalcFormControls::place()
{
    // The strip holds one kTabHeight per mastery. The bar sits at 178 - stripHeight in the
    // 178-high strip, so its bottom meets the strip's bottom: with 5 tabs of 20 pixels the bar is
    // 100 high at y 78.
    const int stripHeight = CalcMasteryTab::kCount * CalcMasteryTabBar::kTabHeight;
    // sgCalc sits at 1,1 as 622x438 inside the 624x440 frame, so one pixel of the frame's dark
    // background shows on each side.
    const Placement layout[] = {
        {calculateButton, {8, 7, 110, 23}},
        {planMenuButton, {119, 7, 26, 23}},
        {characterLevelPanel, {8, 35, 138, 70}},
        {m_levelNowLabel, {8, 18, 58, 14}},
        {m_levelWantLabel, {72, 18, 58, 14}},
        {seCalcLevelNow, {8, 34, 58, 24}},
        {seCalcLevelWant, {72, 34, 58, 24}},
        {pCalcMastery, {7, 176, 138, 91}},
        {pCalcMastName, {6, 19, 126, 18}},
        {m_masteryNowLabel, {8, 40, 58, 14}},
        {m_masteryWantLabel, {72, 40, 58, 14}},
        {seCalcMasteryNow, {8, 56, 58, 24}},
        {seCalcMasteryWant, {72, 56, 58, 24}},
        {masteryStrip, {0, 271, 153, 178}},
        {tsCalcMastery, {0, 178 - stripHeight, CalcMasteryTabBar::kTabWidth + 4, stripHeight}},
        {pCalcGrid, {152, 8, 624, 440}},
        {sgCalc, {1, 1, 622, 438}},
    };
    for (const Placement &placement : layout)
        placement.control->setGeometry(placement.rect);
}

void CalcFormControls::buildLevelBoxes()
{
    characterLevelPanel = new QGroupBox(u" Уров. персонажа "_s, m_window);
    characterLevelPanel->setObjectName(u"RzPanel23"_s);
    m_levelNowLabel = new QLabel(u"Сейчас:"_s, characterLevelPanel);
    m_levelWantLabel = new QLabel(u"Хочу:"_s, characterLevelPanel);
    seCalcLevelNow = new CalcSpinBox(characterLevelPanel);
    seCalcLevelWant = new CalcSpinBox(characterLevelPanel);
    m_levelNowLabel->setBuddy(seCalcLevelNow);
    m_levelWantLabel->setBuddy(seCalcLevelWant);

    pCalcMastery = new QGroupBox(u" Уров. мастерства "_s, m_window);
    pCalcMastery->setObjectName(u"pCalcMastery"_s);
    pCalcMastName = new QLabel(pCalcMastery);
    pCalcMastName->setObjectName(u"pCalcMastName"_s);
    pCalcMastName->setAlignment(Qt::AlignCenter);
    pCalcMastName->setAutoFillBackground(true);
    pCalcMastName->setFrameShape(QFrame::StyledPanel);
    pCalcMastName->setFont(pixelFont(u"MS Sans Serif"_s, 11, true));
    m_masteryNowLabel = new QLabel(u"Сейчас:"_s, pCalcMastery);
    m_masteryWantLabel = new QLabel(u"Хочу:"_s, pCalcMastery);
    seCalcMasteryNow = new CalcSpinBox(pCalcMastery);
    seCalcMasteryWant = new CalcSpinBox(pCalcMastery);
    m_masteryNowLabel->setBuddy(seCalcMasteryNow);
    m_masteryWantLabel->setBuddy(seCalcMasteryWant);

    // The boxes take the grid delegate's now/want colours so they match the grid cells: the
    // character level boxes on white, the mastery boxes on the delegate's backgrounds.
    const QColor nowText = fromBgr(CalcGridDelegate::kNowText);
    const QColor wantText = fromBgr(CalcGridDelegate::kWantText);
    dressBox(seCalcLevelNow, u"seCalcLevelNow"_s, u"Уровень вашего персонажа"_s, Qt::white, nowText);
    dressBox(seCalcLevelWant, u"seCalcLevelWant"_s, u"Планируемый уровень персонажа"_s, Qt::white, wantText);
    dressBox(seCalcMasteryNow, u"seCalcMasteryNow"_s, u"Уровень вашего мастерства"_s,
             fromBgr(CalcGridDelegate::kNowBackground), nowText);
    dressBox(seCalcMasteryWant, u"seCalcMasteryWant"_s, u"Уровень расчетного мастерства"_s,
             fromBgr(CalcGridDelegate::kWantBackground), wantText);
}

void CalcFormControls::buildGrid()
{
    pCalcGrid = new QFrame(m_window);
    pCalcGrid->setObjectName(u"pCalcGrid"_s);
    // Filled with the palette's Dark colour, which forms the one-pixel border around sgCalc.
    pCalcGrid->setAutoFillBackground(true);
    QPalette framePalette = pCalcGrid->palette();
    framePalette.setColor(QPalette::Window, framePalette.color(QPalette::Dark));
    pCalcGrid->setPalette(framePalette);

    sgCalc = new CalcGridView(pCalcGrid);
    sgCalc->setObjectName(u"sgCalc"_s);
    sgCalc->setFrameShape(QFrame::Box);
    sgCalc->setFrameShadow(QFrame::Plain);
    sgCalc->setLineWidth(1);
    QPalette gridPalette = sgCalc->palette();
    gridPalette.setColor(QPalette::WindowText, fromBgr(0xB99D7F));
    // Empty grid area takes the palette's Button colour instead of the usual Base.
    gridPalette.setColor(QPalette::Base, gridPalette.color(QPalette::Button));
    sgCalc->setPalette(gridPalette);
    sgCalc->setFont(pixelFont(u"MS Sans Serif"_s, 11, false));
    sgCalc->horizontalHeader()->setDefaultSectionSize(50);
    // Rows take their height from CalcGridLoader, so the view and the loader use the same row
    // height.
    sgCalc->verticalHeader()->setDefaultSectionSize(CalcGridLoader::kValueRowHeight);
    sgCalc->setAccessibleName(u"Навыки мастерства"_s);
}
