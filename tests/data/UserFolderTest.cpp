/*
 * Tests UserFolder, which picks the folder for the player's files and takes files over into it
 * from the program folder. choose keeps files beside the program only when that folder can be
 * written to and holds no installed marker; otherwise it picks the standard application data
 * folder. The decision is tried on folders that are writable, marked, locked or missing, then
 * through AppFolder::set and UserFolder::path. takeOver is checked to move files once, keep their
 * times, never replace a user's file and copy from a read-only mount.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "data/AppFolder.h"
#include "data/UserFolder.h"

#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// Appends one trailing slash unless there is one already, since the folder paths from UserFolder
// end with one.
QString slashed(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}
} // namespace

class UserFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void decision_data();
    void decision();
    void currentFolderFollowsTheProgramFolder();
    void fileBesideTheProgramIsMovedOnce();
    void userFileIsNeverReplaced();
    void readOnlyProgramFolderIsCopiedOnce();
};

void UserFolderTest::initTestCase()
{
    // Test mode sends the writable standard locations to a test-only area, so removing the data
    // folder below touches no real user data.
    QStandardPaths::setTestModeEnabled(true);
}

void UserFolderTest::decision_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("besideProgram");
    QTest::newRow("writable folder") << u"writable"_s << true;
    QTest::newRow("installed layout, writable even so") << u"marker"_s << false;
    QTest::newRow("no permission") << u"mode 0555"_s << false;
    // /proc refuses new files even to root, covering what permission bits cannot.
    QTest::newRow("root cannot create files here either") << u"/proc"_s << false;
    QTest::newRow("missing folder") << u"missing"_s << false;
}

void UserFolderTest::decision()
{
    QFETCH(QString, kind);
    QFETCH(bool, besideProgram);
    QTemporaryDir dir;
    const QString data = dir.filePath(u"data"_s);
    QString program = dir.filePath(u"program"_s);
    QDir().mkpath(program);
    if (kind == u"marker"_s)
        TestSupport::writeFile(program, QString::fromUtf16(UserFolder::kInstalledMarker), u"x"_s);
    if (kind == u"mode 0555"_s) {
        // Root ignores permission bits, so mode 0555 would still let the probe write.
        if (::geteuid() == 0)
            QSKIP("root writes through permission bits");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    }
    if (kind == u"/proc"_s)
        program = kind;
    if (kind == u"missing"_s)
        program = dir.filePath(u"gone"_s);

    // The marker leaves the folder writable, yet choose still sends the marked folder to data.
    QCOMPARE(UserFolder::isWritable(program), kind == u"writable"_s || kind == u"marker"_s);
    QCOMPARE(UserFolder::choose(program, data), slashed(besideProgram ? program : data));
    // The probe leaves nothing behind.
    if (QFileInfo(program).isDir() && kind != u"/proc"_s)
        QCOMPARE(TestSupport::allEntries(program),
                 kind == u"marker"_s ? QStringList{QString::fromUtf16(UserFolder::kInstalledMarker)} : QStringList{});
    // Write permission is restored so QTemporaryDir can remove the folder.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void UserFolderTest::currentFolderFollowsTheProgramFolder()
{
    const QString dataFolder = slashed(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Starts with no data folder, to show that the portable case does not create one.
    QDir(dataFolder).removeRecursively();
    QTemporaryDir portable;
    AppFolder::set(portable.path());
    QCOMPARE(UserFolder::path(), slashed(portable.path()));
    QVERIFY(!QFileInfo::exists(dataFolder));

    QTemporaryDir installed;
    TestSupport::writeFile(installed.path(), QString::fromUtf16(UserFolder::kInstalledMarker), u"x"_s);
    AppFolder::set(installed.path());
    QCOMPARE(UserFolder::path(), dataFolder);
    // In the installed case asking for the path creates the data folder.
    QVERIFY(QFileInfo(dataFolder).isDir());
    QDir(dataFolder).removeRecursively();
}

void UserFolderTest::fileBesideTheProgramIsMovedOnce()
{
    QTemporaryDir program, user;
    // The target is two levels deep and does not exist yet, so takeOver must create it.
    const QString userFolder = user.filePath(u"deeper/user"_s);
    TestSupport::writeFile(program.path(), u"quests.doit"_s, u"[Quest]\r\nПервый шаг=1\r\n"_s);
    TestSupport::writeFile(program.path(), u"sp_calc.spc"_s, u"[Now]\r\nLevel=12\r\n"_s);
    const QDateTime planTime = QFileInfo(program.filePath(u"sp_calc.spc"_s)).lastModified();
    const QStringList names{u"quests.doit"_s, u"sp_calc.spc"_s, u"spcalc.ini"_s};

    // Returns the names it took; spcalc.ini is absent beside the program and is skipped without
    // error.
    QCOMPARE(UserFolder::takeOver(program.path(), userFolder, names), (QStringList{u"quests.doit"_s, u"sp_calc.spc"_s}));
    // The program folder is empty afterwards, because the files were moved, not copied.
    QCOMPARE(TestSupport::allEntries(program.path()), QStringList{});
    QCOMPARE(TestSupport::readText(userFolder + u"/quests.doit"_s), u"[Quest]\r\nПервый шаг=1\r\n"_s);
    // The move keeps the file's modification time.
    QCOMPARE(QFileInfo(userFolder + u"/sp_calc.spc"_s).lastModified(), planTime);
    QCOMPARE(TestSupport::allEntries(userFolder), (QStringList{u"quests.doit"_s, u"sp_calc.spc"_s}));

    // Nothing is left to take, and the user's files stay as they are.
    TestSupport::writeFile(userFolder, u"quests.doit"_s, u"[Quest]\r\n"_s);
    QCOMPARE(UserFolder::takeOver(program.path(), userFolder, names), QStringList{});
    QCOMPARE(TestSupport::readText(userFolder + u"/quests.doit"_s), u"[Quest]\r\n"_s);
    // The same folder has nothing to take over from itself.
    QCOMPARE(UserFolder::takeOver(userFolder, userFolder + u'/', names), QStringList{});
}

void UserFolderTest::userFileIsNeverReplaced()
{
    QTemporaryDir program, user;
    TestSupport::writeFile(user.path(), u"Quests.doit"_s, u"[Quest]\r\nновый=1\r\n"_s);
    TestSupport::writeFile(program.path(), u"quests.doit"_s, u"[Quest]\r\nстарый=1\r\n"_s);
    // Even a newer file beside the program does not replace the user's own.
    QFile(program.filePath(u"quests.doit"_s)).setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);

    // Quests.doit in the user folder matches quests.doit when case is ignored, so nothing is taken
    // and both files stay as they were.
    QCOMPARE(UserFolder::takeOver(program.path(), user.path(), {u"quests.doit"_s}), QStringList{});
    QCOMPARE(TestSupport::allEntries(user.path()), QStringList{u"Quests.doit"_s});
    QCOMPARE(TestSupport::readText(user.filePath(u"Quests.doit"_s)), u"[Quest]\r\nновый=1\r\n"_s);
    QCOMPARE(TestSupport::readText(program.filePath(u"quests.doit"_s)), u"[Quest]\r\nстарый=1\r\n"_s);
}

void UserFolderTest::readOnlyProgramFolderIsCopiedOnce()
{
    // A read-only mount stops root too: the file can only be copied.
    QTemporaryDir program, user;
    // SmallDisk mounts a small file system over the program folder; where nothing can be mounted
    // the test is skipped.
    TestSupport::SmallDisk disk(program.path());
    if (!disk.mounted())
        QSKIP("cannot mount a file system here");
    TestSupport::writeFile(program.path(), u"sp_calc.spc"_s, u"[Now]\r\nLevel=40\r\n"_s);
    const QDateTime planTime = QFileInfo(program.filePath(u"sp_calc.spc"_s)).lastModified();
    // The file system is remounted read-only after the file is written, so the probe must now
    // report it unwritable.
    QCOMPARE(QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, program.path()}), 0);
    QVERIFY(!UserFolder::isWritable(program.path()));

    // From a read-only folder the file is copied: it stays beside the program, and the copy keeps
    // its time.
    QCOMPARE(UserFolder::takeOver(program.path(), user.path(), {u"sp_calc.spc"_s}), QStringList{u"sp_calc.spc"_s});
    QVERIFY(QFileInfo::exists(program.filePath(u"sp_calc.spc"_s)));
    QCOMPARE(TestSupport::readText(user.filePath(u"sp_calc.spc"_s)), u"[Now]\r\nLevel=40\r\n"_s);
    QCOMPARE(QFileInfo(user.filePath(u"sp_calc.spc"_s)).lastModified(), planTime);

    // The player deletes the plan: the old one does not come back.
    QVERIFY(QFile::remove(user.filePath(u"sp_calc.spc"_s)));
    // The source file is still there, yet a second takeOver copies nothing.
    QCOMPARE(UserFolder::takeOver(program.path(), user.path(), {u"sp_calc.spc"_s}), QStringList{});
    QVERIFY(!QFileInfo::exists(user.filePath(u"sp_calc.spc"_s)));
}

HANDBOOK_TEST_GUILESS_MAIN(UserFolderTest)
#include "UserFolderTest.moc"
