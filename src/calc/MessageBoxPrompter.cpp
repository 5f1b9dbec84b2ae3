/*
 * Turns the calculator's questions and messages into modal message boxes over the parent widget.
 * Each call builds a plain-text box with CR line breaks made into LF, sets its default button,
 * brings it to the front and waits for the button the user presses.
 */
#include "MessageBoxPrompter.h"

#include <QMessageBox>

using namespace Qt::StringLiterals;

QString MessageBoxPrompter::displayText(const QString &text)
{
    QString shown = text;
    // CRLF pairs are replaced first, so each becomes one break rather than two.
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

namespace {
int runBox(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, MessageBoxPrompter::displayText(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    // Plain text keeps a message that looks like markup from being rendered as markup.
    box.setTextFormat(Qt::PlainText);
    box.raise();
    box.activateWindow();
    return box.exec();
}
} // namespace

bool MessageBoxPrompter::askYesNo(const QString &caption, const QString &text)
{
    return runBox(m_parent, QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

void MessageBoxPrompter::inform(const QString &caption, const QString &text)
{
    runBox(m_parent, QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}
