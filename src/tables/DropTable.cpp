#include "DropTable.h"

#include "data/Cp1251.h"
#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

QStringList DropTable::splitLine(const QString &line)
{
    // The blank in front lets a line that starts with ";" keep its empty first field.
    const QString padded = u' ' + line;
    QStringList cells;
    for (int n = 1; n <= kShownColumns; ++n)
        cells.append(TrimText(ExtractWord(n, padded, u";")));
    return cells;
}

bool DropTable::elementLevel(const QString &cell, int &level)
{
    return DataValues::parseInteger(ExtractWord(1, cell, u" "), level);
}

QString DropTable::capped(const QString &text, qsizetype limit)
{
    return text.size() <= limit ? text : text.left(limit) + u'…';
}

namespace {

// A line far beyond any real row is cut down field by field before it is decoded, so one
// endless line costs neither memory nor time in every step after it: each field keeps its
// start, and runs of ";" (one separator to the field splitting) become one.
QString boundedLine(QByteArrayView line)
{
    if (line.size() <= DropTable::kMaxLineBytes)
        return Cp1251::decode(line.data(), line.size());
    QByteArray kept;
    int fields = 0;
    for (qsizetype at = 0; at <= line.size() && fields <= DropTable::kShownColumns + 1;) {
        qsizetype stop = line.indexOf(';', at);
        if (stop < 0)
            stop = line.size();
        const QByteArrayView field = line.sliced(at, stop - at);
        if (fields == 0 || !field.isEmpty()) {
            if (fields > 0)
                kept += ';';
            kept.append(field.first(qMin<qsizetype>(field.size(), DropTable::kMaxFieldBytes)));
            ++fields;
        }
        at = stop + 1;
    }
    return Cp1251::decode(kept);
}

} // namespace

DropTable DropTable::parse(const QByteArray &bytes, const QString &fileName)
{
    DropTable table;
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n')
            ++end;
        const QString line = boundedLine(QByteArrayView(bytes.constData() + start, end - start));
        start = end;
        if (start < bytes.size() && bytes.at(start) == '\r')
            ++start;
        if (start < bytes.size() && bytes.at(start) == '\n')
            ++start;
        ++lineNumber;

        const QStringList cells = splitLine(line);
        table.rows.append(cells);
        for (int c = kFirstElement; c < kFirstElement + kElements; ++c) {
            int level = 0;
            if (!elementLevel(cells.at(c), level)) {
                table.error = u"%1, строка %2: %3"_s.arg(QDir::toNativeSeparators(fileName))
                                  .arg(lineNumber)
                                  .arg(HandbookError::invalidNumber(capped(ExtractWord(1, cells.at(c), u" "), kMaxShownChars)).message());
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
    const QString shown = QDir::toNativeSeparators(path);
    // A file far beyond any real table is read only as far as the INI files are.
    const SafeFile::Contents file = SafeFile::read(path, TIniFile::kMaxFileSize);
    if (file.state == SafeFile::State::Missing)
        throw HandbookError(u"Файл не найден: %1"_s.arg(shown));
    if (file.state == SafeFile::State::Unreadable)
        throw HandbookError(u"Не удалось прочитать файл %1: это не обычный файл, или он недоступен для чтения"_s.arg(shown));
    return parse(file.data, path);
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
    if (column < 0 || column >= DropTable::kShownColumns)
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
