#pragma once

#include <QString>
#include <QtGlobal>

// One of the calculator's seven mastery tabs. The caption names the mastery's data file
// ("info\\" + caption + ".inf") and is the mastery's key in the plan file.
struct CalcMasteryTab
{
    QString caption;
    quint32 colour;         // tab colour, 0xBBGGRR (convert with Colors::fromBgr)
    int firstSeriesPicture; // index in ImageList2 of the mastery's first series

    static constexpr int kCount = 7;
    // The tab of `index` (0 to 6, in tab order); indexes outside are clamped.
    static CalcMasteryTab at(int index);
    // The mastery's data file, relative to the program folder.
    QString dataFile() const;
};
