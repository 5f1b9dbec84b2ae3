#include "LevelTables.h"

#include "data/AppFolder.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace {

QString field(const TIniFile &table, int level, int n)
{
    const QString row = table.ReadString(u"Main"_s, QString::number(level), u"0"_s);
    return ExtractWord(n, row, u";");
}

} // namespace

qint64 LevelTables::toNumber(const QString &text)
{
    int small = 0;
    if (TIniFile::parseInteger(text, small))
        return small;
    // Wider figures than the tables hold today still add up rather than fail.
    // Beyond a quadrillion it is a broken table: sums and differences of such figures would
    // leave 64 bits.
    bool ok = false;
    const qint64 wide = text.toLongLong(&ok, 10);
    if (!ok || wide > kMaxFigure || wide < -kMaxFigure)
        throw HandbookError::invalidNumber(text);
    return wide;
}

qint64 LevelTables::CalcLevelExp(const TIniFile &expTable, int level)
{
    qint64 sum = 0;
    for (int k = 1; k < level; ++k)
        sum += toNumber(field(expTable, k, 1));
    return sum;
}

qint64 LevelTables::masteryLevelCost(const TIniFile &masteryTable, int level)
{
    return toNumber(field(masteryTable, level, 2));
}

QString LevelTables::expTablePath()
{
    return AppFolder::file(u"info\\spexp.inf"_s);
}

QString LevelTables::masteryTablePath()
{
    return AppFolder::file(u"info\\mastery.inf"_s);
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
