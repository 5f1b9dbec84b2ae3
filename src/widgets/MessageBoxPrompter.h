#pragma once

#include "Prompter.h"

class QWidget;

// Questions and messages as message boxes brought to the front, file choices as file dialogs.
// Every modal box of the program goes through it.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent) : m_parent(parent) {}

    // Sends every window's questions, messages, errors and file choices to `prompter` instead of
    // boxes that would wait for a user: for tests. nullptr brings the boxes back.
    static void install(Prompter *prompter);

    bool askYesNo(const QString &caption, const QString &text, Icon icon = Icon::None) override;
    void inform(const QString &caption, const QString &text, Icon icon = Icon::None) override;
    void showError(const QString &message) override;
    QString chooseFile(const FileChoice &choice) override;

    // The messages break lines with CR alone, which a label would not show as a break.
    static QString displayText(const QString &text);

private:
    QWidget *m_parent;
};
