#pragma once

#include <QString>
#include <QStringList>

class TIniFile;

// One of the two level tables ("info\\mastery.inf", "info\\spexp.inf") as the reference page lists
// it: every key of "Main" in file order with its fields formatted, and the captions of "Captions".
struct LevelTableListing
{
    QList<QStringList> rows; // the key, then the formatted fields; the last row may stop short
    QStringList captions;    // "Column_0" .. "Column_<fields>", "?" when missing; empty after an error
    QString title;           // "Title", "?" when missing; empty after an error
    QString error;           // what stopped the listing at a field; empty when it is complete

    // Reads the listing of a table with `fields` fields after the key.
    static LevelTableListing read(const TIniFile &file, int fields);
    // A field as the lists show it: a whole 32-bit number, 0 as "-". Throws HandbookError
    // naming the text when it is not one.
    static QString formatField(const QString &text);
};
