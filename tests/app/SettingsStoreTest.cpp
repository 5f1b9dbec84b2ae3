/*
 * Tests SettingsStore against a file in a temporary folder and WindowPlacement's edge arithmetic.
 * The key "ZTQ_Skills/Param1" is checked against chosenCategory in both directions. Writes that
 * fail through SafeFile's fault hook must leave the old file intact and keep the pending values
 * for a later sync. Other tests cover a FIFO in place of the file, missing parent folders, two
 * stores on one file merging their changes, and held writes. init removes the file before each
 * test so every one starts from defaults.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "app/SettingsStore.h"
#include "app/WindowPlacement.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void sameFileAsTheNativeStore();
    void failedWriteKeepsOldSettings_data();
    void failedWriteKeepsOldSettings();
    void specialFileGivesDefaults();
    void newAccountGetsItsConfigFolder();
    void twoInstancesKeepEachOthersValues();
    void heldValuesWaitForTheNextWrite();
    void edgesNeverOverflow_data();
    void edgesNeverOverflow();

private:
    // Kept apart so these tests never touch SettingsStore::defaultFileName().
    QTemporaryDir m_dir; // apart from the store the main window test uses
    QString m_file;
};

void SettingsStoreTest::initTestCase()
{
    // Test mode sends standard locations to Qt's test folders rather than the user's.
    QStandardPaths::setTestModeEnabled(true);
    m_file = m_dir.filePath(u"Quillon.conf"_s);
}

void SettingsStoreTest::init()
{
    QFile::remove(m_file);
}

void SettingsStoreTest::sameFileAsTheNativeStore()
{
    // Settings saved by an earlier version of the program are found where they were.
    QCOMPARE(SettingsStore::defaultFileName(), QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                                         QString::fromUtf16(SettingsStore::kOrganisation)).fileName());
    // A QSettings value of 12 reads back as category 12, and setting category 3 through the store
    // reads back as 3 through QSettings.
    QSettings(m_file, QSettings::IniFormat).setValue(u"ZTQ_Skills/Param1"_s, 12);
    QCOMPARE(SettingsStore(m_file).chosenCategory(), 12);
    SettingsStore(m_file).setChosenCategory(3);
    QCOMPARE(QSettings(m_file, QSettings::IniFormat).value(u"ZTQ_Skills/Param1"_s).toInt(), 3);
}

void SettingsStoreTest::failedWriteKeepsOldSettings_data()
{
    // The step is stored as an int. Each row makes SafeFile fail at one stage of its save.
    QTest::addColumn<int>("step");
    QTest::newRow("write stops part-way") << int(SafeFile::Step::Write);
    QTest::newRow("sync fails") << int(SafeFile::Step::Sync);
    QTest::newRow("rename fails") << int(SafeFile::Step::Commit);
}

void SettingsStoreTest::failedWriteKeepsOldSettings()
{
    QFETCH(int, step);
    SettingsStore(m_file).setChosenCategory(7);
    const QByteArray old = TestSupport::readBytes(m_file);
    QVERIFY(!old.isEmpty());

    SettingsStore store(m_file);
    // The hook fails only the chosen step. The scope guard clears it even when a check returns
    // early, so later tests save normally.
    SafeFile::setWriteFault([step](SafeFile::Step s) { return int(s) == step; });
    const auto healed = qScopeGuard([] { SafeFile::setWriteFault({}); });
    store.setChosenCategory(9);
    store.setPlacement(QRect(10, 20, 700, 500), false);
    // Reads come from the store's pending values, so 9 is seen although nothing is saved yet.
    QCOMPARE(store.chosenCategory(), 9); // kept pending
    try {
        // The failed save must throw HandbookError naming the file. Reaching the next line means
        // nothing was reported.
        store.sync();
        QFAIL("a failed save went unreported");
    } catch (const HandbookError &e) {
        QCOMPARE(e.message(), u"Unable to write to "_s + m_file);
    }
    // The file on disk keeps the bytes from before the failed save.
    QCOMPARE(TestSupport::readBytes(m_file), old);
    // Only the settings file itself may match "Quillon" in the folder, so no temporary file may be
    // left behind.
    QCOMPARE(TestSupport::allEntries(QFileInfo(m_file).absolutePath()).filter(u"Quillon"_s),
             QStringList{QFileInfo(m_file).fileName()});

    // With room again, what was pending arrives.
    SafeFile::setWriteFault({});
    // With the fault cleared, both pending values are saved: category 9 and the placement.
    store.sync();
    QCOMPARE(SettingsStore(m_file).chosenCategory(), 9);
    QCOMPARE(SettingsStore(m_file).normalRect(QRect()), QRect(10, 20, 700, 500));
}

void SettingsStoreTest::specialFileGivesDefaults()
{
    // A FIFO sits where the file would be. Reading must give defaults without blocking, and a save
    // must throw and leave no regular file there.
    QVERIFY(::mkfifo(QFile::encodeName(m_file).constData(), 0644) == 0);
    const auto removed = qScopeGuard([this] { QFile::remove(m_file); });
    SettingsStore store(m_file); // must not wait for a writer on the FIFO
    QCOMPARE(store.chosenCategory(), 0);
    QVERIFY(!store.placementSaved());
    store.setChosenCategory(4);
    QVERIFY_THROWS_EXCEPTION(HandbookError, store.sync());
    QVERIFY(!QFileInfo(m_file).isFile());
}

void SettingsStoreTest::newAccountGetsItsConfigFolder()
{
    // The "fresh/.config" folders do not exist yet. Saving must create them.
    const QString file = m_dir.filePath(u"fresh/.config/Quillon.conf"_s);
    SettingsStore(file).setChosenCategory(5);
    SettingsStore store(file);
    QCOMPARE(store.chosenCategory(), 5);
    store.sync();
}

void SettingsStoreTest::twoInstancesKeepEachOthersValues()
{
    // Both stores are opened before either writes. After both syncs the file holds both sets of
    // changes, so the second sync does not discard the first.
    SettingsStore first(m_file), second(m_file);
    QCOMPARE(first.chosenCategory(), 0);
    QCOMPARE(second.mobMapStretch(), false);
    first.setChosenCategory(5);
    second.setMobMapStretch(true);
    second.setPlacement(QRect(1, 2, 640, 480), true);
    first.sync();
    second.sync();
    const SettingsStore after(m_file);
    QCOMPARE(after.chosenCategory(), 5);
    QCOMPARE(after.mobMapStretch(), true);
    QCOMPARE(after.maximized(), true);
}

void SettingsStoreTest::heldValuesWaitForTheNextWrite()
{
    SettingsStore(m_file).setMobMapStretch(true);
    SettingsStore store(m_file);
    // Writes made while held stay in memory: this store reads 6, and a fresh store still reads 0.
    store.holdWrites(true);
    store.setChosenCategory(6);
    store.holdWrites(false);
    // Seen by reads at once, on disk only with the next write, which loses nothing held.
    QCOMPARE(store.chosenCategory(), 6);
    QCOMPARE(SettingsStore(m_file).chosenCategory(), 0);
    // The next unheld write also saves the held category 6.
    store.setMobMapStretch(false);
    QCOMPARE(SettingsStore(m_file).chosenCategory(), 6);
    QCOMPARE(SettingsStore(m_file).mobMapStretch(), false);

    store.holdWrites(true);
    store.setChosenCategory(2);
    store.holdWrites(false);
    // An explicit sync also saves held values.
    store.sync();
    QCOMPARE(SettingsStore(m_file).chosenCategory(), 2);
}

void SettingsStoreTest::edgesNeverOverflow_data()
{
    // Edges are qint64 so rows can use int's extremes. placed is the expected result of
    // keepReachable on a 1024×768 screen.
    QTest::addColumn<QList<qint64>>("edges"); // Left, Top, Right, Bottom
    QTest::addColumn<QRect>("placed");
    constexpr qint64 lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    const QRect screen(0, 0, 1024, 768);
    // Right 810 minus left 10 gives width 800, and 570 minus 20 gives height 550.
    QTest::newRow("ordinary") << QList<qint64>{10, 20, 810, 570} << QRect(10, 20, 800, 550);
    QTest::newRow("larger than the screen") << QList<qint64>{0, 0, 100000, 100000} << QRect(0, 0, 1024, 768);
    QTest::newRow("lowest corner") << QList<qint64>{lowest, lowest, 800, 550} << QRect(0, 0, 1024, 768);
    QTest::newRow("every edge lowest") << QList<qint64>{lowest, lowest, lowest, lowest} << QRect(0, 0, 1, 1);
    QTest::newRow("every edge highest") << QList<qint64>{highest, highest, highest, highest} << QRect(0, 0, 1, 1);
    // Here right is below left, so the width becomes 1 and the height is 300 − 5 = 295.
    QTest::newRow("right before left") << QList<qint64>{highest, 5, lowest, 300} << QRect(0, 0, 1, 295);
    // The width is cut to the screen's 1024 while the left edge stays at 500, and the height is
    // 900 − 400 = 500.
    QTest::newRow("on the screen, too wide") << QList<qint64>{500, 400, 99999, 900} << QRect(500, 400, 1024, 500);
}

void SettingsStoreTest::edgesNeverOverflow()
{
    QFETCH(QList<qint64>, edges);
    QFETCH(QRect, placed);
    const QRect rect = WindowPlacement::fromEdges(edges[0], edges[1], edges[2], edges[3]);
    // Every row, extremes included, must give a valid rectangle from fromEdges.
    QVERIFY(rect.isValid());
    QCOMPARE(WindowPlacement::keepReachable(rect, {QRect(0, 0, 1024, 768)}), placed);
}

HANDBOOK_TEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
