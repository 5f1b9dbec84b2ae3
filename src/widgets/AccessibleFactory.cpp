#include "AccessibleFactory.h"

#include "StackAccessible.h"
#include "TabBarAccessible.h"

#include <QStackedWidget>
#include <QTabBar>

namespace {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Asked with the most derived class name first, so subclasses are caught here too.
    if (className != QLatin1StringView(object->metaObject()->className()))
        return nullptr;
    if (auto *bar = qobject_cast<QTabBar *>(object))
        return new TabBarAccessible(bar);
    if (auto *stack = qobject_cast<QStackedWidget *>(object))
        return new StackAccessible(stack);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
