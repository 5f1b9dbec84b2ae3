/*
 * Width arithmetic for the level table's columns, worked on plain integer lists. spread works on a
 * copy in four passes: proportional scaling to the room, capping, granting titles, and a data
 * minimum. toggle decides one header click.
 */
#include "ColumnWidths.h"

#include <algorithm>
#include <numeric>

#include <QtGlobal>

namespace ColumnWidths {

std::vector<int> spread(const std::vector<int> &widths, const std::vector<int> &titleWidths,
                        const std::vector<int> &dataWidths, int clientWidth)
{
    std::vector<int> result = widths;
    // Only columns present in all three lists are used, and the result is cut to that count.
    const size_t count = std::min({widths.size(), titleWidths.size(), dataWidths.size()});
    result.resize(count);
    if (count == 0)
        return result;

    const int room = clientWidth - 20;
    // 64-bit sums and products: a column dragged very wide must not overflow the arithmetic.
    const qint64 total = std::accumulate(result.begin(), result.end(), qint64(0));
    if (total > 0) {
        for (int &w : result)
            w = int(qint64(room) * w / total);
    }

    for (size_t i = 0; i < count; ++i) {
        if (result[i] > titleWidths[i] && result[i] > dataWidths[i])
            result[i] = std::max(titleWidths[i], dataWidths[i]);
    }

    qint64 rest = room - std::accumulate(result.begin(), result.end(), qint64(0));
    for (size_t i = 0; i < count; ++i) {
        if (result[i] >= titleWidths[i])
            continue;
        const int missing = titleWidths[i] - result[i];
        // Stops at the first title that does not fit, so columns to its right get no title width
        // even if theirs would fit.
        if (missing >= rest)
            break;
        result[i] = titleWidths[i];
        rest -= missing;
    }

    for (size_t i = 0; i < count; ++i)
        result[i] = std::max(result[i], dataWidths[i]);
    return result;
}

int toggle(int width, int titleWidth, int dataWidth)
{
    // With width 80, title 80 and data 50, one click gives 50, and the next click, since 50 < 80,
    // gives 80 back.
    if (width == titleWidth && dataWidth < width)
        return dataWidth;
    if (dataWidth < width && dataWidth < titleWidth)
        return titleWidth;
    if (width < titleWidth)
        return titleWidth;
    return dataWidth;
}

} // namespace ColumnWidths
