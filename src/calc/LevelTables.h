#pragma once

#include <QtGlobal>

class TIniFile;

// The two cost tables by level: "info\\spexp.inf" (EXP per character level) and
// "info\\mastery.inf" (SP a mastery has cost). Sums are 64-bit.
class LevelTables
{
public:
    // Total EXP of a character at `level`: field 1 of the rows 1 .. level-1, missing rows 0.
    // Throws HandbookError naming a field that is not a number.
    static qint64 CalcLevelExp(const TIniFile &expTable, int level);
    // The SP a mastery of `level` has cost: field 2 of its row. A missing row, a missing field or
    // one that is not a number throws HandbookError naming the text.
    static qint64 masteryLevelCost(const TIniFile &masteryTable, int level);

    // The same over the program folder's files, opened for the call.
    static qint64 CalcLevelExp(int level);
    static qint64 masteryLevelCost(int level);

    static QString expTablePath();     // "info\\spexp.inf" below the program folder
    static QString masteryTablePath(); // "info\\mastery.inf" below the program folder

    // A field of the tables: a whole number of at most kMaxFigure either way, or
    // HandbookError naming the text.
    static qint64 toNumber(const QString &text);
    static constexpr qint64 kMaxFigure = 1'000'000'000'000'000;
};
