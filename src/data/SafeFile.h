#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QLockFile;

// How every file of the program is read and every user file written.
// Reads never block: only regular files are opened, so a FIFO, socket, device or folder
// in place of a file reads as unreadable. Writes replace the file atomically and check
// every step, so a full disk or a killed process never leaves a half-written file.
namespace SafeFile {

enum class State {
    Missing,    // no such file
    Read,       // a regular file, read
    Unreadable, // present, but not a regular file or not readable (permissions, I/O error)
};

struct Contents
{
    State state = State::Missing;
    QByteArray data;
    bool truncated = false; // longer than the limit: only the first bytes were read
};

// Reads at most `maxBytes` of the file.
Contents read(const QString &path, qint64 maxBytes);

// Reads the file in blocks of at most `blockSize` bytes, handing each to `take`, which returns
// false once it has what it needs; at most `maxBytes` in all. `truncated` is set when the limit
// cut the file short. For files far too large to hold, or of which only the start matters.
struct Streamed
{
    State state = State::Missing;
    qint64 bytes = 0;       // bytes handed over
    bool truncated = false;
    int error = 0;          // the system's error number when the file could not be read
};
Streamed readBlocks(const QString &path, qint64 maxBytes, const std::function<bool(const char *, qsizetype)> &take,
                    qsizetype blockSize = 32768);

// What read() would find, without reading.
State probe(const QString &path);

// Replaces `path` with `bytes`: written to a temporary file in the same folder, flushed and
// synced, given `modified` as its modification time when that is valid, then renamed over
// the old file. False when any step fails; the old file is then as it was and no temporary
// file is left behind. An existing file's permissions carry over.
bool writeAtomically(const QString &path, const QByteArray &bytes, const QDateTime &modified = {});

// Serialises the read-modify-write of a user file across processes: a lock file beside it
// ("<path>.lock"). Null when the lock cannot be had within a few seconds, and at once when
// something other than a file (a folder, a FIFO) stands in the lock's place.
std::unique_ptr<QLockFile> lockBeside(const QString &path);

// For tests: the write steps, and a hook that makes a step fail as a full disk would.
// Link is the unnamed temporary file's link into the folder, which needs /proc.
enum class Step { Create, Write, Sync, Close, Commit, Link };
void setWriteFault(std::function<bool(Step)> fail);

} // namespace SafeFile
