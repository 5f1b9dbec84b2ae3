#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The alchemy drop table "info\\adrop.inf": a plain text file, one grid row per line, fields
// split by ";": monster (empty on a monster's further rows), material, then the earth, water,
// fire and air elements, each "level (count)".
struct DropTable
{
    static constexpr int kShownColumns = 6; // monster, material and the four elements
    static constexpr int kFirstElement = 2; // earth; water, fire and air follow
    static constexpr int kElements = 4;
    // The level box lists 1 .. the largest level, but never more than this many levels.
    static constexpr int kMaxLevelItems = 1000;
    // A line longer than this (no real row comes near it) keeps this much of each field.
    static constexpr qsizetype kMaxLineBytes = 16384;
    static constexpr qsizetype kMaxFieldBytes = 4096;
    // A cell shows this many characters; its hint, for the eye and for assistive tools, more.
    static constexpr qsizetype kMaxShownChars = 200;
    static constexpr qsizetype kMaxHintChars = 2000;

    QList<QStringList> rows; // six cells per row
    int maxLevel = 0;        // the largest element level seen
    QString error;           // what stopped the reading at a line; empty when all lines were read
    int errorLine = 0;       // that line, 1-based

    // The six cells of a line: fields 1 to 6 of the line with a blank put in front, trimmed,
    // so that only the first field can be empty.
    static QStringList splitLine(const QString &line);
    // The level of an element cell: its first blank-separated word as a whole number.
    static bool elementLevel(const QString &cell, int &level);
    // The rows of the file's text; a bad element level stops at its line with `error` set,
    // keeping that line's cells as the last row.
    static DropTable parse(const QByteArray &bytes, const QString &fileName);
    // Reads the file; throws HandbookError when it is missing or cannot be read.
    static DropTable read(const QString &path);

    // `text` cut to `limit` characters, "…" marking a cut.
    static QString capped(const QString &text, qsizetype limit);

    // "1" .. the largest level, and the item chosen at first: the middle one.
    static QStringList levelItems(int maxLevel);
    static int middleItem(int count) { return count / 2; }
    // Whether an element cell has the level chosen in the level box.
    static bool matchesLevel(const QString &cell, const QString &level);
    // The nearest marked row from `from` in steps of `step` (+1 down, -1 up), `from` itself not
    // included; -1 when there is none.
    static int findMarked(const QList<bool> &marks, int from, int step);
};

// Which cells of the drop grid may become current. Data rows count from 0; a monster's further
// rows have an empty first cell, which is never current: a move onto one jumps to a monster's
// first row instead; a column past the shown ones is never current at all.
class DropCellRules
{
public:
    struct Decision
    {
        bool accept = false;
        int jumpRow = -1; // when refused: the row whose first cell is to become current instead
        bool operator==(const Decision &) const = default;
    };

    void reset() { m_lastColumn = m_lastRow = -1; }
    int lastColumn() const { return m_lastColumn; }
    int lastRow() const { return m_lastRow; }

    // hasMonster(r): whether the first cell of data row r has text; rowCount data rows.
    Decision select(int column, int row, int rowCount, const std::function<bool(int)> &hasMonster);

private:
    int m_lastColumn = -1;
    int m_lastRow = -1;
};
