#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

// What a screen reader sees of a tab bar: the bar named for what it chooses (its accessible
// name, never its current tab), its shown tabs only, each with its caption and hint, and the
// current tab reported as selected. The picture strips keep unused slots as hidden tabs, which
// the platform's own interface would still report as present and visible.
class TabBarAccessible : public QAccessibleWidget
{
public:
    explicit TabBarAccessible(QTabBar *bar);
    ~TabBarAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QTabBar *bar() const;
    // The tab index of the n-th shown tab, -1 when there is none.
    int tabOfChild(int n) const;

    mutable QHash<int, QAccessible::Id> m_tabs; // by tab index
};
