/*
 * Parses integers by the data files' rules and folds names for comparison. parse() reads an
 * optional sign, a "$" or "0x" prefix, then digits. It builds the value in the unsigned type of
 * the same width, checks for overflow before each digit, and converts back to signed at the end.
 * foldName() trims, then lower-cases each character through the Windows-1251 fold table.
 */
#include "DataValues.h"

#include "Cp1251.h"

namespace {

template <typename Int, typename UInt>
bool parse(QStringView text, Int &value)
{
    constexpr int bits = sizeof(Int) * 8;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i == 0 && text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        base = 16;
        i = 2;
    }
    // An empty text, a lone sign or a lone "$" is not a number.
    if (i >= text.size())
        return false;
    UInt magnitude = 0;
    // For int, a positive decimal stops at 2147483647 and a negative one at 2147483648.
    // Hexadecimal may use every bit (4294967295), so $FFFFFFFF passes.
    const UInt limit = base == 10 ? (negative ? UInt(1) << (bits - 1) : (UInt(1) << (bits - 1)) - 1) : ~UInt(0);
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return false;
        // This keeps magnitude*base+digit within the limit. Positive "2147483648":
        // (2147483647-8)/10 = 214748363 < 214748364, so it is refused. With "-", (2147483648-8)/10
        // = 214748364, so it is accepted.
        if (magnitude > (limit - UInt(digit)) / UInt(base))
            return false;
        magnitude = magnitude * UInt(base) + UInt(digit);
    }
    // The negation wraps in the unsigned type. The cast then gives the signed value: "-$1" and
    // "$FFFFFFFF" both give -1.
    value = static_cast<Int>(negative ? UInt(0) - magnitude : magnitude);
    return true;
}

} // namespace

namespace DataValues {

bool parseInteger(QStringView text, int &value)
{
    return parse<int, quint32>(text, value);
}

bool parseInteger(QStringView text, qint64 &value)
{
    return parse<qint64, quint64>(text, value);
}

QString foldName(QStringView name)
{
    qsizetype start = 0, end = name.size();
    // Spaces and control characters (code units up to 32) are trimmed from both ends.
    while (start < end && name[start].unicode() <= 32)
        ++start;
    while (end > start && name[end - 1].unicode() <= 32)
        --end;
    QString folded;
    folded.reserve(end - start);
    for (qsizetype i = start; i < end; ++i) {
        const QChar c = name[i];
        if (c.unicode() < 0x80) {
            folded.append(QChar(char16_t(Cp1251::fold(static_cast<unsigned char>(c.unicode())))));
            continue;
        }
        const int byte = Cp1251::toByte(c.unicode());
        // A character the files cannot hold stays as it is: it matches only itself.
        if (byte < 0) {
            folded.append(c);
            continue;
        }
        // For example, "Ё" maps to byte 0xA8, which folds to 0xB8 and decodes as "ё".
        const char lower = static_cast<char>(Cp1251::fold(static_cast<unsigned char>(byte)));
        folded.append(Cp1251::decode(&lower, 1));
    }
    return folded;
}

} // namespace DataValues
