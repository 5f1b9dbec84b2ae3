/*
 * Reads weapon classes and their degrees through an INI reader held by reference. [main] series
 * counts the classes, and section "n" holds class n's name, hint, icon, head and items.
 * MasteryFile::skillSection(class, degree) names a degree's own section, with its name, desc and
 * rows 1 to 3. Picture numbers are built from icon bases and passed to MasteryFile::pictureNumber,
 * and counts are cut to kClassSlots and kMaxDegrees.
 */
#include "WeaponsFile.h"

#include "MasteryFile.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kWeaponsNone = u"[none]"_s;
const QString kWeaponsDelimiter = u";"_s;
} // namespace

int WeaponsFile::classCount() const
{
    return m_reader.ReadInteger(u"main"_s, u"series"_s, -1);
}

QList<CatalogueTab> WeaponsFile::classes() const
{
    // Every class picture counts from [0] icon, kPicturesPerClass apart: with icon 5, class 2 asks
    // for 2 * 9 + 5 = 23, worked out in qint64 so the product cannot overflow int.
    const int base = m_reader.ReadInteger(u"0"_s, u"icon"_s, -1);
    // A missing series (-1) or any count below one gives no tabs.
    const int count = std::min(classCount(), kClassSlots);
    QList<CatalogueTab> tabs;
    for (int n = 0; n < count; ++n) {
        const QString section = QString::number(n);
        const QString name = m_reader.ReadString(section, u"name"_s, kWeaponsNone);
        tabs.append({name, m_reader.ReadString(section, u"hint"_s, QString()),
                     MasteryFile::pictureNumber(qint64(n) * kPicturesPerClass + base), name});
    }
    return tabs;
}

QStringList WeaponsFile::head(int weaponClass) const
{
    const QString head = m_reader.ReadString(QString::number(weaponClass), u"head"_s, QString());
    QStringList titles;
    // Titles are the ';'-separated words of the class's head key, taken 1-based as ExtractWord
    // counts them.
    const int count = CountWords(head, kWeaponsDelimiter);
    for (int k = 1; k <= count; ++k)
        titles.append(ExtractWord(k, head, kWeaponsDelimiter));
    return titles;
}

int WeaponsFile::degreeCount(int weaponClass) const
{
    return m_reader.ReadInteger(QString::number(weaponClass), u"items"_s, -1);
}

QList<CatalogueTab> WeaponsFile::degrees(int weaponClass) const
{
    const int base = m_reader.ReadInteger(QString::number(weaponClass), u"icon"_s, -1);
    // A missing items key (-1) gives no tabs, and more than kMaxDegrees are cut to the first
    // kMaxDegrees.
    const int count = std::min(degreeCount(weaponClass), kMaxDegrees);
    QList<CatalogueTab> tabs;
    for (int i = 0; i < count; ++i)
        tabs.append({u"- "_s + QString::number(i + 1) + u" -"_s, name(weaponClass, i),
                     MasteryFile::pictureNumber(qint64(base) + i), name(weaponClass, i)});
    return tabs;
}

QString WeaponsFile::name(int weaponClass, int degree) const
{
    return m_reader.ReadString(MasteryFile::skillSection(weaponClass, degree), u"name"_s, kWeaponsNone);
}

QString WeaponsFile::description(int weaponClass, int degree) const
{
    // CR LF pairs become LF, so each line break shows once.
    return ReadIniText(m_reader, MasteryFile::skillSection(weaponClass, degree), u"desc"_s)
        .replace(u"\r\n"_s, u"\n"_s);
}

QList<QStringList> WeaponsFile::rows(int weaponClass, int degree, int columnCount) const
{
    const QString section = MasteryFile::skillSection(weaponClass, degree);
    QList<QStringList> rows;
    for (int r = 1; r <= 3; ++r) {
        // A missing row key reads as "-", so each of the three rows still gets a cell.
        const QString value = TrimText(m_reader.ReadString(section, QString::number(r), u"-"_s));
        QStringList cells;
        // The cell count is at least 1 and at most columnCount: a value with 5 fields and
        // columnCount 3 keeps the first 3, and columnCount 0 leaves the row empty.
        const int fields = std::min(std::max(CountWords(value, kWeaponsDelimiter), 1), columnCount);
        for (int k = 1; k <= fields; ++k)
            cells.append(TrimText(ExtractWord(k, value, kWeaponsDelimiter)));
        rows.append(cells);
    }
    return rows;
}
