#include "LevelTables.h"

#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {

// Field n of a level row, as a number; an error names the file and the row.
qint64 numberField(const TIniFile &table, int level, int n)
{
    const QString key = QString::number(level);
    const QString text = ExtractWord(n, table.ReadString(u"Main"_s, key, u"0"_s), u";");
    try {
        return LevelTables::toNumber(text);
    } catch (const HandbookError &) {
        throw HandbookError::invalidNumber(text, table.FileName(), u"Main"_s, key);
    }
}

} // namespace

qint64 LevelTables::toNumber(const QString &text)
{
    // Blanks around a field are the separators', as the reference page reads them.
    const QString field = TrimText(text);
    int small = 0;
    if (DataValues::parseInteger(field, small))
        return small;
    // Wider figures than the tables hold today still add up rather than fail.
    // Beyond a quadrillion it is a broken table: sums and differences of such figures would
    // leave 64 bits.
    qint64 wide = 0;
    const bool ok = DataValues::parseInteger(field, wide);
    if (!ok || wide > kMaxFigure || wide < -kMaxFigure)
        throw HandbookError::invalidNumber(text);
    return wide;
}

qint64 LevelTables::CalcLevelExp(const TIniFile &expTable, int level)
{
    qint64 sum = 0;
    for (int k = 1; k < level; ++k)
        sum += numberField(expTable, k, 1);
    return sum;
}

qint64 LevelTables::masteryLevelCost(const TIniFile &masteryTable, int level)
{
    return numberField(masteryTable, level, 2);
}

QString LevelTables::expTablePath()
{
    return AppFolder::file(DataFiles::kExpTable.toString());
}

QString LevelTables::masteryTablePath()
{
    return AppFolder::file(DataFiles::kMasteryTable.toString());
}

qint64 LevelTables::CalcLevelExp(int level)
{
    const TIniFile table(expTablePath());
    return CalcLevelExp(table, level);
}

qint64 LevelTables::masteryLevelCost(int level)
{
    const TIniFile table(masteryTablePath());
    return masteryLevelCost(table, level);
}
