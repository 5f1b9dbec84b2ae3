/*
 * Finds the bracketed spans of quest-description mark-up, gives each span kind its colour, and
 * finds the link text around a character position. spans and linkAt scan the text separately: the
 * first keeps only matched pairs, and the second takes the nearest brackets on either side.
 */
#include "QuestMarkup.h"

#include "data/Colors.h"

namespace QuestMarkup {

namespace {
Kind openingKind(QChar c)
{
    switch (c.unicode()) {
    case u'<':
        return Kind::Emphasis;
    case u'[':
        return Kind::Npc;
    case u'{':
        return Kind::Monster;
    default:
        return Kind::None;
    }
}

bool isClosing(QChar c)
{
    return c == u'>' || c == u']' || c == u'}';
}
} // namespace

// Only one span is open at a time: in "[a<b>c]" the '<' at 2 replaces the '[' at 0, the '>' at 4
// closes {2, 4, Emphasis}, and the ']' at 6 stays plain.
QList<Span> spans(QStringView text)
{
    QList<Span> result;
    qsizetype open = -1;
    Kind kind = Kind::None;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const Kind k = openingKind(c); k != Kind::None) {
            open = i;
            kind = k;
        } else if (isClosing(c) && open >= 0) {
            result.append({open, i, kind});
            open = -1;
        }
    }
    return result;
}

QColor colour(Kind kind)
{
    switch (kind) {
    case Kind::Npc:
        return fromBgr(0xFF0000);
    case Kind::Monster:
        return fromBgr(0x0000FF);
    default:
        return fromBgr(0x000000);
    }
}

QColor background()
{
    return fromBgr(0xF4FFFF);
}

bool isLinkAt(const QList<Span> &spans, qsizetype position)
{
    for (const Span &span : spans) {
        // Only positions strictly between the brackets count, and the first span holding the
        // position decides.
        if (position > span.open && position < span.close)
            return span.kind == Kind::Npc || span.kind == Kind::Monster;
    }
    return false;
}

Link linkAt(QStringView text, qsizetype position)
{
    if (position < 0 || position >= text.size())
        return {};
    qsizetype start = position;
    Kind kind = Kind::None;
    for (; start >= 0; --start) {
        kind = openingKind(text[start]);
        if (kind != Kind::None)
            break;
    }
    qsizetype end = position;
    while (end < text.size() && !isClosing(text[end]))
        ++end;
    if (kind == Kind::None || end >= text.size() || end <= start)
        return {kind, QString()};
    // For "see [Bob] now" at position 6, start is 4 and end is 8, which gives Npc with the text
    // "Bob".
    return {kind, text.mid(start + 1, end - start - 1).toString()};
}

} // namespace QuestMarkup
