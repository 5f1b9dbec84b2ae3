#include "QuestDescription.h"

#include "data/DataValues.h"
#include "widgets/FontSetup.h"

#include <QAbstractTextDocumentLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTextBlock>

using namespace Qt::StringLiterals;

QuestDescription::QuestDescription(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(u"mQuest"_s);
    setAccessibleName(u"Описание квеста"_s);
    setReadOnly(true);
    // Out of the Tab chain: it hands the focus on anyway.
    setFocusPolicy(Qt::ClickFocus);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The widget's own font, so that the window's font does not become the description's.
    setFont(pixelFont(u"Arial"_s, 13));
    document()->setDefaultFont(font());
    setAccessibleDescription(linksTitle() + u": Ctrl+L"_s);
    QPalette memoPalette = palette();
    memoPalette.setColor(QPalette::Base, QuestMarkup::background());
    memoPalette.setColor(QPalette::Text, Qt::black);
    setPalette(memoPalette);
    setMinimumHeight(40);
    viewport()->setMouseTracking(true);
}

const QString &QuestDescription::linksTitle()
{
    static const QString title = u"Ссылки описания"_s;
    return title;
}

void QuestDescription::setText(const QString &text)
{
    // A plain text takes the cursor's format, which may be a hidden bracket's or a clicked
    // link's: every description starts from the view's plain format.
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(text);
    m_linkPosition = -1;
}

void QuestDescription::showQuest(const QString &text)
{
    setText(text);
    colourSpans();
    viewport()->unsetCursor();
}

void QuestDescription::showPlain(const QString &text)
{
    m_spans.clear();
    setText(text);
}

void QuestDescription::colourSpans()
{
    m_spans = QuestMarkup::spans(document()->toPlainText());
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    QTextCharFormat hidden;
    hidden.setFontPointSize(1);
    hidden.setForeground(QuestMarkup::background());
    for (const QuestMarkup::Span &span : std::as_const(m_spans)) {
        for (const qsizetype at : {span.open, span.close}) {
            cursor.setPosition(int(at));
            cursor.setPosition(int(at) + 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(hidden);
        }
        QTextCharFormat inner;
        inner.setForeground(QuestMarkup::colour(span.kind));
        inner.setFontWeight(QFont::Bold);
        cursor.setPosition(int(span.open) + 1);
        cursor.setPosition(int(span.close), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(inner);
    }
    cursor.endEditBlock();
    setTextCursor(QTextCursor(document()));
}

void QuestDescription::hitTest(const QPoint &pos)
{
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    // Below the last line nothing changes.
    if (pos.y() + verticalScrollBar()->value() >= layout->documentSize().height())
        return;
    const QTextCursor cursor = cursorForPosition(pos);
    int position = cursor.position();
    // The cursor lies between characters; the character is the one the pointer is over.
    if (pos.x() < cursorRect(cursor).x() && position > 0)
        --position;
    const int length = document()->characterCount() - 1;
    if (position >= length)
        position = length - 1;
    if (position >= 0 && QuestMarkup::isLinkAt(m_spans, position)) {
        viewport()->setCursor(Qt::PointingHandCursor);
        m_linkPosition = position;
    } else {
        viewport()->unsetCursor();
        m_linkPosition = -1;
    }
}

void QuestDescription::mouseMoveEvent(QMouseEvent *event)
{
    hitTest(event->position().toPoint());
    QTextEdit::mouseMoveEvent(event);
}

void QuestDescription::mousePressEvent(QMouseEvent *event)
{
    // Any button follows the link under the pointer.
    if (m_linkPosition >= 0)
        Q_EMIT linkActivated(QuestMarkup::linkAt(document()->toPlainText(), m_linkPosition));
    QTextEdit::mousePressEvent(event);
}

void QuestDescription::focusInEvent(QFocusEvent *event)
{
    Q_EMIT focusEntered();
    QTextEdit::focusInEvent(event);
}

void QuestDescription::addLinkMenuShortcut(QWidget *scope)
{
    auto *links = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), scope);
    links->setContext(Qt::WidgetWithChildrenShortcut);
    connect(links, &QShortcut::activated, this, &QuestDescription::showLinkMenu);
}

void QuestDescription::showLinkMenu()
{
    if (!m_linkMenu) {
        m_linkMenu = new QMenu(this);
        m_linkMenu->setObjectName(u"mQuestLinks"_s);
        m_linkMenu->setTitle(linksTitle());
        m_linkMenu->setAccessibleName(linksTitle());
        m_linkMenu->setToolTipsVisible(true);
    }
    m_linkMenu->clear();
    const QString text = document()->toPlainText();
    // A name linked twice leads to the same place: listed once, where it first appears.
    QSet<QString> listed;
    for (const QuestMarkup::Span &span : std::as_const(m_spans)) {
        const bool link = span.kind == QuestMarkup::Kind::Npc || span.kind == QuestMarkup::Kind::Monster;
        // An empty span has no character a pointer could rest on.
        if (!link || span.close <= span.open + 1)
            continue;
        const QuestMarkup::Link target = QuestMarkup::linkAt(text, span.open + 1);
        const QString key = QString::number(int(target.kind)) + u':' + DataValues::foldName(target.text);
        if (listed.contains(key))
            continue;
        listed.insert(key);
        QString name = target.text;
        QAction *action = m_linkMenu->addAction(name.replace(u'&', u"&&"_s));
        action->setToolTip(span.kind == QuestMarkup::Kind::Npc ? u"NPC: показать на карте"_s
                                                               : u"Монстр: показать на карте"_s);
        connect(action, &QAction::triggered, this, [this, target] { Q_EMIT linkActivated(target); });
    }
    if (m_linkMenu->isEmpty())
        m_linkMenu->addAction(u"В описании нет ссылок"_s)->setEnabled(false);
    m_linkMenu->popup(mapToGlobal(QPoint(frameWidth(), frameWidth())));
    // Enter follows the first link at once.
    if (QAction *first = m_linkMenu->actions().constFirst(); first->isEnabled())
        m_linkMenu->setActiveAction(first);
}
