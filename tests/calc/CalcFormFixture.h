#pragma once

#include "InstalledPrompter.h"
#include "TestSupport.h"
#include "calc/CalcGridView.h"
#include "calc/CalcPickerBox.h"
#include "calc/CalcSpinBox.h"
#include "calc/TCalcForm.h"
#include "data/AppFolder.h"
#include "data/TIniFile.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Two masteries are enough: the window opens on the first and switches to the second.
// Level rows are "sp;mastery;end": the field before the last is the required mastery.
inline const QString kCalcSword =
    u"[main]\r\nseries=2\r\n"
    "[0]\r\nname=Клинок\r\nskills=2\r\n"
    "[0/0]\r\nname=Удар\r\nicon=3\r\nrows=5\r\n1=10;1;a\r\n2=20;2;a\r\n3=30;4;a\r\n4=40;8;a\r\n5=50;10;a\r\n"
    "[0/1]\r\nname=Рывок\r\nicon=4\r\nrows=3\r\nneed=2 уровень скилла Удар\r\n1=10;3;a\r\n2=20;6;a\r\n3=30;9;a\r\n"
    "[1]\r\nname=Защита\r\nskills=1\r\n"
    "[1/0]\r\nname=Щит\r\nicon=5\r\nrows=2\r\n1=10;3;a\r\n2=20;12;a\r\n"_s;
inline const QString kCalcSpear = u"[main]\r\nseries=1\r\n[0]\r\nname=Древко\r\nskills=1\r\n"
                                  "[0/0]\r\nname=Укол\r\nicon=8\r\nrows=2\r\n1=10;1;a\r\n2=20;2;a\r\n"_s;
inline const QString kCalcSkillSp =
    u"[Удар]\r\nsp1=10\r\nsp2=30\r\nsp3=60\r\n[Рывок]\r\nsp1=5\r\nsp2=15\r\n[Укол]\r\nsp1=7\r\n"_s;
inline const QString kCalcExpTable = u"[Main]\r\n1=100;1;a;2\r\n2=200;1;a;2\r\n3=300;1;a;2\r\n4=400;1;a;2\r\n"_s;

// Answers every box of the calculator: the rules' questions (no icon) from `answers`, the plan
// menu's (information icon) from `menuAnswers`; the menu's messages go to `informations`.
class CalcFormPrompter : public InstalledPrompter
{
public:
    QList<bool> menuAnswers;
    QStringList questions;    // the menu's questions, "caption|text"; also in `shown`
    QStringList informations; // "caption|text"
    QString saveChoice, openChoice;

    bool askYesNo(const QString &caption, const QString &text, Icon icon = Icon::None) override
    {
        if (icon == Icon::None)
            return ScriptedPrompter::askYesNo(caption, text);
        questions.append(caption % u'|' % text);
        shown.append(caption % u'|' % text);
        if (menuAnswers.isEmpty())
            qFatal("an unexpected question: %s", qPrintable(text));
        return menuAnswers.takeFirst();
    }
    void inform(const QString &caption, const QString &text, Icon icon = Icon::None) override
    {
        if (icon == Icon::None)
            ScriptedPrompter::inform(caption, text);
        else
            informations.append(caption % u'|' % text);
    }
    QString chooseFile(const FileChoice &choice) override { return choice.save ? saveChoice : openChoice; }
};

// The calculator window over a folder of small data files, and what a user does with it.
class CalcFormFixture
{
protected:
    // For init(): the data files, the plan when given, then the window (still hidden).
    void setUpWindow(const QString &masteryTable, const QString &plan = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        TestSupport::writeFile(m_dir->path(), u"info/Sword.inf"_s, kCalcSword);
        TestSupport::writeFile(m_dir->path(), u"info/Spear.inf"_s, kCalcSpear);
        TestSupport::writeFile(m_dir->path(), u"info/spcalcdata.inf"_s, kCalcSkillSp);
        TestSupport::writeFile(m_dir->path(), u"info/mastery.inf"_s, masteryTable);
        TestSupport::writeFile(m_dir->path(), u"info/spexp.inf"_s, kCalcExpTable);
        if (!plan.isEmpty())
            writePlan(plan);
        AppFolder::set(m_dir->path());
        m_prompter = std::make_unique<CalcFormPrompter>();
        m_form = std::make_unique<TCalcForm>();
    }
    // For cleanup().
    void tearDownWindow()
    {
        if (m_form) {
            cbCalc()->hide();
            m_form->close();
        }
        m_form.reset();
        m_prompter.reset();
        m_dir.reset();
    }

    void openWindow()
    {
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QVERIFY(m_prompter->errors().isEmpty());
    }

    void writePlan(const QString &text) { TestSupport::writeFile(m_dir->path(), u"sp_calc.spc"_s, text); }
    QString planPath() const { return m_dir->filePath(u"sp_calc.spc"_s); }
    QString planValue(const QString &section, const QString &key) const
    {
        return TIniFile(planPath()).ReadString(section, key, u"<none>"_s);
    }

    template <typename T>
    T *control(const QString &name) const
    {
        return TestSupport::control<T>(*m_form, name);
    }
    CalcGridView *sgCalc() const { return control<CalcGridView>(u"sgCalc"_s); }
    CalcPickerBox *cbCalc() const { return control<CalcPickerBox>(u"cbCalc"_s); }
    CalcSpinBox *spin(const QString &name) const { return control<CalcSpinBox>(name); }
    QString cellText(int row, int col) const { return sgCalc()->model()->index(row, col).data().toString(); }
    QPoint cellCentre(int row, int col) const
    {
        return sgCalc()->visualRect(sgCalc()->model()->index(row, col)).center();
    }

    // Moves the pointer onto a cell and clicks it, as a user opens the picker.
    void clickCell(int row, int col)
    {
        QWidget *viewport = sgCalc()->viewport();
        QTest::mouseMove(viewport, cellCentre(row, col));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(row, col));
    }
    // Chooses an entry of the open picker and lets its list close.
    void choose(const QString &entry)
    {
        QVERIFY(cbCalc()->isVisible());
        const int index = cbCalc()->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        cbCalc()->setCurrentIndex(index);
        cbCalc()->hidePopup();
        QTRY_VERIFY(!cbCalc()->isVisible());
    }

    QMenu *planMenu() const { return control<QMenu>(u"PopupMenu1"_s); }
    // The plan menu's entry whose text starts so; null when there is none.
    QAction *entry(const QString &textStart) const
    {
        for (QAction *action : planMenu()->actions()) {
            if (!action->isSeparator() && action->text().startsWith(textStart))
                return action;
        }
        return nullptr;
    }
    // Drops the plan menu down from its button and clicks the entry, as a user does.
    void triggerFromMenu(const QString &textStart)
    {
        QAction *action = entry(textStart);
        QVERIFY2(action && action->isEnabled(), qPrintable(textStart));
        bool clicked = false;
        std::function<void()> pick = [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                QTimer::singleShot(10, pick);
                return;
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            clicked = true;
        };
        QTimer::singleShot(0, pick);
        QTest::mouseClick(control<QToolButton>(u"RzMenuButton1"_s), Qt::LeftButton);
        QTRY_VERIFY(clicked);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CalcFormPrompter> m_prompter;
    std::unique_ptr<TCalcForm> m_form;
};
