#pragma once

#include "Prompter.h"

class QWidget;

// The calculator rules' questions as message boxes without an icon, brought to the front.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent) : m_parent(parent) {}

    bool askYesNo(const QString &caption, const QString &text) override;
    void inform(const QString &caption, const QString &text) override;

    // The messages break lines with CR alone, which a label would not show as a break.
    static QString displayText(const QString &text);

private:
    QWidget *m_parent;
};
