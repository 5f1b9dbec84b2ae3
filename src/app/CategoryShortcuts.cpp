#include "CategoryShortcuts.h"

#include "app/CategoryKeys.h"
#include "app/CategoryTabBar.h"

#include <QShortcut>

CategoryShortcuts::CategoryShortcuts(QWidget *window, CategoryTabBar *bar) : QObject(window), m_bar(bar)
{
    // The platform's own keys for the next and previous child window: Ctrl+Tab and
    // Ctrl+Shift+Tab. On X11 the latter is matched as Ctrl+Shift+Tab (or Ctrl+Backtab), never as
    // the Ctrl+Shift+Backtab that the platform's binding names, so that form is added.
    add(window, QKeySequence::keyBindings(QKeySequence::NextChild), 1, -1);
    QList<QKeySequence> previous = QKeySequence::keyBindings(QKeySequence::PreviousChild);
    const QKeySequence x11Form(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab);
    if (!previous.contains(x11Form))
        previous.append(x11Form);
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
    const auto choose = [this, delta, digit] {
        const int index = digit >= 0 ? CategoryKeys::forDigit(digit, m_bar->count())
                                     : CategoryKeys::step(m_bar->selectedCategory(), m_bar->count(), delta);
        if (index >= 0)
            m_bar->selectCategory(index);
    };
    connect(shortcut, &QShortcut::activated, this, choose);
    // One key press can match two forms of the same shortcut, which counts as ambiguous.
    connect(shortcut, &QShortcut::activatedAmbiguously, this, choose);
}
