#pragma once

#include "data/DataFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

class TIniFile;

// What the items page reads from "info\\items.inf": parts and their groups (tab captions with
// the section names behind them) and, per group, the columns and the rows of its table.
class ItemsFile
{
public:
    static constexpr int kDefaultWidth = 60;
    static constexpr int kNameWidth = 150;
    static constexpr int kPictureWidth = 41;
    static constexpr int kRowHeight = 43;
    static constexpr int kCaptionUnit = 20;
    // Header rows beyond this many caption units would leave no room for a row of items.
    static constexpr int kMaxCaptionUnits = 5;
    static constexpr int kMaxWidth = 2000;

    struct Tab
    {
        QString key;     // the section it names
        QString caption; // "[none]" when the value is missing
        bool operator==(const Tab &) const = default;
    };
    struct Column
    {
        QString title;
        int width = kDefaultWidth;
        bool operator==(const Column &) const = default;
    };
    struct Item
    {
        QString name;
        QString picture;   // below the program's folder: "info\\items\\" + prefix + name + ".jpg"
        QStringList cells; // one per column after the name column, "^" turned into CR LF
    };
    struct Group
    {
        QList<Column> columns; // after the name column, the description last unless left out
        int headerHeight = kCaptionUnit;
        QList<Item> items;
        QStringList problems; // data errors found, one sentence each
    };

    explicit ItemsFile(const TIniFile &reader) : m_reader(reader) {}

    static QString dataFile() { return DataFiles::kItems.toString(); }

    QList<Tab> parts() const;
    QList<Tab> groups(const QString &partKey) const;
    Group group(const QString &groupKey) const;

    // A column list "title|title*width|...": the first entry is always 60 wide, so is an entry
    // without a width. A width that is not a whole number from 1 to 2000 gets 60 as well and
    // is reported in problems.
    static QList<Column> parseColumns(const QString &list, const QString &groupKey, QStringList *problems);
    // The cells of an item value, split by "|" (runs count as one), each "^" a line break;
    // at most columnCount cells.
    static QStringList splitCells(const QString &value, int columnCount);
    // The width that makes the last column fill the grid: the client width less every other
    // column's width + 2, less 5; never below 60, the grid then scrolls sideways.
    static int lastColumnWidth(const QList<int> &otherWidths, int clientWidth);

private:
    QList<Tab> tabs(const QString &section) const;

    const TIniFile &m_reader;
};
