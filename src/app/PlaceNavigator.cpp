/*
 * Drives the window's Back and Forward. Pages call pageReported, moves the window makes go through
 * navigate, and back, forward and goToEntry go through walk, all feeding one PlaceHistory. m_seen
 * and m_seenBefore follow what the page last reported, and a single-shot rest timer turns quiet
 * page changes into history entries through commit. m_busy counts the walks and navigations in
 * progress, so that page reports they cause are ignored. Until start runs, reports are ignored,
 * walks do nothing and navigate only runs its work.
 */
#include "PlaceNavigator.h"

#include "widgets/EditsText.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QShortcut>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// A window-context shortcut fires while any widget of that window has focus; the window is the
// shortcut's parent and owns it.
QShortcut *windowShortcut(QWidget *window, const QKeySequence &key)
{
    auto *shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}
} // namespace

PlaceNavigator::PlaceNavigator(QWidget *window, Hooks hooks)
    : QObject(window), m_window(window), m_hooks(std::move(hooks))
{
    // Each page report restarts this timer, so a place is committed only after it stays unchanged
    // for kRestMs.
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestMs);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        commit();
        updateButtons();
    });

    connect(windowShortcut(window, QKeySequence(Qt::ALT | Qt::Key_Left)), &QShortcut::activated, this,
            &PlaceNavigator::back);
    connect(windowShortcut(window, QKeySequence(Qt::ALT | Qt::Key_Right)), &QShortcut::activated, this,
            &PlaceNavigator::forward);
    connect(windowShortcut(window, QKeySequence(Qt::Key_Backspace)), &QShortcut::activated, this,
            &PlaceNavigator::backspace);
    // The mouse's side buttons go to whichever control is under the pointer; most ignore them.
    qApp->installEventFilter(this);
}

PlaceNavigator::~PlaceNavigator()
{
    qApp->removeEventFilter(this);
}

void PlaceNavigator::setButtons(QToolButton *back, QToolButton *forward)
{
    m_back = back;
    m_forward = forward;
    // The menus are children of their buttons and are refilled each time they open, so they list
    // the history as it is at that moment.
    m_backMenu = new QMenu(back);
    m_backMenu->setObjectName(u"menuBackPlaces"_s);
    m_forwardMenu = new QMenu(forward);
    m_forwardMenu->setObjectName(u"menuForwardPlaces"_s);
    connect(m_backMenu, &QMenu::aboutToShow, this, [this] { fillMenu(m_backMenu, -1); });
    connect(m_forwardMenu, &QMenu::aboutToShow, this, [this] { fillMenu(m_forwardMenu, 1); });
    for (QToolButton *button : {back, forward}) {
        QMenu *menu = button == back ? m_backMenu : m_forwardMenu;
        // A long press shows the list as well as a right-click (or the keyboard's menu key).
        button->setMenu(menu);
        button->setPopupMode(QToolButton::DelayedPopup);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // The click position arrives in button coordinates and is mapped to the screen for popup.
        connect(button, &QWidget::customContextMenuRequested, this,
                [button, menu](const QPoint &at) { menu->popup(button->mapToGlobal(at)); });
    }
    connect(back, &QToolButton::clicked, this, &PlaceNavigator::back);
    connect(forward, &QToolButton::clicked, this, &PlaceNavigator::forward);
    updateButtons();
}

void PlaceNavigator::start()
{
    m_started = true;
    const Place place = m_hooks.current();
    // Both seen places start at the first place, so the first jump report has nothing older to
    // record.
    m_seen = m_seenBefore = place;
    // A window with no category chosen (-1) records nothing yet.
    if (place.category >= 0)
        m_history.visit(place);
    updateButtons();
}

void PlaceNavigator::see(const Place &place)
{
    // m_seenBefore moves only when the spot changes, so scrolling within one spot keeps the last
    // different spot.
    if (!place.sameSpot(m_seen))
        m_seenBefore = m_seen;
    m_seen = place;
}

void PlaceNavigator::commit()
{
    // Stopping the timer means a place committed directly is not committed again when the rest
    // would have ended.
    m_rest.stop();
    if (m_seen.category >= 0)
        m_history.visit(m_seen);
}

void PlaceNavigator::pageReported(bool jump)
{
    // Reports caused by a walk or navigate in progress are skipped, because those callers record
    // the result themselves.
    if (!m_started || m_busy)
        return;
    const Place now = m_hooks.current();
    if (jump) {
        // A page may report the new selection before the jump itself; then the place left is
        // the one seen before that report.
        const Place left = (m_rest.isActive() && m_seen.sameSpot(now)) ? m_seenBefore : m_seen;
        m_rest.stop();
        // The place left is recorded first and commit then records the new place, so the jump
        // becomes its own step.
        if (left.category >= 0 && !left.sameSpot(now))
            m_history.visit(left);
        see(now);
        commit();
    } else {
        // The place being left keeps the scroll it had last.
        const int current = m_history.current();
        // The latest scroll goes to the history's current entry only if that entry is the spot
        // being left; otherwise the seen place is a step not yet committed.
        if (!now.sameSpot(m_seen) && current >= 0 && m_history.at(current).sameSpot(m_seen))
            m_history.replaceCurrent(m_seen);
        see(now);
        // Restarting on every report means a quick run of changes commits only its last place.
        m_rest.start();
    }
    updateButtons();
}

void PlaceNavigator::navigate(const std::function<void()> &go)
{
    if (!m_started || m_busy) {
        go();
        return;
    }
    // Committing first puts the place left into the history before the place reached.
    commit();
    {
        ++m_busy;
        // The guard lowers the count even if go throws, so one failing navigation does not leave
        // later reports ignored.
        const auto done = qScopeGuard([this] { --m_busy; });
        go();
    }
    // The place reached is committed at once rather than after the rest delay.
    see(m_hooks.current());
    commit();
    updateButtons();
}

bool PlaceNavigator::walk(const std::function<bool(const PlaceHistory::Restore &)> &move)
{
    if (!m_started || m_busy)
        return false;
    commit();
    bool arrived = false;
    {
        ++m_busy;
        const auto done = qScopeGuard([this] { --m_busy; });
        arrived = move(m_hooks.restore);
        // Nowhere to go: the user stays where they were, even if a failed attempt switched away.
        if (!arrived && m_history.current() >= 0)
            m_hooks.restore(m_history.at(m_history.current()));
    }
    const Place now = m_hooks.current();
    // Both seen places are reset to where the walk ended, so a later jump report cannot record the
    // place held before the walk.
    m_seen = m_seenBefore = now;
    if (now.category >= 0)
        m_history.replaceCurrent(now);
    updateButtons();
    return arrived;
}

bool PlaceNavigator::back()
{
    return walk([this](const PlaceHistory::Restore &restore) { return m_history.step(-1, restore); });
}

bool PlaceNavigator::forward()
{
    return walk([this](const PlaceHistory::Restore &restore) { return m_history.step(1, restore); });
}

bool PlaceNavigator::goToEntry(int index)
{
    return walk([this, index](const PlaceHistory::Restore &restore) { return m_history.goTo(index, restore); });
}

void PlaceNavigator::backspace()
{
    // Backspace goes back only when EditsText rejects the focused widget.
    if (!EditsText(QApplication::focusWidget()))
        back();
}

bool PlaceNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            const auto *widget = qobject_cast<QWidget *>(watched);
            // Only presses inside this navigator's window count. Returning true keeps the control
            // under the pointer from also seeing the press, and a double-click steps again.
            if (widget && widget->window() == m_window) {
                if (button == Qt::BackButton)
                    back();
                else
                    forward();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlaceNavigator::updateButtons()
{
    // Changes not yet at rest are a step already for the user.
    const bool moved = m_rest.isActive() && m_history.current() >= 0 &&
                       !m_history.at(m_history.current()).sameSpot(m_seen);
    if (m_back)
        m_back->setEnabled(m_history.canGoBack() || moved);
    if (m_forward)
        m_forward->setEnabled(m_history.canGoForward() && !moved);
    // Emitted on every update, whether or not anything changed.
    Q_EMIT historyChanged();
}

void PlaceNavigator::fillMenu(QMenu *menu, int direction)
{
    menu->clear();
    // A step coming to rest while the list is open would move the entries under it.
    commit();
    // The indexes come nearest first, and only the first kMenuPlaces become menu entries.
    const QList<int> entries = direction < 0 ? m_history.backward() : m_history.forward();
    for (int index : entries.mid(0, kMenuPlaces)) {
        QString text = m_hooks.title(m_history.at(index));
        // Doubling '&' keeps a title's ampersands visible instead of turning them into keyboard
        // mnemonics.
        QAction *action = menu->addAction(text.replace(u'&', u"&&"_s));
        // The index is captured when the menu is filled; the menu is rebuilt every time it opens.
        connect(action, &QAction::triggered, this, [this, index] { goToEntry(index); });
    }
}
