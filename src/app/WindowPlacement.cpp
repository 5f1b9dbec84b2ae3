#include "WindowPlacement.h"

namespace WindowPlacement {

namespace {
// Far beyond any screen arrangement, and small enough that sums of two stay in an int.
constexpr qint64 kFar = 1 << 24;
} // namespace

QRect fromEdges(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    const auto edge = [](qint64 v) { return static_cast<int>(qBound(-kFar, v, kFar)); };
    const auto extent = [](qint64 from, qint64 to) { return static_cast<int>(qBound<qint64>(1, to - from, kFar)); };
    return QRect(edge(left), edge(top), extent(left, right), extent(top, bottom));
}

QRect keepReachable(const QRect &rect, const QList<QRect> &screens, const QPoint &origin)
{
    const QRect *home = nullptr;
    for (const QRect &screen : screens) {
        if (screen.contains(rect.topLeft())) {
            home = &screen;
            break;
        }
    }
    QRect placed = rect;
    if (!home) {
        placed.moveTopLeft(origin);
        for (const QRect &screen : screens) {
            if (screen.contains(origin)) {
                home = &screen;
                break;
            }
        }
        if (!home && !screens.isEmpty())
            home = &screens.first();
    }
    // A stored size larger than the screen would build a window nobody can handle.
    if (home && !home->isEmpty())
        placed.setSize(placed.size().boundedTo(home->size()));
    return placed;
}

} // namespace WindowPlacement
