#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The data files and folders below the program's folder, each spelled once here. Folder and
// file names match without regard to letter case, so this spelling is the only one needed.
namespace DataFiles {

inline constexpr QStringView kWeaponsName = u"weapons"; // named by the weapons tab's hint
inline constexpr QStringView kItems = u"info\\items.inf";
inline constexpr QStringView kItemPictures = u"info\\items\\";
inline constexpr QStringView kCalcCosts = u"info\\spcalcdata.inf";
inline constexpr QStringView kMasteryTable = u"info\\mastery.inf";
inline constexpr QStringView kExpTable = u"info\\spexp.inf";
inline constexpr QStringView kQuests = u"info\\quest.inf";
inline constexpr QStringView kNpcPhotos = u"npc\\";
inline constexpr QStringView kMobs = u"MOBs\\mobs.ini";
inline constexpr QStringView kMobPictures = u"MOBs\\";
inline constexpr QStringView kDrops = u"info\\adrop.inf";
inline constexpr QStringView kTablets = u"info\\tablets.inf";
inline constexpr QStringView kFarm = u"info\\farm.inf";
inline constexpr QStringView kGuides = u"guide";

// The seven masteries, whose names are their tabs' captions and name their files.
const QStringList &masteries();
// The armour types, each with a file and a picture folder of its name.
const QStringList &armourTypes();

// "info\\<name>.inf": a mastery's file, the weapons file, an armour type's file.
QString infoFile(QStringView name);
// "info\\<type>\\": an armour type's pictures.
QString armourPictures(QStringView type);

enum class Kind { IniFile, TextFile, Folder };
struct Entry
{
    QString path;        // relative to the program's folder; a folder without a trailing "\\"
    Kind kind;
    QStringList readers; // the classes that read it
};
// Every data file and folder the program reads, with its readers, in a fixed order.
const QList<Entry> &all();
// The paths of the entries a reader reads.
QStringList readBy(QStringView reader);

} // namespace DataFiles
