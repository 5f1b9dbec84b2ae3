/*
 * Turns the farm section's keys and values into grid text: the header captions, the order of the
 * keys, each row's caption and its ten fields.
 */
#include "FarmTable.h"

#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QCollator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FarmTable {

QStringList headerTexts()
{
    // The headers are "Уровень", "Фарм 0" and then "1" to "9", eleven in all: the caption column
    // plus the ten fields.
    QStringList texts{u"Уровень"_s, u"Фарм 0"_s};
    for (int n = 1; n < kFields; ++n)
        texts.append(QString::number(n));
    return texts;
}

QStringList sortedKeys(QStringList keys)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // With numeric mode off, "10" sorts before "9", so only zero-padded keys stay in level order;
    // the stable sort keeps equal keys in the order given.
    collator.setNumericMode(false);
    std::stable_sort(keys.begin(), keys.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return keys;
}

QString rowCaption(const QString &key)
{
    if (key == u"sum")
        return u"ИТОГО:"_s;
    int level = 0;
    // A key that does not parse as a whole number stops the caller with an error naming that key.
    if (!DataValues::parseInteger(key, level))
        throw HandbookError::invalidNumber(key);
    return QString::number(level);
}

QStringList fields(const QString &value)
{
    QStringList cells;
    for (int n = 1; n <= kFields; ++n)
        cells.append(ExtractWord(n, value, u";"));
    return cells;
}

} // namespace FarmTable
