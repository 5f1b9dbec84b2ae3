/*
 * Drives the plan calculator window through its undo history, the plan menu, and copying and
 * pasting plans as codes. Each test opens the window on a 70-level mastery table and the plan in
 * kPlan. A Snapshot records everything a user can see, plus the plan file's bytes, so one equality
 * can prove that undo or a refused paste put everything back. act performs one kind of change, and
 * everyKindOfStepUndoesAndRedoes runs it once for each data row. Every change must be a single
 * history step that undo and redo restore exactly, whether triggered from the menu or from the
 * keyboard.
 */
#include "TestRegistry.h"
#include "CalcFormFixture.h"
#include "calc/CalcMasteryTabBar.h"
#include "calc/CalcPlanCode.h"
#include "calc/CalcSkillTable.h"
#include "data/Cp1251.h"
#include "data/SafeFile.h"

#include <QClipboard>
#include <QPushButton>

namespace {

// Builds a 70-row table with the line "level=3*level;level*level", so level 10 gives "10=30;100".
// This reaches the level 70 used by the plans here.
const QString kLongMasteryTable = u"[Main]\r\n"_s + [] {
    QString rows;
    for (int level = 1; level <= 70; ++level)
        rows += u"%1=%2;%3\r\n"_s.arg(level).arg(level * 3).arg(level * level);
    return rows;
}();
// Now is level 20 with Sword 10 and Удар 1. Want is level 30 with Sword 12 and Удар 2. Want
// therefore differs from Now in the boxes and in the grid.
const QString kPlan = u"[Now]\r\nLevel=20\r\nSword=10\r\n[Want]\r\nLevel=30\r\nSword=12\r\n"
                      "[NowSkills]\r\nУдар=1\r\n[WantSkills]\r\nУдар=2\r\n"_s;

// Everything a user can see of the plan, and the file behind it.
struct Snapshot
{
    // Texts of every stored column of every grid row, flattened row by row.
    QStringList grid;
    // Four boxes in a fixed order, three numbers each: twelve values in all.
    QList<int> boxes; // value, minimum, maximum of each box
    // Empty when the calculate button produced no new information message.
    QString totals;
    QString path;
    QByteArray bytes;
    int mastery = 0;
    // The defaulted comparison checks every field, so a change in any one of them fails QCOMPARE.
    bool operator==(const Snapshot &) const = default;
};

// QTest calls this overload to print a Snapshot when QCOMPARE fails. It frees the returned buffer
// with delete[], which is why the text is copied with qstrdup. The file bytes are percent-encoded
// so that CR, LF and CP1251 bytes stay readable in the log.
char *toString(const Snapshot &s)
{
    return qstrdup(qPrintable(u"grid %1\nboxes %2\ntotals %3\nfile %4: %5\nmastery %6"_s.arg(
        s.grid.join(u' '), [&] {
            QStringList b;
            for (int v : s.boxes)
                b << QString::number(v);
            return b.join(u',');
        }(), s.totals, s.path, QString::fromLatin1(s.bytes.toPercentEncoding()), QString::number(s.mastery))));
}

// One value for each kind of user action that the history must record as a step.
enum class Kind { Picker, PickerWithFill, LevelBox, Reset, Clear, Load, Paste };

} // namespace

class TCalcFormPlanTest : public QObject, private CalcFormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuShowsTheNewEntries();
    void everyKindOfStepUndoesAndRedoes_data();
    void everyKindOfStepUndoesAndRedoes();
    void undoShowsTheMasteryOfTheChange();
    void historyOutlivesClosingTheWindow();
    void copiedPlanPastesByteForByte();
    void refusedPasteChangesNothing_data();
    void refusedPasteChangesNothing();
    void unwritablePlanRefusesUndo();

private:
    void press(QKeyCombination key);
    Snapshot snapshot();
    void act(Kind kind);
};

void TCalcFormPlanTest::init()
{
    setUpWindow(kLongMasteryTable, kPlan);
}

void TCalcFormPlanTest::cleanup()
{
    tearDownWindow();
}

// Sends a key combination the way a user would, to whichever widget currently has the focus. If no
// widget has the focus, the grid receives it first.
void TCalcFormPlanTest::press(QKeyCombination key)
{
    // A closed popup may leave no window active; keys go to the active window's focus.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // After a popup closes, the active window may have no focus widget at all, and keyClick needs
    // a target.
    if (!QApplication::focusWidget())
        sgCalc()->setFocus();
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
}

// Has side effects: it presses the calculate button and removes the resulting message from the
// prompter. A test can therefore call it repeatedly without the informations list growing. The
// history counts checked after snapshots show that calculating is not a step.
Snapshot TCalcFormPlanTest::snapshot()
{
    Snapshot s;
    const CalcGrid &grid = m_form->grid();
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < CalcGrid::kStoredColumns; ++col)
            s.grid << grid.text(row, col);
    }
    for (const QString &name : {u"seCalcLevelNow"_s, u"seCalcLevelWant"_s, u"seCalcMasteryNow"_s,
                                u"seCalcMasteryWant"_s}) {
        s.boxes << spin(name)->value() << spin(name)->minimum() << spin(name)->maximum();
    }
    // The totals as the calculator shows them.
    const qsizetype before = m_prompter->informations.size();
    QTest::mouseClick(control<QPushButton>(u"RzMenuToolbarButton1"_s), Qt::LeftButton);
    // Takes the message only if exactly one new one arrived; otherwise totals stays empty.
    if (m_prompter->informations.size() == before + 1)
        s.totals = m_prompter->informations.takeLast();
    s.path = m_form->planFileName();
    // Reads at most TIniFile::kMaxFileSize bytes, the same limit the plan files are read with
    // elsewhere.
    s.bytes = SafeFile::read(s.path, TIniFile::kMaxFileSize).data;
    s.mastery = control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->mastery();
    return s;
}

// Checks the plan menu's order, texts and shortcuts, with separators written as "-". Both undo and
// redo must start disabled, because a freshly opened window has no history.
void TCalcFormPlanTest::menuShowsTheNewEntries()
{
    openWindow();
    QStringList texts;
    for (QAction *action : planMenu()->actions())
        texts << (action->isSeparator() ? u"-"_s : action->text() % u'|' % action->shortcut().toString());
    QCOMPARE(texts, (QStringList{u"Отменить|Ctrl+Z"_s, u"Повторить|Ctrl+Y"_s, u"-"_s,
                                 u"Сбросить планируемые навыки|"_s, u"Очистить все|"_s, u"-"_s, u"Сохранить|"_s,
                                 u"Загрузить|"_s, u"Копировать план|"_s, u"Вставить план|"_s, u"-"_s,
                                 u"Краткое описание|"_s}));
    // Redo has a second shortcut, Ctrl+Shift+Z, besides the primary Ctrl+Y.
    QCOMPARE(entry(u"Повторить"_s)->shortcuts().value(1).toString(), u"Ctrl+Shift+Z"_s);
    QVERIFY(!entry(u"Отменить"_s)->isEnabled());
    QVERIFY(!entry(u"Повторить"_s)->isEnabled());
    // The menu draws the shortcuts beside the entries.
    triggerFromMenu(u"Краткое описание"_s);
    QCOMPARE(m_prompter->informations.size(), 1);
    QVERIFY(m_prompter->informations.constFirst().startsWith(u"Подсказка|Все очень просто."_s));
}

void TCalcFormPlanTest::everyKindOfStepUndoesAndRedoes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("stepName");
    QTest::newRow("picker") << Kind::Picker << u"выбор уровня навыка"_s;
    QTest::newRow("picker with requirement filled in") << Kind::PickerWithFill << u"выбор уровня навыка"_s;
    QTest::newRow("level box") << Kind::LevelBox << u"уровень персонажа по плану"_s;
    QTest::newRow("reset planned skills") << Kind::Reset << u"сброс планируемых навыков"_s;
    QTest::newRow("clear all") << Kind::Clear << u"очистка плана"_s;
    QTest::newRow("load a plan") << Kind::Load << u"загрузка плана"_s;
    QTest::newRow("paste a plan") << Kind::Paste << u"вставка плана"_s;
}

// Performs one change of the given kind. Any required confirmation is answered yes in advance
// through the prompter.
void TCalcFormPlanTest::act(Kind kind)
{
    switch (kind) {
    case Kind::Picker:
        clickCell(1, 1);
        choose(u"3"_s);
        break;
    case Kind::PickerWithFill:
        // "Рывок" needs level 2 of "Удар": filled in on Yes, then Рывок's own level.
        m_prompter->answers = {true};
        clickCell(1, 3);
        choose(u"2"_s);
        QCOMPARE(m_form->grid().text(1, 1), u"2"_s);
        break;
    // Three Up presses followed by Tab, which leaves the box, must still end up as one history
    // step. The caller checks this.
    case Kind::LevelBox: {
        CalcSpinBox *box = spin(u"seCalcLevelWant"_s);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Tab);
        break;
    }
    case Kind::Reset:
        m_prompter->menuAnswers = {true};
        triggerFromMenu(u"Сбросить планируемые навыки"_s);
        break;
    case Kind::Clear:
        m_prompter->menuAnswers = {true};
        triggerFromMenu(u"Очистить все"_s);
        break;
    case Kind::Load:
        // openChoice makes the open dialog return this freshly written plan.
        m_prompter->openChoice = TestSupport::writeFile(m_dir->path(), u"other.spc"_s,
                                                       u"[Now]\r\nLevel=50\r\nSword=40\r\n[NowSkills]\r\nУдар=5\r\n"_s);
        triggerFromMenu(u"Загрузить"_s);
        break;
    case Kind::Paste:
        // Puts text before the code, so the paste must find the code inside the surrounding
        // clipboard text. The code is encoded against this folder's own skill table, so it is
        // accepted.
        QGuiApplication::clipboard()->setText(
            u"вот: "_s
            % CalcPlanCode::encode(
                Cp1251::encode(u"[Now]\r\nLevel=44\r\nSword=30\r\n[NowSkills]\r\nЩит=2\r\nУкол=1\r\n"_s),
                CalcSkillTable::read()));
        m_prompter->menuAnswers = {true};
        triggerFromMenu(u"Вставить план"_s);
        break;
    }
}

// Each kind of change is one step that undo takes back exactly (grid, boxes, totals, the
// file's bytes) and redo makes again, by menu and by keyboard.
void TCalcFormPlanTest::everyKindOfStepUndoesAndRedoes()
{
    QFETCH(Kind, kind);
    QFETCH(QString, stepName);
    openWindow();
    const Snapshot before = snapshot();
    act(kind);
    // A failed QCOMPARE inside act returns only from act, so the test must stop here on its own.
    if (QTest::currentTestFailed())
        return;
    const Snapshot after = snapshot();
    QVERIFY(after != before);
    // Exactly one step, whichever kind of change was made.
    QCOMPARE(m_form->history().stack().count(), 1);
    QCOMPARE(entry(u"Отменить"_s)->text(), u"Отменить: "_s % stepName);

    triggerFromMenu(u"Отменить"_s);
    QCOMPARE(snapshot(), before);
    QCOMPARE(entry(u"Повторить"_s)->text(), u"Повторить: "_s % stepName);
    triggerFromMenu(u"Повторить"_s);
    QCOMPARE(snapshot(), after);

    // The keys work wherever the focus is, a level box included.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Undo is sent with a spin box focused, so that a box cannot swallow the shortcut.
    spin(u"seCalcLevelNow"_s)->setFocus();
    QTRY_VERIFY(spin(u"seCalcLevelNow"_s)->hasFocus());
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(snapshot(), before);
    sgCalc()->setFocus();
    press(Qt::CTRL | Qt::Key_Y);
    QCOMPARE(snapshot(), after);
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(snapshot(), before);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(snapshot(), after);
    // Undoing and redoing must move along the history without adding steps to it.
    QCOMPARE(m_form->history().stack().count(), 1);
    QVERIFY(m_prompter->errors().isEmpty());
}

// A change made on one mastery tab, followed by a change on another, is undone one change at a
// time. Each undo switches to the tab the change was made on.
void TCalcFormPlanTest::undoShowsTheMasteryOfTheChange()
{
    openWindow();
    const QByteArray original = SafeFile::read(planPath(), TIniFile::kMaxFileSize).data;
    clickCell(1, 1);
    choose(u"3"_s);
    control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->setMastery(1);
    QCOMPARE(m_form->history().stack().count(), 1); // switching is no step
    clickCell(1, 1);
    choose(u"1"_s);
    const Snapshot spearDone = snapshot();
    QCOMPARE(m_form->history().stack().count(), 2);
    // A flattened index into the snapshot's grid texts, holding the chosen Spear level.
    QCOMPARE(spearDone.grid.value(16), u"1"_s);

    triggerFromMenu(u"Отменить"_s);
    // The first undo takes back the Spear change and stays on the Spear tab.
    QCOMPARE(control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->mastery(), 1);
    QCOMPARE(m_form->grid().text(1, 1), u"-"_s);
    triggerFromMenu(u"Отменить"_s);
    // The Sword change is undone in view of the Sword grid.
    QCOMPARE(control<CalcMasteryTabBar>(u"tsCalcMastery"_s)->mastery(), 0);
    QCOMPARE(m_form->grid().text(1, 1), u"1"_s);
    // After both undos the plan file is back to its original bytes.
    QCOMPARE(SafeFile::read(planPath(), TIniFile::kMaxFileSize).data, original);
    triggerFromMenu(u"Повторить"_s);
    triggerFromMenu(u"Повторить"_s);
    // Redoing both changes also returns the view to the tab of the last change.
    QCOMPARE(snapshot(), spearDone);
}

// The history belongs to the plan rather than to the window. After closing and reopening, undo is
// still enabled and writes the old file back.
void TCalcFormPlanTest::historyOutlivesClosingTheWindow()
{
    openWindow();
    const QByteArray original = SafeFile::read(planPath(), TIniFile::kMaxFileSize).data;
    clickCell(1, 1);
    choose(u"4"_s);
    m_form->close();
    openWindow();
    QVERIFY(entry(u"Отменить"_s)->isEnabled());
    triggerFromMenu(u"Отменить"_s);
    QCOMPARE(SafeFile::read(planPath(), TIniFile::kMaxFileSize).data, original);
    QCOMPARE(m_form->grid().text(1, 1), u"1"_s);
}

// Copy on one machine, paste on another: the same plan file, byte for byte.
void TCalcFormPlanTest::copiedPlanPastesByteForByte()
{
    openWindow();
    clickCell(1, 2);
    choose(u"5"_s);
    const QByteArray copied = SafeFile::read(planPath(), TIniFile::kMaxFileSize).data;
    triggerFromMenu(u"Копировать план"_s);
    const QString text = QGuiApplication::clipboard()->text();
    // The copied text describes the change from Now to Want for each mastery and skill, then gives
    // the SP totals. Its last line is the plan code with the version-1 prefix.
    QVERIFY2(text.contains(u"\nSword: мастерство 10 → 12\n  Удар: 1 → 5\nSpear:"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Израсходовано SP: "_s), qPrintable(text));
    QVERIFY(text.section(u'\n', -1).startsWith(u"Код плана: tvsp1-"_s));

    // Another program folder with the same data, and a plan of its own.
    m_form->close();
    const QString otherPlan = m_dir->filePath(u"elsewhere/sp_calc.spc"_s);
    TestSupport::writeFile(m_dir->path(), u"elsewhere/sp_calc.spc"_s, u"[Now]\r\nLevel=3\r\n"_s);
    // Loading the other plan makes it the target of the paste.
    m_prompter->openChoice = otherPlan;
    openWindow();
    triggerFromMenu(u"Загрузить"_s);
    QCOMPARE(m_form->planFileName(), otherPlan);
    m_prompter->menuAnswers = {true};
    triggerFromMenu(u"Вставить план"_s);
    // The confirmation must name the file that will be overwritten. The path may appear in either
    // separator form.
    QVERIFY(m_prompter->shown.last().contains(otherPlan) || m_prompter->shown.last().contains(QDir::toNativeSeparators(otherPlan)));
    // The pasted plan reproduces the copied file exactly, not merely its values.
    QCOMPARE(SafeFile::read(otherPlan, TIniFile::kMaxFileSize).data, copied);
    QCOMPARE(m_form->grid().text(1, 2), u"5"_s);
    QVERIFY(m_prompter->errors().isEmpty());
}

void TCalcFormPlanTest::refusedPasteChangesNothing_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("messageStart");
    // A valid code built against an empty skill table. Each row below damages it or relies on that
    // difference.
    const QString good = CalcPlanCode::encode("[Now]\r\nLevel=44\r\n", CalcSkillTable::fromSkills({}));
    QTest::newRow("no code") << u"просто текст"_s << u"В буфере обмена нет кода плана"_s;
    // Index 8 lies past the six-character "tvsp1-" prefix. Swapping the character for x, or for y
    // when it already is x, guarantees the code really changes.
    QTest::newRow("one letter changed") << QString(good.left(8) % (good.at(8) == u'x' ? u'y' : u'x') % good.mid(9))
                                        << u"Код плана повреждён"_s;
    QTest::newRow("truncated") << good.chopped(3) << u"Код плана повреждён"_s;
    // Keeps the code's body and replaces only the six-character prefix with version 9.
    QTest::newRow("later version") << QString(u"tvsp9-"_s % good.mid(6)) << u"Код плана версии 9"_s;
    // Made for a data set without any skills: this folder's skills differ.
    QTest::newRow("other skills") << good << u"Код плана составлен для другого набора навыков"_s;
    // 100 000 characters after a valid prefix: far longer than any real code.
    QTest::newRow("huge") << QString(u"tvsp1-"_s % QString(100'000, u'A')) << u"Код плана длиннее"_s;
}

// Every refusal shows one information message with the calculator title and leaves the plan, the
// view and the history unchanged. No confirmation is asked, since menuAnswers stays empty.
void TCalcFormPlanTest::refusedPasteChangesNothing()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, messageStart);
    openWindow();
    const Snapshot before = snapshot();
    QGuiApplication::clipboard()->setText(clipboard);
    triggerFromMenu(u"Вставить план"_s);
    // The earlier snapshot already took its own calculation message, so the single message here is
    // the refusal.
    QCOMPARE(m_prompter->informations.size(), 1);
    QVERIFY2(m_prompter->informations.first().startsWith(u"Калькулятор SP|"_s % messageStart),
             qPrintable(m_prompter->informations.first()));
    QCOMPARE(snapshot(), before);
    QCOMPARE(m_form->history().stack().count(), 0);
}

// An undo whose file write fails must leave everything as it was and stay available.
void TCalcFormPlanTest::unwritablePlanRefusesUndo()
{
    openWindow();
    clickCell(1, 1);
    choose(u"3"_s);
    const Snapshot after = snapshot();
    QFile::setPermissions(planPath(), QFileDevice::ReadOwner);
    triggerFromMenu(u"Отменить"_s);
    // Write access is restored before any comparison, so a failure does not leave a read-only file
    // behind. The second undo then succeeds.
    QFile::setPermissions(planPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(m_prompter->errors(), QStringList{u"Unable to write to "_s % planPath()});
    QCOMPARE(snapshot(), after);
    QVERIFY(entry(u"Отменить"_s)->isEnabled());
    triggerFromMenu(u"Отменить"_s);
    QCOMPARE(m_form->grid().text(1, 1), u"1"_s);
}

// Supplies main for the test class. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
HANDBOOK_TEST_MAIN(TCalcFormPlanTest)
#include "TCalcFormPlanTest.moc"
