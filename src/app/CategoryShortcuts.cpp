#include "CategoryShortcuts.h"

#include "app/CategoryKeys.h"
#include "app/CategoryTabBar.h"

#include <QShortcut>

CategoryShortcuts::CategoryShortcuts(QWidget *window, CategoryTabBar *bar) : QObject(window), m_bar(bar)
{
    // The platform's own keys for the next and previous child window: Ctrl+Tab and
    // Ctrl+Shift+Tab, the latter as the Backtab key that Shift+Tab produces.
    add(window, QKeySequence::keyBindings(QKeySequence::NextChild), 1, -1);
    add(window, QKeySequence::keyBindings(QKeySequence::PreviousChild), -1, -1);
    for (int digit = 0; digit <= 9; ++digit) {
        if (CategoryKeys::forDigit(digit, bar->count()) >= 0)
            add(window, {QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + digit))}, 0, digit);
    }
}

void CategoryShortcuts::add(QWidget *window, const QList<QKeySequence> &keys, int delta, int digit)
{
    // Window-wide, so the keys work wherever the focus is, inner tab pages included.
    auto *shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, delta, digit] {
        const int index = digit >= 0 ? CategoryKeys::forDigit(digit, m_bar->count())
                                     : CategoryKeys::step(m_bar->selectedCategory(), m_bar->count(), delta);
        if (index >= 0)
            m_bar->selectCategory(index);
    });
}
