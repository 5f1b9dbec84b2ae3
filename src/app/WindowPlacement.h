#pragma once

#include <QList>
#include <QRect>

// Where a saved window rectangle comes back on the screens there are now.
namespace WindowPlacement {

// The rectangle of stored edges, Right and Bottom lying just outside it. Any 32-bit values
// give a valid rectangle: a size below 1 becomes 1, and edges far beyond any screen are
// pulled in to where the arithmetic on them stays in range.
QRect fromEdges(qint64 left, qint64 top, qint64 right, qint64 bottom);

// A rectangle whose top-left corner lies on none of `screens` (a monitor was removed, the
// resolution dropped) moves to `origin`, keeping its size; otherwise it stays. Either way it
// is made no larger than the screen it ends up on.
QRect keepReachable(const QRect &rect, const QList<QRect> &screens, const QPoint &origin = QPoint(0, 0));

} // namespace WindowPlacement
