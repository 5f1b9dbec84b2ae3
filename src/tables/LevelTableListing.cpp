/*
 * Reads a level table's "Main" section into rows of the key followed by the formatted fields, then
 * reads the column captions and the title from "Captions". Each field is parsed as an integer and
 * formatted for the table. The first field that fails to parse ends the reading: its partial row
 * is kept, the error is prefixed with the file's native path, and the captions and title stay
 * empty.
 */
#include "LevelTableListing.h"

#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/NumberFormat.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString LevelTableListing::formatField(const QString &text)
{
    int value = 0;
    if (!DataValues::parseInteger(text, value))
        throw HandbookError::invalidNumber(text);
    // The number is formatted with the table pattern, the same one every field of both level lists
    // uses.
    return FormatNumber(value, NumberPattern::Table);
}

LevelTableListing LevelTableListing::read(const TIniFile &file, int fields)
{
    LevelTableListing listing;
    const QString main = u"Main"_s;
    const QString fallback = u"0;0;0;0"_s;
    for (const QString &key : file.ReadSection(main)) {
        const QString value = file.ReadString(main, key, fallback);
        QStringList row{key};
        // Fields are counted from 1 because that is the word number ExtractWord takes; the key
        // itself is not part of the value.
        for (int n = 1; n <= fields; ++n) {
            try {
                row.append(formatField(ExtractWord(n, value, u";")));
            } catch (const HandbookError &e) {
                // The row holds the key and the fields before the failing one, so the listing
                // shows everything up to the error.
                listing.rows.append(row);
                listing.error = u"%1: %2"_s.arg(QDir::toNativeSeparators(file.FileName()), e.message());
                return listing;
            }
        }
        listing.rows.append(row);
    }
    const QString captions = u"Captions"_s;
    const QString missing = u"?"_s;
    // The count starts at 0, so `fields` fields give fields + 1 captions; for example, 2 fields
    // read Column_0, Column_1 and Column_2, with Column_0 for the key column.
    for (int n = 0; n <= fields; ++n)
        listing.captions.append(file.ReadString(captions, u"Column_"_s + QString::number(n), missing));
    listing.title = file.ReadString(captions, u"Title"_s, missing);
    return listing;
}
