#include "DocumentViewAccessible.h"

#include <QWidget>

DocumentViewAccessible::DocumentViewAccessible(QWidget *view) : QAccessibleWidget(view, QAccessible::Client)
{
}

CALLS_ENGINE_INTERFACES QAccessibleInterface *DocumentViewAccessible::document() const
{
    if (!widget()->isVisible())
        return nullptr;
    // The engine hangs each document's interface on a bare object under the view, and leaves
    // the bare objects of documents gone: the newest one still valid is the document shown.
    const QObjectList &children = widget()->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->metaObject() != &QObject::staticMetaObject)
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(*it);
        if (iface && iface->isValid() && iface->role() == QAccessible::WebDocument)
            return iface;
    }
    return nullptr;
}

int DocumentViewAccessible::childCount() const
{
    return document() ? 1 : 0;
}

QAccessibleInterface *DocumentViewAccessible::child(int index) const
{
    return index == 0 ? document() : nullptr;
}

int DocumentViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child == document() ? 0 : -1;
}

CALLS_ENGINE_INTERFACES QAccessibleInterface *DocumentViewAccessible::focusChild() const
{
    QAccessibleInterface *shown = document();
    if (!shown)
        return nullptr;
    if (QAccessibleInterface *focus = shown->focusChild())
        return focus;
    return const_cast<DocumentViewAccessible *>(this);
}
