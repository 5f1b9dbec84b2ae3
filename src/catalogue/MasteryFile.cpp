/*
 * Reads a mastery's data file through TIniFile. Series live in sections "0", "1" and so on, and
 * skills in sections "<series>/<skill>". The counts read from the file are capped before any tab
 * or row is built, and static helpers build section names, tidy series names and keep picture
 * numbers within int range.
 */
#include "MasteryFile.h"

#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString kNone = u"[none]"_s;
const QString kFieldDelimiter = u";"_s;

QString joinLines(const QString &text)
{
    // CR LF pairs become single "\n" breaks, so a description uses one kind of line end.
    return QString(text).replace(u"\r\n"_s, u"\n"_s);
}
} // namespace

QString MasteryFile::seriesName(const QString &name)
{
    return TrimText(ReplaceStr(name, u" series"_s, QString()));
}

QString MasteryFile::skillSection(int series, int skill)
{
    return QString::number(series) + u'/' + QString::number(skill);
}

int MasteryFile::pictureNumber(qint64 number)
{
    // Anything outside 0 to INT_MAX is no picture: both -5 and 2147483648 give -1.
    return number >= 0 && number <= std::numeric_limits<int>::max() ? static_cast<int>(number) : -1;
}

int MasteryFile::seriesCount() const
{
    return m_reader.ReadInteger(u"main"_s, u"series"_s, 0);
}

QList<CatalogueTab> MasteryFile::series(int categoryIndex) const
{
    const int count = seriesCount();
    const int base = m_reader.ReadInteger(u"main"_s, u"icon"_s, 0);
    QList<CatalogueTab> tabs;
    // Only as many series as there are slots are read. A count of 10 yields tabs for series 0 to
    // 7.
    for (int n = 0; n < std::min(count, kSeriesSlots); ++n) {
        const QString section = QString::number(n);
        const QString name = m_reader.ReadString(section, u"name"_s, kNone);
        tabs.append({seriesName(name), m_reader.ReadString(section, u"hint"_s, QString()),
                     pictureNumber(qint64(base) + qint64(count) * categoryIndex + n), name});
    }
    return tabs;
}

int MasteryFile::skillCount(int series) const
{
    return m_reader.ReadInteger(QString::number(series), u"skills"_s, -1);
}

QList<CatalogueTab> MasteryFile::skills(int series) const
{
    QList<CatalogueTab> tabs;
    // A missing count is -1, so the loop makes no tabs. Large counts stop at kMaxSkills.
    const int count = std::min(skillCount(series), kMaxSkills);
    for (int m = 0; m < count; ++m) {
        const QString section = skillSection(series, m);
        const QString name = TrimText(m_reader.ReadString(section, u"name"_s, kNone));
        tabs.append({name, QString(), m_reader.ReadInteger(section, u"icon"_s, -1), name});
    }
    return tabs;
}

QString MasteryFile::need(int series, int skill) const
{
    return TrimText(m_reader.ReadString(skillSection(series, skill), u"need"_s, QString()));
}

QString MasteryFile::description(int series, int skill) const
{
    QString text = joinLines(ReadIniText(m_reader, skillSection(series, skill), u"desc"_s));
    const QString note = joinLines(ReadIniText(m_reader, QString::number(series), u"memo"_s));
    if (!note.isEmpty())
        text = text.isEmpty() ? note : text + u'\n' + note;
    return text;
}

QStringList MasteryFile::head(int series, int skill) const
{
    const QString head = m_reader.ReadString(skillSection(series, skill), u"head"_s, QString());
    QStringList titles;
    const int count = CountWords(head, kFieldDelimiter);
    // Words are taken with indexes 1 to count, in order, so titles keep the order of "head".
    for (int k = 1; k <= count; ++k)
        titles.append(ExtractWord(k, head, kFieldDelimiter));
    return titles;
}

QList<QStringList> MasteryFile::rows(int series, int skill, int columnCount) const
{
    const QString section = skillSection(series, skill);
    const int count = std::min(m_reader.ReadInteger(section, u"rows"_s, 0), kMaxRows);
    QList<QStringList> rows;
    for (int r = 1; r <= count; ++r) {
        // A missing row line reads as "-", which still gives the row its number.
        const QString value = m_reader.ReadString(section, QString::number(r), u"-"_s);
        QStringList cells{QString::number(r)};
        // Fields beyond the last column have nowhere to go and are left out.
        const int fields = std::min(CountWords(value, kFieldDelimiter), columnCount - 1);
        for (int k = 1; k <= fields; ++k)
            cells.append(TrimText(ExtractWord(k, value, kFieldDelimiter)));
        // With no columns the row is kept but empty, so the row count still matches "rows".
        if (columnCount <= 0)
            cells.clear();
        rows.append(cells);
    }
    return rows;
}
