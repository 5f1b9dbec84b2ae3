/*
 * Drives TMainForm end to end: the first start and a stored category, saving and restoring the
 * window's placement, reports when settings cannot be read or written, the About box and the
 * calculator, a fixed window size, Russian standard texts, and absurd settings values, FIFOs and
 * very long names. Before each test, init clears the user-scope settings store and writes a fresh
 * temporary content folder holding a small Sword.inf; cleanup deletes the folder. For the whole
 * run, https and mailto URLs go to UrlRecorder, so link clicks are counted instead of being handed
 * to the desktop. whileModal serves the tests whose action blocks in a modal dialog.
 */
#include "TestRegistry.h"
#include "InstalledPrompter.h"
#include "TabClick.h"
#include "TestSupport.h"
#include "app/CaptionLabel.h"
#include "app/CategoryTabBar.h"
#include "app/SettingsStore.h"
#include "app/TAboutForm.h"
#include "app/TMainForm.h"
#include "app/Translations.h"
#include "widgets/PictureTabBar.h"
#include "widgets/ErrorReport.h"
#include "widgets/UrlLabel.h"
#include "calc/TCalcForm.h"
#include "catalogue/SkillPage.h"
#include "quests/QuestStateFile.h"
#include "tables/ReferencePage.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <limits>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// A control of a window, found by the name the window's design gives it.
template <typename T>
T *child(const QWidget &window, const QString &name)
{
    return TestSupport::control<T>(window, name);
}

using TestSupport::pressTab;

// Stands in for the desktop's browser and mail program.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Every URL handed over for the recorded schemes, in the order it arrived.
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this through the slot name given to setUrlHandler, which is why it
    // must be a slot.
    void open(const QUrl &url) { opened.append(url); }
};

class MainFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstStartShowsFirstMastery();
    void storedCategoryLoadsOnce();
    void categoryOutsideTabsSelectsNone_data();
    void categoryOutsideTabsSelectsNone();
    void savedPlacement_data();
    void savedPlacement();
    void placementSurvivesRestart();
    void failedSaveIsReportedAndWindowCloses();
    void settingsLockThatIsNoFileIsReportedAtOnce();
    void startTakesOverOldQuestFile();
    void aboutClosesOnPanelNotOnLinks();
    void calculatorOpensWithoutBlocking();
    void functionKeysOpenCalculatorAndAbout();
    void keepsItsSizeOnEveryPage();
    void standardTextsAreRussian();
    void weaponColumnsDoNotDependOnThePathTaken();
    void absurdPlacementFitsTheScreen_data();
    void absurdPlacementFitsTheScreen();
    void specialFilesFreezeNothing();
    void fifoInPlaceOfDropTableOrGuide();
    void longNamesKeepTheWindowSize();

private:
    void storeSetting(const QString &key, const QVariant &value);
    // Runs `inDialog` once the modal window opened by `open` is up.
    void whileModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inDialog);
    // How many modal windows opened during `work`; each is closed at once.

    std::unique_ptr<QTemporaryDir> m_dir;
    // Registered as the https and mailto handler for the whole run; init clears the URLs it holds.
    UrlRecorder m_urls;
};

void MainFormTest::initTestCase()
{
    // Keep the user's real settings out of reach.
    QStandardPaths::setTestModeEnabled(true);
    // Link clicks in the About box land in m_urls.opened instead of opening a browser or mail
    // program.
    QDesktopServices::setUrlHandler(u"https"_s, &m_urls, "open");
    QDesktopServices::setUrlHandler(u"mailto"_s, &m_urls, "open");
}

void MainFormTest::cleanupTestCase()
{
    // The handlers are removed before the recorder is destroyed along with the test object.
    QDesktopServices::unsetUrlHandler(u"https"_s);
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
}

void MainFormTest::init()
{
    // Clearing the whole organisation's store gives each test a first start. storeSetting writes
    // into the same store, so any setting a test seeds comes after this.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(SettingsStore::kOrganisation)).clear();
    m_dir = std::make_unique<QTemporaryDir>();
    // The file holds two series, with two skills and one skill. The first start's caption is built
    // from its names, as firstStartShowsFirstMastery checks.
    TestSupport::writeFile(m_dir->path(), u"info/Sword.inf"_s,
                           u"[main]\r\nseries=2\r\nicon=0\r\n[0]\r\nname=Клинок series\r\nskills=2\r\n"
                           u"[0/0]\r\nname=Выпад\r\nicon=1\r\n[0/1]\r\nname=Парирование\r\n"
                           u"[1]\r\nname=Щит\r\nskills=1\r\n[1/0]\r\nname=Блок\r\n"_s);
    m_urls.opened.clear();
}

void MainFormTest::cleanup()
{
    m_dir.reset();
}

void MainFormTest::storeSetting(const QString &key, const QVariant &value)
{
    // Writes the raw key that the form reads at start. The value may be of any type, for example
    // text where a number is expected.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(SettingsStore::kOrganisation))
        .setValue(key, value);
}

void MainFormTest::whileModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inDialog)
{
    // Checks run on the first 10 ms tick that finds a modal widget. If none opens, open returns
    // with ran still false and the test fails.
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        poll.stop();
        ran = true;
        // inDialog must close the dialog, or open never returns.
        inDialog(dialog);
        // A failed check must not leave the test waiting on an open window.
        if (QTest::currentTestFailed() && dialog->isVisible())
            dialog->close();
    });
    // The timer must already run when open is called, because open blocks inside the modal loop
    // and the ticks fire from there.
    poll.start();
    open();
    // The timer is stopped again in case open returned without any modal window.
    poll.stop();
    QVERIFY2(ran, "no modal window opened");
}

void MainFormTest::firstStartShowsFirstMastery()
{
    TMainForm form(m_dir->path());
    QSignalSpy loads(&form, &TMainForm::loadSkillStarted);
    form.show();

    // The first start makes exactly one load: category 0, with -1 for the other two arguments.
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads.at(0), (QVariantList{0, -1, -1}));
    QCOMPARE(SettingsStore().chosenCategory(), 0);
    QCOMPARE(child<CategoryTabBar>(form, u"tcType"_s)->selectedCategory(), 0);
    QCOMPARE(child<QStackedWidget>(form, u"cxPageControl1"_s)->currentWidget(), child<QWidget>(form, u"tsMain"_s));
    QCOMPARE(form.windowTitle(), u"Offline Справочник для Tarnvale Online v1.4 beta"_s);
    // 800 by 550 is the size when no placement is saved.
    QCOMPARE(form.size(), QSize(800, 550));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Within the window frame's few pixels, which are not known before the window shows.
    QVERIFY2((form.frameGeometry().center() - screen.center()).manhattanLength() <= 5, "window not centred");
    // The caption joins the file, series and skill names from the Sword.inf that init writes.
    QCOMPARE(child<CaptionLabel>(form, u"pCaption"_s)->text(), u"Sword / Клинок / Выпад"_s);
}

void MainFormTest::storedCategoryLoadsOnce()
{
    // The category is stored under ZTQ_Skills/Param1, the same value
    // SettingsStore().chosenCategory reads back below.
    storeSetting(u"ZTQ_Skills/Param1"_s, 12);
    TMainForm form(m_dir->path());
    QSignalSpy loads(&form, &TMainForm::loadSkillStarted);
    form.show();

    // There is still a single load: the stored category is loaded instead of the default, not
    // after it.
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads.at(0), (QVariantList{12, -1, -1}));
    QCOMPARE(child<CaptionLabel>(form, u"pCaption"_s)->text(), u"Справочные таблицы"_s);
    QCOMPARE(child<QStackedWidget>(form, u"cxPageControl1"_s)->currentWidget(), child<QWidget>(form, u"tsMastery"_s));
    QCOMPARE(child<QWidget>(form, u"tsMastery"_s)->findChild<QTabWidget *>(u"pcInfoTable"_s)->currentIndex(), 0);
    QCOMPARE(child<CategoryTabBar>(form, u"tcType"_s)->selectedCategory(), 12);

    // Choosing another category stores it at once; choosing the shown one again loads nothing.
    child<CategoryTabBar>(form, u"tcType"_s)->selectCategory(10);
    QCOMPARE(loads.size(), 2);
    QCOMPARE(SettingsStore().chosenCategory(), 10);
    QVERIFY(child<CaptionLabel>(form, u"pCaption"_s)->text().startsWith(u"Гид по квестам (взято с "_s));
    child<CategoryTabBar>(form, u"tcType"_s)->selectCategory(10);
    QCOMPARE(loads.size(), 2);
}

void MainFormTest::categoryOutsideTabsSelectsNone_data()
{
    QTest::addColumn<QVariant>("stored");
    // Each value names an index that no tab has: one past the end, a negative one, or a large
    // number stored as text.
    QTest::newRow("past the last tab") << QVariant(14);
    QTest::newRow("negative") << QVariant(-1);
    QTest::newRow("far out, as text") << QVariant(u"100000"_s);
}

void MainFormTest::categoryOutsideTabsSelectsNone()
{
    QFETCH(QVariant, stored);
    storeSetting(u"ZTQ_Skills/Param1"_s, stored);
    TMainForm form(m_dir->path());
    QSignalSpy loads(&form, &TMainForm::loadSkillStarted);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // When the stored index matches no tab, nothing is loaded and the caption stays empty.
    QCOMPARE(loads.size(), 0);
    QCOMPARE(child<CategoryTabBar>(form, u"tcType"_s)->selectedCategory(), -1);
    QVERIFY(child<CaptionLabel>(form, u"pCaption"_s)->text().isEmpty());

    // The first tab is the bar's current one underneath; clicking it must still load it.
    QTest::mouseClick(child<CategoryTabBar>(form, u"tcType"_s), Qt::LeftButton, {}, child<CategoryTabBar>(form, u"tcType"_s)->tabRect(0).center());
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads.at(0), (QVariantList{0, -1, -1}));
    QCOMPARE(child<CategoryTabBar>(form, u"tcType"_s)->selectedCategory(), 0);
}

void MainFormTest::savedPlacement_data()
{
    // saved is the geometry stored as Left/Top/Right/Bottom. moved tells whether the form must
    // come back to the screen's corner.
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<bool>("moved");
    QTest::newRow("on the screen") << QRect(10, 20, 600, 400) << false;
    QTest::newRow("monitor gone") << QRect(5000, 4000, 600, 400) << true;
    QTest::newRow("left of every screen") << QRect(-700, 30, 640, 480) << true;
}

void MainFormTest::savedPlacement()
{
    QFETCH(QRect, saved);
    QFETCH(bool, moved);
    storeSetting(u"MainFormFormState/Left"_s, saved.left());
    storeSetting(u"MainFormFormState/Top"_s, saved.top());
    // Right and Bottom are stored as left + width and top + height, so the first row stores 10 +
    // 600 = 610 and 20 + 400 = 420.
    storeSetting(u"MainFormFormState/Right"_s, saved.left() + saved.width());
    storeSetting(u"MainFormFormState/Bottom"_s, saved.top() + saved.height());
    storeSetting(u"MainFormFormState/Saved"_s, u"1"_s);
    storeSetting(u"MainFormFormState/Maximized"_s, u"0"_s);

    TMainForm form(m_dir->path());
    form.show();
    // The size is kept in every row; only the position is corrected.
    QCOMPARE(form.size(), saved.size());
    if (moved) // the whole window, title bar included, comes to the corner
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(0, 0));
    else
        QCOMPARE(form.geometry(), saved);
}

void MainFormTest::placementSurvivesRestart()
{
    {
        TMainForm form(m_dir->path());
        form.show();
        // setGeometry(40, 50, 700, 480) must be stored as Right 40 + 700 = 740 and Bottom 50 + 480
        // = 530.
        form.setGeometry(40, 50, 700, 480);
        child<CategoryTabBar>(form, u"tcType"_s)->selectCategory(11);
        form.close();
        // After close, the form holds no quest state file.
        QVERIFY(!form.questStateFile());
    }
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(SettingsStore::kOrganisation));
    QCOMPARE(stored.value(u"MainFormFormState/Saved"_s).toString(), u"1"_s);
    QCOMPARE(stored.value(u"MainFormFormState/Maximized"_s).toString(), u"0"_s);
    QCOMPARE(stored.value(u"MainFormFormState/Right"_s).toInt(), 740);
    QCOMPARE(stored.value(u"MainFormFormState/Bottom"_s).toInt(), 530);
    // The map stretch setting is also written at close, as '0' here.
    QCOMPARE(stored.value(u"ZTQ_Skills/MobMapStretch"_s).toString(), u"0"_s);

    TMainForm again(m_dir->path());
    QSignalSpy loads(&again, &TMainForm::loadSkillStarted);
    again.show();
    QCOMPARE(again.geometry(), QRect(40, 50, 700, 480));
    // The restored category 11 is loaded once, as at any start.
    QCOMPARE(loads.size(), 1);
    QCOMPARE(child<CategoryTabBar>(again, u"tcType"_s)->selectedCategory(), 11);
}

void MainFormTest::failedSaveIsReportedAndWindowCloses()
{
    TMainForm form(m_dir->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A folder where the settings file should be makes every write fail, even for root.
    const QString store = SettingsStore().fileName();
    // The file is removed first, because mkpath cannot make a folder where a file stands.
    QFile::remove(store);
    QVERIFY(QDir().mkpath(store));

    // The prompter is installed before the close, so the error the close reports is collected.
    InstalledPrompter prompter;
    form.close();
    const QString reported = prompter.errors().join(u'\n');
    // The folder is removed before the checks, so a failing check does not leave it in the
    // settings location.
    QDir(store).removeRecursively();

    // The report must name the settings file's path.
    QVERIFY2(reported.contains(store), qPrintable(reported));
    QVERIFY(!form.isVisible());
    QVERIFY(!form.questStateFile());
}

void MainFormTest::settingsLockThatIsNoFileIsReportedAtOnce()
{
    // A folder in place of the settings' lock file: no writer will ever take it away.
    const QString store = SettingsStore().fileName();
    QVERIFY(QDir().mkpath(store + u".lock"_s));
    // The guard removes the folder even when a check ends the test early.
    const auto removed = qScopeGuard([&] { QDir(store + u".lock"_s).removeRecursively(); });

    TMainForm form(m_dir->path());
    InstalledPrompter prompter;
    QElapsedTimer clock;
    clock.start();
    form.show();
    // The 15 s timeout only lets a late report still be seen; the 2 s bound below is what the test
    // demands.
    QTRY_VERIFY2_WITH_TIMEOUT(!prompter.errors().isEmpty(), "no report", 15000);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    const QString said = prompter.errors().join(u'\n');
    QVERIFY2(said.contains(store), qPrintable(said));

    // Said once: neither another category nor the close says it again.
    prompter.shown.clear();
    clock.restart();
    child<CategoryTabBar>(form, u"tcType"_s)->selectCategory(10);
    QTest::qWait(50);
    form.close();
    // Closing must not wait on the lock either.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(prompter.shown, QStringList());
    QVERIFY(!form.isVisible());
}

void MainFormTest::startTakesOverOldQuestFile()
{
    // The old file holds a [Now] and a [Levels] section. The form takes it over while it is being
    // constructed, before show, and keeps only [Levels] in quests.doit.
    TestSupport::writeFile(m_dir->path(), u"spcalc.ini"_s, u"[Now]\r\nlvl=3\r\n[Levels]\r\n1=2\r\n"_s);
    TMainForm form(m_dir->path());
    QVERIFY(form.questStateFile());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"spcalc.ini"_s)));
    QCOMPARE(TestSupport::readText(m_dir->filePath(u"quests.doit"_s)), u"[Levels]\r\n1=2\r\n"_s);
    // The taken-over values can be read through the form's quest state file.
    QCOMPARE(form.questStateFile()->ReadInteger(u"Levels"_s, u"1"_s, 0), 2);
}

void MainFormTest::aboutClosesOnPanelNotOnLinks()
{
    TMainForm form(m_dir->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // QPointer turns null once the dialog is deleted, which shows the About box did not outlive
    // its closing.
    QPointer<TAboutForm> first;
    whileModal([&] { QTest::mouseClick(child<QToolButton>(form, u"RzBitBtn1"_s), Qt::LeftButton); },
               [&](QWidget *dialog) {
                   first = qobject_cast<TAboutForm *>(dialog);
                   QVERIFY(first);
                   QCOMPARE(first->size(), QSize(383, 415));
                   QCOMPARE(first->windowTitle(), u"О программе..."_s);
                   QCOMPARE(first->lSoftName->text(), u"Offline Справочник для Tarnvale Online"_s);
                   QCOMPARE(first->lVersion->text(), u"Версия 1.4 beta"_s);

                   // Clicks on the two links open their URLs and leave the box open.
                   QTest::mouseClick(first->siteLink, Qt::LeftButton);
                   QTest::mouseClick(first->mailLink, Qt::LeftButton);
                   QVERIFY(first->isVisible());
                   QCOMPARE(m_urls.opened.size(), 2);
                   QCOMPARE(m_urls.opened.at(0).scheme(), u"https"_s);
                   QCOMPARE(m_urls.opened.at(1).scheme(), u"mailto"_s);

                   // whileModal returns only because this click closes the box.
                   QTest::mouseClick(first->disclaimerLabel, Qt::LeftButton); // the disclaimer
               });
    QVERIFY2(first.isNull(), "the About window outlived its closing");
    // After the box closes, the focus goes back to the category bar.
    QCOMPARE(form.focusWidget(), static_cast<QWidget *>(child<CategoryTabBar>(form, u"tcType"_s)));

    QPointer<TAboutForm> second;
    whileModal([&] { QTest::mouseClick(child<QToolButton>(form, u"RzBitBtn1"_s), Qt::LeftButton); },
               [&](QWidget *dialog) {
                   second = qobject_cast<TAboutForm *>(dialog);
                   QVERIFY(second);
                   QCOMPARE(second->lVersion->text(), u"Версия 1.4 beta"_s);
                   // Empty panel between the thanks and the disclaimer.
                   QTest::mouseClick(second->pAbout, Qt::LeftButton, {}, QPoint(190, 240));
               });
    QVERIFY(second.isNull());
    // The second box opened no link, so the count from the first box stays at 2.
    QCOMPARE(m_urls.opened.size(), 2);
}

HANDBOOK_TEST_MAIN(MainFormTest)

void MainFormTest::calculatorOpensWithoutBlocking()
{
    TMainForm form(m_dir->path());
    // The calculator is not shown until its toolbar button is pressed.
    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    form.show();
    QVERIFY(!calc->isVisible());

    // The window is modeless: the click returns at once and no modal widget is active.
    QTest::mouseClick(child<QToolButton>(form, u"RzMenuToolbarButton1"_s), Qt::LeftButton);
    QVERIFY(calc->isVisible());
    QVERIFY(!calc->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(calc->windowTitle().startsWith(u"SP Калькулятор   [ файл данных: "_s));
    QVERIFY(calc->windowTitle().contains(u"sp_calc.spc"_s));

    // A second press brings the same window to the front.
    QTest::mouseClick(child<QToolButton>(form, u"RzMenuToolbarButton1"_s), Qt::LeftButton);
    QCOMPARE(form.calcForm(), calc);
    QVERIFY(calc->isVisible());
    QVERIFY(form.isEnabled());
}

void MainFormTest::functionKeysOpenCalculatorAndAbout()
{
    TMainForm form(m_dir->path());
    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The tooltips name the F2 and F1 shortcuts.
    QVERIFY(child<QToolButton>(form, u"RzMenuToolbarButton1"_s)->toolTip().contains(u"F2"_s));
    QVERIFY(child<QToolButton>(form, u"RzBitBtn1"_s)->toolTip().contains(u"F1"_s));

    // A shortcut presses its button the way a click does, a moment later.
    whileModal([&] {
                   // keyClick returns before the delayed press. The dialog's loop starts and the
                   // poll fires inside qWait.
                   QTest::keyClick(form.windowHandle(), Qt::Key_F1);
                   QTest::qWait(500);
               },
               [](QWidget *dialog) {
                   QCOMPARE(dialog->windowTitle(), u"О программе..."_s);
                   dialog->close();
               });
    // The form is activated again so that F2 goes to its window once the dialog has closed.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_F2);
    QTRY_VERIFY(calc->isVisible());
    calc->close();
}

void MainFormTest::standardTextsAreRussian()
{
    // Once the Qt translations are installed in the running application, the standard buttons show
    // Russian texts; the & accelerator marks are removed before comparing.
    QVERIFY(InstallRussianTranslations(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::NoIcon, u"Калькулятор SP"_s, u"?"_s, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), u"Да"_s);
    QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), u"Нет"_s);
}

void MainFormTest::keepsItsSizeOnEveryPage()
{
    // The real content is used, so every page has its full data.
    TMainForm form(QStringLiteral(HANDBOOK_CONTENT_DIR));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = child<CategoryTabBar>(form, u"tcType"_s);
    auto *caption = child<CaptionLabel>(form, u"pCaption"_s);
    auto *about = child<QToolButton>(form, u"RzBitBtn1"_s);
    const auto check = [&](const QString &where) {
        QCoreApplication::processEvents();
        // On every page the size stays 800 by 550, the minimum size hint fits in it, and the
        // caption ends left of the About button, which stays visible.
        QVERIFY2(form.size() == QSize(800, 550), qPrintable(where));
        QVERIFY2(form.minimumSizeHint().width() <= 800 && form.minimumSizeHint().height() <= 550, qPrintable(where));
        QVERIFY2(caption->geometry().right() < about->geometry().left() && about->isVisible(), qPrintable(where));
    };
    for (int category = 0; category < bar->count(); ++category) {
        pressTab(bar, category);
        check(bar->tabText(category));
    }
    // Every weapon class and degree, the longest names included.
    pressTab(bar, 7);
    auto *classes = child<PictureTabBar>(form, u"tsSeries"_s);
    auto *degrees = child<PictureTabBar>(form, u"tsSkills"_s);
    QVERIFY(classes->count() > 0);
    for (int c = 0; c < classes->count(); ++c) {
        pressTab(classes, c);
        for (int d = 0; d < degrees->count(); ++d) {
            pressTab(degrees, d);
            check(caption->text());
        }
    }
}

void MainFormTest::weaponColumnsDoNotDependOnThePathTaken()
{
    // A broken Spear file shows a warning line that disappears when the weapons come next.
    QVERIFY(TestSupport::copyTree(QStringLiteral(HANDBOOK_CONTENT_DIR), m_dir->path()));
    TestSupport::writeFile(m_dir->path(), u"info/Spear.inf"_s, u"[main]\r\nseries=0\r\n"_s);
    TMainForm form(m_dir->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = child<CategoryTabBar>(form, u"tcType"_s);
    auto *table = child<QTreeView>(form, u"lvSkills"_s);
    // Goes to category from and then to 7, and returns the width of each column. fromSpear comes
    // by way of category 1, and the other run by way of category 0.
    const auto widthsAfter = [&](int from) {
        pressTab(bar, from);
        pressTab(bar, 7);
        QCoreApplication::processEvents();
        QList<int> widths;
        for (int k = 0; k < table->model()->columnCount(); ++k)
            widths.append(table->header()->sectionSize(k));
        return widths;
    };
    const QList<int> fromSpear = widthsAfter(1);
    QVERIFY(!fromSpear.isEmpty());
    // The widths must match whichever page came before.
    QCOMPARE(widthsAfter(0), fromSpear);
    const QFontMetrics metrics(table->font());
    for (int k = 0; k < table->model()->columnCount(); ++k) {
        const QString title = table->model()->headerData(k, Qt::Horizontal).toString();
        // Each column is at least as wide as its header title in the table's font.
        QVERIFY2(table->header()->sectionSize(k) >= metrics.horizontalAdvance(title), qPrintable(title));
    }
}

void MainFormTest::absurdPlacementFitsTheScreen_data()
{
    // The edges are 64-bit so they can hold int's limits and so that differences between them are
    // exact.
    QTest::addColumn<QList<qint64>>("edges"); // Left, Top, Right, Bottom
    // Values at int's limits check that Right - Left does not overflow; lowest to highest spans
    // 2^32 - 1 = 4294967295.
    constexpr qint64 lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    QTest::newRow("larger than any screen") << QList<qint64>{0, 0, 100000, 100000};
    QTest::newRow("corner at the lowest int") << QList<qint64>{lowest, lowest, 800, 550};
    QTest::newRow("every edge the lowest int") << QList<qint64>{lowest, lowest, lowest, lowest};
    QTest::newRow("every edge the highest int") << QList<qint64>{highest, highest, highest, highest};
    QTest::newRow("right of left, widest span") << QList<qint64>{lowest, 0, highest, 500};
}

void MainFormTest::absurdPlacementFitsTheScreen()
{
    QFETCH(QList<qint64>, edges);
    const QStringList names{u"Left"_s, u"Top"_s, u"Right"_s, u"Bottom"_s};
    for (int k = 0; k < 4; ++k)
        storeSetting(u"MainFormFormState/"_s + names[k], QString::number(edges[k]));
    storeSetting(u"MainFormFormState/Saved"_s, u"1"_s);

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    {
        TMainForm form(m_dir->path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The window must fit the primary screen, and the top left corner of its frame must lie on
        // it.
        QVERIFY2(form.width() <= screen.width() && form.height() <= screen.height(),
                 qPrintable(u"%1 x %2"_s.arg(form.width()).arg(form.height())));
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(form.frameGeometry().topLeft()));
        form.close();
    }
    // What is saved again fits as well, so the next start is sound too.
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf16(SettingsStore::kOrganisation));
    // The edges are read back as 64-bit, so a saved span near the int limits is measured without
    // wrapping.
    const qint64 width = stored.value(u"MainFormFormState/Right"_s).toLongLong() - stored.value(u"MainFormFormState/Left"_s).toLongLong();
    QVERIFY2(width > 0 && width <= screen.width(), qPrintable(QString::number(width)));
}

void MainFormTest::specialFilesFreezeNothing()
{
    // A FIFO in place of every file the start and the calculator read: opening one for reading
    // would wait for a writer for ever.
    const QString settings = SettingsStore().fileName();
    // Each path is replaced by a FIFO, and the remove comes first because mkfifo fails on an
    // existing file.
    for (const QString &path : {m_dir->filePath(u"info/Sword.inf"_s), m_dir->filePath(u"spcalc.ini"_s),
                                m_dir->filePath(u"sp_calc.spc"_s), settings}) {
        QFile::remove(path);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    }
    // Only the settings FIFO lies outside m_dir, which cleanup deletes anyway.
    const auto removed = qScopeGuard([&] { QFile::remove(settings); });

    TMainForm form(m_dir->path());
    auto *calc = new TCalcForm(&form);
    form.setCalcForm(calc);
    InstalledPrompter prompter;
    // The settings cannot be saved into a FIFO, and the first category chosen says so.
    form.show();
    // QTRY waits for the report that names the settings file.
    QTRY_VERIFY2(prompter.errors().join(u'\n').contains(settings), qPrintable(prompter.shown.join(u'\n')));
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The skill page reports Sword.inf as unreadable in its warning instead of blocking on it.
    QVERIFY2(child<SkillPage>(form, u"tsMain"_s)->dataWarning().contains(u"не удаётся прочитать"_s), qPrintable(child<SkillPage>(form, u"tsMain"_s)->dataWarning()));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"quests.doit"_s))); // the FIFO was not taken over

    prompter.shown.clear();
    QTest::mouseClick(child<QToolButton>(form, u"RzMenuToolbarButton1"_s), Qt::LeftButton);
    // The window reports once it is shown.
    QTRY_VERIFY2(prompter.shown.join(u'\n').contains(u"Sword.inf"_s), qPrintable(prompter.shown.join(u'\n')));
    QVERIFY(calc->isVisible());

    // Closing cannot save the settings either; that was said already.
    prompter.shown.clear();
    form.close();
    QCOMPARE(prompter.shown, QStringList());
    QVERIFY(!form.isVisible());
    // No regular file was saved over the settings FIFO.
    QVERIFY(!QFileInfo(settings).isFile());
}

void MainFormTest::fifoInPlaceOfDropTableOrGuide()
{
    // Each would hold the main thread in the FIFO's open for ever; the rescue ends that after
    // 10 s, so a fault shows as a slow step instead of a hung test.
    TestSupport::writeFile(m_dir->path(), u"guide/001.htm"_s, u"<title>\r\nПервый\r\n"_s);
    TestSupport::Fifo drop(m_dir->filePath(u"info/adrop.inf"_s));
    TestSupport::Fifo guide(m_dir->filePath(u"guide/002.htm"_s));
    QVERIFY(drop.made() && guide.made());
    InstalledPrompter prompter;

    TMainForm form(m_dir->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = child<CategoryTabBar>(form, u"tcType"_s);
    const auto categoryNamed = [bar](const QString &text) {
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == text)
                return i;
        return -1;
    };
    QElapsedTimer clock;
    clock.start();
    // categoryNamed finds the tab by its text, and the drop table is the second page of
    // pcInfoTable.
    pressTab(bar, categoryNamed(u"Спр.табл."_s));
    child<QTabWidget>(form, u"pcInfoTable"_s)->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // 2 s is far below the 10 s rescue, so only a step that never blocked passes.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(u"drop table: %1 ms"_s.arg(clock.elapsed())));
    QVERIFY2(prompter.errors().join(u'\n').contains(u"adrop.inf"_s), qPrintable(prompter.errors().join(u'\n')));

    prompter.shown.clear();
    clock.restart();
    pressTab(bar, categoryNamed(u"Гайды"_s));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(u"guides: %1 ms"_s.arg(clock.elapsed())));
    QVERIFY2(prompter.errors().join(u'\n').contains(u"002.htm"_s), qPrintable(prompter.errors().join(u'\n')));
}

void MainFormTest::longNamesKeepTheWindowSize()
{
    // Names, hints, titles and rows of the longest a value may be.
    const QString name(2047, u'Ш');
    // The same text of 2047 characters fills every name, hint, head, row and description.
    TestSupport::writeFile(m_dir->path(), u"info/Sword.inf"_s,
                           u"[main]\r\nseries=1\r\n[0]\r\nname=%1\r\nhint=%1\r\nskills=1\r\n"
                           "[0/0]\r\nname=%1\r\nhead=%1;%1\r\nrows=1\r\n1=%1;%1\r\ndesc=%1\r\n"_s.arg(name));
    TMainForm form(m_dir->path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Only the width is checked: the long text must not widen the form past 800.
    QVERIFY2(form.width() <= 800 && form.minimumSizeHint().width() <= 800,
             qPrintable(u"%1 / %2"_s.arg(form.width()).arg(form.minimumSizeHint().width())));
    QVERIFY(child<CaptionLabel>(form, u"pCaption"_s)->text().contains(name)); // the whole text stays for screen readers
}

#include "MainFormTest.moc"
