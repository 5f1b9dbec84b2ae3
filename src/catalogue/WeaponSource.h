#pragma once

#include "SkillSource.h"
#include "WeaponsFile.h"

// The weapons file as the skill page reads it: weapon classes as series, degrees as skills.
class WeaponSource : public SkillSource
{
public:
    explicit WeaponSource(const TIniFile &reader) : m_file(reader) {}

    int seriesCount() const override { return m_file.classCount(); }
    QList<CatalogueTab> series(int) const override { return m_file.classes(); }
    int skillCount(int series) const override { return m_file.degreeCount(series); }
    int maxSkills() const override { return WeaponsFile::kMaxDegrees; }
    QList<CatalogueTab> skills(int series) const override { return m_file.degrees(series); }
    // One head for every degree of a class.
    QStringList head(int series, int) const override { return m_file.head(series); }
    QList<QStringList> rows(int series, int skill, int columnCount) const override
    {
        return m_file.rows(series, skill, columnCount);
    }
    Details details(int series, int skill) const override;
    TableLook tableLook() const override { return {10, 40, true}; }

protected:
    Words words() const override;

private:
    WeaponsFile m_file;
};
