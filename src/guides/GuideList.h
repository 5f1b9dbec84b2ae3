#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QIODevice;

// The guide list: one entry per guide file of the guide folder, "title     (NNN.htm)".
struct GuideEntry
{
    QString text;      // as the list shows it
    QString fileName;  // the guide's file in the guide folder
    QString title;     // the guide's own title
};

namespace GuideList {

enum SortMode { Alphabetical = 0, ByArrival = 1 };

// The title shown for a guide file in which no line opens the title element.
QString untitled();

// The line after the first line that contains "<title>" (letter case ignored). Only the first
// kMaxTitleSearch bytes are searched, and a title line longer than kMaxTitleBytes is cut there
// and ends in "…": a huge or endless file holds the list no longer than a small one.
// Throws HandbookError naming the file when it cannot be read (also a FIFO or folder in its place).
constexpr qint64 kMaxTitleSearch = 1024 * 1024;
constexpr qsizetype kMaxTitleBytes = 512;
constexpr qsizetype kTitleBlock = 16384;
QString readTitle(const QString &path);
// The same over an open device; `name` is used in the error text.
QString readTitle(QIODevice &device, const QString &name);

// Scans `guideFolder` for guide files and reads their titles, sorted by `mode`. A missing or
// empty folder gives an empty list. Throws HandbookError when a guide cannot be read.
QList<GuideEntry> load(const QString &guideFolder, SortMode mode);

// The arrival number in an entry: the three characters in front of ".htm)"; -1 when they are
// not a number (such entries come last).
int guideNumber(const QString &entry);

// 1 when the entry at second has the higher number, -1 when it has the lower, else 0.
int CompareGuideNumbers(const QStringList &entries, int first, int second);

} // namespace GuideList

// Bytes made fit for a URL: unreserved bytes kept, "\\" as "/", a blank as "+" or "%20",
// everything else as %XX with upper-case hexadecimal digits.
QString URLEncode(const QByteArray &Text, bool SpaceAsPlus);

// The file URL of a local path, built with URLEncode over the path's bytes in the file system.
QUrl guideFileUrl(const QString &path);
