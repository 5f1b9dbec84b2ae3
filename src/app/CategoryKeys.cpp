/*
 * Index arithmetic for the category shortcuts, where -1 means no tab.
 */
#include "CategoryKeys.h"

namespace CategoryKeys {

int step(int current, int count, int delta)
{
    if (count <= 0)
        return -1;
    if (current < 0 || current >= count)
        return delta >= 0 ? 0 : count - 1;
    const int next = (current + delta) % count;
    // C++ keeps the sign of %: 0 minus 1 in 5 tabs gives -1, then 4.
    return next < 0 ? next + count : next;
}

int forDigit(int digit, int count)
{
    if (digit < 0 || digit > 9)
        return -1;
    const int index = digit == 0 ? 9 : digit - 1;
    return index < count ? index : -1;
}

} // namespace CategoryKeys
