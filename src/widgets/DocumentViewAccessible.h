#pragma once

#include <QAccessibleWidget>

// The engine's document interfaces come from a library built without run-time type information:
// the sanitizer's check of virtual calls would take each of them for a broken object.
#define CALLS_ENGINE_INTERFACES __attribute__((no_sanitize("vptr")))

// What a screen reader sees of a view whose document comes from an embedded engine: the
// document while the view is on screen, nothing while it is hidden. The engine's document
// calls itself focused and showing whatever becomes of the view, so a hidden view must not
// lead to it.
class DocumentViewAccessible : public QAccessibleWidget
{
public:
    explicit DocumentViewAccessible(QWidget *view);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QAccessibleInterface *document() const;
};
