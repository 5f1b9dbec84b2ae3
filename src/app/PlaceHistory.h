#pragma once

#include "app/Place.h"

#include <QList>

#include <functional>

// The places a user has been, oldest first, and which of them is shown now: what Back and
// Forward walk. Going somewhere new after going back drops the places ahead; only the newest
// `limit` places are kept.
class PlaceHistory
{
public:
    static constexpr int kLimit = 100;
    // Puts a place on screen; false when it cannot be shown any more (its data is gone).
    using Restore = std::function<bool(const Place &)>;

    explicit PlaceHistory(int limit = kLimit);

    // Records where the user is now. A place showing the same thing as the current one only
    // replaces it (the view scrolled) and keeps the places ahead; any other place becomes the
    // step after the current one.
    void visit(const Place &place);
    // Refreshes the current place in the history as it really is shown.
    void replaceCurrent(const Place &place);

    int size() const { return int(m_places.size()); }
    int current() const { return m_current; } // -1 while empty
    const Place &at(int index) const { return m_places.at(index); }
    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current >= 0 && m_current < size() - 1; }
    // The places Back (Forward) would try, nearest first.
    QList<int> backward() const;
    QList<int> forward() const;

    // Shows the nearest place back (direction -1) or ahead (+1) that can still be shown; places
    // that cannot are dropped on the way. False, with the current place kept, when none can.
    bool step(int direction, const Restore &restore);
    // Shows the place at `index`; one that cannot be shown is dropped and false returned.
    bool goTo(int index, const Restore &restore);

private:
    void remove(int index);

    QList<Place> m_places;
    int m_current = -1;
    int m_limit;
};
