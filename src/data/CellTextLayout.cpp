/*
 * Lays out a cell's text without painting it. breakLines splits the text at line breaks and, with
 * word wrap, at runs of blanks. It measures each candidate with lineWidth, which forEachPiece
 * computes by summing the width function over tab-free pieces and moving to tab stops. blockHeight
 * is the line count times the line height, and placeBlock and lineLeft then place the block and
 * each line inside a rect.
 */
#include "CellTextLayout.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

inline bool isBreakBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

CellTextLayout::CellTextLayout(WidthFunction width, int lineHeight, int averageCharWidth)
    : m_width(std::move(width)), m_lineHeight(lineHeight), m_tabWidth(std::max(1, 8 * averageCharWidth))
{
}

CellTextLayout::CellTextLayout(const QFontMetrics &metrics)
    : CellTextLayout([metrics](QStringView s) { return metrics.horizontalAdvance(s.toString()); }, metrics.height(),
                     metrics.averageCharWidth())
{
}

int CellTextLayout::forEachPiece(QStringView line, const std::function<void(int, QStringView)> &draw) const
{
    int x = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype tab = line.indexOf(u'\t', start);
        const qsizetype end = tab < 0 ? line.size() : tab;
        // Empty pieces, as between two adjacent tabs, are neither drawn nor measured.
        if (end > start) {
            const QStringView piece = line.sliced(start, end - start);
            if (draw)
                draw(x, piece);
            x += m_width(piece);
        }
        if (tab < 0)
            return x;
        // A tab moves x to the next stop: with a tab width of 40, x 50 becomes 80 and x 40 also
        // becomes 80, so a tab always advances.
        x = (x / m_tabWidth + 1) * m_tabWidth;
        start = tab + 1;
    }
}

int CellTextLayout::lineWidth(QStringView line) const
{
    return forEachPiece(line, {});
}

QList<CellTextLayout::Line> CellTextLayout::breakLines(QStringView text, int maxWidth, bool wordWrap) const
{
    QList<Line> lines;
    qsizetype ps = 0;
    while (true) {
        qsizetype pe = ps;
        while (pe < text.size() && text[pe] != u'\r' && text[pe] != u'\n')
            ++pe;
        qsizetype next = pe;
        if (next < text.size())
            next += (text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n') ? 2 : 1;

        qsizetype s = ps;
        // A do-while, so an empty paragraph still yields one zero-length line.
        do {
            qsizetype fitEnd = -1;
            int fitWidth = 0;
            if (!wordWrap) {
                fitEnd = pe;
                fitWidth = lineWidth(text.sliced(s, pe - s));
            } else {
                qsizetype i = s;
                while (i < pe) {
                    while (i < pe && isBreakBlank(text[i]))
                        ++i;
                    while (i < pe && !isBreakBlank(text[i]))
                        ++i;
                    const int w = lineWidth(text.sliced(s, i - s));
                    // The first word is taken even when it is too wide, so each line holds at
                    // least one word and s always advances.
                    if (w <= maxWidth || fitEnd < 0) {
                        fitEnd = i;
                        fitWidth = w;
                    }
                    if (w > maxWidth)
                        break;
                }
                if (fitEnd < 0)
                    fitEnd = pe;
            }
            lines.append({s, fitEnd - s, fitWidth});
            s = fitEnd;
            // The blanks at a break are dropped, so each wrapped line after the first starts at a
            // word.
            while (s < pe && isBreakBlank(text[s]))
                ++s;
        } while (s < pe);

        if (next >= text.size())
            break;
        ps = next;
    }
    return lines;
}

int CellTextLayout::blockHeight(QStringView text, int maxWidth, bool wordWrap) const
{
    return int(breakLines(text, maxWidth, wordWrap).size()) * m_lineHeight;
}

QRect CellTextLayout::shrink(const QRect &cell)
{
    return cell.adjusted(2, 2, -2, -2);
}

QRect CellTextLayout::placeBlock(const QRect &rect, int blockHeight, int layout)
{
    const int top = rect.top();
    const int bottom = rect.top() + rect.height(); // exclusive, as the grids count it
    const int h = std::min(blockHeight, std::max(0, rect.height()));
    switch (layout) {
    case 1: {
        // Example: top 10, height 20, h 7 gives (10 + 30 - 7) / 2 = 16.
        const int newTop = (top + bottom - h) / 2;
        return QRect(rect.left(), newTop, rect.width(), h);
    }
    case 2: {
        // Example: top 10, height 20, h 7 gives bottom 30 and newTop 22, so the rect is 8 high,
        // the block plus the pixel below it.
        const int newTop = bottom - h - 1;
        return QRect(rect.left(), newTop, rect.width(), bottom - newTop);
    }
    default:
        return rect;
    }
}

int CellTextLayout::lineLeft(const QRect &rect, int lineWidth, int alignment)
{
    switch (alignment) {
    case 1:
        return rect.left() + rect.width() - lineWidth;
    case 2:
        return rect.left() + (rect.width() - lineWidth) / 2;
    default:
        return rect.left();
    }
}
