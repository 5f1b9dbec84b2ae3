#pragma once

#include <QAccessibleWidget>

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
