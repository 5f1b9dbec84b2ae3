#pragma once

#include "widgets/PagePlace.h"

// A place of the handbook: the category tab and where that category's page is.
struct Place
{
    int category = -1; // the tab of the category bar; -1 when none is chosen
    PagePlace page;

    // The same thing shown, wherever the view is scrolled.
    bool sameSpot(const Place &other) const { return category == other.category && page.sameSpot(other.page); }
    bool operator==(const Place &other) const = default;
};
