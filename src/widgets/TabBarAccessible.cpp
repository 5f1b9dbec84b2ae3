/*
 * Gives a tab bar an accessible interface whose children are only its visible tabs. Each child is
 * a TabInterface that reads its name, tooltip, rectangle and state from the bar on every call, and
 * can press its tab. Child n maps to the n-th visible tab through tabOfChild. Interfaces are
 * created on first request, registered with QAccessible and kept by tab index in m_tabs; the
 * destructor deletes each registered one.
 */
#include "TabBarAccessible.h"

#include <QPointer>
#include <QTabBar>

namespace {

// One tab of a bar.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabInterface(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    // The bar is held through a QPointer, so a deleted bar makes the tab invalid rather than
    // dangling; so does an index past count after tabs are removed.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    // A tab has no QObject of its own; it is reached only through its bar.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString &) override {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered, for the press action.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString name = m_bar->accessibleTabName(m_index);
            // Without an accessible name the caption is used with every '&' removed, so "&Skills"
            // reads "Skills".
            return name.isEmpty() ? QString(m_bar->tabText(m_index)).remove(u'&') : name;
        }
        case QAccessible::Description:
            return m_bar->tabToolTip(m_index);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = m_bar->tabRect(m_index);
        // tabRect is in the bar's coordinates, while the accessible rect must be global, so only
        // the corner is mapped.
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = m_index == m_bar->currentIndex();
        // Only the selected tab reports focus, and only while the bar itself has focus.
        s.focused = s.selected && m_bar->hasFocus();
        // A tab is reported invisible when it is hidden or when the whole bar is not visible.
        s.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        s.disabled = !m_bar->isTabEnabled(m_index);
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

} // namespace

TabBarAccessible::TabBarAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList)
{
}

TabBarAccessible::~TabBarAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QString TabBarAccessible::text(QAccessible::Text t) const
{
    // The platform's bar is named after its current tab, which says nothing of what it chooses.
    if (t == QAccessible::Name)
        return widget()->accessibleName();
    return QAccessibleWidget::text(t);
}

QTabBar *TabBarAccessible::bar() const
{
    return static_cast<QTabBar *>(widget());
}

int TabBarAccessible::tabOfChild(int n) const
{
    for (int tab = 0; tab < bar()->count(); ++tab) {
        // n counts down only on visible tabs: with tabs 0 and 2 shown and tab 1 hidden, child 1 is
        // tab 2.
        if (bar()->isTabVisible(tab) && n-- == 0)
            return tab;
    }
    return -1;
}

int TabBarAccessible::childCount() const
{
    int shown = 0;
    for (int tab = 0; tab < bar()->count(); ++tab)
        shown += bar()->isTabVisible(tab) ? 1 : 0;
    return shown;
}

QAccessibleInterface *TabBarAccessible::child(int index) const
{
    const int tab = tabOfChild(index);
    if (tab < 0)
        return nullptr;
    // value gives 0 for a tab not yet in the hash, which is taken to mean no interface has been
    // made yet.
    if (const QAccessible::Id id = m_tabs.value(tab))
        return QAccessible::accessibleInterface(id);
    auto *iface = new TabInterface(bar(), tab);
    // Registration hands the interface to QAccessible; the id is kept so that the destructor can
    // delete it.
    m_tabs.insert(tab, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // This compares against the cached interfaces that child hands out, so the same object is
    // found; each step rescans the tabs.
    for (int n = 0; n < childCount(); ++n) {
        if (this->child(n) == child)
            return n;
    }
    return -1;
}
