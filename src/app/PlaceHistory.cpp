/*
 * Keeps a bounded list of places with a cursor, m_current, that is -1 only while the list is
 * empty. visit appends after the cursor or overwrites the current entry. step and goTo move the
 * cursor when the Restore callback succeeds, and drop entries it rejects. remove keeps the cursor
 * on the same entry whenever that entry survives.
 */
#include "PlaceHistory.h"

#include <algorithm>

// A limit below 1 is raised to 1, so the newest visit is never trimmed away.
PlaceHistory::PlaceHistory(int limit) : m_limit(std::max(limit, 1))
{
}

void PlaceHistory::visit(const Place &place)
{
    if (m_current >= 0 && m_places.at(m_current).sameSpot(place)) {
        m_places[m_current] = place;
        return;
    }
    // Cuts everything after the cursor: with A B C and the cursor on A, visiting D leaves A D.
    m_places.resize(m_current + 1);
    m_places.append(place);
    m_current = size() - 1;
    // Trimming from the front keeps the cursor on the newest entry: with limit 100, the 101st
    // place drops the oldest and the cursor stays at 99.
    while (size() > m_limit) {
        m_places.removeFirst();
        --m_current;
    }
}

void PlaceHistory::replaceCurrent(const Place &place)
{
    if (m_current >= 0)
        m_places[m_current] = place;
    else
        visit(place);
}

QList<int> PlaceHistory::backward() const
{
    QList<int> indexes;
    for (int index = m_current - 1; index >= 0; --index)
        indexes.append(index);
    return indexes;
}

QList<int> PlaceHistory::forward() const
{
    QList<int> indexes;
    // The index >= 1 test only stops the loop when m_current is -1, so an empty history yields no
    // indexes.
    for (int index = m_current + 1; index >= 1 && index < size(); ++index)
        indexes.append(index);
    return indexes;
}

bool PlaceHistory::step(int direction, const Restore &restore)
{
    if (m_current < 0 || direction == 0)
        return false;
    direction = direction < 0 ? -1 : 1;
    for (int index = m_current + direction; index >= 0 && index < size();) {
        if (restore(m_places.at(index))) {
            m_current = index;
            return true;
        }
        // Going forward, removal shifts the later entries down, so the same index now holds the
        // next candidate.
        remove(index);
        // Dropping a place behind the current one moves everything after it down by one.
        if (direction < 0)
            --index;
    }
    return false;
}

bool PlaceHistory::goTo(int index, const Restore &restore)
{
    if (index < 0 || index >= size())
        return false;
    if (restore(m_places.at(index))) {
        m_current = index;
        return true;
    }
    // The current entry is never dropped here, even when it cannot be restored.
    if (index != m_current)
        remove(index);
    return false;
}

void PlaceHistory::remove(int index)
{
    m_places.removeAt(index);
    if (index < m_current)
        --m_current;
    // Clamps the cursor when the last entry was removed; an emptied list leaves it at -1.
    m_current = std::min(m_current, size() - 1);
}
