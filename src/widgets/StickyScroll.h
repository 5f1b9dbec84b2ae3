#pragma once

#include <QPoint>

class QAbstractScrollArea;

// Puts a view's scroll bars at `to`. A value the bar cannot take yet (the view is not laid out
// or filled) is set again once the bar's range reaches it, unless the user scrolls first or
// another position is asked for.
void setStickyScroll(QAbstractScrollArea *area, QPoint to);
