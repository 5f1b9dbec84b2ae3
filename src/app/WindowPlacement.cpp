#include "WindowPlacement.h"

namespace WindowPlacement {

QRect keepReachable(const QRect &rect, const QList<QRect> &screens, const QPoint &origin)
{
    for (const QRect &screen : screens) {
        if (screen.contains(rect.topLeft()))
            return rect;
    }
    return rect.translated(origin - rect.topLeft());
}

} // namespace WindowPlacement
