// The word, replace and trim helpers, the number patterns and the cell text layout on
// arbitrary text, with the invariants that tie them together.
#include "data/CellTextLayout.h"
#include "data/Cp1251.h"
#include "data/DataValues.h"
#include "data/NumberFormat.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <cstdlib>
#include <cstring>

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    // First byte: how many delimiter characters follow; the rest is the text, split at the
    // first NUL into text and a find/replacement pair.
    const size_t delimiterCount = data[0] % 4;
    if (size < 1 + delimiterCount)
        return 0;
    const QString delimiters = Cp1251::decode(reinterpret_cast<const char *>(data + 1), qsizetype(delimiterCount));
    const char *rest = reinterpret_cast<const char *>(data + 1 + delimiterCount);
    const size_t restSize = size - 1 - delimiterCount;
    const char *nul = static_cast<const char *>(std::memchr(rest, 0, restSize));
    const QString text = Cp1251::decode(rest, nul ? nul - rest : qsizetype(restSize));
    const QString tail = nul ? Cp1251::decode(nul + 1, qsizetype(rest + restSize - nul - 1)) : QString();

    const int count = CountWords(text, delimiters);
    check(count >= 0 && count <= text.size());
    for (int n = -1; n <= count + 1 && n < 200; ++n) {
        const QString word = ExtractWord(n, text, delimiters);
        const qsizetype pos = WordPosition(n, text, delimiters);
        check((n >= 1 && n <= count) == !word.isEmpty());
        check(word.isEmpty() == (pos == 0));
        if (pos > 0) {
            check(QStringView(text).sliced(pos - 1).startsWith(word));
            for (const QChar c : word)
                check(!delimiters.contains(c));
        }
    }

    const qsizetype half = tail.size() / 2;
    const QString find = tail.left(half), replacement = tail.mid(half);
    const QString replaced = ReplaceStr(text, find, replacement);
    if (!find.isEmpty() && !text.contains(find))
        check(replaced == text);
    if (find.isEmpty())
        check(replaced == text);

    const QString trimmed = TrimText(text);
    check(trimmed.isEmpty() || (trimmed.front().unicode() > 32 && trimmed.back().unicode() > 32));

    int number = 0;
    if (DataValues::parseInteger(text, number)) {
        FormatNumber(number, NumberPattern::Totals);
        check(FormatNumber(number, NumberPattern::Table).remove(u' ').remove(u'-') == (number == 0 ? QString() : QString::number(qAbs(qint64(number)))));
        FormatNumber(number, NumberPattern::Rewards);
    }

    // Fixed-width layout: lines stay in order, inside the text, and fit unless one word is wider.
    const CellTextLayout layout([](QStringView s) { return int(s.size()) * 7; }, 13, 7);
    const int width = int(data[size - 1]) + 1;
    for (const bool wrap : {false, true}) {
        const auto lines = layout.breakLines(text, width, wrap);
        check(!lines.isEmpty());
        qsizetype previousEnd = 0;
        for (const auto &line : lines) {
            check(line.start >= previousEnd && line.start + line.length <= text.size());
            const QStringView piece = QStringView(text).sliced(line.start, line.length);
            check(!piece.contains(u'\r') && !piece.contains(u'\n'));
            check(line.width == layout.lineWidth(piece));
            if (wrap && line.width > width) {
                // Only a single word may overflow: no blank between two non-blanks.
                qsizetype a = 0, b = piece.size();
                while (a < b && (piece[a] == u' ' || piece[a] == u'\t'))
                    ++a;
                while (b > a && (piece[b - 1] == u' ' || piece[b - 1] == u'\t'))
                    --b;
                check(!piece.sliced(a, b - a).contains(u' ') && !piece.sliced(a, b - a).contains(u'\t'));
            }
            previousEnd = line.start + line.length;
        }
    }
    return 0;
}
