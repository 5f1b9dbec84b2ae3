/*
 * Builds the ordered list of plannable skills and a name index, either from each mastery tab's
 * data file or from given skills. add drops empty names and later repeats of a folded name, so the
 * first occurrence keeps its place. finish runs after every add and hashes the final order into
 * the fingerprint. indexOf turns a name back into the position that plan codes use.
 */
#include "CalcSkillTable.h"

#include "CalcGridLoader.h"
#include "CalcMasteryTab.h"
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QCryptographicHash>
#include <QtEndian>

using namespace Qt::StringLiterals;

std::string CalcSkillTable::folded(const QString &name)
{
    // Names are compared as Windows-1251 bytes, each byte folded through Cp1251::fold.
    const QByteArray bytes = Cp1251::encode(TrimText(name));
    std::string out(static_cast<size_t>(bytes.size()), '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[static_cast<size_t>(i)] = static_cast<char>(Cp1251::fold(static_cast<unsigned char>(bytes[i])));
    return out;
}

CalcSkillTable CalcSkillTable::read()
{
    CalcSkillTable table;
    for (int m = 0; m < CalcMasteryTab::kCount; ++m) {
        const TIniFile file(AppFolder::file(CalcMasteryTab::at(m).dataFile()));
        // Only what the grid shows can be planned: the same caps as the grid's loader.
        const int series = qBound(0, file.ReadInteger(u"Main"_s, u"Series"_s, 0), CalcGridLoader::kMaxSeries);
        for (int k = 0; k < series; ++k) {
            const QString section = QString::number(k);
            const int skills = qBound(0, file.ReadInteger(section, u"skills"_s, 0), CalcGridLoader::kSlots);
            for (int j = 0; j < skills; ++j)
                table.add({TrimText(file.ReadString(section % u'/' % QString::number(j), u"name"_s, QString())), m});
        }
    }
    table.finish();
    return table;
}

CalcSkillTable CalcSkillTable::fromSkills(const std::vector<Skill> &skills)
{
    CalcSkillTable table;
    for (const Skill &skill : skills)
        table.add({TrimText(skill.name), skill.mastery});
    table.finish();
    return table;
}

void CalcSkillTable::add(const Skill &skill)
{
    // A plan holds one level per name, so a repeated name is one skill.
    if (skill.name.isEmpty())
        return;
    // emplace fails for a folded name already present, so " Foo " after "foo" is dropped. The
    // stored index is the size before the push, so it equals the skill's position in m_skills.
    if (m_index.emplace(folded(skill.name), size()).second)
        m_skills.push_back(skill);
}

void CalcSkillTable::finish()
{
    // The hash covers each folded name followed by "\n" in table order, so a renamed, added or
    // reordered skill changes the fingerprint. Its first four bytes are read as a big-endian
    // 32-bit value.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Skill &skill : m_skills) {
        const std::string name = folded(skill.name);
        hash.addData(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
        hash.addData(QByteArrayView("\n", 1));
    }
    m_fingerprint = qFromBigEndian<quint32>(hash.result().constData());
}

int CalcSkillTable::indexOf(const QString &name) const
{
    const auto it = m_index.find(folded(name));
    return it == m_index.end() ? -1 : it->second;
}
