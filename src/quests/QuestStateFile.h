#pragma once

#include "data/TIniFile.h"

// The player's quest completion marks, "quests.doit" in the program's folder. Open from
// start to shut-down; every write reaches the file at once.
class QuestStateFile : public TIniFile
{
public:
    // Opens "quests.doit" in `folder`; the file may not exist yet, the first write creates it.
    explicit QuestStateFile(const QString &folder);

    // Earlier versions kept the marks in "spcalc.ini" together with a calculator plan. When
    // only that file exists in `folder`, it is renamed to "quests.doit". Returns whether it was.
    static bool takeOverOldFile(const QString &folder);

    // Erases the sections of the old calculator plan from a taken-over file.
    void eraseOldPlan();

    static constexpr auto kFileName = u"quests.doit";
    static constexpr auto kOldFileName = u"spcalc.ini";
};
