#pragma once

#include "ScriptedPrompter.h"
#include "widgets/MessageBoxPrompter.h"

// A scripted prompter that answers every box of every window while it lives.
class InstalledPrompter : public ScriptedPrompter
{
public:
    InstalledPrompter() { MessageBoxPrompter::install(this); }
    ~InstalledPrompter() override { MessageBoxPrompter::install(nullptr); }
    InstalledPrompter(const InstalledPrompter &) = delete;
    InstalledPrompter &operator=(const InstalledPrompter &) = delete;

    QStringList errors() const
    {
        QStringList found;
        for (const QString &line : shown) {
            if (line.startsWith(u"error|"_s))
                found.append(line.mid(6));
        }
        return found;
    }
};
