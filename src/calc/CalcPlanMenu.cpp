/*
 * The plan menu's entries and the window actions behind them. Each command that changes the plan
 * runs between hold and release on the shared CalcPlanHistory, inside the host's runGuarded, so
 * all of its writes make at most one undo step. Undo and redo are QActions whose enabled state and
 * text follow the QUndoStack's signals. An event filter keeps their keys away from text boxes.
 * Copy and paste turn the plan file into a summary with a plan code and back.
 */
#include "CalcPlanMenu.h"

#include "CalcLevelBoxes.h"
#include "CalcPlanCode.h"
#include "CalcPlanFile.h"
#include "CalcPlanHistory.h"
#include "CalcPlanHost.h"
#include "CalcPlanSummary.h"
#include "CalcRules.h"
#include "CalcSkillTable.h"
#include "CalcTotals.h"
#include "LevelTables.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QWidget>

using namespace Qt::StringLiterals;

CalcPlanMenu::CalcPlanMenu(QWidget *window, QMenu *menu, QToolButton *button, CalcPlanHost &host,
                           CalcPlanHistory &history, Prompter &prompter)
    : QObject(window), m_button(button), m_host(host), m_history(history), m_prompter(prompter)
{
    // Undo, redo, copy and paste are window actions with shortcuts; the other entries are plain
    // menu items.
    m_undo = windowEntry(window, u"undoPlanStep"_s, u"Отменить"_s, &CalcPlanMenu::undoPlanStep);
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = windowEntry(window, u"redoPlanStep"_s, u"Повторить"_s, &CalcPlanMenu::redoPlanStep);
    // Two redo keys, Ctrl+Y and Ctrl+Shift+Z; eventFilter checks against both.
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_copy = windowEntry(window, u"copyPlan"_s, u"Копировать план"_s, &CalcPlanMenu::copyPlan);
    m_paste = windowEntry(window, u"pastePlan"_s, u"Вставить план"_s, &CalcPlanMenu::pastePlan);
    // Needs m_undo and m_redo to exist already, so it runs after they are made.
    followHistory();

    menu->addActions({m_undo, m_redo});
    menu->addSeparator();
    menu->addAction(CalcPlanFile::resetMenuText(), this, &CalcPlanMenu::resetPlan);
    menu->addAction(CalcPlanFile::clearMenuText(), this, &CalcPlanMenu::clearPlan);
    menu->addSeparator();
    menu->addAction(CalcPlanFile::saveMenuText(), this, &CalcPlanMenu::savePlanAs);
    menu->addAction(CalcPlanFile::loadMenuText(), this, &CalcPlanMenu::loadPlan);
    menu->addActions({m_copy, m_paste});
    menu->addSeparator();
    menu->addAction(CalcPlanFile::helpMenuText(), this, &CalcPlanMenu::showHelp);
}

QAction *CalcPlanMenu::windowEntry(QWidget *window, const QString &name, const QString &text,
                                   void (CalcPlanMenu::*handler)())
{
    auto *action = new QAction(text, window);
    action->setObjectName(name);
    // WindowShortcut lets the key fire from any widget in the window, not only while the menu is
    // open.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    // Also reachable while the menu is closed.
    window->addAction(action);
    return action;
}

void CalcPlanMenu::followHistory()
{
    QUndoStack &stack = m_history.stack();
    const auto named = [](const QString &entryText, const QString &step) -> QString {
        // The step "загрузка плана" gives "Отменить: загрузка плана"; an empty step text leaves
        // the bare entry text.
        return step.isEmpty() ? entryText : QString(entryText % u": "_s % step);
    };
    // Both start disabled because the stack only signals on changes, so an empty stack would never
    // send false.
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    connect(&stack, &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, m_undo,
            [this, named](const QString &step) { m_undo->setText(named(u"Отменить"_s, step)); });
    connect(&stack, &QUndoStack::redoTextChanged, m_redo,
            [this, named](const QString &step) { m_redo->setText(named(u"Повторить"_s, step)); });
}

void CalcPlanMenu::keepUndoKeysFrom(QWidget *box)
{
    box->installEventFilter(this);
}

bool CalcPlanMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A focused text box claims a key through ShortcutOverride before shortcuts run. Ignoring the
    // event for the undo or redo keys, and filtering it out, lets the window action fire instead
    // of the box's own text undo.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (QAction *action : {m_undo, m_redo}) {
            if (action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

Prompter::FileChoice CalcPlanMenu::fileChoice(bool save) const
{
    return {save, save ? CalcPlanFile::saveDialogTitle() : CalcPlanFile::openDialogTitle(), m_host.dialogFolder(),
            CalcPlanFile::dialogFilter(), CalcPlanFile::defaultSuffix(), CalcPlanFile::fileTypeName()};
}

void CalcPlanMenu::asStep(const QString &step, const std::function<void()> &work)
{
    // The guard releases even if work throws past runGuarded. release pushes a step only when the
    // plan's path or bytes changed, so a failed command that wrote nothing leaves no step.
    m_history.hold();
    const auto release = qScopeGuard([this, &step] { m_history.release(step); });
    m_host.runGuarded(work);
}

void CalcPlanMenu::resetPlan()
{
    changeAfterAsking(CalcPlanFile::resetCaption(), CalcPlanFile::resetQuestion(), u"сброс планируемых навыков"_s,
                      &CalcPlanFile::resetPlannedSkills);
}

void CalcPlanMenu::clearPlan()
{
    changeAfterAsking(CalcPlanFile::clearCaption(), CalcPlanFile::clearQuestion(), u"очистка плана"_s,
                      &CalcPlanFile::clearAll);
}

void CalcPlanMenu::changeAfterAsking(const QString &caption, const QString &question, const QString &step,
                                     void (*change)(TIniFile &))
{
    TIniFile *plan = m_host.planFile();
    // With no plan, or with the answer no, nothing changes and no step is made.
    if (!plan || !m_prompter.askYesNo(caption, question, Prompter::Icon::Information))
        return;
    // The change and the reload both run while held, so writes made by the reload fold into this
    // one step.
    asStep(step, [&] {
        change(*plan);
        m_host.reloadPlan();
    });
}

void CalcPlanMenu::savePlanAs()
{
    if (!m_host.planFile())
        return;
    // An empty choice ends the command.
    const QString target = m_prompter.chooseFile(fileChoice(true));
    if (target.isEmpty())
        return;
    // openPlan switches to the copy, so the step records a change of path, and undo goes back to
    // the former file.
    asStep(u"сохранение в новый файл"_s, [&] {
        // A failed copy leaves the current plan current and the grid as it is.
        m_host.openPlan(CalcPlanFile::saveAs(m_host.planFile()->FileName(), target));
    });
}

void CalcPlanMenu::loadPlan()
{
    if (!m_host.planFile())
        return;
    const QString path = m_prompter.chooseFile(fileChoice(false));
    if (path.isEmpty())
        return;
    // Opening another file changes the state's path, so undo returns to the previous plan file.
    asStep(u"загрузка плана"_s, [&] { m_host.openPlan(path); });
}

void CalcPlanMenu::showHelp()
{
    m_prompter.inform(CalcPlanFile::helpCaption(), CalcPlanFile::helpText(), Prompter::Icon::Information);
}

void CalcPlanMenu::undoPlanStep()
{
    walkHistory(&CalcPlanHistory::undo);
}

void CalcPlanMenu::redoPlanStep()
{
    walkHistory(&CalcPlanHistory::redo);
}

void CalcPlanMenu::walkHistory(QString (CalcPlanHistory::*move)())
{
    // Nothing moves while the level picker is open, since the plan must not change under it.
    if (!m_host.planFile() || m_host.pickerOpen())
        return;
    const QString error = (m_history.*move)();
    if (!error.isEmpty())
        m_prompter.showError(error); // asked for by the user: said every time
}

void CalcPlanMenu::copyPlan()
{
    const TIniFile *planFile = m_host.planFile();
    if (!planFile)
        return;
    // A box being typed into stores its value first.
    m_button->setFocus(Qt::OtherFocusReason);
    m_host.runGuarded([&] {
        const CalcSkillTable skills = CalcSkillTable::read();
        // The plan is read back from its file rather than taken from planFile, and the same bytes
        // feed both the summary and the code.
        const QByteArray bytes = SafeFile::read(planFile->FileName(), TIniFile::kMaxFileSize).data;
        const TIniFile plan = TIniFile::fromBytes(bytes);
        QString totals;
        try {
            const TIniFile masteryTable(LevelTables::masteryTablePath());
            const TIniFile expTable(LevelTables::expTablePath());
            const CalcLevelBoxes &boxes = m_host.levelBoxes();
            // The totals use the values now in the character level boxes.
            const CalcTotals::Figures f = CalcTotals(plan, *m_host.skillCosts(), masteryTable, expTable)
                                              .figures(boxes.value(CalcBox::LevelNow), boxes.value(CalcBox::LevelWant));
            totals = CalcPlanSummary::totalsLines(f.expNow, f.spNow, f.masteryNow, f.expWant, f.spWant,
                                                  f.masteryWant);
        } catch (const HandbookError &e) {
            // The plan still travels when a table cannot price it.
            totals = u"Итоги не рассчитаны: "_s % e.message();
        }
        // The clipboard gets one text: the readable summary with the totals, followed by the plan
        // code encoded from the same bytes.
        QGuiApplication::clipboard()->setText(
            CalcPlanSummary::text(plan, skills, totals, CalcPlanCode::encode(bytes, skills)));
    });
}

void CalcPlanMenu::pastePlan()
{
    TIniFile *plan = m_host.planFile();
    if (!plan || m_host.pickerOpen())
        return;
    // The whole clipboard text goes to decode, which finds the first code in it.
    const CalcPlanCode::Decoded decoded =
        CalcPlanCode::decode(QGuiApplication::clipboard()->text(), CalcSkillTable::read());
    if (decoded.status != CalcPlanCode::Status::Ok) {
        // Any status other than Ok shows the decoder's own message and leaves the plan untouched.
        m_prompter.inform(CalcRules::caption(), decoded.message, Prompter::Icon::Information);
        return;
    }
    const QString question = u"Вставить план из буфера обмена? Он заменит весь план в файле «%1»: уровни "
                             u"персонажа, мастерства и навыков всех мастерств. Отменить вставку можно командой "
                             u"«Отменить»."_s.arg(QDir::toNativeSeparators(plan->FileName()));
    if (!m_prompter.askYesNo(CalcRules::caption(), question, Prompter::Icon::Information))
        return;
    asStep(u"вставка плана"_s, [&] {
        // The decoded bytes replace the file's whole contents while held, so one undo brings back
        // the previous contents.
        plan->replaceContents(decoded.planBytes);
        m_host.reloadPlan();
    });
}
