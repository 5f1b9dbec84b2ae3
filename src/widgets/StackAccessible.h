#pragma once

#include <QAccessibleWidget>

class QStackedWidget;

// What a screen reader sees of a page area: the page on screen only. The hidden pages keep
// their controls, whose cells and items would otherwise still call themselves showing.
class StackAccessible : public QAccessibleWidget
{
public:
    explicit StackAccessible(QStackedWidget *stack);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QWidget *shownPage() const;
};
