#pragma once

#include <QString>
#include <QStringList>

// The farm table: section "Farm" of "Info\\farm.inf", one key per character level (zero-padded
// keys keep level order) and "sum" for the totals, each with ten ";"-separated fields.
namespace FarmTable {

constexpr int kFields = 10;

QStringList headerTexts();
// The keys in the order the grid lists them: as text, without regard to letter case.
QStringList sortedKeys(QStringList keys);
// The first cell of a key's row: "ИТОГО:" for "sum", else the level as a plain number ("07" is
// "7"). Throws HandbookError naming a key that is neither.
QString rowCaption(const QString &key);
// The ten cells of a value; missing fields are empty.
QStringList fields(const QString &value);

} // namespace FarmTable
