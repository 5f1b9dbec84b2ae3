/*
 * Runs the window's quick search. Each text change queries the indexer's current index, fills a
 * result model and shows a list view floated over the overlay just below the field's right edge. A
 * delegate draws hits in two lines and group titles or notes as one band. Keys on the field walk
 * the list past rows that are not hits. An application-wide event filter turns a letter typed
 * elsewhere in the window into a new search and re-places the list when the overlay resizes. The
 * field remembers where focus came from so Esc can hand it back.
 */
#include "SearchBox.h"

#include "SearchIndexer.h"
#include "widgets/EditsText.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Sizes in pixels: a hit row is 32 high, a title or note row 18, and the list is at most 380 wide
// and 320 high.
constexpr int kSearchListWidth = 380;
constexpr int kListMaxHeight = 320;
constexpr int kHitHeight = 32;
constexpr int kSearchHeaderHeight = 18;

// A hit in two lines, its name and under it kind and place; group titles on a shaded band.
class HitDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool header = index.data(SearchResultModel::HeaderRole).toBool();
        // Title rows and rows with no name, such as a note, get the short height; hits get the
        // tall one. The width follows the view.
        return QSize(option.rect.width(), header || index.data(SearchResultModel::NameRole).isNull() ? kSearchHeaderHeight : kHitHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPalette &pal = option.palette;
        const QRect r = option.rect;
        painter->save();
        const QString name = index.data(SearchResultModel::NameRole).toString();
        // Title or note row: a title is bold on the button colour, a note italic in the
        // placeholder colour on the base. The text is elided to the row width less 4 pixels on
        // each side.
        if (index.data(SearchResultModel::HeaderRole).toBool() || name.isEmpty()) {
            const bool header = index.data(SearchResultModel::HeaderRole).toBool();
            painter->fillRect(r, header ? pal.color(QPalette::Button) : pal.color(QPalette::Base));
            QFont font = option.font;
            font.setBold(header);
            font.setItalic(!header);
            painter->setFont(font);
            painter->setPen(pal.color(header ? QPalette::ButtonText : QPalette::PlaceholderText));
            painter->drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, r.width() - 8));
            painter->restore();
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(r, pal.color(selected ? QPalette::Highlight : QPalette::Base));
        QFont bold = option.font;
        bold.setBold(true);
        // With a 32-pixel row, the name gets 15 pixels starting 2 below the top and the place 14
        // from the middle. Both are inset 8 on the left and 4 on the right.
        const QRect top(r.left() + 8, r.top() + 2, r.width() - 12, r.height() / 2 - 1);
        const QRect bottom(r.left() + 8, r.top() + r.height() / 2, r.width() - 12, r.height() / 2 - 2);
        painter->setFont(bold);
        painter->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(top, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(bold).elidedText(name, Qt::ElideRight, top.width()));
        painter->setFont(option.font);
        // When unselected, the place line is dimmed with the disabled text colour; when selected,
        // it keeps the highlighted pen set for the name.
        if (!selected)
            painter->setPen(pal.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(bottom, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(option.font).elidedText(index.data(SearchResultModel::PlaceRole).toString(), Qt::ElideRight, bottom.width()));
        painter->restore();
    }
};
} // namespace

SearchBox::SearchBox(QWidget *overlay, QWidget *parent) : QLineEdit(parent), m_overlay(overlay)
{
    setObjectName(u"edSearch"_s);
    setAccessibleName(u"Поиск по справочнику"_s);
    setPlaceholderText(u"Поиск (Ctrl+F)"_s);
    setToolTip(u"Навыки, оружие, броня, предметы, квесты, NPC и монстры по имени (Ctrl+F)"_s);

    // The list is a child of the overlay, not of the field, so it can reach past the field's
    // parent; it is positioned in overlay coordinates.
    lbSearch = new QListView(overlay);
    m_results = new SearchResultModel(lbSearch);
    lbSearch->setModel(m_results);
    lbSearch->setObjectName(u"lbSearch"_s);
    lbSearch->setAccessibleName(u"Результаты поиска"_s);
    // The field keeps the focus while the list is open, so typing goes on refining.
    lbSearch->setFocusPolicy(Qt::NoFocus);
    lbSearch->setFrameStyle(QFrame::Box | QFrame::Plain);
    lbSearch->setUniformItemSizes(false);
    lbSearch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbSearch->setItemDelegate(new HitDelegate(lbSearch));
    lbSearch->hide();
    connect(lbSearch, &QListView::clicked, this, &SearchBox::choose);

    // Clearing the text also runs a query, and that query hides the list.
    connect(this, &QLineEdit::textChanged, this, &SearchBox::runQuery);
    if (overlay)
        overlay->installEventFilter(this);
    // The overlay filter catches its resizes; the application filter sees key presses meant for
    // any widget.
    qApp->installEventFilter(this);
}

SearchBox::~SearchBox()
{
    // Removed here so the application stops calling into this object once it is destroyed.
    qApp->removeEventFilter(this);
}

void SearchBox::setIndexer(SearchIndexer *indexer)
{
    m_indexer = indexer;
    // When a new index arrives, a non-empty query runs again only while the user is at the field
    // or the list is open, so a building note gives way to hits.
    connect(indexer, &SearchIndexer::indexReady, this, [this] {
        if (!text().trimmed().isEmpty() && (hasFocus() || resultsShown()))
            runQuery();
    });
}

void SearchBox::focusField()
{
    // Remembered only when focus comes from elsewhere, so a second Ctrl+F inside the field does
    // not make Esc return to the field itself.
    if (!hasFocus())
        m_returnFocus = QApplication::focusWidget();
    setFocus(Qt::ShortcutFocusReason);
    // Selected so the next letter typed replaces the old query; a non-empty old query reopens its
    // list.
    selectAll();
    if (!text().trimmed().isEmpty())
        runQuery();
}

void SearchBox::startWith(const QString &typed)
{
    if (!hasFocus())
        m_returnFocus = QApplication::focusWidget();
    setFocus(Qt::OtherFocusReason);
    // Replaces any earlier query with the typed letter; the textChanged signal then runs the
    // search.
    setText(typed);
}

bool SearchBox::resultsShown() const
{
    return lbSearch->isVisible();
}

QStringList SearchBox::resultTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_results->rowCount(); ++row)
        texts.append(m_results->index(row, 0).data().toString());
    return texts;
}

bool SearchBox::selectable(int row) const
{
    return m_results->isHit(row);
}

void SearchBox::runQuery()
{
    const QString query = text();
    if (query.trimmed().isEmpty()) {
        hideResults();
        return;
    }
    // Null when there is no indexer or no build has finished yet, which shows the building note
    // instead of hits.
    const std::shared_ptr<const SearchIndex> index = m_indexer ? m_indexer->index() : nullptr;
    if (!index) {
        m_results->setNote(u"Индекс строится…"_s);
        showResults();
        return;
    }
    const QList<SearchHit> hits = index->find(query);
    // With no hits, the note says whether a build is running, since that build may still bring
    // hits.
    if (hits.isEmpty())
        m_results->setNote(m_indexer && m_indexer->isBuilding() ? u"Ничего не найдено (индекс обновляется…)"_s
                                                                : u"Ничего не найдено"_s);
    else
        m_results->setHits(*index, hits);
    // Steps down from the current row; with no current hit, the walk starts above the top, so the
    // first hit becomes current.
    moveCurrent(1);
    showResults();
    // The first hit's group title stays in sight.
    lbSearch->scrollToTop();
}

void SearchBox::showResults()
{
    // Placed before showing so the list opens at its final size, then raised above the overlay's
    // other children.
    placeResults();
    lbSearch->show();
    lbSearch->raise();
}

void SearchBox::hideResults()
{
    lbSearch->hide();
}

void SearchBox::placeResults()
{
    if (!m_overlay)
        return;
    // The field's bottom-right corner in overlay coordinates; the list hangs from this point.
    const QPoint below = mapTo(m_overlay.data(), QPoint(width(), height()));
    // The natural height of all rows plus the frame above and below.
    int rowsHeight = 2 * lbSearch->frameWidth();
    for (int row = 0; row < m_results->rowCount(); ++row)
        rowsHeight += lbSearch->sizeHintForRow(row);
    // room is the space left below the field less a 4-pixel margin. The height is the least of
    // rows, 320 and room, but never under 22, so a note still fits. For example, frame 1 with one
    // title and three hits gives 2+18+96 = 116.
    const int room = m_overlay->height() - below.y() - 4;
    const int height = std::max(kSearchHeaderHeight + 4, std::min({rowsHeight, kListMaxHeight, room}));
    const int width = std::min(kSearchListWidth, m_overlay->width());
    // Right-aligned with the field and clamped at the overlay's left edge. A field ending at x 500
    // gives x 120 for a 380-wide list; one ending at 300 gives x 0.
    lbSearch->setGeometry(std::max(0, below.x() - width), below.y() + 1, width, height);
}

void SearchBox::moveCurrent(int step)
{
    const int count = m_results->rowCount();
    if (count == 0)
        return;
    const QModelIndex current = lbSearch->currentIndex();
    int row = current.isValid() ? current.row() : -1;
    // Starting from a row that is not a hit, the walk begins just outside the list in the step's
    // direction: Down lands on the first hit, Up on the last.
    if (!selectable(row))
        row = step > 0 ? -1 : count;
    // Steps one row at a time until a hit, skipping title and note rows; at either end nothing
    // changes.
    for (int next = row + step; next >= 0 && next < count; next += step) {
        if (selectable(next)) {
            lbSearch->setCurrentIndex(m_results->index(next, 0));
            // The first hit of a group comes into sight with its group's title, from either way.
            if (next > 0 && !selectable(next - 1))
                lbSearch->scrollTo(m_results->index(next - 1, 0));
            lbSearch->scrollTo(m_results->index(next, 0));
            return;
        }
    }
    // Nothing further that way: the first hit still shows its group title.
    if (step < 0 && lbSearch->currentIndex().isValid())
        lbSearch->scrollToTop();
}

void SearchBox::choose(const QModelIndex &index)
{
    // A title or note row has no target, so clicking it or pressing Enter on it does nothing.
    const SearchTarget *target = index.isValid() ? m_results->target(index.row()) : nullptr;
    if (!target)
        return;
    // Copied first, so the signal carries a value that does not depend on the model's rows after
    // the list is hidden.
    const SearchTarget chosenTarget = *target;
    hideResults();
    Q_EMIT chosen(chosenTarget);
}

void SearchBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        // With the list closed, the first Up or Down only reopens it for the current text and does
        // not move.
        if (!resultsShown() && !text().trimmed().isEmpty()) {
            runQuery();
            return;
        }
        moveCurrent(event->key() == Qt::Key_Down ? 1 : -1);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // Eight single steps, each skipping titles; at an end the remaining steps find nothing and
        // do not move.
        for (int i = 0; i < 8; ++i)
            moveCurrent(event->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on an open list chooses the current row; on a closed list it reopens the list for
        // the current text.
        if (resultsShown())
            choose(lbSearch->currentIndex());
        else if (!text().trimmed().isEmpty())
            runQuery();
        return;
    case Qt::Key_Escape:
        // The first Esc closes the list. A second one returns focus to the widget remembered by
        // focusField or startWith, if it is still shown.
        if (resultsShown()) {
            hideResults();
        } else if (m_returnFocus && m_returnFocus->isVisible()) {
            m_returnFocus->setFocus(Qt::OtherFocusReason);
        }
        return;
    default:
        // Every other key edits the text as usual, and the resulting text change runs the query.
        QLineEdit::keyPressEvent(event);
    }
}

void SearchBox::focusInEvent(QFocusEvent *event)
{
    // The clear button's icon comes from the icon theme, a search of the disk: not at start.
    if (!isClearButtonEnabled()) {
        setClearButtonEnabled(true);
        // Named for a screen reader and the hint, in the program's language.
        if (auto *clear = findChild<QAction *>(u"_q_qlineeditclearaction"_s)) {
            clear->setText(u"Очистить"_s);
            clear->setToolTip(u"Очистить"_s);
        }
        // Every direct tool-button child of the field gets the same name, for screen readers.
        for (QToolButton *button : findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            button->setAccessibleName(u"Очистить"_s);
    }
    // The base handler runs after the setup, so the normal focus behaviour still applies.
    QLineEdit::focusInEvent(event);
}

void SearchBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A click on the list leaves the focus here; anywhere else the list goes.
    if (event->reason() != Qt::PopupFocusReason)
        hideResults();
}

bool SearchBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_overlay && event->type() == QEvent::Resize && resultsShown()) {
        // Keeps the open list under the field and within the overlay when the window changes size.
        placeResults();
    } else if (event->type() == QEvent::KeyPress && m_overlay && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QWidget *focus = QApplication::focusWidget();
        const QWidget *receiver = static_cast<QWidget *>(watched);
        const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        // Only the first delivery, to the focused widget (or the window when nothing has focus).
        const bool first = focus ? receiver == focus : receiver == m_overlay->window();
        // A key is taken only in the overlay's window and never from the field itself. It must
        // carry no Ctrl, Alt or Meta, so shortcuts still work. Its text must start with a letter
        // or digit, and the receiver must not be excluded by EditsText.
        if (first && receiver->window() == m_overlay->window() && receiver != this && !(key->modifiers() & chords)
            && !key->text().isEmpty() && key->text().at(0).isLetterOrNumber() && !EditsText(receiver)) {
            startWith(key->text());
            // Consumed, so the widget that would have received the key does not also act on it.
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}
