#pragma once

#include "quests/QuestMarkup.h"

#include <QList>
#include <QTextEdit>

class QMenu;

// The quest description `mQuest`: the text with its mark-up coloured and the brackets drawn
// invisibly, NPC and monster names as links under the pointer, and the same links listed in a
// menu for the keyboard. It never keeps the focus; whoever shows it takes the focus back.
class QuestDescription : public QTextEdit
{
    Q_OBJECT

public:
    explicit QuestDescription(QWidget *parent = nullptr);

    // A quest's description, its mark-up coloured.
    void showQuest(const QString &text);
    // A message with no mark-up and no links.
    void showPlain(const QString &text);
    // The menu of the links in text order (Ctrl+L), below the view's top left corner.
    void showLinkMenu();
    // Ctrl+L anywhere in `scope` opens that menu.
    void addLinkMenuShortcut(QWidget *scope);

    static const QString &linksTitle();

Q_SIGNALS:
    // A link was clicked or chosen from the menu; Kind::None when the pointer rested on a
    // link's colour but the text around it makes no link.
    void linkActivated(const QuestMarkup::Link &link);
    // The view got the focus, which belongs elsewhere.
    void focusEntered();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void setText(const QString &text);
    void colourSpans();
    void hitTest(const QPoint &pos);

    QList<QuestMarkup::Span> m_spans;
    // The link character under the pointer, or -1.
    qsizetype m_linkPosition = -1;
    QMenu *m_linkMenu = nullptr;
};
