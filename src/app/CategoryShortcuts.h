#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class CategoryTabBar;
class QWidget;

// Keyboard ways through the category bar, anywhere in the main window: Ctrl+Tab and
// Ctrl+Shift+Tab step to the next and previous category, wrapping; Alt+1 to Alt+9 and Alt+0
// choose the category at that place. Each chooses the tab as a click on it does.
class CategoryShortcuts : public QObject
{
    Q_OBJECT

public:
    CategoryShortcuts(QWidget *window, CategoryTabBar *bar);

private:
    void add(QWidget *window, const QList<QKeySequence> &keys, int delta, int digit);

    CategoryTabBar *m_bar;
};
