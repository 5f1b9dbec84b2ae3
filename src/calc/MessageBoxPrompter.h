#pragma once

#include "Prompter.h"

class QWidget;

// Questions and messages as message boxes brought to the front, file choices as file dialogs.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent) : m_parent(parent) {}

    bool askYesNo(const QString &caption, const QString &text, Icon icon = Icon::None) override;
    void inform(const QString &caption, const QString &text, Icon icon = Icon::None) override;
    void showError(const QString &message) override;
    QString chooseFile(const FileChoice &choice) override;

    // The messages break lines with CR alone, which a label would not show as a break.
    static QString displayText(const QString &text);

private:
    QWidget *m_parent;
};
