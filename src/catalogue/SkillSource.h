#pragma once

#include "CatalogueTab.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the skill page shows from one data file: a strip of series (a mastery's series or the
// weapon classes), a strip of skills per series (skills or weapon degrees), and per skill the
// label row, the description and the level table.
class SkillSource
{
public:
    // The label row under the table and the memo.
    struct Details
    {
        QString firstCaption, firstText;
        QString note; // at the row's right end, after the second pair
        QString secondCaption, secondText;
        QString description;
    };
    // How the table's columns are sized: each at least its widest text + padding; with
    // stretchNarrow, a table of up to three columns gives column 1 that width and shares the
    // rest among the others.
    struct TableLook
    {
        int minTextWidth = 0;
        int padding = 20;
        bool stretchNarrow = false;
    };
    virtual ~SkillSource() = default;

    // The series count as written: beyond the strip's slots or below 1 is a data problem.
    virtual int seriesCount() const = 0;
    virtual QList<CatalogueTab> series(int categoryIndex) const = 0;
    // The skill count as written, and the most the strip shows.
    virtual int skillCount(int series) const = 0;
    virtual int maxSkills() const = 0;
    virtual QList<CatalogueTab> skills(int series) const = 0;
    virtual QStringList head(int series, int skill) const = 0;
    virtual QList<QStringList> rows(int series, int skill, int columnCount) const = 0;
    virtual Details details(int series, int skill) const = 0;
    virtual TableLook tableLook() const = 0;

    // What is wrong with the file's counts, said with the file's shown path; empty when fine.
    QString seriesCountProblem(const QString &shownPath) const;
    QString skillCountProblem(const QString &shownPath, int series) const;
    // A series (by index and caption) without skills.
    QString noSkillsProblem(const QString &shownPath, int series, const QString &caption) const;

protected:
    // Words of the data problems: "серий", "серии", "навыков", the count's key "skills".
    struct Words
    {
        QString seriesPlural, seriesOne, skillsPlural, countKey;
    };
    virtual Words words() const = 0;
};
