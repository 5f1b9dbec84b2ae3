/*
 * Text and geometry helpers for the quest grid, kept apart from painting. hint picks a tool-tip
 * text per column, repeatHint words a repeat count, and layout places a cell's glyph and shortened
 * text. Widths come through a caller-given function, so the delegate supplies its own font
 * metrics.
 */
#include "QuestGridText.h"

#include "data/DataValues.h"

using namespace Qt::StringLiterals;

namespace QuestGridText {

QString repeatHint(const QString &text)
{
    if (text == u"+")
        return u"Квест можно выполнять снова и снова любое кол-во раз. Он всегда доступен."_s;
    int count = 0;
    const bool whole = DataValues::parseInteger(text, count);
    QString hint = u"Квест повторяется  "_s + text + u"  раз"_s;
    // The plural ending is added only for whole numbers 2 to 4: "3" gets it, "1" and "5" do not,
    // and text that parseInteger rejects keeps the bare form.
    if (whole && count >= 2 && count <= 4)
        hint += u'а';
    return hint;
}

QString hint(bool exists, int column, int row, const QString &text)
{
    // The name column has no hint.
    if (!exists || column == 0)
        return {};
    if (column == 1 && !text.isEmpty())
        return text + u"\r\n[Двойной щелчок - перейти к квесту]"_s;
    // The header's repeat title has row 0, so it skips repeatHint and is shown as is.
    if (column == 2 && row > 0 && !text.isEmpty())
        return repeatHint(text);
    return text;
}

QString shorten(const QString &text, int width, const WidthFunction &measure)
{
    if (measure(text) <= width)
        return text;
    QString shortened = text + u"..."_s;
    qsizetype before = text.size(); // characters before the "..."
    // Each pass drops the character just before the "...": "Abcdef" becomes "Abcdef...", then
    // "Abcde...", and so on; at zero only "..." is left, even if that is still too wide.
    while (before > 0 && measure(shortened) > width) {
        shortened.remove(before - 1, 1);
        --before;
    }
    return shortened;
}

Cell layout(int column, const QString &text, bool done, const QRect &cell, const WidthFunction &measure)
{
    // Right and bottom edges exclusive, as the grid hands cells over.
    int left = cell.x(), top = cell.y();
    int right = cell.x() + cell.width(), bottom = cell.y() + cell.height();
    Cell result;
    result.text = text;
    // Margins are 2 left, 2 top, 4 right and 2 bottom; a done name gives 14 more pixels to the
    // glyph.
    left += 2;
    if (column == 0 && done) {
        result.done = true;
        result.glyph = QPoint(left, top + 1);
        left += 14;
    }
    top += 2;
    right -= 4;
    bottom -= 2;
    const int width = right - left;
    result.text = shorten(result.text, width, measure);
    if (column == 2)
        left += (width - measure(result.text)) / 2;
    // qMax keeps the size non-negative in cells smaller than the margins.
    result.textRect = QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
    return result;
}

} // namespace QuestGridText
