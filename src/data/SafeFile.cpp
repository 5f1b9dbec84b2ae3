#include "SafeFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::function<bool(SafeFile::Step)> g_fault;

bool injected(SafeFile::Step step)
{
    if (g_fault && g_fault(step)) {
        errno = ENOSPC;
        return true;
    }
    return false;
}

// A write that may stop part-way, as on a full disk.
bool writeAll(int fd, const char *data, qint64 size)
{
    qint64 limit = size;
    const bool fail = injected(SafeFile::Step::Write);
    if (fail)
        limit = size / 2;
    for (qint64 done = 0; done < limit;) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(qMin<qint64>(limit - done, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return !fail;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The file a write lands in: a symbolic link is written through, not replaced.
QString writeTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

} // namespace

namespace SafeFile {

namespace {

// Opens a regular file for reading without blocking; -1 with the state and errno otherwise.
int openRegular(const QString &path, State &state, int &error, qint64 &size)
{
    state = State::Missing;
    error = ENOENT;
    if (path.isEmpty())
        return -1;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        error = errno;
        state = errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable;
        return -1;
    }
    state = State::Unreadable;
    // Anything but a regular file may block on open or read, or never end.
    error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (!S_ISREG(st.st_mode))
        return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    // It may have been swapped between the two looks.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    error = 0;
    size = st.st_size;
    return fd;
}

} // namespace

Contents read(const QString &path, qint64 maxBytes)
{
    Contents result;
    int error = 0;
    qint64 fileSize = 0;
    const int fd = openRegular(path, result.state, error, fileSize);
    if (fd < 0)
        return result;
    const qint64 size = qMin<qint64>(fileSize, maxBytes);
    result.truncated = fileSize > maxBytes;
    result.data.resize(size);
    qint64 done = 0;
    bool failed = false;
    while (done < size) {
        const ssize_t n = ::read(fd, result.data.data() + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failed = true;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    if (failed) {
        result.data.clear();
        return result;
    }
    result.data.truncate(done); // it shrank while being read
    result.state = State::Read;
    return result;
}

Streamed readBlocks(const QString &path, qint64 maxBytes, const std::function<bool(const char *, qsizetype)> &take,
                    qsizetype blockSize)
{
    Streamed result;
    qint64 fileSize = 0;
    const int fd = openRegular(path, result.state, result.error, fileSize);
    if (fd < 0)
        return result;
    QByteArray buffer(qMax<qsizetype>(1, blockSize), Qt::Uninitialized);
    bool failed = false;
    for (;;) {
        const qint64 room = maxBytes - result.bytes;
        if (room <= 0) {
            // Only a byte beyond the limit tells a file cut short from one that ends there.
            char probe = 0;
            ssize_t n = 0;
            do
                n = ::read(fd, &probe, 1);
            while (n < 0 && errno == EINTR);
            result.truncated = n > 0;
            break;
        }
        const ssize_t n = ::read(fd, buffer.data(), static_cast<size_t>(qMin<qint64>(room, buffer.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.error = errno;
            failed = true;
            break;
        }
        if (n == 0)
            break;
        result.bytes += n;
        if (!take(buffer.constData(), qsizetype(n)))
            break;
    }
    ::close(fd);
    result.state = failed ? State::Unreadable : State::Read;
    return result;
}

State probe(const QString &path)
{
    if (path.isEmpty())
        return State::Missing;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable;
    if (!S_ISREG(st.st_mode))
        return State::Unreadable;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return State::Unreadable;
    ::close(fd);
    return State::Read;
}

bool writeAtomically(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    if (path.isEmpty())
        return false;
    const QString target = writeTarget(path);
    const QFileInfo info(target);
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QString hiddenPrefix = info.absolutePath() + u"/."_s + info.fileName();

    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false; // a folder, FIFO or device is not ours to replace

    int fd = -1;
    QByteArray temp;
    const auto fail = [&fd, &temp] {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        if (!temp.isEmpty())
            ::unlink(temp.constData());
        temp.clear();
        return false;
    };
    // The new contents, durable, in the open temporary file.
    const auto fill = [&] {
        if (injected(Step::Create) || fd < 0)
            return false;
        if (exists)
            ::fchmod(fd, old.st_mode & 07777);
        if (!writeAll(fd, bytes.constData(), bytes.size()))
            return false;
        if (injected(Step::Sync) || ::fsync(fd) != 0)
            return false;
        if (modified.isValid()) {
            const qint64 ms = modified.toMSecsSinceEpoch();
            const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000}};
            ::futimens(fd, times); // the time is a courtesy; the copy stands without it
        }
        return true;
    };

    // An unnamed file first: a process killed while writing leaves nothing behind. Linking it
    // in goes through /proc, which some sandboxes close.
    fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (!fill())
            return fail();
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0; attempt < 16 && temp.isEmpty(); ++attempt) {
            temp = QFile::encodeName(hiddenPrefix + u".tmp"_s + QString::number(QRandomGenerator::global()->generate(), 36));
            if (injected(Step::Link))
                errno = EACCES;
            else if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            const bool taken = errno == EEXIST;
            temp.clear();
            if (!taken)
                break;
        }
        if (temp.isEmpty())
            fail(); // written for nothing; a named file takes its place
    }
    if (fd < 0) {
        temp = QFile::encodeName(hiddenPrefix + u".XXXXXX"_s);
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            temp.clear();
        else if (!exists)
            ::fchmod(fd, 0666 & ~currentUmask());
        if (!fill())
            return fail();
    }
    const bool closeFault = injected(Step::Close);
    const int closed = ::close(fd);
    fd = -1;
    if (closeFault || closed != 0)
        return fail();
    if (injected(Step::Commit) || ::rename(temp.constData(), targetName.constData()) != 0)
        return fail();
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::unique_ptr<QLockFile> lockBeside(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    auto lock = std::make_unique<QLockFile>(path + u".lock"_s);
    // A process killed while making its lock file leaves it without an owner to ask; such a
    // file is taken for stale once it is this old. No writer holds the lock nearly as long.
    lock->setStaleLockTime(5000);
    // Short, uneven waits: a writer that releases and takes the lock again at once must not
    // starve another, as the growing waits of tryLock(timeout) would let it.
    const QByteArray lockName = QFile::encodeName(path + u".lock"_s);
    QElapsedTimer clock;
    clock.start();
    // No writer makes a lock that is not a plain file, so none will take it away: waiting for
    // it is in vain, and reading one (a FIFO) to see whether it is stale would block.
    const auto noLockFile = [&lockName] {
        struct stat st {};
        return ::lstat(lockName.constData(), &st) == 0 && !S_ISREG(st.st_mode);
    };
    for (;;) {
        if (noLockFile())
            return nullptr;
        if (lock->tryLock(0))
            return lock;
        if (lock->error() != QLockFile::LockFailedError || clock.elapsed() > 10000)
            return nullptr;
        QThread::usleep(500 + QRandomGenerator::global()->bounded(2000));
    }
}

void setWriteFault(std::function<bool(Step)> fail)
{
    g_fault = std::move(fail);
}

} // namespace SafeFile
