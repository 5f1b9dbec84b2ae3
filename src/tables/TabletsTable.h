#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TIniFile;

// The tablets file "info\\tablets.inf": "Levels" tables "Level1" .. "Level<n>", further tables
// named in "Other", and name notes in "info". Rows are the keys of a table section in file order,
// each with four element fields (earth, water, fire, air) shown as written.
namespace TabletsTable {

// More level tables than this are not offered: the radio group would not fit them anyway.
constexpr int kMaxLevels = 100;

// The radio items: "Уровень " + k for each level table, then the caption of each "Other" table.
QStringList radioItems(const TIniFile &file);
// The section of a radio item: a level item's table by its position, an "Other" table by its
// caption, else the item text itself.
QString sectionFor(const TIniFile &file, const QString &item, int index);
// A tablet's name with its note: for "<name> of <word>", the note of <word> in "info".
QString tabletName(const TIniFile &file, const QString &key);
// The rows of a table: name with note, then the four element fields. Keys with an empty value
// make no row.
QList<QStringList> rows(const TIniFile &file, const QString &section);
// The keys of those rows, in the same order.
QStringList rowKeys(const TIniFile &file, const QString &section);

} // namespace TabletsTable
