/*
 * Exposes a QStackedWidget to accessibility as a layered pane with at most one child: its current
 * page, and only while that page is not hidden. childCount, child and indexOfChild all go through
 * shownPage, so they always agree.
 */
#include "StackAccessible.h"

#include <QStackedWidget>

StackAccessible::StackAccessible(QStackedWidget *stack) : QAccessibleWidget(stack, QAccessible::LayeredPane)
{
}

QWidget *StackAccessible::shownPage() const
{
    QWidget *page = static_cast<QStackedWidget *>(widget())->currentWidget();
    return page && !page->isHidden() ? page : nullptr;
}

int StackAccessible::childCount() const
{
    return shownPage() ? 1 : 0;
}

QAccessibleInterface *StackAccessible::child(int index) const
{
    QWidget *page = shownPage();
    return index == 0 && page ? QAccessible::queryAccessibleInterface(page) : nullptr;
}

int StackAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QWidget *page = shownPage();
    return child && page && child->object() == page ? 0 : -1;
}
