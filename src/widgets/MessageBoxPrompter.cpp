/*
 * Shows the Prompter's questions and messages as plain-text message boxes and its file choices as
 * a file dialog, each parented to the widget given at construction. A process-wide prompter set
 * through install takes every call first. In that case each method returns that prompter's answer
 * and no box is shown. Because install is static, it covers every MessageBoxPrompter at once.
 */
#include "MessageBoxPrompter.h"

#include "FileTypeIconProvider.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

using namespace Qt::StringLiterals;

QString MessageBoxPrompter::displayText(const QString &text)
{
    // CR LF becomes one LF first; replacing lone CR before that would turn each CR LF pair into
    // two line breaks.
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

namespace {
// Shared by all instances and set only through install; nullptr means the boxes are shown.
Prompter *installed = nullptr;

int runBox(QWidget *parent, Prompter::Icon icon, const QString &caption, const QString &text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // Only Icon::Information maps to a box icon; Icon::None shows none.
    QMessageBox box(icon == Prompter::Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon, caption,
                    MessageBoxPrompter::displayText(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    // Plain text, so characters that look like markup in a message are shown as typed.
    box.setTextFormat(Qt::PlainText);
    // The box is brought to the front before exec blocks; exec returns the standard button that
    // was pressed.
    box.raise();
    box.activateWindow();
    return box.exec();
}
} // namespace

void MessageBoxPrompter::install(Prompter *prompter)
{
    installed = prompter;
}

bool MessageBoxPrompter::askYesNo(const QString &caption, const QString &text, Icon icon)
{
    if (installed)
        return installed->askYesNo(caption, text, icon);
    // Any result other than Yes, such as closing the box, counts as No.
    return runBox(m_parent, icon, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

void MessageBoxPrompter::inform(const QString &caption, const QString &text, Icon icon)
{
    if (installed)
        return installed->inform(caption, text, icon);
    runBox(m_parent, icon, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxPrompter::showError(const QString &message)
{
    if (installed)
        return installed->showError(message);
    // Errors always use the critical icon and the application's display name as caption.
    QMessageBox::critical(m_parent, QApplication::applicationDisplayName(), message);
}

QString MessageBoxPrompter::chooseFile(const FileChoice &choice)
{
    if (installed)
        return installed->chooseFile(choice);
    QFileDialog dialog(m_parent, choice.title, choice.folder, choice.filter);
    dialog.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(choice.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(choice.suffix);
    // The plan commands ask no overwrite question of their own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Hidden files are listed as well.
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    // The system's names of file types are English, and its type for the suffix is another's.
    FileTypeIconProvider types(choice.suffix, choice.typeName);
    // The provider lives on this stack frame, so it stays alive while the dialog runs and ends
    // with it.
    dialog.setIconProvider(&types);
    // A cancelled dialog, or one accepted with no file, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
