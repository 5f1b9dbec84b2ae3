#include "DropTable.h"

#include "data/Cp1251.h"
#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList DropTable::splitLine(const QString &line)
{
    // The blank in front lets a line that starts with ";" keep its empty first field.
    const QString padded = u' ' + line;
    QStringList cells;
    for (int n = 1; n <= kColumns - 1; ++n)
        cells.append(TrimText(ExtractWord(n, padded, u";")));
    return cells;
}

bool DropTable::elementLevel(const QString &cell, int &level)
{
    return DataValues::parseInteger(ExtractWord(1, cell, u" "), level);
}

DropTable DropTable::parse(const QByteArray &bytes, const QString &fileName)
{
    DropTable table;
    const QString text = Cp1251::decode(bytes);
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        const QString line = text.mid(start, end - start);
        start = end;
        if (start < text.size() && text.at(start) == u'\r')
            ++start;
        if (start < text.size() && text.at(start) == u'\n')
            ++start;
        ++lineNumber;

        const QStringList cells = splitLine(line);
        table.rows.append(cells);
        for (int c = kFirstElement; c < kFirstElement + kElements; ++c) {
            int level = 0;
            if (!elementLevel(cells.at(c), level)) {
                table.error = u"%1, строка %2: %3"_s.arg(QDir::toNativeSeparators(fileName))
                                  .arg(lineNumber)
                                  .arg(HandbookError::invalidNumber(ExtractWord(1, cells.at(c), u" ")).message());
                table.errorLine = lineNumber;
                return table;
            }
            table.maxLevel = std::max(table.maxLevel, level);
        }
    }
    return table;
}

DropTable DropTable::read(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        throw HandbookError(u"Файл не найден: %1"_s.arg(QDir::toNativeSeparators(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw HandbookError(u"Не удалось прочитать файл %1: %2"_s.arg(QDir::toNativeSeparators(path), file.errorString()));
    // A file far beyond any real table is read only as far as the INI files are.
    return parse(file.read(TIniFile::kMaxFileSize), path);
}

QStringList DropTable::levelItems(int maxLevel)
{
    QStringList items;
    const int last = std::min(maxLevel, kMaxLevelItems);
    for (int level = 1; level <= last; ++level)
        items.append(QString::number(level));
    return items;
}

bool DropTable::matchesLevel(const QString &cell, const QString &level)
{
    return ExtractWord(1, cell, u" ") == level;
}

int DropTable::findMarked(const QList<bool> &marks, int from, int step)
{
    for (qsizetype r = qsizetype(from) + step; r >= 0 && r < marks.size(); r += step) {
        if (marks.at(r))
            return int(r);
    }
    return -1;
}

DropCellRules::Decision DropCellRules::select(int column, int row, int rowCount,
                                              const std::function<bool(int)> &hasMonster)
{
    if (column == DropTable::kMarkColumn)
        return {};
    if (column != 0 || hasMonster(row)) {
        m_lastColumn = column;
        m_lastRow = row;
        return {true, -1};
    }
    // An empty first cell: moving down goes on to the next monster, moving up or left goes back
    // to the first row of the monster the cell belongs to.
    if (row > m_lastRow) {
        for (int r = row + 1; r < rowCount; ++r) {
            if (hasMonster(r)) {
                m_lastRow = r;
                return {false, r};
            }
        }
    }
    if (row < m_lastRow || (row == m_lastRow && m_lastColumn == 1)) {
        for (int r = row - 1; r >= 0; --r) {
            if (hasMonster(r)) {
                m_lastRow = r;
                return {false, r};
            }
        }
        m_lastColumn = 0;
        m_lastRow = row;
        return {};
    }
    m_lastColumn = column;
    m_lastRow = row;
    return {};
}
