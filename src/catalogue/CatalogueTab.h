#pragma once

#include <QString>

// One tab of the skill page's strips as a data file describes it: a series or weapon class,
// a skill or weapon degree. picture indexes the strip's image list; -1 shows none. key is the
// name the data file gives it, which places are kept by.
struct CatalogueTab
{
    QString caption;
    QString hint;
    int picture = -1;
    QString key;
};
