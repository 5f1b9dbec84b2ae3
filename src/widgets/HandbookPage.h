#pragma once

#include "widgets/PagePlace.h"

#include <QWidget>

// A page of the main window that can say where it is and go back there: the main window's
// jumps and its Back/Forward history go through this.
class HandbookPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Where the page is now. Cheap: it is asked on every change the page reports.
    virtual PagePlace place() const { return {}; }
    // Shows the place the way the user's clicks would (captions, stored settings, links),
    // scroll position included. False, with the page left as it was, when the place's data is
    // gone (a data file changed).
    virtual bool goTo(const PagePlace &place)
    {
        Q_UNUSED(place);
        return true;
    }

Q_SIGNALS:
    // The page shows something else or its main view scrolled. A jump (a link followed inside
    // the page) is a step of its own at once; other changes are steps once they rest.
    void placeChanged(bool jump = false);
};
