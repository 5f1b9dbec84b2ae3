/*
 * Builds the table of data files and folders the program reads and answers which of them a given
 * reader class reads. Names come from the mastery and armour lists and the fixed paths of the
 * header. all() builds its list once, on its first call, and keeps it. readBy() scans that list in
 * order. Folder constants end in a backslash, and folder() strips it, so every Folder entry's path
 * has none.
 */
#include "DataFiles.h"

using namespace Qt::StringLiterals;

namespace DataFiles {

// The list is a function-local static, built on the first call; every call returns a reference to
// the same object.
const QStringList &masteries()
{
    // "Ligthning" is how the file is named.
    static const QStringList names{u"Sword"_s, u"Spear"_s, u"Bow"_s, u"Cold"_s, u"Ligthning"_s, u"Fire"_s, u"Force"_s};
    return names;
}

const QStringList &armourTypes()
{
    static const QStringList names{u"Armor"_s, u"Protector"_s, u"Garment"_s};
    return names;
}

QString infoFile(QStringView name)
{
    // For example, infoFile(u"Bow") gives "info\Bow.inf".
    return u"info\\"_s + name + u".inf"_s;
}

QString armourPictures(QStringView type)
{
    return u"info\\"_s + type + u'\\';
}

namespace {
QString folder(QStringView path)
{
    // "npc\" becomes "npc"; a path with no trailing backslash, such as "guide", comes back
    // unchanged.
    return path.endsWith(u'\\') ? path.chopped(1).toString() : path.toString();
}
} // namespace

const QList<Entry> &all()
{
    // Order: the seven mastery files, the weapons file, then for each armour type its file
    // followed by its picture folder, then the fixed files and folders.
    static const QList<Entry> entries = [] {
        QList<Entry> list;
        for (const QString &mastery : masteries())
            list.append({infoFile(mastery), Kind::IniFile, {u"SkillPage"_s, u"TCalcForm"_s, u"SearchIndex"_s}});
        list.append({infoFile(kWeaponsName), Kind::IniFile, {u"SkillPage"_s, u"SearchIndex"_s}});
        for (const QString &type : armourTypes()) {
            list.append({infoFile(type), Kind::IniFile, {u"ArmourPage"_s, u"SearchIndex"_s}});
            // For "Armor", armourPictures gives "info\Armor\" and the entry's path is
            // "info\Armor".
            list.append({folder(armourPictures(type)), Kind::Folder, {u"ArmourPage"_s}});
        }
        list.append({kItems.toString(), Kind::IniFile, {u"ItemsPage"_s, u"SearchIndex"_s}});
        list.append({folder(kItemPictures), Kind::Folder, {u"ItemsPage"_s}});
        list.append({kCalcCosts.toString(), Kind::IniFile, {u"TCalcForm"_s}});
        list.append({kMasteryTable.toString(), Kind::IniFile, {u"TCalcForm"_s, u"MasterySpPage"_s}});
        list.append({kExpTable.toString(), Kind::IniFile, {u"TCalcForm"_s, u"MasterySpPage"_s}});
        list.append({kQuests.toString(), Kind::IniFile, {u"QuestPage"_s, u"SearchIndex"_s}});
        list.append({folder(kNpcPhotos), Kind::Folder, {u"QuestPage"_s}});
        list.append({kMobs.toString(), Kind::IniFile, {u"MobPage"_s, u"SearchIndex"_s}});
        list.append({folder(kMobPictures), Kind::Folder, {u"MobPage"_s, u"UniquePage"_s}});
        list.append({kDrops.toString(), Kind::TextFile, {u"DropPage"_s}});
        list.append({kTablets.toString(), Kind::IniFile, {u"TabletsPage"_s}});
        list.append({kFarm.toString(), Kind::IniFile, {u"FarmPage"_s}});
        list.append({kGuides.toString(), Kind::Folder, {u"GuidePage"_s}});
        return list;
    }();
    return entries;
}

// Matching of reader names is exact and case-sensitive. For example, "TCalcForm" yields the seven
// mastery files, then spcalcdata, mastery and spexp: ten paths in the order of all().
QStringList readBy(QStringView reader)
{
    QStringList paths;
    for (const Entry &entry : all()) {
        if (entry.readers.contains(reader))
            paths.append(entry.path);
    }
    return paths;
}

} // namespace DataFiles
