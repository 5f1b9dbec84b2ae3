#include "GuideList.h"

#include "FolderScan.h"
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

using namespace Qt::StringLiterals;

namespace GuideList {

QString untitled()
{
    return u"(гайд без заголовка)"_s;
}

namespace {

// Finds the title line in a guide fed block by block, keeping only what the search needs: a
// line of any length costs no more memory than a short one.
class TitleReader
{
public:
    // False once the title line is complete (or cut at its limit).
    bool feed(const char *data, qsizetype size)
    {
        for (qsizetype at = 0; at < size && m_stage != Stage::Done;) {
            const char *end = static_cast<const char *>(std::memchr(data + at, '\n', size_t(size - at)));
            const qsizetype stop = end ? end - data : size;
            const QByteArrayView part(data + at, stop - at);
            if (m_stage == Stage::Seeking) {
                // The tail of the line so far joins the part, so a "<title>" split by a block is found.
                const QByteArray lowered = ChangeCase1251(part.toByteArray(), 0);
                const QByteArray joined = QByteArray(m_tail + lowered.left(kTitleTag.size()));
                m_found = m_found || joined.contains(kTitleTag) || lowered.contains(kTitleTag);
                m_tail = QByteArray(m_tail + lowered.right(kTitleTag.size())).right(kTitleTag.size() - 1);
                if (end) {
                    if (m_found)
                        m_stage = Stage::Title;
                    m_found = false;
                    m_tail.clear();
                }
            } else {
                m_started = true;
                const qsizetype room = kMaxTitleBytes - m_title.size();
                m_title.append(part.first(qMin(room, part.size())));
                m_cut = part.size() > room;
                if (end || m_cut)
                    m_stage = Stage::Done;
            }
            at = stop + (end ? 1 : 0);
        }
        return m_stage != Stage::Done;
    }

    // The title once the file has been fed as far as it goes.
    QString title() const
    {
        if (m_stage == Stage::Seeking || !m_started)
            return untitled();
        QByteArray title = m_title;
        while (title.endsWith('\r'))
            title.chop(1);
        return Cp1251::decode(title) + (m_cut ? u"…"_s : QString());
    }

private:
    enum class Stage { Seeking, Title, Done };
    static constexpr QByteArrayView kTitleTag = "<title>";

    Stage m_stage = Stage::Seeking;
    QByteArray m_tail;   // the last bytes of the current line, lowered
    bool m_found = false; // the current line holds "<title>"
    bool m_started = false;
    bool m_cut = false;
    QByteArray m_title;
};

QString cannotOpen(const QString &path, int error)
{
    const QString reason = error == EISDIR || error == EINVAL ? u"это не обычный файл"_s : qt_error_string(error);
    return u"Не удалось открыть гайд «%1»: %2"_s.arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString readTitle(QIODevice &device, const QString &name)
{
    TitleReader reader;
    QByteArray block(kTitleBlock, Qt::Uninitialized);
    for (qint64 done = 0; done < kMaxTitleSearch;) {
        const qint64 n = device.read(block.data(), qMin<qint64>(block.size(), kMaxTitleSearch - done));
        if (n < 0)
            throw HandbookError(u"Не удалось прочитать гайд «%1»: %2"_s.arg(QDir::toNativeSeparators(name), device.errorString()));
        if (n == 0 || !reader.feed(block.constData(), qsizetype(n)))
            break;
        done += n;
    }
    return reader.title();
}

QString readTitle(const QString &path)
{
    TitleReader reader;
    const SafeFile::Streamed read = SafeFile::readBlocks(
        path, kMaxTitleSearch, [&reader](const char *data, qsizetype size) { return reader.feed(data, size); }, kTitleBlock);
    if (read.state != SafeFile::State::Read)
        throw HandbookError(cannotOpen(path, read.error));
    return reader.title();
}

int guideNumber(const QString &entry)
{
    const qsizetype start = entry.size() - 8;
    if (start < 0 || !entry.endsWith(u".htm)"_s, Qt::CaseInsensitive))
        return -1;
    const QString digits = entry.mid(start, 3);
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    return digits.toInt();
}

int CompareGuideNumbers(const QStringList &entries, int first, int second)
{
    const int a = guideNumber(entries.at(first));
    const int b = guideNumber(entries.at(second));
    return b > a ? 1 : (b < a ? -1 : 0);
}

QList<GuideEntry> load(const QString &guideFolder, SortMode mode)
{
    // An empty folder name is a refused path, not the working folder.
    if (guideFolder.isEmpty())
        return {};
    QStringList names;
    ScanFolderFiles(guideFolder, names, u"???.htm"_s, false, u"%fn"_s, nullptr, nullptr, u"Сканирование: "_s);

    QList<GuideEntry> entries;
    for (const QString &name : names) {
        // A guide that is a link leading out of the folder is not listed.
        const QString path = AppFolder::entry(guideFolder, name);
        if (!path.isEmpty()) {
            const QString title = readTitle(path);
            entries.append({title + u"     ("_s + name + u')', name, title});
        }
    }

    if (mode == ByArrival) {
        // Stable, so guides of one number keep their name order; names that are no number come last.
        QStringList texts;
        for (const GuideEntry &entry : entries)
            texts.append(entry.text);
        QList<int> order(entries.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return CompareGuideNumbers(texts, a, b) < 0; });
        QList<GuideEntry> sorted;
        for (int index : order)
            sorted.append(entries[index]);
        return sorted;
    }
    // Folded before collating: a collator of the C locale would ignore the case setting.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<std::pair<QString, GuideEntry>> keyed;
    for (const GuideEntry &entry : entries)
        keyed.append({entry.text.toCaseFolded(), entry});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
    entries.clear();
    for (const auto &pair : keyed)
        entries.append(pair.second);
    return entries;
}

} // namespace GuideList

QString URLEncode(const QByteArray &Text, bool SpaceAsPlus)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(Text.size() * 3);
    for (const char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-' || b == '.' ||
            b == '/' || b == ':' || b == '_') {
            out += QLatin1Char(c);
        } else if (b == '\\') {
            out += u'/';
        } else if (b == ' ') {
            out += SpaceAsPlus ? u"+"_s : u"%20"_s;
        } else {
            out += u'%';
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 0xF]);
        }
    }
    return out;
}

QUrl guideFileUrl(const QString &path)
{
    // A "\\" in a local path is part of a file's name: kept as a character, not made a "/".
    QStringList parts;
    for (const QByteArray &part : QFile::encodeName(QDir::fromNativeSeparators(path)).split('\\'))
        parts.append(URLEncode(part, false));
    QString encoded = parts.join(u"%5C"_s);
    if (!encoded.startsWith(u'/'))
        encoded.prepend(u'/');
    return QUrl(u"file://"_s + encoded, QUrl::StrictMode);
}
