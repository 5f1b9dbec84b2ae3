#pragma once

#include "widgets/CategoryTag.h"

#include <QString>

class QuestStateFile;

// What a page may ask of the main window: jumps into other pages and the state the window
// owns. Pages get it from the window and never reach into each other's controls.
class PageLinks
{
public:
    virtual ~PageLinks() = default;

    // Selects the first category tab with this tag, which shows (and loads) its page.
    virtual void showCategoryTag(CategoryTag tag) = 0;
    // With Show false: whether an NPC list of the maps holds Name. With Show true: switches to
    // the maps and frames the NPC's spot (the last match wins); false when no list holds it.
    virtual bool GetNPCMap(bool Show, const QString &Name) = 0;
    // Switches to the monster page and shows the monster Name with its spawn squares; false
    // when no band lists it.
    virtual bool GetMOBMap(const QString &Name) = 0;
    // The player's quest completion file, open for the whole run (null after shut-down).
    virtual QuestStateFile *questStateFile() = 0;
};
