#include "CategoryShortcuts.h"

#include "app/CategoryKeys.h"
#include "app/CategoryTabBar.h"

#include <QShortcut>

CategoryShortcuts::CategoryShortcuts(QWidget *window, CategoryTabBar *bar) : QObject(window), m_bar(bar)
{
    // The platform's own keys for the next and previous child window: Ctrl+Tab and
    // Ctrl+Shift+Tab. The latter comes in several forms: on X11 the key event is Backtab, but
    // the shortcut map matches it as Ctrl+Shift+Tab or Ctrl+Backtab, never as the
    // Ctrl+Shift+Backtab that the platform's binding names; so every form is listed.
    add(window, QKeySequence::keyBindings(QKeySequence::NextChild), 1, -1);
    QList<QKeySequence> previous = QKeySequence::keyBindings(QKeySequence::PreviousChild);
    for (const QKeySequence &form : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                     QKeySequence(Qt::CTRL | Qt::Key_Backtab)}) {
        if (!previous.contains(form))
            previous.append(form);
    }
    add(window, previous, -1, -1);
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
