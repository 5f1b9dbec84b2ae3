#pragma once

#include <QString>

// The number patterns of the pages. Digits fill the digit places from the right; a "#" place
// without a digit prints nothing, a "0" place prints 0, blanks between places always print,
// and a number longer than the pattern puts its extra digits into the first place.
// A negative number gets "-" right before its first digit, in the tables in front of the
// whole laid-out text.
enum class NumberPattern {
    Totals,  // "### ### ### ###", trimmed: 0 gives an empty text
    Rewards, // "# ### ##0"
    Table,   // "# ### ### ###;;-": 0 gives "-", -5 gives "-   5"
};

QString FormatNumber(qint64 value, NumberPattern pattern);
