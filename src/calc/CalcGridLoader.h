#pragma once

#include <QStringList>

#include <utility>

class CalcGrid;
class TIniFile;

// Fills the grid's cell texts from a mastery data file and the plan.
class CalcGridLoader
{
public:
    // One empty row when the file names no series; otherwise the header row 2k (series name,
    // then picture number and skill name per slot) and the value row 2k+1 (Now and Want levels,
    // "-" for none, Want defaulting to Now) of every series k. Slots without a skill, up to slot 6,
    // hold "x". Skills beyond the seventh of a series have no room in the grid and are left out,
    // and so are series beyond kMaxSeries. Returns warnings about the data file for the user
    // (an unreadable file, a series count cut down).
    static QStringList load(CalcGrid &grid, const TIniFile &masteryFile, const TIniFile &planFile);

    // A skill's Now and Want levels in the plan as the grid shows them: "-" for none, an
    // unplanned skill planning its current level.
    static std::pair<QString, QString> planLevels(const TIniFile &planFile, const QString &skill);

    static constexpr int kHeaderRowHeight = 36;
    static constexpr int kValueRowHeight = 24;
    static constexpr int kSlots = 7;
    // A broken count must not build millions of rows: far more series than any mastery has.
    static constexpr int kMaxSeries = 100;
};
