#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <unordered_map>
#include <string>
#include <vector>

// The skills the calculator can plan: every skill the grids of the seven masteries show, in
// mastery, series and slot order. Plan codes name a skill by its place here, so both sides of a
// shared plan must read the same skills; the fingerprint tells when they do not.
class CalcSkillTable
{
public:
    struct Skill
    {
        QString name; // trimmed, as the plan file's key
        int mastery;  // tab index, 0 to 6
    };

    // Read from the seven mastery data files of the program folder.
    static CalcSkillTable read();
    // Skills given directly (tests, fuzzing). Empty names and repeats are left out.
    static CalcSkillTable fromSkills(const std::vector<Skill> &skills);

    const std::vector<Skill> &skills() const { return m_skills; }
    int size() const { return static_cast<int>(m_skills.size()); }
    // The place of a skill named without regard to letter case, or -1.
    int indexOf(const QString &name) const;
    quint32 fingerprint() const { return m_fingerprint; }

    // A name's form for comparisons: Windows-1251 bytes, trimmed, letters folded.
    static std::string folded(const QString &name);

private:
    void add(const Skill &skill);
    void finish();

    std::vector<Skill> m_skills;
    std::unordered_map<std::string, int> m_index;
    quint32 m_fingerprint = 0;
};
