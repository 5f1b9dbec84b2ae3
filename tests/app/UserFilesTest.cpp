/*
 * Checks that an installed program keeps the player's quest marks and calculator plan in the
 * per-user data folder, not beside the program. Each test builds a temporary program folder with a
 * quest file and the installed marker, opens the main window on the quest tab and works through
 * the UI. init clears the stored settings and the user folder first, so nothing carries over
 * between tests. One test marks a quest done and sets a level, then reopens the window to find
 * both restored and the program folder unchanged. The other puts old state files beside the
 * program and expects them to be read, moved into the user folder and deleted.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "app/TMainForm.h"
#include "calc/TCalcForm.h"
#include "data/TIniFile.h"
#include "data/UserFolder.h"
#include "quests/QuestGridModel.h"

#include <QAbstractItemView>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Two quest sections; the tests mark the first done and expect the second to stay undone.
const QString kQuests = u"[1/0]\r\nname=Дрова\r\nnpc=Мирон Сыч\r\n[1/1]\r\nname=Сети\r\n"_s;
// Index of the quest page in the window's tcType tab bar; openQuests clicks the centre of that
// tab.
constexpr int kQuestTab = 10;

// The quest grid's name cell of a quest.
QModelIndex questCell(const QAbstractItemView *grid, const QString &name)
{
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QModelIndex index = grid->model()->index(row, 0);
        if (index.data().toString() == name)
            return index;
    }
    // qFatal ends the run, so a missing quest aborts instead of returning an invalid index.
    qFatal("no quest %s", qPrintable(name));
}

bool isDone(const QAbstractItemView *grid, const QString &name)
{
    return questCell(grid, name).data(QuestGridModel::DoneRole).toBool();
}
} // namespace

// The player's files of an installed program, in the user's folder; the data stays in the
// program's folder.
class UserFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void planAndMarksSurviveRestartInUserFolder();
    void oldStateFileBesideTheProgramIsTakenOver();

private:
    QString userFolder() const
    {
        // With test mode on, this is a test-only location, so the real user's files are untouched;
        // the trailing slash lets callers append file names.
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/';
    }
    // Starts the window on the quest page and returns the quest grid.
    QAbstractItemView *openQuests(TMainForm &form);

    std::unique_ptr<QTemporaryDir> m_program;
};

void UserFilesTest::initTestCase()
{
    // Must come before any userFolder() call so every path resolves to the test location.
    QStandardPaths::setTestModeEnabled(true);
}

void UserFilesTest::init()
{
    // Clears the settings stored under this name, so window state from an earlier run cannot
    // change what the tests see.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Quillon"_s).clear();
    QDir(userFolder()).removeRecursively();
    m_program = std::make_unique<QTemporaryDir>();
    TestSupport::writeFile(m_program->path(), u"Info/Quest.inf"_s, kQuests);
    // With this marker file in the program folder, the tests expect player files to go to the user
    // folder.
    TestSupport::writeFile(m_program->path(), QString::fromUtf16(UserFolder::kInstalledMarker), u"x"_s);
}

void UserFilesTest::cleanup()
{
    m_program.reset();
    QDir(userFolder()).removeRecursively();
}

QAbstractItemView *UserFilesTest::openQuests(TMainForm &form)
{
    form.setCalcForm(new TCalcForm(&form));
    form.show();
    auto *bar = TestSupport::control<QTabBar>(form, u"tcType"_s);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kQuestTab).center());
    return TestSupport::control<QAbstractItemView>(form, u"sgQuest"_s);
}

void UserFilesTest::planAndMarksSurviveRestartInUserFolder()
{
    const QStringList programFiles = TestSupport::allEntries(m_program->path());
    {
        TMainForm form(m_program->path());
        QAbstractItemView *grid = openQuests(form);
        const QPoint at = grid->visualRect(questCell(grid, u"Дрова"_s)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        // The click makes the cell current and the double click then marks the quest done, as the
        // next check expects.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(isDone(grid, u"Дрова"_s));

        QTest::mouseClick(TestSupport::control<QToolButton>(form, u"RzMenuToolbarButton1"_s), Qt::LeftButton);
        // The calculator's title shows its plan path, which proves the plan lives in the user
        // folder.
        QVERIFY(form.calcForm()->windowTitle().contains(userFolder() + u"sp_calc.spc"_s));
        TestSupport::control<QSpinBox>(*form.calcForm(), u"seCalcLevelNow"_s)->setValue(27);
        // The scope ends after this, so the form is destroyed before the files below are read.
        form.close();
    }
    QCOMPARE(TIniFile(userFolder() + u"quests.doit"_s).ReadString(u"Quest"_s, u"Дрова"_s, {}), u"1"_s);
    QCOMPARE(TIniFile(userFolder() + u"sp_calc.spc"_s).ReadString(u"Now"_s, u"Level"_s, {}), u"27"_s);
    // The program folder has the same entries as before, so nothing was written beside the
    // program.
    QCOMPARE(TestSupport::allEntries(m_program->path()), programFiles);

    TMainForm again(m_program->path());
    QAbstractItemView *grid = openQuests(again);
    QVERIFY(isDone(grid, u"Дрова"_s));
    QVERIFY(!isDone(grid, u"Сети"_s));
    QTest::mouseClick(TestSupport::control<QToolButton>(again, u"RzMenuToolbarButton1"_s), Qt::LeftButton);
    QCOMPARE(TestSupport::control<QSpinBox>(*again.calcForm(), u"seCalcLevelNow"_s)->value(), 27);
}

void UserFilesTest::oldStateFileBesideTheProgramIsTakenOver()
{
    // An older copy of the program kept marks and a plan together in "spcalc.ini".
    TestSupport::writeFile(m_program->path(), u"spcalc.ini"_s,
                           u"[Now]\r\nLevel=9\r\n[Quest]\r\nДрова=1\r\n[QuestLvl]\r\n1=1\r\n"_s);
    // A plan file beside the program too; the calculator shows its level 31, not the 9 from
    // spcalc.ini.
    TestSupport::writeFile(m_program->path(), u"sp_calc.spc"_s, u"[Now]\r\nLevel=31\r\n"_s);
    {
        TMainForm form(m_program->path());
        QVERIFY(isDone(openQuests(form), u"Дрова"_s));
        QTest::mouseClick(TestSupport::control<QToolButton>(form, u"RzMenuToolbarButton1"_s), Qt::LeftButton);
        QCOMPARE(TestSupport::control<QSpinBox>(*form.calcForm(), u"seCalcLevelNow"_s)->value(), 31);
        form.close();
    }
    // Only the quest sections of the old file reach quests.doit; its Now section is left out.
    QCOMPARE(TestSupport::readText(userFolder() + u"quests.doit"_s), u"[Quest]\r\nДрова=1\r\n[QuestLvl]\r\n1=1\r\n"_s);
    QVERIFY(!QFileInfo::exists(m_program->filePath(u"spcalc.ini"_s)));
    QVERIFY(!QFileInfo::exists(m_program->filePath(u"sp_calc.spc"_s)));
}

HANDBOOK_TEST_MAIN(UserFilesTest)
#include "UserFilesTest.moc"
