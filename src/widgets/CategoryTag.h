#pragma once

// Which page serves a tab of the category bar. The values are the tabs' designed tags.
enum class CategoryTag {
    Mastery = 0,
    Weapons = 1,
    Armour = 2,
    Items = 5,
    Quests = 10,
    Guides = 20,
    Maps = 30,
    Tables = 90,
};
