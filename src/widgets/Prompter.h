#pragma once

#include <QString>

// How the program asks and tells the user: the calculator rules' questions in the middle of
// their work, the plan commands' questions, the pages' messages and errors, file choices.
// Logic is handed one; windows use MessageBoxPrompter, which a test replaces for every window
// at once, so that every box is answered the same way.
class Prompter
{
public:
    // The rules' boxes have no icon; the plan commands' boxes an information icon.
    enum class Icon { None, Information };

    struct FileChoice
    {
        bool save = false; // a file to write (may not exist yet) or an existing one to read
        QString title;
        QString folder;
        QString filter;
        QString suffix;    // added to a name typed without one
        QString typeName;  // the "type" shown for files with that suffix
    };

    virtual ~Prompter() = default;
    // A Yes/No question, Yes being the default; true for Yes.
    virtual bool askYesNo(const QString &caption, const QString &text, Icon icon = Icon::None) = 0;
    // A message with an OK button.
    virtual void inform(const QString &caption, const QString &text, Icon icon = Icon::None) = 0;
    // An error that ended a handler, with its own text.
    virtual void showError(const QString &message) = 0;
    // The chosen path, empty when the user cancelled.
    virtual QString chooseFile(const FileChoice &choice) = 0;
};
