/*
 * Decides where the player's own files go and moves them there from the program folder. path()
 * caches its choice in two globals keyed by the program folder, and picks the program folder only
 * when it has no installed marker and a probe file can be created in it. takeOver() moves each
 * named file by hard link and unlink, falls back to an atomic copy, and keeps a newline-separated
 * UTF-8 record of the absolute source paths it could not remove, so that those are not taken
 * again.
 */
#include "UserFolder.h"

#include "data/AppFolder.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
QString g_programFolder;
QString g_userFolder;

QString withSeparator(QString folder)
{
    // Cleaned, then given a single trailing slash, so "a//b/" and "a/b" both become "a/b/" and
    // compare equal.
    folder = QDir::cleanPath(folder);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString recordPath(const QString &userFolder)
{
    return withSeparator(userFolder) + QString::fromUtf16(UserFolder::kTakenOverRecord);
}

QStringList readRecord(const QString &userFolder)
{
    const SafeFile::Contents record = SafeFile::read(recordPath(userFolder), TIniFile::kMaxFileSize);
    // A missing or unreadable record reads as no lines; blank lines are dropped.
    return QString::fromUtf8(record.data).split(u'\n', Qt::SkipEmptyParts);
}

void addToRecord(const QString &userFolder, const QString &source)
{
    QStringList lines = readRecord(userFolder);
    lines.append(source);
    // The whole record is rewritten with the new path appended, one path per line and a final line
    // break.
    SafeFile::writeAtomically(recordPath(userFolder), (lines.join(u'\n') + u'\n').toUtf8());
}

// Moves `from` to `to` without ever replacing `to`: a hard link, then the old name removed.
// Returns whether `to` now holds the file and whether `from` is gone.
struct Moved
{
    bool linked = false;
    bool removed = false;
};

Moved linkAndUnlink(const QString &from, const QString &to)
{
    Moved result;
    // link() fails when `to` already exists, so the target is never replaced; the old name is
    // unlinked only once the new one holds the file.
    result.linked = ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    if (result.linked)
        result.removed = ::unlink(QFile::encodeName(from).constData()) == 0;
    return result;
}
} // namespace

namespace UserFolder {

bool isWritable(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(withSeparator(folder) + u".write-test-XXXXXX"_s);
    // The answer is whether open() succeeded; the probe file is removed when the temporary object
    // goes out of scope.
    return probe.open();
}

QString choose(const QString &programFolder, const QString &dataFolder)
{
    const bool installed = QFileInfo::exists(withSeparator(programFolder) + QString::fromUtf16(kInstalledMarker));
    return withSeparator(!installed && isWritable(programFolder) ? programFolder : dataFolder);
}

QString path()
{
    const QString programFolder = AppFolder::path();
    // Recomputed when nothing is cached yet or when AppFolder::path() has changed since the last
    // call.
    if (g_userFolder.isEmpty() || programFolder != g_programFolder) {
        g_programFolder = programFolder;
        g_userFolder = choose(programFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // Only the data folder is created here; a chosen program folder already exists, since
        // isWritable requires a folder.
        if (g_userFolder != withSeparator(programFolder))
            QDir().mkpath(g_userFolder);
    }
    return g_userFolder;
}

QStringList takeOver(const QString &programFolder, const QString &userFolder, const QStringList &names)
{
    QStringList taken;
    // Nothing is taken when both paths name the same folder after cleaning.
    if (withSeparator(programFolder) == withSeparator(userFolder))
        return taken;
    for (const QString &name : names) {
        const QString source = AppFolder::resolve(programFolder, name);
        // An empty resolved path, or a source that SafeFile::probe does not report as readable, is
        // skipped.
        if (source.isEmpty() || SafeFile::probe(source) != SafeFile::State::Read)
            continue;
        // The user's own file wins, whatever its age or letter case.
        if (QFileInfo::exists(AppFolder::resolve(userFolder, name)))
            continue;
        const QString absoluteSource = QFileInfo(source).absoluteFilePath();
        // A source already in the record was taken before, and it is not taken again even after
        // the user's copy is deleted.
        if (readRecord(userFolder).contains(absoluteSource))
            continue;
        if (!QDir().mkpath(userFolder))
            return taken;
        const QString target = withSeparator(userFolder) + name;
        // A link would carry a symbolic link over as it is; its target is what is wanted.
        const Moved moved = QFileInfo(source).isSymLink() ? Moved{} : linkAndUnlink(source, target);
        if (moved.linked) {
            // Linked, but the old name stayed: it is recorded so that the file is not taken a
            // second time.
            if (!moved.removed)
                addToRecord(userFolder, absoluteSource);
            taken.append(name);
            continue;
        }
        // Another file system, or one without hard links: copy, and keep the original.
        const SafeFile::Contents in = SafeFile::read(source, TIniFile::kMaxFileSize);
        // A truncated read, of a file larger than TIniFile::kMaxFileSize, is not copied, so no
        // partial file lands in the user folder.
        if (in.state != SafeFile::State::Read || in.truncated)
            continue;
        if (!SafeFile::writeAtomically(target, in.data, QFileInfo(source).lastModified()))
            continue;
        // The copy carries the source's modification time; a source that cannot be removed is
        // recorded instead.
        if (!QFile::remove(source))
            addToRecord(userFolder, absoluteSource);
        taken.append(name);
    }
    return taken;
}

} // namespace UserFolder
