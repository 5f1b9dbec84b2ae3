#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// Where a page of the handbook is: its inner page or tab, what it has selected (by data key,
// as the data files spell it, never by a cell's display text) and how far its main view is
// scrolled. A page can say where it is and be put back to such a value.
struct PagePlace
{
    QString tab;     // inner page or tab, by a name that does not change with the data
    QStringList key; // the selected thing by data key; empty when nothing is selected
    QPoint scroll;   // the main view's horizontal and vertical scroll bar values
    QString title;   // readable, for lists of places: "12 ур. — Тайник контрабандиста"

    // The same thing shown, wherever the view is scrolled.
    bool sameSpot(const PagePlace &other) const { return tab == other.tab && key == other.key; }
    bool operator==(const PagePlace &other) const = default;
};
