/*
 * Exercises SafeFile's guarded reads (read, probe, readBlocks) and its atomic replace
 * (writeAtomically), largely through TIniFile, whose writes the tests expect to fail or succeed
 * with SafeFile's. Special files, missing and unreadable paths, read limits, an injected failure
 * at each write step through setWriteFault, a really full disk, two writer processes, a killed
 * writer, stale or non-file locks and a refused link are each checked for the same outcome. That
 * outcome is the old contents intact, nothing left beside the file, and a HandbookError reading
 * "Unable to write to <path>". The binary is also its own child process: runSafeFileTest hands the
 * --rewrite and --write-keys arguments to the helpers before any test runs.
 */
#include "TestRegistry.h"
#include "TestSupport.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <limits>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The contents every failed write must leave in place; the kill test also tells an unchanged file
// by its size.
const QByteArray kOld = "[Now]\r\nLevel=35\r\n[NowSkills]\r\nУдар=4\r\n";

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed setup stops the whole run, since a QVERIFY here would only leave this helper.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Makes a special file of the kind named; false when the system does not allow it.
bool makeSpecial(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"fifo"_s)
        return ::mkfifo(name.constData(), 0644) == 0;
    if (kind == u"folder"_s)
        return QDir().mkdir(path);
    if (kind == u"socket"_s) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path needs room for the terminating zero, which the zeroed address already holds
        // after the copy.
        if (fd < 0 || name.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
        // Binding creates the socket node at the path, which is the special file wanted.
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd); // the socket file stays
        return bound;
    }
    if (kind == u"device"_s)
        return QFile::link(u"/dev/zero"_s, path); // a device that never ends, behind a link
    return false;
}

// Gives the data rows readable names.
QString faultName(SafeFile::Step step)
{
    switch (step) {
    case SafeFile::Step::Create: return u"create"_s;
    case SafeFile::Step::Write: return u"write"_s;
    case SafeFile::Step::Sync: return u"sync"_s;
    case SafeFile::Step::Close: return u"close"_s;
    case SafeFile::Step::Commit: return u"commit"_s;
    case SafeFile::Step::Link: return u"link"_s;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// The child process of the two-writer test: writes `count` keys "<prefix><n>" one by one.
int writeKeys(const QString &path, const QString &prefix, int count)
{
    // Writing key by key gives the two children many chances to overlap their read-and-replace
    // cycles.
    TIniFile ini(path);
    try {
        for (int n = 0; n < count; ++n)
            ini.WriteInteger(u"Keys"_s, prefix + QString::number(n), n);
    } catch (const HandbookError &e) {
        qWarning("%s", e.what());
        return 1;
    }
    return 0;
}

// The child process of the kill test: replaces `path` with large contents again and again.
int rewriteForEver(const QString &path)
{
    // 48 MiB makes each replace long enough for a kill to land in the middle of it.
    const QByteArray big(48 * 1024 * 1024, 'k');
    for (;;) {
        // Tells the test that a write is under way.
        if (::write(1, "w", 1) != 1)
            return 1;
        // The result is ignored; the child only keeps writing until it is killed.
        SafeFile::writeAtomically(path, big);
    }
}

} // namespace

class SafeFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void specialFilesReadAsUnreadable_data();
    void specialFilesReadAsUnreadable();
    void unreadableIsNotMissing();
    void blocksStopAtLimitOrWhenTold_data();
    void blocksStopAtLimitOrWhenTold();
    void blocksOfAHugeSparseFile();
    void failedStepKeepsOldFile_data();
    void failedStepKeepsOldFile();
    void fullDiskKeepsOldFile();
    void twoProcessesLoseNoKey();
    void permissionsCarryOver();
    void killedWriterLeavesNoTemporary();
    void ownerlessLockHoldsNoWriteUp();
    void refusedLinkFallsBackToNamedFile_data();
    void refusedLinkFallsBackToNamedFile();
    void lockThatIsNoFileFailsAtOnce_data();
    void lockThatIsNoFileFailsAtOnce();
};

void SafeFileTest::specialFilesReadAsUnreadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("socket") << u"socket"_s;
    QTest::newRow("device") << u"device"_s;
    QTest::newRow("folder") << u"folder"_s;
}

void SafeFileTest::specialFilesReadAsUnreadable()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // The name matters only for the leftovers check at the end.
    const QString path = dir.filePath(u"sp_calc.spc"_s);
    if (!makeSpecial(kind, path))
        QSKIP("this system does not make that kind of file here");

    // Any of these would block a plain open or read, or never end.
    QElapsedTimer clock;
    clock.start();
    // Each guarded entry point must say Unreadable, not block on a FIFO or socket or run on
    // forever through /dev/zero.
    QCOMPARE(SafeFile::read(path, 1024).state, SafeFile::State::Unreadable);
    QCOMPARE(SafeFile::probe(path), SafeFile::State::Unreadable);
    bool handed = false;
    const SafeFile::Streamed streamed = SafeFile::readBlocks(path, 1024, [&handed](const char *, qsizetype) {
        handed = true;
        return true;
    });
    QCOMPARE(streamed.state, SafeFile::State::Unreadable);
    // No block may be handed on from such a file, and a nonzero error code must come back.
    QVERIFY(!handed);
    QVERIFY(streamed.error != 0);
    TIniFile ini(path);
    QVERIFY(ini.isUnreadable());
    // An unreadable file reads like one without the key, so the default comes back.
    QCOMPARE(ini.ReadString(u"Now"_s, u"Level"_s, u"none"_s), u"none"_s);
    try {
        ini.WriteString(u"Now"_s, u"Level"_s, u"5"_s);
        QFAIL("wrote over a special file");
    } catch (const HandbookError &e) {
        QCOMPARE(e.message(), u"Unable to write to "_s + path);
    }
    QVERIFY(clock.elapsed() < 5000);
    // It is still what it was, and nothing was left beside it.
    const QFileInfo after(path);
    // The special file is not replaced by a regular one; the device row is a link and must stay
    // one.
    QVERIFY(!after.isFile() || after.isSymLink());
    // No temporary or lock file is left beside it.
    QCOMPARE(TestSupport::allEntries(dir.path()), QStringList{u"sp_calc.spc"_s});
}

void SafeFileTest::unreadableIsNotMissing()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"none.inf"_s);
    QCOMPARE(SafeFile::read(missing, 1024).state, SafeFile::State::Missing);
    QVERIFY(!TIniFile(missing).isUnreadable());
    // A path whose folder does not exist is Missing too, not Unreadable.
    QCOMPARE(SafeFile::read(dir.filePath(u"none/deeper.inf"_s), 1024).state, SafeFile::State::Missing);

    const QString locked = dir.filePath(u"Sword.inf"_s);
    writeBytes(locked, kOld);
    // Write-only for the owner, so only reading fails; root ignores this, hence the skip.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    if (::access(QFile::encodeName(locked).constData(), R_OK) == 0)
        QSKIP("permissions do not bind this user (root)");
    QCOMPARE(SafeFile::read(locked, 1024).state, SafeFile::State::Unreadable);
    QVERIFY(TIniFile(locked).isUnreadable());
}

void SafeFileTest::blocksStopAtLimitOrWhenTold_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("stopAfterBlocks"); // 0: never asks to stop
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("truncated");
    // A limit of 1 in these rows stands for no limit and is replaced by the largest qint64 before
    // use.
    QTest::newRow("whole file") << qint64(1) << 0 << qint64(100000) << false;
    QTest::newRow("limit is the size") << qint64(100000) << 0 << qint64(100000) << false;
    // With 4096-byte blocks, a 10000-byte limit hands 4096, 4096 and 1808 bytes and reports the
    // file as truncated.
    QTest::newRow("limit inside a block") << qint64(10000) << 0 << qint64(10000) << true;
    // Stopping through the callback is not truncation: truncated stays false though the file has
    // more.
    QTest::newRow("stop after the first block") << qint64(1) << 1 << qint64(4096) << false;
    QTest::newRow("stop after three blocks") << qint64(1) << 3 << qint64(3 * 4096) << false;
}

void SafeFileTest::blocksStopAtLimitOrWhenTold()
{
    QFETCH(qint64, limit);
    QFETCH(int, stopAfterBlocks);
    QFETCH(qint64, bytes);
    QFETCH(bool, truncated);
    if (limit == 1)
        limit = std::numeric_limits<qint64>::max();
    QTemporaryDir dir;
    QByteArray content(100000, Qt::Uninitialized);
    // Values modulo 253 keep shifting against the 4096-byte block size, so a repeated or skipped
    // block would show in the comparison.
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 % 253);
    const QString path = dir.filePath(u"001.htm"_s);
    writeBytes(path, content);

    QByteArray seen;
    int blocks = 0;
    const SafeFile::Streamed read = SafeFile::readBlocks(
        path, limit,
        [&](const char *data, qsizetype size) {
            seen.append(data, size);
            // Returns false on the stopAfterBlocks-th call; with 0, ++blocks never equals it, so
            // reading never stops this way.
            return ++blocks != stopAfterBlocks;
        },
        4096);
    QCOMPARE(read.state, SafeFile::State::Read);
    QCOMPARE(read.bytes, bytes);
    QCOMPARE(read.truncated, truncated);
    QCOMPARE(seen, content.left(bytes));
}

void SafeFileTest::blocksOfAHugeSparseFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"002.htm"_s);
    writeBytes(path, "<title>\n");
    // 3 GB that take no room on the disk; read whole, they would take minutes and all memory.
    if (::truncate(QFile::encodeName(path).constData(), 3ll * 1024 * 1024 * 1024) != 0)
        QSKIP("this file system makes no sparse file");
    QElapsedTimer clock;
    clock.start();
    qint64 handed = 0;
    const SafeFile::Streamed read = SafeFile::readBlocks(path, 1024 * 1024, [&](const char *, qsizetype size) {
        handed += size;
        return true;
    });
    QCOMPARE(read.state, SafeFile::State::Read);
    // Exactly the 1 MiB limit is handed on, and the time bound shows the rest of the file is not
    // walked.
    QCOMPARE(handed, qint64(1024 * 1024));
    QVERIFY(read.truncated);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

void SafeFileTest::failedStepKeepsOldFile_data()
{
    // Kept as an int, so the column needs no metatype for Step.
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("erase");
    QTest::addColumn<bool>("refuseLink");
    // Link is not among the failing steps here; the refuseLink rows fail it on the way to another
    // step.
    for (const SafeFile::Step step : {SafeFile::Step::Create, SafeFile::Step::Write, SafeFile::Step::Sync,
                                      SafeFile::Step::Close, SafeFile::Step::Commit}) {
        QTest::addRow("write, %s fails", qPrintable(faultName(step))) << int(step) << false << false;
        QTest::addRow("erase, %s fails", qPrintable(faultName(step))) << int(step) << true << false;
        // Without /proc the write goes through a named temporary file instead.
        QTest::addRow("no link, write, %s fails", qPrintable(faultName(step))) << int(step) << false << true;
    }
}

void SafeFileTest::failedStepKeepsOldFile()
{
    QFETCH(int, step);
    QFETCH(bool, erase);
    QFETCH(bool, refuseLink);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"sp_calc.spc"_s);
    writeBytes(path, kOld);

    // With the link refused, the step fails on the named file that comes after it.
    SafeFile::setWriteFault([step, refuseLink, refused = false](SafeFile::Step s) mutable {
        // Returning true makes the step fail. A refused link is recorded, and the chosen step then
        // fails only on the matching path: in "no link, write, sync fails", Link fails first, then
        // Sync fails on the named file. Without refuseLink, refused stays false, so the step fails
        // on the first path.
        if (refuseLink && s == SafeFile::Step::Link)
            return refused = true;
        return int(s) == step && refused == refuseLink;
    });
    // Clears the process-wide fault even when a check returns early, so later tests write
    // normally.
    const auto healed = qScopeGuard([] { SafeFile::setWriteFault({}); });
    TIniFile ini(path);
    try {
        if (erase)
            ini.EraseSection(u"NowSkills"_s);
        else
            ini.WriteString(u"Now"_s, u"Sword"_s, u"12"_s);
        QFAIL("the failed step went unnoticed");
    } catch (const HandbookError &e) {
        QCOMPARE(e.message(), u"Unable to write to "_s + path);
    }
    QCOMPARE(TestSupport::readBytes(path), kOld);
    QCOMPARE(TestSupport::allEntries(dir.path()), QStringList{u"sp_calc.spc"_s});
    // The reader must not hold on to the value that was never written.
    QCOMPARE(ini.ReadString(u"Now"_s, u"Sword"_s, u"none"_s), u"none"_s);

    // Once the disk has room again the same reader writes.
    SafeFile::setWriteFault({});
    ini.WriteString(u"Now"_s, u"Sword"_s, u"12"_s);
    // Read back with lower-case names, which the lookup matches regardless of case.
    QCOMPARE(TIniFile(path).ReadInteger(u"now"_s, u"sword"_s, 0), 12);
}

void SafeFileTest::fullDiskKeepsOldFile()
{
    QTemporaryDir dir;
    // Mounts a small file system over the folder; fill leaves a file named filler that takes the
    // remaining room.
    TestSupport::SmallDisk disk(dir.path());
    if (!disk.mounted())
        QSKIP("no small file system can be mounted here (needs root)");
    const QString path = dir.filePath(u"sp_calc.spc"_s);
    writeBytes(path, kOld);
    disk.fill();

    TIniFile ini(path);
    const QString big(8192, u'x'); // more than any space left
    // A second attempt must fail the same way, so nothing left by the first changes the outcome.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            ini.WriteString(u"Now"_s, u"Note"_s, big);
            QFAIL("a write on a full disk was taken for done");
        } catch (const HandbookError &e) {
            QCOMPARE(e.message(), u"Unable to write to "_s + path);
        }
    }
    QCOMPARE(TestSupport::readBytes(path), kOld);
    QCOMPARE(TestSupport::allEntries(dir.path()), (QStringList{u"filler"_s, u"sp_calc.spc"_s}));
    // writeAtomically reports the failure by returning false rather than throwing.
    QVERIFY(!SafeFile::writeAtomically(path, QByteArray(8192, 'y')));
    QCOMPARE(TestSupport::readBytes(path), kOld);

    // With room made, the same write goes through.
    QVERIFY(QFile::remove(dir.filePath(u"filler"_s)));
    ini.WriteString(u"Now"_s, u"Note"_s, big);
    // The stored value is cut to TIniFile::kMaxValueLength.
    QCOMPARE(TIniFile(path).ReadString(u"Now"_s, u"Note"_s, {}), big.left(TIniFile::kMaxValueLength));
}

void SafeFileTest::twoProcessesLoseNoKey()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"sp_calc.spc"_s);
    writeBytes(path, kOld);
    constexpr int kKeys = 300;
    QProcess first, second;
    const QString self = QCoreApplication::applicationFilePath();
    // runSafeFileTest looks for the helper argument at argv[1] with argc 5, so the leading class
    // name is taken off before it runs.
    first.start(self, {u"SafeFileTest"_s, u"--write-keys"_s, path, u"a"_s, QString::number(kKeys)});
    second.start(self, {u"SafeFileTest"_s, u"--write-keys"_s, path, u"b"_s, QString::number(kKeys)});
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
    QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());

    const TIniFile ini(path);
    // 600 keys mean neither writer lost a key to the other's replace.
    QCOMPARE(ini.ReadSection(u"Keys"_s).size(), 2 * kKeys);
    for (int n = 0; n < kKeys; ++n) {
        QCOMPARE(ini.ReadInteger(u"Keys"_s, u"a"_s + QString::number(n), -1), n);
        QCOMPARE(ini.ReadInteger(u"Keys"_s, u"b"_s + QString::number(n), -1), n);
    }
    // The keys present before the children ran survive as well.
    QCOMPARE(ini.ReadInteger(u"Now"_s, u"Level"_s, 0), 35);
    QCOMPARE(TestSupport::allEntries(dir.path()), QStringList{u"sp_calc.spc"_s}); // the lock is gone too
}

void SafeFileTest::permissionsCarryOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"quests.doit"_s);
    writeBytes(path, kOld);
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, mode));
    const QDateTime stamp = QDateTime::fromString(u"2012-03-04T05:06:07"_s, Qt::ISODate);
    QVERIFY(SafeFile::writeAtomically(path, "[a]\r\nb=1\r\n", stamp));
    // Masks out the ReadUser-style bits that QFile::permissions also reports, so only the real
    // mode bits are compared.
    const auto bits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                      | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                      | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(path) & bits, mode);
    // The given stamp becomes the file's modification time.
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
    QCOMPARE(TestSupport::readBytes(path), QByteArray("[a]\r\nb=1\r\n"));
}

void SafeFileTest::killedWriterLeavesNoTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"copy.spc"_s);
    writeBytes(path, kOld);
    for (int round = 0; round < 4; ++round) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {u"SafeFileTest"_s, u"--rewrite"_s, path});
        // Waits for the child's "w", so the kill falls after a replace has begun.
        QVERIFY(writer.waitForReadyRead(30000));
        QTest::qWait(10 + 40 * round); // somewhere in the middle of a write
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // A kill at any moment must leave no temporary file in the folder.
        QCOMPARE(TestSupport::allEntries(dir.path()), QStringList{u"copy.spc"_s});
        const qint64 size = QFileInfo(path).size();
        // The file holds either the old contents or the whole new ones, never a part.
        QVERIFY2(size == kOld.size() || size == 48 * 1024 * 1024, qPrintable(QString::number(size)));
    }
}

void SafeFileTest::ownerlessLockHoldsNoWriteUp()
{
    // Killed right after creating its lock file, a writer leaves it empty.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"quests.doit"_s);
    writeBytes(path, kOld);
    // Made empty, as a writer killed right after creating its lock would leave it.
    writeBytes(path + u".lock"_s, {});
    QFile lock(path + u".lock"_s);
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // Backdated six seconds; the write is expected to get past this empty, aged lock within three
    // seconds instead of waiting for it.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-6), QFileDevice::FileModificationTime));
    lock.close();

    QElapsedTimer clock;
    clock.start();
    TIniFile(path).WriteInteger(u"Quest"_s, u"Сети"_s, 1);
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(TIniFile(path).ReadInteger(u"Quest"_s, u"Сети"_s, 0), 1);
}

void SafeFileTest::refusedLinkFallsBackToNamedFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("new file") << false;
    QTest::newRow("file replaced") << true;
}

void SafeFileTest::refusedLinkFallsBackToNamedFile()
{
    // Where /proc is closed to the program, the unnamed file cannot be linked in.
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"quests.doit"_s);
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    if (exists) {
        writeBytes(path, kOld);
        QVERIFY(QFile::setPermissions(path, mode));
    }
    int links = 0;
    SafeFile::setWriteFault([&links](SafeFile::Step s) {
        // Counts the link attempts and refuses every one, forcing the named temporary file.
        links += s == SafeFile::Step::Link ? 1 : 0;
        return s == SafeFile::Step::Link;
    });
    const auto healed = qScopeGuard([] { SafeFile::setWriteFault({}); });

    const QDateTime stamp = QDateTime::fromString(u"2012-03-04T05:06:07"_s, Qt::ISODate);
    QVERIFY(SafeFile::writeAtomically(path, "[a]\r\nb=1\r\n", stamp));
    QCOMPARE(TestSupport::readBytes(path), QByteArray("[a]\r\nb=1\r\n"));
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
    // An old file's permissions carry over; a new one gets those of any new file here.
    const auto bits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                      | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                      | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // A fresh empty file shows what permissions any new file gets in this folder.
    const QString plain = dir.filePath(u"plain"_s);
    writeBytes(plain, {});
    QCOMPARE(QFile::permissions(path) & bits, exists ? mode : QFile::permissions(plain) & bits);
    QVERIFY(QFile::remove(plain));
    QCOMPARE(TestSupport::allEntries(dir.path()), QStringList{u"quests.doit"_s});

    TIniFile ini(path);
    ini.WriteInteger(u"Quest"_s, u"Сети"_s, 1);
    QCOMPARE(TIniFile(path).ReadInteger(u"quest"_s, u"сети"_s, 0), 1);
    QCOMPARE(TestSupport::allEntries(dir.path()), QStringList{u"quests.doit"_s});
    // Skipped only after every check, when the link was never attempted, since then the fallback
    // was not what got tested.
    if (links == 0)
        QSKIP("this file system makes no unnamed files; the named file was the only way");
}

void SafeFileTest::lockThatIsNoFileFailsAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << u"folder"_s;
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("socket") << u"socket"_s;
}

void SafeFileTest::lockThatIsNoFileFailsAtOnce()
{
    // No writer makes such a lock, so none will ever take it away: waiting for it is in vain.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"quests.doit"_s);
    writeBytes(path, kOld);
    // The lock name is taken by a folder, FIFO or socket that no writer created.
    if (!makeSpecial(kind, path + u".lock"_s))
        QSKIP("this system does not make that kind of file here");
    QElapsedTimer clock;
    clock.start();
    try {
        TIniFile(path).WriteInteger(u"Quest"_s, u"Сети"_s, 1);
        QFAIL("wrote past a lock that is no file");
    } catch (const HandbookError &e) {
        QCOMPARE(e.message(), u"Unable to write to "_s + path);
    }
    // The write must give up at once rather than wait for a lock that will never go away.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(TestSupport::readBytes(path), kOld);
    // The special lock is left as it was, not replaced by a regular file.
    QVERIFY(!QFileInfo(path + u".lock"_s).isFile());
}

// Also the writer child processes of the tests above, started as this class with their own
// arguments.
static int runSafeFileTest(int argc, char **argv)
{
    // Both the helpers and qExec run under this application object.
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--rewrite") == 0)
        return rewriteForEver(QString::fromLocal8Bit(argv[2]));
    if (argc == 5 && qstrcmp(argv[1], "--write-keys") == 0)
        return writeKeys(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]).toInt());
    SafeFileTest test;
    return QTest::qExec(&test, argc, argv);
}
HANDBOOK_TEST_CUSTOM_MAIN(SafeFileTest, runSafeFileTest)

#include "SafeFileTest.moc"
