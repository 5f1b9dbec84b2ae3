#pragma once

#include <QString>

// How the calculator's rules ask the user in the middle of their work. The window answers
// with message boxes; tests answer from a script.
class Prompter
{
public:
    virtual ~Prompter() = default;
    // A Yes/No question, Yes being the default; true for Yes.
    virtual bool askYesNo(const QString &caption, const QString &text) = 0;
    // A message with an OK button.
    virtual void inform(const QString &caption, const QString &text) = 0;
};
