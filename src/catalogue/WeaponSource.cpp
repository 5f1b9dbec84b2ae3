/*
 * Fills the skill page's details panel and wording for weapons: a degree shows its own name, its
 * class hint as note, its 1-based degree number and its description.
 */
#include "WeaponSource.h"

using namespace Qt::StringLiterals;

SkillSource::Details WeaponSource::details(int series, int skill) const
{
    Details details;
    details.firstCaption = u" Класс оружия:  "_s;
    details.firstText = m_file.name(series, skill);
    details.note = u"  "_s + m_file.classes().value(series).hint;
    details.secondCaption = u" Уровень (Degree):  "_s;
    // Degrees are 0-based here, so degree 0 shows as 1.
    details.secondText = QString::number(skill + 1);
    details.description = m_file.description(series, skill);
    return details;
}

SkillSource::Words WeaponSource::words() const
{
    return {u"классов оружия"_s, u"класса"_s, u"степеней"_s, u"items"_s};
}
