#pragma once

#include "app/PlaceHistory.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QMenu;
class QToolButton;
class QWidget;

// Back and Forward through a window's places. It records the place the user leaves at every
// category switch, link and jump, and the pages' own changes once they rest (arrowing down a
// list is one step, not one per row); it walks the history by Alt+Left/Alt+Right, the mouse's
// back and forward buttons anywhere in the window, Backspace outside editable fields, and two
// caption-bar buttons whose right-click (or long press) lists the recent places.
class PlaceNavigator : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<Place()> current;           // where the window is now
        PlaceHistory::Restore restore;            // puts a place on screen
        std::function<QString(const Place &)> title; // for the lists of recent places
    };
    // How long a page's changes must rest to become a step.
    static constexpr int kRestMs = 400;
    // How many places a button's list shows.
    static constexpr int kMenuPlaces = 15;

    PlaceNavigator(QWidget *window, Hooks hooks);
    ~PlaceNavigator() override;

    void setButtons(QToolButton *back, QToolButton *forward);

    // Records the first place; nothing is recorded before.
    void start();
    // The page on screen shows something else or scrolled; `jump` for a link followed inside it.
    void pageReported(bool jump);
    // Runs a navigation the window makes (a category switch, a link, a search hit), recording the
    // place left before and the place reached after. Nested calls and calls while going back or
    // forward just run.
    void navigate(const std::function<void()> &go);

    bool back();
    bool forward();
    // Goes to entry `index` of the history, as a choice from a button's list.
    bool goToEntry(int index);

    const PlaceHistory &history() const { return m_history; }
    bool isBusy() const { return m_busy > 0; }

Q_SIGNALS:
    void historyChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commit();
    void see(const Place &place);
    bool walk(const std::function<bool(const PlaceHistory::Restore &)> &move);
    void backspace();
    void updateButtons();
    void fillMenu(QMenu *menu, int direction);

    QWidget *m_window;
    Hooks m_hooks;
    PlaceHistory m_history;
    QTimer m_rest;
    Place m_seen;       // the last place reported
    Place m_seenBefore; // the last place of another spot before it
    bool m_started = false;
    int m_busy = 0;
    QPointer<QToolButton> m_back;
    QPointer<QToolButton> m_forward;
    QMenu *m_backMenu = nullptr;
    QMenu *m_forwardMenu = nullptr;
};
