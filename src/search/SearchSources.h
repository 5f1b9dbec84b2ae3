#pragma once

#include "SearchIndex.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which data files the search reads and how their things are reached: the mastery and weapon
// categories are tabs of the main window's category bar, so the window says which.
struct SearchSources
{
    struct Category
    {
        int index;       // tab of the category bar
        QString file;    // data file name without folder and ".inf"
        QString caption; // shown in the place text
    };
    QString folder;               // the program's folder; the data files lie below it
    QList<Category> masteries;
    Category weapons{-1, QString(), QString()};
};

// Every skill, weapon degree, armour set, item, quest, NPC and monster the data files list,
// read through the pages' own readers. Reads only; may run on any thread.
QList<SearchEntry> collectSearchEntries(const SearchSources &sources);

// The folders and the data files the entries come from, those that exist (for watching them).
QStringList searchSourceFolders(const SearchSources &sources);
QStringList searchSourceFiles(const SearchSources &sources);
