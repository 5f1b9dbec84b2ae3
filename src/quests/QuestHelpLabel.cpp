/*
 * A clickable "[?]" label whose tool tip, accessible description and message box carry one help
 * text about the file of completion marks. setStateFile picks the short text when the file lies
 * beside the program and a text with the full path otherwise; showHelp shows the current tool tip,
 * so it follows the last setStateFile call.
 */
#include "QuestHelpLabel.h"

#include "data/AppFolder.h"
#include "widgets/FontSetup.h"
#include "widgets/MessageBoxPrompter.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {
const QString kHelpStart = u"Если вы хотите очистить историю прохождений квестов, то просто удалите файл "_s;
const QString kHelpText = kHelpStart + u"\"quests.doit\" из папки с программой"_s;

bool sameFolder(const QString &a, const QString &b)
{
    // canonicalPath is empty for a folder that does not exist, hence the fallback to cleaned
    // absolute paths.
    const QString canonicalA = QDir(a).canonicalPath();
    const QString canonicalB = QDir(b).canonicalPath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}
} // namespace

QuestHelpLabel::QuestHelpLabel(QWidget *parent) : QLabel(u"[?]"_s, parent)
{
    setObjectName(u"Label1"_s);
    setFont(pixelFont(u"MS Sans Serif"_s, 11, true));
    setCursor(Qt::PointingHandCursor);
    setToolTip(kHelpText);
    setAccessibleName(u"Подсказка"_s);
    setAccessibleDescription(kHelpText);
    // Strong focus lets Tab reach the label, so the keys in keyPressEvent can open the help.
    setFocusPolicy(Qt::StrongFocus);
}

void QuestHelpLabel::setStateFile(const QString &path)
{
    // An empty path keeps the short text; the full-path text ends at the quoted path, without the
    // folder phrase.
    const QString text = path.isEmpty() || sameFolder(QFileInfo(path).absolutePath(), AppFolder::path())
                             ? kHelpText
                             : kHelpStart + u'"' + QDir::toNativeSeparators(path) + u'"';
    setToolTip(text);
    setAccessibleDescription(text);
}

// The release of any button opens the help.
void QuestHelpLabel::mouseReleaseEvent(QMouseEvent *)
{
    showHelp();
}

void QuestHelpLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        showHelp();
    else
        QLabel::keyPressEvent(event);
}

void QuestHelpLabel::showHelp()
{
    MessageBoxPrompter(window()).inform(u"Подсказка..."_s, toolTip(), Prompter::Icon::Information);
}
