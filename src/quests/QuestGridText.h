#pragma once

#include <QRect>
#include <QString>

#include <functional>

// Texts and geometry of the quest grid's cells, apart from painting.
namespace QuestGridText {

// The hint of cell (column, row), row 0 being the header; `exists` is false over no cell.
QString hint(bool exists, int column, int row, const QString &text);

// The hint of a repeat cell: always available for "+", else the count with the plural
// ending for 2 to 4.
QString repeatHint(const QString &text);

using WidthFunction = std::function<int(QStringView)>;

// A text that does not fit `width` gets "..." and loses characters before it until it
// fits or only the "..." is left.
QString shorten(const QString &text, int width, const WidthFunction &measure);

struct Cell
{
    QString text;       // what is drawn, shortened
    bool done = false;  // drawn with the completion glyph and struck out
    QPoint glyph;       // top-left of the glyph when done
    QRect textRect;     // where the text goes, clipped to it
    bool operator==(const Cell &) const = default;
};

// Lays out the text of cell `column` in `cell`; `measure` measures with the font the text is
// drawn in (struck out for a done quest). `done` marks the quest of the row done: only its
// name cell shows it.
Cell layout(int column, const QString &text, bool done, const QRect &cell, const WidthFunction &measure);

// The index of the completion glyph in the quest glyph list, and its width.
inline constexpr int kDoneGlyph = 3;
inline constexpr int kGlyphWidth = 10;

} // namespace QuestGridText
