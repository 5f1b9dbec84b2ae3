#pragma once

#include "data/Cp1251.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

// Small Windows-1251 fixture files written by the tests themselves.
namespace TestSupport {

// A control of a window or page, found by the name its design gives it; a missing one ends
// the test run at once, naming it.
template <typename T>
T *control(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Copies every file below `from` to the same place below `to`, replacing what is there; false
// when one fails.
inline bool copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    bool copied = true;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        copied = QFile::copy(file, target) && copied;
    }
    return copied;
}

inline QString writeFile(const QString &folder, const QString &relativePath, const QString &text)
{
    const QString path = QDir(folder).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture %s", qPrintable(path));
    file.write(Cp1251::encode(text));
    return path;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString readText(const QString &path)
{
    return Cp1251::decode(readBytes(path));
}

// Every entry of a folder, hidden ones included: a write must leave no temporary file behind.
inline QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A 64 KiB file system mounted at `folder`, for writes on a full disk. Needs root and a
// kernel that lets the test mount; mounted() tells whether it worked.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder) : m_folder(folder)
    {
        m_mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }
    // Fills the rest of the disk with a file of its own.
    void fill() const
    {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

// A FIFO in place of a file, with a rescue: should the program block on it, after `seconds` a
// writer comes and goes, so the blocked open returns and the test can fail on the time taken
// instead of hanging.
class Fifo
{
public:
    explicit Fifo(const QString &path, int seconds = 10) : m_path(QFile::encodeName(path))
    {
        QFile::remove(path);
        m_made = ::mkfifo(m_path.constData(), 0644) == 0;
        if (m_made)
            m_rescue = std::thread([this, seconds] {
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
                while (!m_done && std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                while (!m_done) {
                    const int fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    if (fd >= 0)
                        ::close(fd);
                }
            });
    }
    ~Fifo()
    {
        m_done = true;
        if (m_rescue.joinable())
            m_rescue.join();
    }
    bool made() const { return m_made; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_done{false};
    std::thread m_rescue;
};

// A grey JPEG of `width` x `height` pixels with a gradient, far larger than any slot of the program.
inline QByteArray hugeJpeg(int width, int height)
{
    std::vector<unsigned char> grey(size_t(width) * size_t(height));
    for (size_t y = 0; y < size_t(height); ++y)
        for (size_t x = 0; x < size_t(width); x += 64)
            grey[y * size_t(width) + x] = static_cast<unsigned char>((x ^ y) & 0xFF);
    tjhandle handle = tjInitCompress();
    unsigned char *out = nullptr;
    unsigned long size = 0;
    QByteArray bytes;
    if (handle && tjCompress2(handle, grey.data(), width, 0, height, TJPF_GRAY, &out, &size, TJSAMP_GRAY, 50, 0) == 0)
        bytes = QByteArray(reinterpret_cast<const char *>(out), qsizetype(size));
    tjFree(out);
    if (handle)
        tjDestroy(handle);
    return bytes;
}

} // namespace TestSupport
