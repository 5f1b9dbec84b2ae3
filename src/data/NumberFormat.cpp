#include "NumberFormat.h"

#include "TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// Where the minus of a negative number goes: before its first digit, or before the whole
// laid-out text, blanks of the pattern included.
enum class Minus { BeforeDigits, InFront };

QString layDigits(qint64 value, QStringView pattern, Minus minus = Minus::BeforeDigits)
{
    const bool negative = value < 0;
    // Negate through the unsigned type so that the smallest qint64 keeps its digits.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString digits = magnitude == 0 ? QString() : QString::number(magnitude);

    QString out;
    qsizetype next = digits.size(); // digits not yet placed are digits[0, next)
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar c = pattern[i];
        if (c == u'#' || c == u'0') {
            const bool firstPlace = pattern.left(i).indexOf(u'#') < 0 && pattern.left(i).indexOf(u'0') < 0;
            if (firstPlace && next > 0) {
                out.prepend(QStringView(digits).left(next));
                next = 0;
            } else if (next > 0) {
                out.prepend(digits.at(--next));
            } else if (c == u'0') {
                out.prepend(u'0');
            }
        } else {
            out.prepend(c);
        }
    }
    if (negative && minus == Minus::InFront)
        return u'-' + out;
    if (negative) {
        qsizetype first = 0;
        while (first < out.size() && !out.at(first).isDigit())
            ++first;
        out.insert(first, u'-');
    }
    return out;
}

} // namespace

QString FormatNumber(qint64 value, NumberPattern pattern)
{
    switch (pattern) {
    case NumberPattern::Totals:
        return TrimText(layDigits(value, u"### ### ### ###"));
    case NumberPattern::Rewards:
        return layDigits(value, u"# ### ##0");
    case NumberPattern::Table:
        return value == 0 ? u"-"_s : layDigits(value, u"# ### ### ###", Minus::InFront);
    }
    return {};
}
