/*
 * Implements the word and text helpers over Qt string views: words are runs of characters not in
 * the delimiter set, counted from 1 and found by linear scans that skip whole runs of delimiters,
 * while ReplaceStr and TrimText build new strings and leave their input untouched.
 */
#include "TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {
inline bool isDelimiter(QChar c, QStringView delimiters)
{
    return delimiters.contains(c);
}
} // namespace

qsizetype WordPosition(int n, QStringView s, QStringView delimiters)
{
    int count = 0;
    qsizetype i = 0;
    while (i < s.size() && count != n) {
        while (i < s.size() && isDelimiter(s[i], delimiters))
            ++i;
        if (i < s.size()) {
            ++count;
            if (count != n) {
                while (i < s.size() && !isDelimiter(s[i], delimiters))
                    ++i;
            }
        }
    }
    // The position is one past the index, so that 0 can mean no word: for "  ab cd" with delimiter
    // " " and n = 2 the scan stops at index 5 and 6 is returned; an n of 0 or less always gives 0.
    return count == n && n > 0 && i < s.size() ? i + 1 : 0;
}

QString ExtractWord(int n, QStringView s, QStringView delimiters)
{
    const qsizetype pos = WordPosition(n, s, delimiters);
    if (pos == 0)
        return {};
    // Back to a 0-based index, then walking to the next delimiter or the end of S, so the word is
    // returned as written.
    qsizetype end = pos - 1;
    while (end < s.size() && !isDelimiter(s[end], delimiters))
        ++end;
    return s.mid(pos - 1, end - (pos - 1)).toString();
}

int CountWords(QStringView s, QStringView delimiters)
{
    int count = 0;
    bool inWord = false;
    for (const QChar c : s) {
        const bool delimiter = isDelimiter(c, delimiters);
        if (!delimiter && !inWord)
            ++count;
        // A word is counted at its first character only, so "a,,b" with "," counts 2 and an empty
        // S counts 0.
        inWord = !delimiter;
    }
    return count;
}

QString ReplaceStr(const QString &s, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return s;
    QString out;
    out.reserve(s.size());
    qsizetype from = 0;
    // Each search runs in S after the previous match, never in the output, so inserted text is not
    // searched again: replacing "a" with "aa" in "aa" gives "aaaa".
    for (qsizetype at = s.indexOf(find, 0, Qt::CaseSensitive); at >= 0; at = s.indexOf(find, from, Qt::CaseSensitive)) {
        out += QStringView(s).mid(from, at - from);
        out += replacement;
        from = at + find.size();
    }
    out += QStringView(s).mid(from);
    return out;
}

QString TrimText(QStringView s)
{
    qsizetype start = 0, end = s.size();
    // Codes up to 32 cover the space and every ASCII control character, tabs and line breaks
    // included; an all-blank S gives an empty string.
    while (start < end && s[start].unicode() <= 32)
        ++start;
    while (end > start && s[end - 1].unicode() <= 32)
        --end;
    return s.mid(start, end - start).toString();
}
