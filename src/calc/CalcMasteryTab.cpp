/*
 * Maps a tab index to its mastery's caption, colour and first series picture from a fixed table of
 * seven rows, and names the mastery's data file by its caption.
 */
#include "CalcMasteryTab.h"

#include "data/DataFiles.h"

#include <array>

using namespace Qt::StringLiterals;

CalcMasteryTab CalcMasteryTab::at(int index)
{
    struct Row
    {
        const char16_t *caption;
        quint32 colour;
    };
    static constexpr std::array<Row, kCount> rows{{
        {u"Sword", 0xFFCEFF},
        {u"Spear", 0xFFB3FF},
        {u"Bow", 0xFF95FF},
        {u"Cold", 0xEFA955},
        {u"Ligthning", 0x56E5D6},
        {u"Fire", 0x8386FF},
        {u"Force", 0x9ED19F},
    }};
    // Example: index -2 gives row 0, and index 9 gives row 6.
    const int i = qBound(0, index, kCount - 1);
    // The first two masteries have eight series pictures each, the others seven.
    int firstPicture = 0;
    // Adds the picture counts of all earlier tabs. For index 3 that is 8 + 8 + 7 = 23, and index 0
    // starts at 0.
    for (int k = 1; k <= i; ++k)
        firstPicture += k < 3 ? 8 : 7;
    return {QString::fromUtf16(rows[static_cast<size_t>(i)].caption), rows[static_cast<size_t>(i)].colour,
            firstPicture};
}

QString CalcMasteryTab::dataFile() const
{
    return DataFiles::infoFile(caption);
}
