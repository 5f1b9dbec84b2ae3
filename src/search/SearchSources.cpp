/*
 * Builds the flat list of SearchEntry values the search runs over, using each page's own reader.
 * It reads mastery files, the weapons file, armour files, the items file, the quests file, the
 * built-in NPC map rows and the monsters file, and appends them in that order. Each entry carries
 * a name, a place line, optional description or title text, and a target. The target holds the
 * kind, a category-bar tab or -1, up to three positions and, for quests, the level text.
 * searchSourceFolders and searchSourceFiles list the existing paths behind the same sources, for
 * watching.
 */
#include "SearchSources.h"

#include "catalogue/ArmourFile.h"
#include "catalogue/ItemsFile.h"
#include "catalogue/MasteryFile.h"
#include "catalogue/WeaponsFile.h"
#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"
#include "maps/MobCatalogue.h"
#include "maps/NpcMarkers.h"
#include "quests/QuestData.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Skills, weapons and quests skip rows whose name is exactly this text.
const QString kSourcesNone = u"[none]"_s;

QString file(const SearchSources &sources, const QString &relative)
{
    // Every data path is resolved under sources.folder, so all collectors read from the same data
    // root.
    return AppFolder::resolve(sources.folder, relative);
}

void collectSkills(const SearchSources &sources, QList<SearchEntry> &out)
{
    for (const SearchSources::Category &category : sources.masteries) {
        const TIniFile reader(file(sources, DataFiles::infoFile(category.file)));
        const MasteryFile mastery(reader);
        // Series are read for this category's tab. Skills are then asked for by series position s,
        // which becomes the target's second index.
        const QList<CatalogueTab> series = mastery.series(category.index);
        for (int s = 0; s < series.size(); ++s) {
            const QList<CatalogueTab> skills = mastery.skills(s);
            for (int k = 0; k < skills.size(); ++k) {
                // Skills with empty or placeholder captions are skipped.
                if (skills[k].caption.isEmpty() || skills[k].caption == kSourcesNone)
                    continue;
                SearchEntry entry;
                entry.name = skills[k].caption;
                entry.place = category.caption + u" / "_s + series[s].caption;
                entry.description = mastery.description(s, k);
                entry.target = {SearchKind::Skill, category.index, s, k, -1, QString()};
                out.append(entry);
            }
        }
    }
}

void collectWeapons(const SearchSources &sources, QList<SearchEntry> &out)
{
    // A negative tab means there is no weapons category, so no weapon entries are made.
    if (sources.weapons.index < 0)
        return;
    const TIniFile reader(file(sources, DataFiles::infoFile(sources.weapons.file)));
    const WeaponsFile weapons(reader);
    const QList<CatalogueTab> classes = weapons.classes();
    for (int c = 0; c < classes.size(); ++c) {
        // The degree count is capped at kMaxDegrees. A file reporting more degrees adds no entries
        // past the cap.
        const int degrees = std::min(weapons.degreeCount(c), int(WeaponsFile::kMaxDegrees));
        for (int d = 0; d < degrees; ++d) {
            const QString name = TrimText(weapons.name(c, d));
            if (name.isEmpty() || name == kSourcesNone)
                continue;
            SearchEntry entry;
            entry.name = name;
            // The place counts degrees from 1, while the target counts them from 0. The third
            // degree reads "степень 3" and targets d = 2.
            entry.place = u"%1, степень %2"_s.arg(classes[c].caption).arg(d + 1);
            entry.description = weapons.description(c, d);
            entry.target = {SearchKind::Weapon, sources.weapons.index, c, d, -1, QString()};
            out.append(entry);
        }
    }
}

void collectArmour(const SearchSources &sources, QList<SearchEntry> &out)
{
    const QStringList &types = ArmourFile::typeNames();
    for (int t = 0; t < types.size(); ++t) {
        const TIniFile reader(file(sources, ArmourFile::dataFile(types[t])));
        // An armour type whose file doesn't exist is skipped rather than read as empty.
        if (!QFileInfo(reader.FileName()).isFile())
            continue;
        const ArmourFile armour(reader);
        // Degree sections are named by number from 1, and a missing section is skipped. The target
        // stores the degree from 0, so section "3" targets index 2.
        for (int d = 1; d <= ArmourFile::kDegrees; ++d) {
            if (!reader.SectionExists(QString::number(d)))
                continue;
            SearchEntry entry;
            entry.name = armour.name(d);
            entry.place = u"%1, %2 Degree"_s.arg(types[t]).arg(d);
            entry.description = armour.description(d);
            entry.target = {SearchKind::Armour, -1, t, d - 1, -1, QString()};
            out.append(entry);
        }
    }
}

void collectItems(const SearchSources &sources, QList<SearchEntry> &out)
{
    const TIniFile reader(file(sources, ItemsFile::dataFile()));
    const ItemsFile items(reader);
    const QList<ItemsFile::Tab> parts = items.parts();
    for (int p = 0; p < parts.size(); ++p) {
        const QList<ItemsFile::Tab> groups = items.groups(parts[p].key);
        for (int g = 0; g < groups.size(); ++g) {
            const ItemsFile::Group group = items.group(groups[g].key);
            for (int r = 0; r < group.items.size(); ++r) {
                const ItemsFile::Item &item = group.items[r];
                SearchEntry entry;
                entry.name = item.name;
                entry.place = parts[p].caption + u" / "_s + groups[g].caption;
                // The last cell is the short description unless the group leaves it out.
                const bool described = !reader.ValueExists(u"NoDescription"_s, groups[g].key);
                // An item with no cells gets no description, even in a described group.
                entry.description = described && !item.cells.isEmpty() ? item.cells.last() : QString();
                // Items have no category tab. The target holds the part, group and row positions
                // in reading order.
                entry.target = {SearchKind::Item, -1, p, g, r, QString()};
                out.append(entry);
            }
        }
    }
}

void collectQuests(const SearchSources &sources, QList<SearchEntry> &out)
{
    const TIniFile reader(file(sources, DataFiles::kQuests.toString()));
    QStringList sections;
    reader.ReadSections(sections);
    // Levels are worked out from the section names alone. Each level's rows are then read using
    // its text.
    for (const QuestData::Level &level : QuestData::CountLevels(sections)) {
        const QList<QuestData::Row> rows = QuestData::readLevel(reader, level.text);
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].name == kSourcesNone)
                continue;
            SearchEntry entry;
            entry.name = rows[i].name;
            entry.place = u"уровень "_s + level.text;
            const QuestData::Details details = QuestData::readDetails(reader, QuestData::sectionName(level.text, i));
            // The NPC text is appended to the description, so typing it also finds this quest.
            entry.description = details.description + u' ' + rows[i].npc;
            // Quests are reached by level text and row index, not by a tab.
            entry.target = {SearchKind::Quest, -1, -1, i, -1, level.text};
            out.append(entry);
        }
    }
}

// NPC rows come from NpcMaps rather than a data file, so this collector takes no sources.
void collectNpcs(QList<SearchEntry> &out)
{
    for (int map = 0; map < NpcMaps::kMapCount; ++map) {
        const QStringList &rows = NpcMaps::rows(map);
        for (int row = 0; row < rows.size(); ++row) {
            const QString name = NpcMaps::rowName(rows[row]);
            if (name.isEmpty())
                continue;
            // The NPC's role is the text from the third tab-separated field onward, trimmed.
            const QString role = rows[row].section(u'\t', 2).trimmed();
            SearchEntry entry;
            entry.name = name;
            entry.place = NpcMaps::placeName(map) + (role.isEmpty() ? QString() : u", "_s + role);
            // The trade names the NPC as well as the name does: "кузнец" finds the smiths.
            entry.title = role;
            entry.target = {SearchKind::Npc, -1, map, row, -1, QString()};
            out.append(entry);
        }
    }
}

void collectMonsters(const SearchSources &sources, QList<SearchEntry> &out)
{
    const TIniFile reader(file(sources, MobCatalogue::kMobsFile));
    // Bands are numbered from 1 to kBandCount, and the band number itself goes into the target.
    for (int band = 1; band <= MobCatalogue::kBandCount; ++band) {
        const MobCatalogue::Band mobs = MobCatalogue::loadBand(reader, band);
        for (int row = 0; row < mobs.names.size(); ++row) {
            SearchEntry entry;
            entry.name = mobs.names[row];
            // Hyphens in the band caption become en dashes for display, so "1-10" shows as "1–10".
            entry.place = u"уровни "_s + QString(MobCatalogue::bandCaption(band)).replace(u'-', u'–')
                          + u", уровень "_s + mobs.levels[row];
            entry.target = {SearchKind::Monster, -1, band, row, -1, QString()};
            out.append(entry);
        }
    }
}
} // namespace

QList<SearchEntry> collectSearchEntries(const SearchSources &sources)
{
    QList<SearchEntry> entries;
    collectSkills(sources, entries);
    collectWeapons(sources, entries);
    collectArmour(sources, entries);
    collectItems(sources, entries);
    collectQuests(sources, entries);
    collectNpcs(entries);
    collectMonsters(sources, entries);
    return entries;
}

QStringList searchSourceFolders(const SearchSources &sources)
{
    // The program's folder too, so that a data folder put there later is seen.
    QStringList folders;
    if (QFileInfo(sources.folder).isDir())
        folders.append(sources.folder);
    // The folders of the data files; new files in them change the index too.
    for (const QStringView file : {DataFiles::kQuests, DataFiles::kMobs}) {
        // The part of the data file's path before the first backslash is its folder relative to
        // the program folder.
        const QString relative = file.left(file.indexOf(u'\\')).toString();
        const QString path = AppFolder::resolve(sources.folder, relative);
        // Only folders that resolve and exist are listed for watching.
        if (!path.isEmpty() && QFileInfo(path).isDir())
            folders.append(path);
    }
    return folders;
}

QStringList searchSourceFiles(const SearchSources &sources)
{
    QStringList relative;
    for (const SearchSources::Category &category : sources.masteries)
        relative.append(DataFiles::infoFile(category.file));
    if (sources.weapons.index >= 0)
        relative.append(DataFiles::infoFile(sources.weapons.file));
    for (const QString &type : ArmourFile::typeNames())
        relative.append(ArmourFile::dataFile(type));
    relative.append(ItemsFile::dataFile());
    relative.append(DataFiles::kQuests.toString());
    relative.append(MobCatalogue::kMobsFile);
    QStringList files;
    // Mastery categories may name the same file, so each path is added once. Files that don't
    // exist are left out.
    for (const QString &name : std::as_const(relative)) {
        const QString path = file(sources, name);
        if (!path.isEmpty() && QFileInfo(path).isFile() && !files.contains(path))
            files.append(path);
    }
    return files;
}
