/*
 * A Prompter for tests: each yes/no question takes the next prepared answer from `answers`. Every
 * question, notice and error is appended to `shown` in the order it came, so a test can check both
 * what was asked and what was shown.
 */
#pragma once

#include "widgets/Prompter.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// Answers questions from a script and records everything it was shown, as "caption|text".
class ScriptedPrompter : public Prompter
{
public:
    QList<bool> answers;
    QStringList shown;

    bool askYesNo(const QString &caption, const QString &text, Icon = Icon::None) override
    {
        shown.append(caption % u'|' % text);
        // Running out of answers ends the whole test run at once, naming the question, rather than
        // making up a reply.
        if (answers.isEmpty())
            qFatal("a question nobody expected: %s", qPrintable(text));
        return answers.takeFirst();
    }
    void inform(const QString &caption, const QString &text, Icon = Icon::None) override
    {
        shown.append(caption % u'|' % text);
    }
    void showError(const QString &message) override { shown.append(u"error|"_s % message); }
    // No file is ever chosen: the result is always an empty string.
    QString chooseFile(const FileChoice &) override { return {}; }
};
