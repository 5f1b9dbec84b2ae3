#pragma once

#include <QString>

class FileWriteError;

// Which failures to write one of the player's files are shown: the first, and the first again
// after a write of the file that succeeded. A player who goes on clicking while the disk is full
// hears of it once, not at every click, and hears again of a fault that comes back later.
class WriteFailureNotice
{
public:
    // Starts afresh for the file at `path`: its next failure is shown.
    void reset(const QString &path);
    // A write of the file went through.
    void succeeded() { m_shown = false; }
    // A write failed: true when this failure is to be shown. A failure to write another file
    // (a copy the player asked for) is always shown.
    bool failed(const FileWriteError &error);

private:
    QString m_path;
    bool m_shown = false;
};
