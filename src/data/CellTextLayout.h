#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QFontMetrics;

// The arithmetic behind DrawCellText, kept apart from painting: how a cell's text breaks into
// lines, how wide a line is with its tabs expanded, and where the block and each line go.
class CellTextLayout
{
public:
    using WidthFunction = std::function<int(QStringView)>;

    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0;
        int width = 0;
        bool operator==(const Line &) const = default;
    };

    // A tab advances to the next stop, one stop every eight average character widths.
    CellTextLayout(WidthFunction width, int lineHeight, int averageCharWidth);
    explicit CellTextLayout(const QFontMetrics &metrics);

    int lineHeight() const { return m_lineHeight; }
    int tabWidth() const { return m_tabWidth; }

    // Width of one line, tabs expanded from the line's start.
    int lineWidth(QStringView line) const;
    // Calls draw(x, piece) for each tab-free piece of a line, x counted from the line's start;
    // returns the line's width.
    int forEachPiece(QStringView line, const std::function<void(int, QStringView)> &draw) const;

    // CR LF, a lone CR and a lone LF start a new line; a break at the very end adds no line,
    // and an empty text is one empty line. With wordWrap, a line wider than maxWidth breaks
    // between words, dropping the blanks at the break; a single word wider than maxWidth stays
    // whole and is clipped when drawn.
    QList<Line> breakLines(QStringView text, int maxWidth, bool wordWrap) const;
    int blockHeight(QStringView text, int maxWidth, bool wordWrap) const;

    // The cell less 2 pixels on each side.
    static QRect shrink(const QRect &cell);
    // The block of height blockHeight (at most the rect's height) placed in the shrunk rect:
    // layout 0 top (rect unchanged), 1 centre, 2 bottom, by the grids' integer arithmetic
    // with an exclusive bottom edge; layout 2 leaves one pixel below the block.
    static QRect placeBlock(const QRect &rect, int blockHeight, int layout);
    // Left edge of a line of the given width: alignment 0 left, 1 right, 2 centre.
    static int lineLeft(const QRect &rect, int lineWidth, int alignment);

private:
    WidthFunction m_width;
    int m_lineHeight;
    int m_tabWidth;
};
