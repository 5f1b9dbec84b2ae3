#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The mark-up of quest descriptions: "[name]" an NPC link, "{name}" a monster link,
// "<text>" emphasis. The brackets stay in the text and are drawn invisibly.
namespace QuestMarkup {

enum class Kind { None, Emphasis, Npc, Monster };

struct Span
{
    qsizetype open;  // position of the opening character
    qsizetype close; // position of the closing character
    Kind kind;       // taken from the opening character
    bool operator==(const Span &) const = default;
};

// The spans in text order. An opening drops an earlier one still open, which stays plain
// text; any closing character closes the open span whatever its kind; a closing character
// with nothing open stays plain.
QList<Span> spans(QStringView text);

// The text colour of a span's inner text (black, blue, red).
QColor colour(Kind kind);
// The description's background, which the brackets are drawn in.
QColor background();

// Whether the character at `position` is drawn in a link colour: inside an NPC or monster span.
bool isLinkAt(const QList<Span> &spans, qsizetype position);

struct Link
{
    Kind kind = Kind::None;
    QString text;
    bool operator==(const Link &) const = default;
};
// The link around `position`: the nearest opening character at or before it gives the kind
// and the start, the nearest closing character at or after it the end.
Link linkAt(QStringView text, qsizetype position);

} // namespace QuestMarkup
