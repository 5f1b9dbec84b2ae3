#pragma once

#include "CatalogueTab.h"

#include <QList>
#include <QString>
#include <QStringList>

class TIniFile;

// What the skill page reads from a mastery's data file "info\\<mastery>.inf": the series,
// the skills of a series, and a skill's requirement, description and level table.
class MasteryFile
{
public:
    // The series strip has eight slots.
    static constexpr int kSeriesSlots = 8;
    // Counts beyond these are taken as a broken file rather than building tens of thousands
    // of tabs or rows.
    static constexpr int kMaxSkills = 100;
    static constexpr int kMaxRows = 1000;

    explicit MasteryFile(const TIniFile &reader) : m_reader(reader) {}

    // "main" "series" as written (0 when missing).
    int seriesCount() const;
    // The series that fit the slots: caption without " series", picture B + N x category + n.
    QList<CatalogueTab> series(int categoryIndex) const;
    // "skills" of a series as written (-1 when missing).
    int skillCount(int series) const;
    QList<CatalogueTab> skills(int series) const;

    QString need(int series, int skill) const;
    // The skill's description with the series note as a further line; lines end with "\n".
    QString description(int series, int skill) const;
    // The column titles, as the words of "head" split by ";".
    QStringList head(int series, int skill) const;
    // The table rows: the row number, then the trimmed fields, at most columnCount cells.
    QList<QStringList> rows(int series, int skill, int columnCount) const;

    // A series name for display: every " series" removed (exact case), trimmed.
    static QString seriesName(const QString &name);
    static QString skillSection(int series, int skill);
    // A picture number worked out from numbers in a file, in 64 bits so nothing overflows;
    // one beyond what an int holds is no picture (-1). The image list checks the rest.
    static int pictureNumber(qint64 number);

private:
    const TIniFile &m_reader;
};
