#include "AccessibleFactory.h"

#include "DocumentViewAccessible.h"
#include "StackAccessible.h"
#include "TabBarAccessible.h"

#include <QStackedWidget>
#include <QTabBar>

namespace {

// Marks the views that get a DocumentViewAccessible.
constexpr char kDocumentView[] = "handbookDocumentView";

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Asked with the most derived class name first, so subclasses are caught here too.
    if (className != QLatin1StringView(object->metaObject()->className()))
        return nullptr;
    if (object->property(kDocumentView).toBool())
        return new DocumentViewAccessible(static_cast<QWidget *>(object));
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

void installDocumentViewAccessible(QWidget *view)
{
    installAccessibleFactory();
    view->setProperty(kDocumentView, true);
    QAccessible::removeFactory(factory);
    QAccessible::installFactory(factory);
    // An interface made for the view before now would stay cached in its place.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
    if (iface && !dynamic_cast<DocumentViewAccessible *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}
