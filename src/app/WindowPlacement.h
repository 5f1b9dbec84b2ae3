#pragma once

#include <QList>
#include <QRect>

// Where a saved window rectangle comes back on the screens there are now.
namespace WindowPlacement {

// A rectangle whose top-left corner lies on none of `screens` (a monitor was removed, the
// resolution dropped) moves to `origin`, keeping its size; otherwise it stays.
QRect keepReachable(const QRect &rect, const QList<QRect> &screens, const QPoint &origin = QPoint(0, 0));

} // namespace WindowPlacement
