/*
 * Fills the skill page's details for a mastery skill, its requirement under a fixed caption and
 * then its description, together with the page's words.
 */
#include "MasterySource.h"

using namespace Qt::StringLiterals;

SkillSource::Details MasterySource::details(int series, int skill) const
{
    Details details;
    details.firstCaption = u" Требуется:  "_s;
    details.firstText = m_file.need(series, skill);
    details.description = m_file.description(series, skill);
    return details;
}

SkillSource::Words MasterySource::words() const
{
    return {u"серий"_s, u"серии"_s, u"навыков"_s, u"skills"_s};
}
