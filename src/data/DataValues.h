#pragma once

#include <QString>
#include <QStringView>

// How every reader takes a number or a name from a data file, so that two pages never read
// the same text two ways.
namespace DataValues {

// The integer rules of the data files: decimal with an optional sign, or hexadecimal written
// "$1F", or "0x1F" when the whole text is longer than two characters. Nothing else, blanks
// included, is a number. Hexadecimal spans the whole width: $FFFFFFFF is -1 as an int.
bool parseInteger(QStringView text, int &value);
// The same rules for the figures that outgrow an int (the level tables' sums).
bool parseInteger(QStringView text, qint64 &value);

// A name as the data files compare names: trimmed, Latin and Cyrillic letters in lower case by
// the Windows-1251 rule the reader matches sections and keys with.
QString foldName(QStringView name);
inline bool sameName(QStringView a, QStringView b)
{
    return foldName(a) == foldName(b);
}

} // namespace DataValues
