/*
 * Turns the counts a SkillSource reports into warning texts, worded with the subclass's words().
 * An empty string means there is no problem.
 */
#include "SkillSource.h"

#include "MasteryFile.h"

using namespace Qt::StringLiterals;

QString SkillSource::seriesCountProblem(const QString &shownPath) const
{
    const int count = seriesCount();
    // A file with more series than strip slots still loads; the warning only says that just the
    // first slots are shown.
    if (count > MasteryFile::kSeriesSlots) {
        return u"В файле «%1» %2 %3, а мест на полосе восемь: показаны первые восемь."_s.arg(
            shownPath, words().seriesPlural, QString::number(count));
    }
    // A count of zero or below gets the message about the series key.
    if (count <= 0)
        return u"В файле «%1» нет %2 (ключ series в секции [main] отсутствует или неверен)."_s.arg(shownPath, words().seriesPlural);
    return {};
}

QString SkillSource::skillCountProblem(const QString &shownPath, int series) const
{
    const int count = skillCount(series);
    // A count equal to maxSkills is still fine; only a count above it is reported.
    if (count <= maxSkills())
        return {};
    return u"В файле «%1» у %2 [%3] %4 %5: показаны первые %6."_s.arg(
        shownPath, words().seriesOne, QString::number(series), words().skillsPlural, QString::number(count),
        QString::number(maxSkills()));
}

QString SkillSource::noSkillsProblem(const QString &shownPath, int series, const QString &caption) const
{
    const Words w = words();
    return u"В файле «%1» у %2 «%3» нет %4 (ключ %5 в секции [%6])."_s.arg(shownPath, w.seriesOne, caption, w.skillsPlural,
                                                                      w.countKey, QString::number(series));
}
