/*
 * Adapts a MasteryFile to the SkillSource interface that the skill page reads. Every query except
 * details and words goes straight to the wrapped file. The skill limit comes from
 * MasteryFile::kMaxSkills.
 */
#pragma once

#include "MasteryFile.h"
#include "SkillSource.h"

// A mastery's data file as the skill page reads it.
class MasterySource : public SkillSource
{
public:
    explicit MasterySource(const TIniFile &reader) : m_file(reader) {}

    int seriesCount() const override { return m_file.seriesCount(); }
    QList<CatalogueTab> series(int categoryIndex) const override { return m_file.series(categoryIndex); }
    int skillCount(int series) const override { return m_file.skillCount(series); }
    int maxSkills() const override { return MasteryFile::kMaxSkills; }
    QList<CatalogueTab> skills(int series) const override { return m_file.skills(series); }
    QStringList head(int series, int skill) const override { return m_file.head(series, skill); }
    QList<QStringList> rows(int series, int skill, int columnCount) const override
    {
        return m_file.rows(series, skill, columnCount);
    }
    Details details(int series, int skill) const override;
    // No minimum column width, 20 pixels of padding and stretchNarrow off, so SkillTable::fill
    // sizes every column to its widest text plus 20 and none of them stretches.
    TableLook tableLook() const override { return {0, 20, false}; }

protected:
    Words words() const override;

private:
    MasteryFile m_file;
};
