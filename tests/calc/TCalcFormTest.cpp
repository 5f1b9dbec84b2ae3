/*
 * Tests the plan calculator window against a five-level mastery table. The areas covered are how
 * it opens, the level picker over the grid, the four level boxes and their bounds, the mastery
 * tabs, saving and loading plans, and the calculation report. Each test usually writes a plan
 * file, opens the window, acts through clicks, keys or menu entries, and then checks the widgets.
 * It also checks the stored plan through planValue and the messages recorded by the prompter.
 * Write failures are simulated with read-only permissions or with SafeFile's fault hook. The aim
 * is to show that each failure is reported once and leaves the file untouched.
 */
#include "TestRegistry.h"
#include "CalcFormFixture.h"
#include "calc/CalcMasteryTab.h"
#include "calc/CalcMasteryTabBar.h"
#include "data/Colors.h"
#include "data/SafeFile.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {
// The second number on each line is the running total of the first: 5, then 5+7=12, then 12+15=27,
// then 27+23=50, then 50+32=82. calculatesTheStoredPlan relies on these totals.
const QString kMasteryTable = u"[Main]\r\n1=5;5\r\n2=7;12\r\n3=15;27\r\n4=23;50\r\n5=32;82\r\n"_s;
} // namespace

class TCalcFormTest : public QObject, private CalcFormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnTheDefaultPlan();
    void pickerListOnClickedCell_data();
    void pickerListOnClickedCell();
    void pickerOpensOnlyWherePointerRests();
    void missingMasteryFileLeavesOneEmptyRow();
    void choosingNowBringsWantAlong_data();
    void choosingNowBringsWantAlong();
    void missingRequirementIsFilledInOnYes();
    void spinRefusalKeepsValue();
    void unwritablePlanReportedOnce_data();
    void unwritablePlanReportedOnce();
    void planFailureAfterSuccessReportedAgain();
    void typedLoweringIsRestoredOnLeaving();
    void typedLevelRaisesBoundsOnLeaving();
    void switchingMasteryReloadsGridAndBoxes();
    void saveAsThenChangeThenLoadShowsOldFile();
    void saveAsOfMissingPlanReportsAndKeepsPlan();
    void resetPlannedSkillsKeepsLevels();
    void clearAllThenCalculate();
    void calculatesTheStoredPlan();
    void drawsValueCellsInTheirColours();
    void masteryTabsShowTheirMasteries();

private:
    QStringList pickerEntries() const;
};

void TCalcFormTest::init()
{
    setUpWindow(kMasteryTable);
}

void TCalcFormTest::cleanup()
{
    tearDownWindow();
}

// The entries currently offered by the picker combo box, in order.
QStringList TCalcFormTest::pickerEntries() const
{
    QStringList entries;
    for (int i = 0; i < cbCalc()->count(); ++i)
        entries.append(cbCalc()->itemText(i));
    return entries;
}

void TCalcFormTest::opensOnTheDefaultPlan()
{
    writePlan(u"[Now]\r\nLevel=20\r\nSword=6\r\n[Want]\r\nLevel=30\r\nSword=9\r\n[NowSkills]\r\nУдар=2\r\n"_s);
    // Whatever tab was chosen before, the window opens on the first mastery.
    control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->setMastery(3);
    openWindow();
    QCOMPARE(m_form->windowTitle(), u"SP Калькулятор   [ файл данных: "_s % planPath() % u" ]"_s);
    QCOMPARE(m_form->size(), QSize(782, 453));
    QCOMPARE(control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->mastery(), 0);
    QCOMPARE(control<QLabel>(u"pCalcMastName"_s)->text(), u"Sword"_s);
    QCOMPARE(spin(u"seCalcLevelNow"_s)->value(), 20);
    QCOMPARE(spin(u"seCalcLevelWant"_s)->value(), 30);
    QCOMPARE(spin(u"seCalcMasteryNow"_s)->value(), 6);
    QCOMPARE(spin(u"seCalcMasteryWant"_s)->value(), 9);
    // The boxes hold each other in bounds.
    QCOMPARE(spin(u"seCalcLevelWant"_s)->minimum(), 20);
    QCOMPARE(spin(u"seCalcMasteryNow"_s)->maximum(), 20);
    QCOMPARE(spin(u"seCalcMasteryWant"_s)->maximum(), 30);
    QCOMPARE(spin(u"seCalcMasteryWant"_s)->minimum(), 6);

    CalcGridView *grid = sgCalc();
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(grid->model()->columnCount(), 13);
    QCOMPARE(grid->rowHeight(0), 36);
    QCOMPARE(grid->rowHeight(1), 24);
    QCOMPARE(grid->columnWidth(0), 100);
    QCOMPARE(grid->columnWidth(10), 50);
    // Column 11 is one pixel wide.
    QCOMPARE(grid->columnWidth(11), 1);
    // The texts a screen reader reads are in the items.
    QCOMPARE(cellText(0, 0), u"Клинок"_s);
    QCOMPARE(cellText(0, 2), u"Удар"_s);
    QCOMPARE(cellText(1, 1), u"2"_s);
    QCOMPARE(cellText(1, 2), u"2"_s); // Want follows Now when not planned
    QCOMPARE(cellText(1, 3), u"-"_s);
    QCOMPARE(cellText(1, 5), u"x"_s);
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->currentColumn(), 1);
    QVERIFY(!cbCalc()->isVisible());

    // Closing releases the plan; reopening takes the default plan again.
    m_form->close();
    // An empty plan file name tells the next openWindow to take the default plan again.
    QVERIFY(m_form->planFileName().isEmpty());
}

void TCalcFormTest::pickerListOnClickedCell_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("selected");

    // Level and mastery 70 on both sides, so no mastery bound limits the picker.
    const QString high = u"[Now]\r\nLevel=70\r\nSword=70\r\n[Want]\r\nLevel=70\r\nSword=70\r\n"_s;
    QTest::newRow("now cell starts with none") << high << 1 << QStringList{u"-"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}
                                               << u"-"_s;
    QTest::newRow("want cell starts at the now level")
        << (high % u"[NowSkills]\r\nУдар=3\r\n"_s) << 2 << QStringList{u"3"_s, u"4"_s, u"5"_s} << u"3"_s;
    QTest::newRow("want cell beside none offers none then 1")
        << high << 2 << QStringList{u"-"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s} << u"-"_s;
    // Sword mastery 4 limits Удар to level 3, while the stored level 2 stays selected.
    QTest::newRow("levels stop at the mastery of the side")
        << u"[Now]\r\nLevel=70\r\nSword=4\r\n[NowSkills]\r\nУдар=2\r\n"_s << 1
        << QStringList{u"-"_s, u"1"_s, u"2"_s, u"3"_s} << u"2"_s;
}

void TCalcFormTest::pickerListOnClickedCell()
{
    QFETCH(QString, plan);
    QFETCH(int, col);
    QFETCH(QStringList, entries);
    QFETCH(QString, selected);
    writePlan(plan);
    openWindow();

    clickCell(1, col);
    QVERIFY(cbCalc()->isVisible());
    // The grid is disabled while the picker is open.
    QVERIFY(!sgCalc()->isEnabled());
    // For row 1 the expected pointer cell is 100 plus the column, e.g. 102 for column 2.
    QCOMPARE(m_form->pointerCell(), 100 + col);
    QCOMPARE(pickerEntries(), entries);
    QCOMPARE(cbCalc()->currentText(), selected);
    // The picker lies over the cell, a default column wide.
    const QRect cell = sgCalc()->visualRect(sgCalc()->model()->index(1, col));
    QCOMPARE(cbCalc()->geometry().topLeft(), sgCalc()->viewport()->mapTo(m_form.get(), cell.topLeft()));
    // The picker is 50 wide, the same width the default columns have.
    QCOMPARE(cbCalc()->width(), 50);

    // Dismissing the list stores the shown value again and gives the grid back.
    choose(selected);
    QVERIFY(sgCalc()->isEnabled());
    QVERIFY(m_prompter->shown.isEmpty());
    QVERIFY(m_prompter->errors().isEmpty());
}

// The picker opens only on a value cell that is current and lies under the pointer, or after Enter
// on the current cell. Clicks on other cells change neither the current cell nor the picker.
void TCalcFormTest::pickerOpensOnlyWherePointerRests()
{
    writePlan(u"[Now]\r\nLevel=70\r\nSword=70\r\n[Want]\r\nLevel=70\r\nSword=70\r\n"_s);
    openWindow();
    CalcGridView *grid = sgCalc();

    // Header, series and filler cells never become current, and open nothing.
    for (const QPoint &cell : {QPoint(2, 0), QPoint(0, 1), QPoint(5, 1), QPoint(3, 2)}) {
        clickCell(cell.y(), cell.x());
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 1);
        QVERIFY(!cbCalc()->isVisible());
    }

    // The keyboard moves the current cell, but the picker stays shut while the pointer
    // rests elsewhere.
    QTest::mouseMove(grid->viewport(), cellCentre(0, 0));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentColumn(), 2);
    QVERIFY(!cbCalc()->isVisible());
    // Down leads to a header row, which is refused.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), 1);

    // Enter opens the picker on the current cell for a keyboard user.
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(cbCalc()->isVisible());
    QCOMPARE(m_form->pointerCell(), 102);
    choose(u"-"_s);
    // Arrowing away and back opens nothing: the keyboard's picker was for that one opening.
    QTest::keyClick(grid, Qt::Key_Left);
    QVERIFY(!cbCalc()->isVisible());
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentColumn(), 2);
    QVERIFY(!cbCalc()->isVisible());

    // Clicking the current cell again opens it.
    clickCell(1, 2);
    QVERIFY(cbCalc()->isVisible());
    choose(u"-"_s);
}

void TCalcFormTest::missingMasteryFileLeavesOneEmptyRow()
{
    // Without Sword's info file, the first mastery has no skills to show.
    QFile::remove(m_dir->filePath(u"info/Sword.inf"_s));
    openWindow();
    QCOMPARE(sgCalc()->model()->rowCount(), 1);
    // The only row is not a value row, so a click on it opens nothing.
    clickCell(0, 1);
    QVERIFY(!cbCalc()->isVisible());
    // Drawing the empty row must not trip over its empty picture texts.
    QVERIFY(!sgCalc()->viewport()->grab().isNull());
    QVERIFY(m_prompter->errors().isEmpty());
    // The other masteries still load.
    control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->setMastery(1);
    QCOMPARE(sgCalc()->model()->rowCount(), 2);
}

void TCalcFormTest::choosingNowBringsWantAlong_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("want");

    // Now Удар starts at 2 and Want at 3. Want is raised only when the chosen Now level exceeds
    // it.
    QTest::newRow("higher now raises want") << u"5"_s << u"5"_s;
    QTest::newRow("lower now keeps want") << u"1"_s << u"3"_s;
    QTest::newRow("no level keeps want") << u"-"_s << u"3"_s;
}

void TCalcFormTest::choosingNowBringsWantAlong()
{
    QFETCH(QString, chosen);
    QFETCH(QString, want);
    writePlan(u"[Now]\r\nLevel=70\r\nSword=70\r\n[Want]\r\nLevel=70\r\nSword=70\r\n"
              "[NowSkills]\r\nУдар=2\r\n[WantSkills]\r\nУдар=3\r\n"_s);
    openWindow();

    clickCell(1, 1);
    QVERIFY(cbCalc()->isVisible());
    choose(chosen);
    QCOMPARE(cellText(1, 1), chosen);
    QCOMPARE(cellText(1, 2), want);
    // The choice is written to the plan at once, for both sides.
    QCOMPARE(planValue(u"NowSkills"_s, u"Удар"_s), chosen);
    QCOMPARE(planValue(u"WantSkills"_s, u"Удар"_s), want);

    // The plan is there again when the window is opened anew.
    m_form->close();
    openWindow();
    QCOMPARE(cellText(1, 1), chosen);
    QCOMPARE(cellText(1, 2), want);
}

void TCalcFormTest::missingRequirementIsFilledInOnYes()
{
    // "Рывок" needs level 2 of "Удар", which is only at 1; level 2 needs mastery 2.
    writePlan(u"[Now]\r\nLevel=10\r\nSword=1\r\n[Want]\r\nLevel=10\r\nSword=1\r\n[NowSkills]\r\nУдар=1\r\n"_s);
    openWindow();
    // Queues one yes for the question about filling in the requirement.
    m_prompter->answers = {true};

    clickCell(1, 3);
    // The click on the Рывок cell first asks the question, before any picker opens.
    QVERIFY(!m_prompter->shown.isEmpty());
    QVERIFY(m_prompter->shown.constFirst().startsWith(u"Выбор имеющегося навыка|"_s));
    QCOMPARE(cellText(1, 1), u"2"_s);
    QCOMPARE(planValue(u"NowSkills"_s, u"Удар"_s), u"2"_s);
    // The level needed more mastery than the box showed: the box rose and stored it.
    QCOMPARE(spin(u"seCalcMasteryNow"_s)->value(), 2);
    QCOMPARE(planValue(u"Now"_s, u"Sword"_s), u"2"_s);
    // Then the picker opened on "Рывок", whose first level needs mastery 3 > 2: a message,
    // no picker.
    QVERIFY(!cbCalc()->isVisible());
    QCOMPARE(m_prompter->shown.size(), 2);
    QCOMPARE(m_prompter->shown.at(1),
             u"Калькулятор SP|Для выбора этого скилла требуется уровень мастерства не ниже 3"_s);
    // The grid is enabled again even though no picker opened.
    QVERIFY(sgCalc()->isEnabled());
}

void TCalcFormTest::spinRefusalKeepsValue()
{
    // A chosen Now level 4 of "Удар" needs mastery 8.
    writePlan(u"[Now]\r\nLevel=20\r\nSword=9\r\n[Want]\r\nLevel=20\r\nSword=9\r\n[NowSkills]\r\nУдар=4\r\n"_s);
    openWindow();
    CalcSpinBox *box = spin(u"seCalcMasteryNow"_s);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());

    QTest::keyClick(box, Qt::Key_Down); // 9 -> 8 is allowed
    QCOMPARE(box->value(), 8);
    QCOMPARE(planValue(u"Now"_s, u"Sword"_s), u"8"_s);
    QVERIFY(m_prompter->shown.isEmpty());

    QTest::keyClick(box, Qt::Key_Down); // 8 -> 7 is refused
    QCOMPARE(box->value(), 8);
    QCOMPARE(planValue(u"Now"_s, u"Sword"_s), u"8"_s);
    QCOMPARE(m_prompter->shown,
             QStringList{u"Понижение уровня|Нельзя понизить уровень до 7, т.к.:\r"
                         "\r\n\t- навык \"Удар\" со значением 4 требует уровень мастерства 8\t"_s});
    // The last accepted value stays 8, so the next check starts from it.
    QCOMPARE(box->acceptedValue(), 8);

    // Raising is never checked.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), 9);
    QCOMPARE(m_prompter->shown.size(), 1);
}

void TCalcFormTest::unwritablePlanReportedOnce_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("read-only") << false;
    QTest::newRow("full disk") << true;
}

void TCalcFormTest::unwritablePlanReportedOnce()
{
    QFETCH(bool, fullDisk);
    const QString plan = u"[Now]\r\nLevel=20\r\nSword=9\r\n[Want]\r\nLevel=20\r\nSword=9\r\n"_s;
    writePlan(plan);
    // Full disk is simulated by failing only the write step; read-only is simulated through file
    // permissions.
    if (fullDisk)
        SafeFile::setWriteFault([](SafeFile::Step step) { return step == SafeFile::Step::Write; });
    else
        QVERIFY(QFile::setPermissions(planPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Clears the fault hook even if a check below fails and returns early.
    const auto noFault = qScopeGuard([] { SafeFile::setWriteFault({}); });
    openWindow();
    CalcSpinBox *box = spin(u"seCalcLevelWant"_s);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Three separate failed writes are expected to produce only one error message.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(box, Qt::Key_Up);

    QCOMPARE(m_prompter->errors(), QStringList{u"Unable to write to "_s + planPath()});
    QCOMPARE(TestSupport::readText(planPath()), plan);
    // Only the info folder and the plan remain, so no temporary file is left behind by the failed
    // writes.
    QCOMPARE(TestSupport::allEntries(m_dir->path()), (QStringList{u"info"_s, u"sp_calc.spc"_s}));

    // A plan opened anew is reported anew.
    m_form->close();
    // Shows the same window again instead of calling openWindow, so the pointer to the box stays
    // valid.
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Up);
    // Reopening restarts reporting, so one more failed write produces a second error.
    QCOMPARE(m_prompter->errors().size(), 2);
}

void TCalcFormTest::planFailureAfterSuccessReportedAgain()
{
    writePlan(u"[Now]\r\nLevel=20\r\n[Want]\r\nLevel=20\r\n"_s);
    bool diskFull = true;
    // The lambda captures diskFull by reference, so the test can switch the fault on and off
    // between key presses.
    SafeFile::setWriteFault([&diskFull](SafeFile::Step step) { return diskFull && step == SafeFile::Step::Write; });
    const auto noFault = qScopeGuard([] { SafeFile::setWriteFault({}); });
    openWindow();
    CalcSpinBox *box = spin(u"seCalcLevelWant"_s);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    // Two presses (21 and 22) fail with a single error between them.
    QCOMPARE(m_prompter->errors().size(), 1);

    // The disk has room again for a while, then fills up once more: that is news.
    diskFull = false;
    QTest::keyClick(box, Qt::Key_Up);
    // The third press succeeds, so the file holds 20+3=23.
    QCOMPARE(TIniFile(planPath()).ReadInteger(u"Want"_s, u"Level"_s, 0), 23);
    diskFull = true;
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    // 24 and 25 fail again. Coming after a success, this counts as a new failure, and exactly one
    // more error appears.
    QCOMPARE(m_prompter->errors(), QStringList(2, u"Unable to write to "_s + planPath()));
}

// Typed text takes effect at once but is checked only when the box loses the focus. Lowering
// mastery to 5 conflicts with Удар 4, which needs mastery 8, so the box returns to 9.
void TCalcFormTest::typedLoweringIsRestoredOnLeaving()
{
    writePlan(u"[Now]\r\nLevel=20\r\nSword=9\r\n[Want]\r\nLevel=20\r\nSword=9\r\n[NowSkills]\r\nУдар=4\r\n"_s);
    openWindow();
    CalcSpinBox *box = spin(u"seCalcMasteryNow"_s);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->acceptedValue(), 9);

    box->selectAll();
    QTest::keyClicks(box, u"5"_s);
    QCOMPARE(box->value(), 5); // typed text is taken at once
    spin(u"seCalcLevelNow"_s)->setFocus();
    QTRY_VERIFY(box->hasFocus()); // the focus comes back to the refused box
    QCOMPARE(box->value(), 9);
    QCOMPARE(planValue(u"Now"_s, u"Sword"_s), u"9"_s);
    QCOMPARE(m_prompter->shown.size(), 1);
    QVERIFY(m_prompter->shown.constFirst().startsWith(u"Понижение уровня|Нельзя понизить уровень до 5"_s));
    // The bounds were not applied: the wanted mastery still starts at 9.
    QCOMPARE(spin(u"seCalcMasteryWant"_s)->minimum(), 9);
}

// A level typed into a box applies its bounds when the box loses the focus. The focus is moved to
// the calculate button to trigger this.
void TCalcFormTest::typedLevelRaisesBoundsOnLeaving()
{
    writePlan(u"[Now]\r\nLevel=40\r\nSword=30\r\n[Want]\r\nLevel=40\r\nSword=20\r\n"_s);
    openWindow();
    // Loading brought the wanted mastery up to the current one, and stored it.
    QCOMPARE(spin(u"seCalcMasteryWant"_s)->value(), 30);
    QCOMPARE(planValue(u"Want"_s, u"Sword"_s), u"30"_s);

    CalcSpinBox *level = spin(u"seCalcLevelNow"_s);
    level->setFocus();
    QTRY_VERIFY(level->hasFocus());
    level->selectAll();
    QTest::keyClicks(level, u"50"_s);
    control<QPushButton>(u"RzMenuToolbarButton1"_s)->setFocus();
    QTRY_VERIFY(!level->hasFocus());
    // Raising Now level to 50 pushes Want level up with it, and both are stored.
    QCOMPARE(spin(u"seCalcLevelWant"_s)->value(), 50);
    QCOMPARE(planValue(u"Now"_s, u"Level"_s), u"50"_s);
    QCOMPARE(planValue(u"Want"_s, u"Level"_s), u"50"_s);

    // Typing past the upper bound leaves the bound in the box.
    CalcSpinBox *mastery = spin(u"seCalcMasteryNow"_s);
    mastery->setFocus();
    QTRY_VERIFY(mastery->hasFocus());
    mastery->selectAll();
    // 60 is above the cap of Now mastery, which is the Now level of 50, so the box and the file
    // keep 50.
    QTest::keyClicks(mastery, u"60"_s);
    control<QPushButton>(u"RzMenuToolbarButton1"_s)->setFocus();
    QTRY_VERIFY(!mastery->hasFocus());
    QCOMPARE(mastery->value(), 50);
    QCOMPARE(planValue(u"Now"_s, u"Sword"_s), u"50"_s);
}

// The character levels are shared by all masteries, while the mastery boxes and the grid belong to
// the shown mastery.
void TCalcFormTest::switchingMasteryReloadsGridAndBoxes()
{
    writePlan(u"[Now]\r\nLevel=30\r\nSword=5\r\nSpear=7\r\n[Want]\r\nLevel=40\r\nSword=6\r\nSpear=12\r\n"
              "[NowSkills]\r\nУдар=2\r\nУкол=1\r\n"_s);
    openWindow();
    QCOMPARE(cellText(0, 0), u"Клинок"_s);

    // A character level changed on one mastery is there on the next.
    spin(u"seCalcLevelWant"_s)->setValue(45);
    QCOMPARE(planValue(u"Want"_s, u"Level"_s), u"45"_s);

    control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->setMastery(1);
    QCOMPARE(control<QLabel>(u"pCalcMastName"_s)->text(), u"Spear"_s);
    // fromBgr converts the blue-green-red value used for the label's background colour.
    QCOMPARE(control<QLabel>(u"pCalcMastName"_s)->palette().color(QPalette::Window), fromBgr(0xFFB3FF));
    QCOMPARE(spin(u"seCalcMasteryNow"_s)->value(), 7);
    QCOMPARE(spin(u"seCalcMasteryWant"_s)->value(), 12);
    QCOMPARE(spin(u"seCalcLevelNow"_s)->value(), 30);
    QCOMPARE(spin(u"seCalcLevelWant"_s)->value(), 45);
    QCOMPARE(sgCalc()->model()->rowCount(), 2);
    QCOMPARE(cellText(0, 0), u"Древко"_s);
    QCOMPARE(cellText(0, 2), u"Укол"_s);
    QCOMPARE(cellText(1, 1), u"1"_s);

    // A change of the mastery box goes under the shown mastery's name.
    spin(u"seCalcMasteryNow"_s)->setValue(8);
    QCOMPARE(planValue(u"Now"_s, u"Spear"_s), u"8"_s);
    QCOMPARE(planValue(u"Now"_s, u"Sword"_s), u"5"_s);

    control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->setMastery(0);
    QCOMPARE(spin(u"seCalcMasteryNow"_s)->value(), 5);
    QCOMPARE(cellText(0, 0), u"Клинок"_s);
}

void TCalcFormTest::saveAsThenChangeThenLoadShowsOldFile()
{
    writePlan(u"[Now]\r\nLevel=10\r\nSword=3\r\n[Want]\r\nLevel=10\r\nSword=3\r\n"_s);
    openWindow();
    const QString copy = m_dir->filePath(u"plans/copy.spc"_s);
    const QByteArray before = TestSupport::readBytes(planPath());

    m_prompter->saveChoice = copy;
    triggerFromMenu(u"Сохранить"_s);
    QVERIFY(m_prompter->errors().isEmpty());
    QCOMPARE(TestSupport::readBytes(copy), before);
    // Save-as copies the file with its modification time, then makes the copy the plan that the
    // window edits.
    QCOMPARE(QFileInfo(copy).lastModified(), QFileInfo(planPath()).lastModified());
    QCOMPARE(m_form->planFileName(), copy);
    QVERIFY(m_form->windowTitle().contains(copy));

    // The change goes to the copy only.
    spin(u"seCalcLevelNow"_s)->setValue(15);
    QCOMPARE(TIniFile(copy).ReadString(u"Now"_s, u"Level"_s, {}), u"15"_s);
    QCOMPARE(TestSupport::readBytes(planPath()), before);

    m_prompter->openChoice = planPath();
    triggerFromMenu(u"Загрузить"_s);
    QVERIFY(m_prompter->errors().isEmpty());
    QCOMPARE(m_form->planFileName(), planPath());
    QCOMPARE(spin(u"seCalcLevelNow"_s)->value(), 10);
    QVERIFY(m_form->windowTitle().contains(planPath()));

    // A cancelled dialog changes nothing.
    m_prompter->openChoice.clear();
    triggerFromMenu(u"Загрузить"_s);
    QCOMPARE(m_form->planFileName(), planPath());
}

void TCalcFormTest::saveAsOfMissingPlanReportsAndKeepsPlan()
{
    // init wrote no plan, so save-as has no file to copy from.
    openWindow(); // a fresh folder: nothing stored yet
    const QString title = m_form->windowTitle();
    m_prompter->saveChoice = m_dir->filePath(u"copy.spc"_s);
    triggerFromMenu(u"Сохранить"_s);
    QCOMPARE(m_prompter->errors().size(), 1);
    QVERIFY2(m_prompter->errors().constFirst().contains(planPath()), qPrintable(m_prompter->errors().constFirst()));
    QCOMPARE(m_form->windowTitle(), title);
    QCOMPARE(m_form->planFileName(), planPath());
    // A failed save-as neither creates the copy nor writes the plan.
    QVERIFY(!QFile::exists(m_dir->filePath(u"copy.spc"_s)));
    QVERIFY(!QFile::exists(planPath()));
}

void TCalcFormTest::resetPlannedSkillsKeepsLevels()
{
    writePlan(u"[Now]\r\nLevel=30\r\nSword=10\r\n[Want]\r\nLevel=40\r\nSword=12\r\n"
              "[NowSkills]\r\nУдар=2\r\n[WantSkills]\r\nУдар=5\r\n"_s);
    openWindow();
    QCOMPARE(cellText(1, 2), u"5"_s);

    // Answering no to the confirmation leaves the planned skills as they were.
    m_prompter->menuAnswers = {false};
    triggerFromMenu(u"Сбросить планируемые навыки"_s);
    QCOMPARE(cellText(1, 2), u"5"_s);

    m_prompter->menuAnswers = {true};
    triggerFromMenu(u"Сбросить планируемые навыки"_s);
    QCOMPARE(m_prompter->questions.constLast(), u"Сброс хотелок|Сбросить все планируемые навыки? Вы уверены?"_s);
    // Reset returns the Want cell to the Now level while keeping the wanted levels of the
    // character and the mastery.
    QCOMPARE(cellText(1, 2), u"2"_s);
    QCOMPARE(spin(u"seCalcLevelWant"_s)->value(), 40);
    QCOMPARE(spin(u"seCalcMasteryWant"_s)->value(), 12);
    QCOMPARE(planValue(u"WantSkills"_s, u"Удар"_s), u"<none>"_s);
}

void TCalcFormTest::clearAllThenCalculate()
{
    writePlan(u"[Now]\r\nLevel=3\r\nSword=2\r\n[Want]\r\nLevel=4\r\nSword=3\r\n[NowSkills]\r\nУдар=2\r\n"_s);
    openWindow();

    m_prompter->menuAnswers = {true};
    triggerFromMenu(u"Очистить все"_s);
    QCOMPARE(m_prompter->questions,
             QStringList{u"Сброс всех параметров|Сбросить все параметры навыков и мастерства? Вы уверены?"_s});
    // Clearing sets all four boxes to 1 and removes all four plan sections from the file.
    for (CalcSpinBox *box : {spin(u"seCalcLevelNow"_s), spin(u"seCalcLevelWant"_s), spin(u"seCalcMasteryNow"_s),
                             spin(u"seCalcMasteryWant"_s)})
        QCOMPARE(box->value(), 1);
    QCOMPARE(cellText(1, 1), u"-"_s);
    QCOMPARE(cellText(1, 2), u"-"_s);
    const TIniFile plan(planPath());
    for (const QString &section : {u"Now"_s, u"Want"_s, u"NowSkills"_s, u"WantSkills"_s})
        QVERIFY(!plan.SectionExists(section));

    // The calculation still runs on the cleared plan and reports empty EXP and SP figures with
    // mastery 0/300.
    QTest::mouseClick(control<QPushButton>(u"RzMenuToolbarButton1"_s), Qt::LeftButton);
    QVERIFY(m_prompter->errors().isEmpty());
    QCOMPARE(m_prompter->informations.size(), 1);
    const QString result = m_prompter->informations.constFirst();
    QVERIFY(result.startsWith(u"Калькуляция прокачки|[ Сейчас ]"_s));
    QVERIFY(result.contains(u"Получено EXP:\t\t\rИзрасходовано SP:\t\rПотрачено Mastery:\t0/300"_s));
    QVERIFY(result.endsWith(u"\rПрибавка EXP:\t\t\rНеобходимо SP:\t\t\r"_s));
}

void TCalcFormTest::calculatesTheStoredPlan()
{
    writePlan(u"[Now]\r\nLevel=2\r\nSword=2\r\n[Want]\r\nLevel=4\r\nSword=3\r\n"
              "[NowSkills]\r\nУдар=1\r\n[WantSkills]\r\nУдар=2\r\n"_s);
    openWindow();
    // A level typed into a box counts once the button takes the focus.
    CalcSpinBox *level = spin(u"seCalcLevelWant"_s);
    level->setFocus();
    QTRY_VERIFY(level->hasFocus());
    level->selectAll();
    // The box held 4, and the typed 3 applies once the focus moves to the clicked button.
    QTest::keyClicks(level, u"3"_s);
    QTest::mouseClick(control<QPushButton>(u"RzMenuToolbarButton1"_s), Qt::LeftButton);
    QVERIFY(m_prompter->errors().isEmpty());
    QCOMPARE(m_prompter->informations.size(), 1);
    // EXP: level 2 has 100, level 3 has 300. SP: mastery 2 costs 12 plus Удар 1 (10) now;
    // mastery 3 costs 27 plus Удар 2 (30) planned.
    QCOMPARE(m_prompter->informations.constFirst(),
             u"Калькуляция прокачки|[ Сейчас ]\t\t\r\rПолучено EXP:\t\t100\rИзрасходовано SP:\t22"
             "\rПотрачено Mastery:\t2/300\r\r[ По плану будет ]\r\rПолучено EXP:\t\t300\t"
             "\rИзрасходовано SP:\t57\rПотрачено Mastery:\t3/300\r\r[ Разница ]\r"
             "\rПрибавка EXP:\t\t200\rНеобходимо SP:\t\t35\r"_s);

    // A mastery level the table does not cover ends the calculation with an error.
    m_prompter->informations.clear();
    // The mastery table is read again for each calculation. With only two rows, the planned
    // mastery 3 has no entry.
    TestSupport::writeFile(m_dir->path(), u"info/mastery.inf"_s, u"[Main]\r\n1=5;5\r\n2=7;12\r\n"_s);
    QTest::mouseClick(control<QPushButton>(u"RzMenuToolbarButton1"_s), Qt::LeftButton);
    // An error is reported and no report appears.
    QVERIFY(m_prompter->informations.isEmpty());
    QCOMPARE(m_prompter->errors().size(), 1);
}

void TCalcFormTest::drawsValueCellsInTheirColours()
{
    writePlan(u"[Now]\r\nLevel=70\r\nSword=70\r\n[Want]\r\nLevel=70\r\nSword=70\r\n"
              "[NowSkills]\r\nУдар=2\r\nЩит=1\r\n[WantSkills]\r\nУдар=4\r\n"_s);
    openWindow();
    CalcGridView *grid = sgCalc();
    const QImage image = grid->viewport()->grab().toImage();
    auto cellRect = [&](int row, int col) { return grid->visualRect(grid->model()->index(row, col)); };
    // Collects the distinct RGB colours inside a cell, ignoring alpha and skipping the one-pixel
    // border on every side, since QRect's right and bottom are inclusive.
    auto colours = [&](const QRect &r) {
        QSet<QRgb> seen;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x)
                seen.insert(image.pixel(x, y) & 0xFFFFFF);
        return seen;
    };
    const QRgb face = grid->palette().color(QPalette::Button).rgb() & 0xFFFFFF;
    const QRgb nowBack = fromBgr(0xC6FFFF).rgb() & 0xFFFFFF;
    const QRgb wantBack = fromBgr(0xFFFFD2).rgb() & 0xFFFFFF;

    // A level on light yellow (Now) and light cyan (Want), with text in the cell.
    const QSet<QRgb> now = colours(cellRect(1, 1));
    QVERIFY(now.contains(nowBack));
    // More than one colour shows that text is drawn on the background.
    QVERIFY(now.size() > 1);
    QVERIFY(colours(cellRect(1, 2)).contains(wantBack));
    // "-" is a cross-hatch of the column's colour over the face, and no text.
    const QSet<QRgb> none = colours(cellRect(1, 3));
    // Exactly two colours, the face and the column colour, mean a hatch with no text.
    QCOMPARE(none, (QSet<QRgb>{face, nowBack}));
    QCOMPARE(colours(cellRect(1, 4)), (QSet<QRgb>{face, wantBack}));
    // Filler cells are plain face.
    QCOMPARE(colours(cellRect(1, 7)), QSet<QRgb>{face});
    QCOMPARE(colours(cellRect(3, 5)), QSet<QRgb>{face});
}

// Each tab is drawn in its own mastery's colour, and a click on it shows that mastery.
void TCalcFormTest::masteryTabsShowTheirMasteries()
{
    openWindow();
    auto *bar = control<CalcMasteryTabBar>(u"tsCalcMastery"_s);
    QCOMPARE(bar->masteryCount(), CalcMasteryTab::kCount);
    for (int mastery = 0; mastery < CalcMasteryTab::kCount; ++mastery) {
        const CalcMasteryTab tab = CalcMasteryTab::at(mastery);
        // The first mastery sits at the bottom of the strip.
        const QRect rect = bar->tabRect(bar->count() - 1 - mastery);
        QCOMPARE(bar->tabText(bar->count() - 1 - mastery), tab.caption);
        const QImage image = bar->grab().toImage();
        // Samples 10 pixels in from the tab's right edge, at its vertical centre, where the
        // mastery colour is expected.
        QCOMPARE(image.pixelColor(rect.right() - 10, rect.center().y()), fromBgr(tab.colour));
        QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
        QCOMPARE(bar->mastery(), mastery);
        QCOMPARE(control<QLabel>(u"pCalcMastName"_s)->text(), tab.caption);
        QCOMPARE(bar->masteryCaption(mastery), tab.caption);
    }
}

HANDBOOK_TEST_MAIN(TCalcFormTest)
#include "TCalcFormTest.moc"
