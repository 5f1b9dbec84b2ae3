/*
 * Builds the labels that show one quest reward each. The private constructor sets what every panel
 * shares, and the two factories add the palette and height for a number panel or a wrapped panel.
 * setValue puts the text on screen and into the accessible name after the caption.
 */
#include "QuestRewardLabel.h"

#include "widgets/FontSetup.h"

using namespace Qt::StringLiterals;

QuestRewardLabel::QuestRewardLabel(const QString &name, const QString &caption, QWidget *parent)
    : QLabel(u"-"_s, parent), m_caption(caption)
{
    // Until setValue is called, the text is "-" and the accessible name is the bare caption.
    setObjectName(name);
    setAccessibleName(caption);
    setFont(pixelFont(u"MS Sans Serif"_s, 13, true));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    // Horizontally Ignored, so a long value never widens the layout; the layout alone sets the
    // width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QuestRewardLabel *QuestRewardLabel::number(const QString &name, const QString &caption, const QColor &colour,
                                           QWidget *parent)
{
    auto *panel = new QuestRewardLabel(name, caption, parent);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, colour);
    panel->setPalette(palette);
    panel->setMinimumWidth(20);
    panel->setFixedHeight(22);
    return panel;
}

QuestRewardLabel *QuestRewardLabel::other(const QString &name, const QString &caption, const QColor &background,
                                          QWidget *parent)
{
    auto *panel = new QuestRewardLabel(name, caption, parent);
    panel->setWordWrap(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    panel->setPalette(palette);
    panel->setFixedHeight(30);
    return panel;
}

void QuestRewardLabel::setValue(const QString &text)
{
    setText(text);
    // An empty value is announced as the caption followed by "нет" instead of a bare colon.
    setAccessibleName(m_caption + u": "_s + (text.isEmpty() ? u"нет"_s : text));
}
