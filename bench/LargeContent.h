#pragma once
// A data set ten times the bundled content, for benchmarks: the skills, weapons, items, quests
// and monsters copied and renamed, written as .inf/.ini files below a folder.
#include "data/Cp1251.h"
#include "data/TIniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

namespace LargeContent {
using namespace Qt::StringLiterals;

// NPCs are compiled in and armour has nine degrees a type, so the other kinds grow a little
// more than ten times for the whole to reach ten times the entries.
inline constexpr int kCopies = 16;

// An INI file written back section by section, every key as read.
class IniWriter
{
public:
    void section(const QString &name) { m_text += u"\r\n["_s + name + u"]\r\n"_s; }
    void key(const QString &key, const QString &value) { m_text += key + u'=' + value + u"\r\n"_s; }
    void save(const QString &path) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(Cp1251::encode(m_text));
    }

private:
    QString m_text;
};

inline QString copyName(const QString &name, int copy)
{
    return copy == 0 ? name : name + u' ' + QString::number(copy + 1);
}

// Skills or weapon degrees: sections "n/m" repeated with renamed copies, the counts raised.
inline void growSkillFile(const QString &from, const QString &to, const QString &countKey)
{
    const TIniFile in(from);
    QStringList sections;
    in.ReadSections(sections);
    static const QRegularExpression skill(u"^(\\d+)/(\\d+)$"_s);
    IniWriter out;
    for (const QString &section : std::as_const(sections)) {
        const QRegularExpressionMatch m = skill.match(section);
        const QStringList keys = in.ReadSection(section);
        if (!m.hasMatch()) {
            out.section(section);
            for (const QString &key : keys) {
                QString value = in.ReadString(section, key, QString());
                if (key.compare(countKey, Qt::CaseInsensitive) == 0)
                    value = QString::number(std::min(value.toInt() * kCopies, 100));
                out.key(key, value);
            }
            continue;
        }
        const int series = m.captured(1).toInt();
        const int count = in.ReadInteger(QString::number(series), countKey, 0);
        for (int copy = 0; copy < kCopies; ++copy) {
            const int k = m.captured(2).toInt() + copy * count;
            if (k >= 100)
                break;
            out.section(QString::number(series) + u'/' + QString::number(k));
            for (const QString &key : keys) {
                const QString value = in.ReadString(section, key, QString());
                out.key(key, key.compare(u"name"_s, Qt::CaseInsensitive) == 0 ? copyName(value, copy) : value);
            }
        }
    }
    out.save(to);
}

// Quests: every level ten times, as levels "12", "12.2", ... "12.10".
inline void growQuests(const QString &from, const QString &to)
{
    const TIniFile in(from);
    QStringList sections;
    in.ReadSections(sections);
    IniWriter out;
    for (int copy = 0; copy < kCopies; ++copy) {
        for (const QString &section : std::as_const(sections)) {
            const qsizetype slash = section.indexOf(u'/');
            if (slash < 0)
                continue;
            const QString level = copy == 0 ? section.left(slash) : section.left(slash) + u'.' + QString::number(copy + 1);
            out.section(level + section.mid(slash));
            for (const QString &key : in.ReadSection(section)) {
                const QString value = in.ReadString(section, key, QString());
                out.key(key, key.compare(u"name"_s, Qt::CaseInsensitive) == 0 ? copyName(value, copy) : value);
            }
        }
    }
    out.save(to);
}

// Items and monsters: the keys of the named sections ten times, renamed.
inline void growLists(const QString &from, const QString &to, const std::function<bool(const QString &)> &listed)
{
    const TIniFile in(from);
    QStringList sections;
    in.ReadSections(sections);
    IniWriter out;
    for (const QString &section : std::as_const(sections)) {
        out.section(section);
        const QStringList keys = in.ReadSection(section);
        const int copies = listed(section) ? kCopies : 1;
        for (int copy = 0; copy < copies; ++copy) {
            for (const QString &key : keys)
                out.key(copyName(key, copy), in.ReadString(section, key, QString()));
        }
    }
    out.save(to);
}

// The bundled content with the skills, weapons, items, quests and monsters copied kCopies times.
inline void generateLarge(const QString &content, const QString &to)
{
    QDirIterator it(content, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.endsWith(u".inf"_s, Qt::CaseInsensitive) && !file.endsWith(u".ini"_s, Qt::CaseInsensitive))
            continue;
        const QString target = QDir(to).filePath(QDir(content).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    const QString info = content + u"/info/"_s;
    for (const QString &mastery : {u"Sword"_s, u"Spear"_s, u"Bow"_s, u"Cold"_s, u"Ligthning"_s, u"Fire"_s, u"Force"_s})
        growSkillFile(info + mastery + u".inf"_s, to + u"/info/"_s + mastery + u".inf"_s, u"skills"_s);
    growSkillFile(info + u"weapons.inf"_s, to + u"/info/weapons.inf"_s, u"items"_s);
    growQuests(info + u"quest.inf"_s, to + u"/info/quest.inf"_s);
    const TIniFile items(info + u"items.inf"_s);
    QStringList groups;
    for (const QString &part : items.ReadSection(u"Main"_s))
        for (const QString &group : items.ReadSection(part))
            groups.append(group.toLower());
    growLists(info + u"items.inf"_s, to + u"/info/items.inf"_s,
              [&](const QString &section) { return groups.contains(section.toLower()); });
    growLists(content + u"/MOBs/mobs.ini"_s, to + u"/MOBs/mobs.ini"_s,
              [](const QString &section) { return section.startsWith(u"MOBs"_s, Qt::CaseInsensitive); });
}

} // namespace LargeContent
