#pragma once

#include <QPoint>

class QAbstractScrollArea;

// Where a view's scroll bars stand: (horizontal, vertical).
QPoint scrollPosition(const QAbstractScrollArea *area);

// Puts a view's scroll bars at `to`. Pending layouts run first so that the bars have the range
// the view will show. A value the bar cannot take yet is set again once the bar's range reaches
// it; on a hidden view it is set again once the view is shown (a view may scroll to its current
// item then). The value is dropped when the user scrolls or another position is asked for.
void setStickyScroll(QAbstractScrollArea *area, QPoint to);
