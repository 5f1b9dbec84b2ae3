/*
 * Walks a data folder and collects DataProblem records, each with a kind from kinds(), that kind's
 * severity, the file path as shown relative to the folder, a line and a Russian message. run()
 * clears all per-run state, then calls the check methods in a fixed order. checkMonsters fills
 * m_monsters, which monsterExists reads, so it runs before checkQuests and checkDropTable. INI
 * readers are cached by shown path in m_files, and each picture's decoded size is cached by path
 * in m_pictures. The NPC lists are read once, in the constructor, and serve every run.
 */
#include "DataChecker.h"

#include "calc/CalcMasteryTab.h"
#include "calc/CalcRules.h"
#include "catalogue/ArmourFile.h"
#include "catalogue/ItemsFile.h"
#include "catalogue/MasteryFile.h"
#include "catalogue/WeaponsFile.h"
#include "data/AppFolder.h"
#include "data/Cp1251.h"
#include "data/DataFiles.h"
#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/JpegLoader.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"
#include "guides/GuideList.h"
#include "guides/GuideUrlPolicy.h"
#include "maps/MobCatalogue.h"
#include "maps/NpcMarkers.h"
#include "quests/QuestData.h"
#include "quests/QuestMarkup.h"
#include "tables/DropTable.h"
#include "tables/FarmTable.h"
#include "tables/LevelTableListing.h"
#include "tables/TabletsTable.h"
#include "widgets/ImageStrip.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
using Severity = DataProblem::Severity;

// Data paths are written with backslashes; shown() turns them into '/' when a file cannot be
// resolved.
const QString kWeaponsFile = u"info\\weapons.inf"_s;
const QString kExpTable = u"info\\spexp.inf"_s;
const QString kMasteryTable = u"info\\mastery.inf"_s;
const QString kSkillSpFile = u"info\\spcalcdata.inf"_s;
const QString kDropFile = u"info\\adrop.inf"_s;
const QString kTabletsFile = u"info\\tablets.inf"_s;
const QString kFarmFile = u"Info\\farm.inf"_s;
const QString kGuideFolder = u"guide"_s;

// The way the quest page folds names that a player would read as the same.
QString looseName(const QString &name)
{
    // simplified() collapses whitespace runs, case folding drops letter case, and ё is read as е,
    // so "Ёлка  Лес" and "елка лес" fold alike.
    return name.simplified().toCaseFolded().replace(u'ё', u'е');
}

// Key names match as the INI reader matches them: letter case aside, Latin and Cyrillic.
bool sameIniName(const QString &a, const QString &b)
{
    return TrimText(a).toCaseFolded() == TrimText(b).toCaseFolded();
}

QString strayText(const QString &file, const QString &key, const QString &section)
{
    // The band count fills %4 through a second arg call, since the first call takes the three
    // strings together.
    return u"%1: монстр «%2» из раздела [%3] не значится ни в одном разделе [MOBs1]..[MOBs%4]."_s.arg(file, key, section).arg(MobCatalogue::kBandCount);
}

// 1-based line of a byte offset in text, counting LF, CR LF and a lone CR as one break.
int lineAt(const QString &text, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
            ++line;
    }
    return line;
}
} // namespace

const QList<DataChecker::Kind> &DataChecker::kinds()
{
    // Built once, on first call; its order is also the order in which summary() names the counts.
    // The errors stand first, then the warnings.
    static const QList<Kind> list = {
        {"missing-file", Severity::Error, "a data file that a page reads is not there"},
        {"unreadable-file", Severity::Error, "a data file is there but is no regular file or cannot be read"},
        {"bad-number", Severity::Error, "a value read as a whole number is not one"},
        {"over-cap", Severity::Error, "a count beyond what the program shows; the rest is left out"},
        {"bad-columns", Severity::Error, "an items column list or header height is malformed"},
        {"missing-section", Severity::Error, "a section that a count or list promises is not there"},
        {"missing-picture", Severity::Error, "a picture that a page loads is not there"},
        {"bad-picture-index", Severity::Error, "a picture number lies outside the program's picture strip: no picture shows"},
        {"bad-picture", Severity::Error, "a picture is there but does not decode as JPEG"},
        {"bad-requirement", Severity::Error, "a skill requirement is not \"<level> уровень скилла <skill>\""},
        {"unknown-skill", Severity::Error, "a skill requirement names no skill of its series"},
        {"requirement-cycle", Severity::Error, "skills of a series require each other in a circle"},
        {"unknown-quest", Severity::Error, "a quest requirement names a quest in another spelling: the jump finds nothing"},
        {"unknown-npc", Severity::Error, "a blue NPC name in a quest is found on no NPC list: the click does nothing"},
        {"unknown-monster", Severity::Error, "a red monster name in a quest is not in the monster catalogue: the click does nothing"},
        {"quest-gap", Severity::Error, "a quest after a gap in its level's numbers, never listed"},
        {"bad-spawn", Severity::Error, "a spawn point or spawn square size is malformed"},
        {"spawn-off-map", Severity::Error, "a spawn square lies outside its band's map"},
        {"missing-map", Severity::Error, "a band of monsters has no map"},
        {"bad-row", Severity::Error, "a row of a reference table is malformed"},
        {"broken-link", Severity::Error, "a guide's link or picture leads to no file inside the guide folder"},
        {"duplicate-quest", Severity::Warning, "a required quest's name used again: the requirement jump never reaches the later one"},
        {"missing-photo", Severity::Warning, "a quest giver on an NPC list has no photo: \"Фото отсутствует\" shows"},
        {"stray-monster", Severity::Warning, "a monster named in a list beside the catalogue is in no band"},
        {"missing-title", Severity::Warning, "a guide has no title line: the list shows it untitled"},
    };
    return list;
}

DataProblem::Severity DataChecker::severityOf(const QString &kind)
{
    // A linear scan by exact name; the list is short.
    for (const Kind &k : kinds())
        if (kind == QLatin1StringView(k.name))
            return k.severity;
    // A kind name not in the list counts as an error.
    return Severity::Error;
}

QString DataChecker::summary(const QList<DataProblem> &problems)
{
    int errors = 0;
    QMap<QString, int> byKind;
    for (const DataProblem &p : problems) {
        // A bool adds as 1, so this counts only the errors.
        errors += p.severity == Severity::Error;
        ++byKind[p.kind];
    }
    QStringList counts;
    // Kinds are named in kinds() order; a kind missing from kinds() is counted in the totals but
    // named nowhere.
    for (const Kind &k : kinds()) {
        const QString name = QLatin1StringView(k.name);
        if (byKind.contains(name))
            counts.append(name + u": "_s + QString::number(byKind.value(name)));
    }
    // The second count is every problem that is not an error: 3 problems with 1 error read as 1
    // error and 2 warnings.
    QString text = u"Итого: ошибок %1, предупреждений %2"_s.arg(errors).arg(problems.size() - errors);
    // With no problems the text ends after the totals, with no bracketed list.
    if (!counts.isEmpty())
        text += u" ("_s + counts.join(u", "_s) + u')';
    return text + u'.';
}

// The folder is made absolute at once, so every shown() path is relative to a fixed base; the NPC
// lists of all NpcMaps::kMapCount maps are loaded here.
DataChecker::DataChecker(QString folder) : m_folder(QDir(folder).absolutePath())
{
    for (int map = 0; map < NpcMaps::kMapCount; ++map)
        m_npcLists.append(NpcMaps::rows(map));
}

DataChecker::~DataChecker() = default;

bool DataChecker::folderReadable() const
{
    const QFileInfo info(m_folder);
    // A folder must be readable and searchable (executable) to be listed and entered.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QString DataChecker::resolve(const QString &relative) const
{
    // The trailing slash marks the folder as a directory for AppFolder::resolve.
    return AppFolder::resolve(m_folder + u'/', relative);
}

QString DataChecker::shown(const QString &relative) const
{
    const QString path = resolve(relative);
    // An empty resolved path means the file was not found; the asked-for name is then shown with
    // '/' separators.
    if (path.isEmpty())
        return QString(relative).replace(u'\\', u'/');
    // A found file is shown by its resolved path, relative to the folder.
    return QDir(m_folder).relativeFilePath(path);
}

void DataChecker::add(const QString &kind, const QString &relative, int line, const QString &message)
{
    // Severity comes from the kind, and the file is recorded in its shown form.
    m_problems.append({severityOf(kind), shown(relative), line, message, kind});
}

const TIniFile *DataChecker::ini(const QString &relative)
{
    // Readers are keyed by shown path, so two spellings that resolve to one file share one reader.
    const QString key = shown(relative);
    auto it = m_files.find(key);
    // Each reader is held by shared_ptr, so the returned pointer stays valid as the cache grows,
    // until run() clears it.
    if (it == m_files.end())
        it = m_files.insert(key, std::make_shared<TIniFile>(resolve(relative)));
    return it->get();
}

bool DataChecker::fileUsable(const QString &relative)
{
    const QString path = resolve(relative);
    // An unresolved path counts as missing without a probe.
    switch (path.isEmpty() ? SafeFile::State::Missing : SafeFile::probe(path)) {
    case SafeFile::State::Missing:
        add(u"missing-file"_s, relative, 0, u"Файл не найден: %1"_s.arg(shown(relative)));
        return false;
    case SafeFile::State::Unreadable:
        add(u"unreadable-file"_s, relative, 0, u"Не удалось прочитать файл %1: это не обычный файл или нет доступа"_s.arg(shown(relative)));
        return false;
    case SafeFile::State::Read:
        break;
    }
    return true;
}

int DataChecker::integer(const QString &relative, const QString &section, const QString &key, int defaultValue)
{
    const TIniFile *file = ini(relative);
    // An absent key gives the default with no report.
    if (!file->ValueExists(section, key))
        return defaultValue;
    const QString text = file->ReadString(section, key, QString());
    int value = 0;
    if (DataValues::parseInteger(text, value))
        return value;
    // Only a value that is present but not a whole number is reported, at its key's line; it then
    // also gives the default.
    add(u"bad-number"_s, relative, file->LineOf(section, key),
        HandbookError::invalidNumber(text, shown(relative), section, key).message());
    return defaultValue;
}

QSize DataChecker::picture(const QString &relative, const QString &fromFile, int line, const QString &what,
                           const QString &missingKind)
{
    const QString path = resolve(relative);
    // A missing picture is reported against the file that names it, under missingKind, which
    // checkQuests sets to missing-photo; it is not cached, so each place naming it gets its own
    // report.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        add(missingKind, fromFile, line, what + u": "_s + ArmourFile::missingPictureText(shown(relative)));
        return {};
    }
    // A picture used in many places is decoded, and reported, once.
    const auto known = m_pictures.constFind(path);
    if (known != m_pictures.cend())
        return *known;
    QSize size;
    try {
        size = LoadJpeg(path).size();
    } catch (const HandbookError &e) {
        add(u"bad-picture"_s, relative, 0, ArmourFile::unreadablePictureText(shown(relative), e.message()));
    }
    // A failed picture is cached with an empty size, so later callers get that empty size and no
    // second report.
    m_pictures.insert(path, size);
    return size;
}

// Reports once when any number in first..last falls outside 0 to strip.count - 1; a range wholly
// inside passes.
void DataChecker::pictureIndexes(const QString &relative, const QString &section, const QString &key, qint64 first,
                                 qint64 last, const ImageStrip &strip, const QString &what)
{
    // -1 is the readers' "no picture" for a key that is not there.
    if (first > last || (first >= 0 && last < strip.count))
        return;
    const TIniFile *file = ini(relative);
    // The key's value is quoted in the message as written, trimmed.
    const QString value = TrimText(file->ReadString(section, key, QString()));
    // Only the numbers that miss the strip are named.
    if (first >= 0)
        first = std::max<qint64>(first, strip.count);
    else if (last < strip.count)
        last = std::min<qint64>(last, -1);
    // With a strip of 50, range 45..52 is named 50–52 and range -3..10 is named -3–-1; only one
    // number is written when both ends meet.
    const QString numbers = first == last ? QString::number(first) : u"%1–%2"_s.arg(first).arg(last);
    // The strip is told apart by its resource: one equal to the series strip's is named as series
    // pictures, any other as skill and weapon pictures.
    const QString stripName = strip.resource == ImageStrip::series().resource ? u"картинок серий"_s
                                                                              : u"картинок умений и оружия"_s;
    add(u"bad-picture-index"_s, relative, file->LineOf(section, key),
        u"%1: [%2] %3=%4: %5 №%6 — вне ленты %7 (номера 0–%8), вместо картинки пусто."_s
            .arg(shown(relative), section, key, value, what, numbers, stripName)
            .arg(strip.count - 1));
}

bool DataChecker::monsterExists(const QString &name) const
{
    // As the monster page finds it: a band listing the name, then the row by its displayed name.
    return std::any_of(m_monsters.begin(), m_monsters.end(),
                       [&](const QString &shownName) { return DataValues::sameName(shownName, name); });
}

bool DataChecker::npcExists(const QString &name) const
{
    // Finds the name as the quest page's click does, through NpcMaps::findNpc over the lists
    // loaded in the constructor.
    return NpcMaps::findNpc(m_npcLists, name).has_value();
}

bool DataChecker::npcListed(const QString &name) const
{
    // Unlike npcExists, this compares only the first and second tab-separated fields of each row,
    // exactly.
    for (const QStringList &rows : m_npcLists)
        for (const QString &row : rows)
            if (row.section(u'\t', 0, 0) == name || row.section(u'\t', 1, 1) == name)
                return true;
    return false;
}

QList<DataProblem> DataChecker::run()
{
    // All caches are cleared, so a second run rereads every file and picture.
    m_problems.clear();
    m_files.clear();
    m_pictures.clear();
    m_monsters.clear();
    // An unreadable folder gives an empty list, with no problem recorded for it.
    if (!folderReadable())
        return m_problems;
    checkMasteries();
    checkWeapons();
    checkArmour();
    checkItems();
    // Fills m_monsters before checkQuests and checkDropTable read it.
    checkMonsters();
    checkQuests();
    checkLevelTables();
    checkDropTable();
    checkTablets();
    checkFarm();
    checkGuides();
    return m_problems;
}

void DataChecker::checkMasteries()
{
    // Each mastery of the calculator names its own data file; a missing or unreadable one is
    // reported and skipped.
    for (int m = 0; m < CalcMasteryTab::kCount; ++m) {
        const QString relative = CalcMasteryTab::at(m).dataFile();
        if (!fileUsable(relative))
            continue;
        const TIniFile *file = ini(relative);
        const int series = integer(relative, u"main"_s, u"series"_s, 0);
        // [main] icon is read only so that a malformed number is reported; its value is not used
        // here.
        integer(relative, u"main"_s, u"icon"_s, 0);
        // Too many series is reported at [main] series; the rest of the check still runs on the
        // shown ones.
        if (series > MasteryFile::kSeriesSlots)
            add(u"over-cap"_s, relative, file->LineOf(u"main"_s, u"series"_s),
                u"%1: серий %2, а места есть для %3; остальные не показываются."_s.arg(shown(relative)).arg(series).arg(MasteryFile::kSeriesSlots));
        // The category bar lists the masteries first, in this order, and the skill page numbers
        // a mastery's series pictures from [main] icon by the mastery's place on it.
        const int shownSeries = std::min(series, int(MasteryFile::kSeriesSlots));
        // The first and last series tabs bound the picture range. The report goes on [main] icon,
        // or on series when icon is absent, so it still points at a line.
        if (shownSeries > 0) {
            const QList<CatalogueTab> tabs = MasteryFile(*file).series(m);
            const bool iconGiven = file->ValueExists(u"main"_s, u"icon"_s);
            pictureIndexes(relative, u"main"_s, iconGiven ? u"icon"_s : u"series"_s, tabs.first().picture,
                           tabs.last().picture, ImageStrip::series(), u"картинки серий"_s);
        }
        // Only the series that fit the slots are checked further; each needs a section named by
        // its 0-based number.
        for (int s = 0; s < std::min(series, int(MasteryFile::kSeriesSlots)); ++s) {
            const QString seriesSection = QString::number(s);
            if (!file->SectionExists(seriesSection)) {
                // A missing section has no line of its own, so the report points at the count that
                // promised it.
                add(u"missing-section"_s, relative, file->LineOf(u"main"_s, u"series"_s),
                    u"%1: нет раздела [%2] серии %3."_s.arg(shown(relative), seriesSection).arg(s + 1));
                continue;
            }
            // -1 when absent, so the skill loop does nothing.
            const int skills = integer(relative, seriesSection, u"skills"_s, -1);
            if (skills > MasteryFile::kMaxSkills)
                add(u"over-cap"_s, relative, file->LineOf(seriesSection, u"skills"_s),
                    u"%1: в разделе [%2] умений %3, показываются первые %4."_s.arg(shown(relative), seriesSection).arg(skills).arg(MasteryFile::kMaxSkills));
            for (int k = 0; k < std::min(skills, MasteryFile::kMaxSkills); ++k) {
                const QString section = MasteryFile::skillSection(s, k);
                if (!file->SectionExists(section)) {
                    add(u"missing-section"_s, relative, file->LineOf(seriesSection, u"skills"_s),
                        u"%1: нет раздела [%2], хотя в разделе [%3] умений %4."_s.arg(shown(relative), section, seriesSection).arg(skills));
                    continue;
                }
                // -1 means no icon key, which is not a problem.
                const int icon = integer(relative, section, u"icon"_s, -1);
                if (icon != -1)
                    pictureIndexes(relative, section, u"icon"_s, icon, icon, ImageStrip::skills(),
                                   u"картинка умения"_s);
                // rows defaults to 0, which never exceeds the cap.
                const int rows = integer(relative, section, u"rows"_s, 0);
                if (rows > MasteryFile::kMaxRows)
                    add(u"over-cap"_s, relative, file->LineOf(section, u"rows"_s),
                        u"%1: в разделе [%2] строк %3, показываются первые %4."_s.arg(shown(relative), section).arg(rows).arg(MasteryFile::kMaxRows));
            }
            // Requirements are checked for each series, even when some of its skill sections are
            // missing.
            checkSkillNeeds(relative, s);
        }
    }
}

void DataChecker::checkSkillNeeds(const QString &relative, int series)
{
    const TIniFile *file = ini(relative);
    const MasteryFile mastery(*file);
    // The calculator's grid holds the first seven skills of a series, and finds a required
    // skill among them by name.
    const QList<CatalogueTab> skills = mastery.skills(series);
    // needs[k] becomes the index of the skill that skill k requires, or stays -1.
    const int count = std::min(int(skills.size()), 7);
    QList<int> needs(count, -1);
    for (int k = 0; k < count; ++k) {
        const QString section = MasteryFile::skillSection(series, k);
        const QString need = TrimText(file->ReadString(section, u"need"_s, QString()));
        if (need.isEmpty())
            continue;
        const int line = file->LineOf(section, u"need"_s);
        QString level, name;
        // A need that does not parse is reported and not looked up.
        if (!CalcRules::parseNeed(need, level, name)) {
            add(u"bad-requirement"_s, relative, line, u"%1 [%2] need: "_s.arg(shown(relative), section) + CalcRules::badNeedText(need));
            continue;
        }
        int value = 0;
        // A level that is not a number is reported, yet the named skill is still looked up.
        if (!DataValues::parseInteger(level, value))
            add(u"bad-number"_s, relative, line, HandbookError::invalidNumber(level, shown(relative), section, u"need"_s).message());
        // Names match case-insensitively against the first seven skill captions; the first match
        // wins.
        for (int j = 0; j < count; ++j)
            if (QString::compare(skills[j].caption, name, Qt::CaseInsensitive) == 0) {
                needs[k] = j;
                break;
            }
        if (needs[k] < 0)
            add(u"unknown-skill"_s, relative, line, u"%1 [%2] need: "_s.arg(shown(relative), section) + CalcRules::unknownSkillText(name));
    }
    // Each skill needs at most one other, so a circle is found by walking from each skill;
    // it is reported once, at its first skill.
    QList<bool> reported(count, false);
    for (int start = 0; start < count; ++start) {
        QList<int> path;
        int k = start;
        // Each step either ends at -1 or visits a new skill, and path.size() <= count bounds the
        // walk, so it stops within count + 1 steps.
        while (k >= 0 && !path.contains(k) && path.size() <= count) {
            path.append(k);
            k = needs[k];
        }
        // Only a walk that comes back to its own start is a circle to report. With needs [1, 2,
        // 1], the walk from 0 ends at 1 and is skipped; from 1 it returns to 1 and is reported,
        // marking 1 and 2, so the walk from 2 is not reported again.
        if (k < 0 || k != start || reported[start])
            continue;
        QStringList names;
        for (int p : std::as_const(path)) {
            reported[p] = true;
            names.append(skills[p].caption);
        }
        // The first skill is repeated at the end to close the circle in the message.
        names.append(skills[start].caption);
        const QString section = MasteryFile::skillSection(series, start);
        // The report goes at the need line of the skill the walk began from.
        add(u"requirement-cycle"_s, relative, file->LineOf(section, u"need"_s),
            u"%1 [%2] need: "_s.arg(shown(relative), section) + CalcRules::needCycleText(names));
    }
}

void DataChecker::checkWeapons()
{
    if (!fileUsable(kWeaponsFile))
        return;
    const TIniFile *file = ini(kWeaponsFile);
    // -1 when absent, so no class is checked.
    const int classes = integer(kWeaponsFile, u"main"_s, u"series"_s, -1);
    // Too many classes is reported at [main] series; only the shown classes are checked below.
    if (classes > WeaponsFile::kClassSlots)
        add(u"over-cap"_s, kWeaponsFile, file->LineOf(u"main"_s, u"series"_s),
            u"%1: классов оружия %2, а места есть для %3; остальные не показываются."_s.arg(shown(kWeaponsFile)).arg(classes).arg(WeaponsFile::kClassSlots));
    const int shownClasses = std::min(classes, int(WeaponsFile::kClassSlots));
    for (int c = 0; c < shownClasses; ++c) {
        const QString section = QString::number(c);
        // The icon is read here for its number report; its raw value is parsed again below without
        // a second report.
        integer(kWeaponsFile, section, u"icon"_s, -1);
        const int degrees = integer(kWeaponsFile, section, u"items"_s, -1);
        if (degrees > WeaponsFile::kMaxDegrees)
            add(u"over-cap"_s, kWeaponsFile, file->LineOf(section, u"items"_s),
                u"%1: в разделе [%2] ступеней %3, показываются первые %4."_s.arg(shown(kWeaponsFile), section).arg(degrees).arg(WeaponsFile::kMaxDegrees));
        // Degrees count their pictures on from the class's icon; the class tabs take theirs
        // from [0] icon, nine on per class.
        // A missing icon (or one reported as no number above) leaves nothing to place.
        int icon = 0;
        if (!DataValues::parseInteger(file->ReadString(section, u"icon"_s, QString()), icon)
            || (c > 0 && degrees <= 0))
            continue;
        // Degrees take icon to icon + degrees - 1, with at least one number checked: icon 10 with
        // 5 items checks 10..14, and class 0 with no items still checks 10.
        qint64 last = qint64(icon) + std::max(std::min(degrees, WeaponsFile::kMaxDegrees), 1) - 1;
        if (c == 0)
            last = std::max(last, qint64(icon) + qint64(shownClasses - 1) * WeaponsFile::kPicturesPerClass);
        pictureIndexes(kWeaponsFile, section, u"icon"_s, icon, last, ImageStrip::skills(),
                       c == 0 ? u"картинки классов оружия и ступеней"_s : u"картинки ступеней"_s);
    }
}

void DataChecker::checkArmour()
{
    // Each armour type has its own data file; a missing or unreadable one is reported and skipped.
    for (const QString &type : ArmourFile::typeNames()) {
        const QString relative = ArmourFile::dataFile(type);
        if (!fileUsable(relative))
            continue;
        const TIniFile *file = ini(relative);
        const ArmourFile armour(*file);
        const QStringList male = armour.maleCodes(), female = armour.femaleCodes();
        const QString head = armour.headCode();
        for (int d = 1; d <= ArmourFile::kDegrees; ++d) {
            // The large picture of a degree is reported at its degree section's line.
            const int line = file->LineOf(QString::number(d));
            picture(ArmourFile::largePicture(type, d), relative, line, u"%1, %2-я степень"_s.arg(type).arg(d));
            // Small pictures are checked for the head code and for each male and female code, each
            // reported at its [main] key line; an empty code is skipped.
            const auto small = [&](const QString &code, const QString &key) {
                if (!code.isEmpty())
                    picture(ArmourFile::smallPicture(type, d, code), relative, file->LineOf(u"main"_s, key),
                            u"%1, %2-я степень, [main] %3"_s.arg(type).arg(d).arg(key));
            };
            small(head, u"head"_s);
            for (const QString &code : male)
                small(code, u"male"_s);
            for (const QString &code : female)
                small(code, u"female"_s);
        }
    }
}

void DataChecker::checkItems()
{
    const QString relative = ItemsFile::dataFile();
    if (!fileUsable(relative))
        return;
    const TIniFile *file = ini(relative);
    const ItemsFile items(*file);
    for (const ItemsFile::Tab &part : items.parts()) {
        for (const ItemsFile::Tab &group : items.groups(part.key)) {
            const ItemsFile::Group g = items.group(group.key);
            for (const QString &problem : g.problems) {
                // A problem whose text names MultiCaption is placed at the group's key in that
                // section; any other goes at its key in Columns.
                const bool header = problem.contains(u"MultiCaption"_s);
                add(u"bad-columns"_s, relative, file->LineOf(header ? u"MultiCaption"_s : u"Columns"_s, group.key),
                    shown(relative) + u": "_s + problem);
            }
            for (const ItemsFile::Item &item : g.items) {
                // An item whose icon is replaced in [IconReplace] is reported at the replacing
                // line, the others at their line in the group section.
                const bool replaced = file->ValueExists(u"IconReplace"_s, item.name);
                picture(item.picture, relative,
                        replaced ? file->LineOf(u"IconReplace"_s, item.name) : file->LineOf(group.key, item.name),
                        u"[%1] %2"_s.arg(group.key, item.name));
            }
        }
    }
}

void DataChecker::checkMonsters()
{
    const QString relative = MobCatalogue::kMobsFile;
    if (!fileUsable(relative))
        return;
    const TIniFile *file = ini(relative);
    // Bands are numbered from 1; band n uses the sections XYn and MOBsn and the key mobsn in
    // [Area] and [MAPs].
    for (int n = 1; n <= MobCatalogue::kBandCount; ++n) {
        const MobCatalogue::Band band = MobCatalogue::loadBand(*file, n);
        const QString number = QString::number(n);
        const QString xy = u"XY"_s + number;
        const QString mobs = u"MOBs"_s + number;
        // Every band's shown names are gathered for monsterExists and for the [Aggressive] and
        // [Attack] checks below.
        m_monsters.append(band.names);
        for (const QString &problem : band.problems) {
            // The messages name the monster; its key line is where the point stands.
            int line = file->LineOf(u"Area"_s, u"mobs"_s + number);
            // A problem goes to the first XY key whose name appears in it between « and »;
            // otherwise it stays at [Area] mobsN.
            for (const QString &key : file->ReadSection(xy))
                if (problem.contains(u"«"_s + key + u"»"_s)) {
                    line = file->LineOf(xy, key);
                    break;
                }
            add(u"bad-spawn"_s, relative, line, problem);
        }
        const QStringList keys = file->ReadSection(mobs);
        for (int row = 0; row < keys.size(); ++row) {
            int level = 0;
            // Keys and band.levels match by row position; value() gives an empty string for a row
            // past the end of the band's list.
            const QString levelText = band.levels.value(row);
            if (!DataValues::parseInteger(levelText, level))
                add(u"bad-number"_s, relative, file->LineOf(mobs, keys[row]),
                    HandbookError::invalidNumber(levelText, shown(relative), mobs, keys[row]).message());
            // The monster's picture path is built from its level and shown name, even when the
            // level is not a number.
            picture(MobCatalogue::picturePath(levelText, band.names.value(row)), relative, file->LineOf(mobs, keys[row]),
                    u"монстр «%1»"_s.arg(keys[row]));
        }
        // With no map there is nothing to measure spawn squares against; a band with no monsters
        // needs no map.
        if (band.mapFile.isEmpty()) {
            if (!keys.isEmpty())
                add(u"missing-map"_s, relative, file->LineOf(mobs),
                    u"%1: у монстров раздела [%2] нет карты: ключ mobs%3 в разделе [MAPs] пуст или не задан."_s.arg(shown(relative), mobs, number));
            continue;
        }
        const QSize map = picture(u"MOBs\\"_s + band.mapFile, relative, file->LineOf(u"MAPs"_s, u"mobs"_s + number),
                                  u"карта [MAPs] mobs%1"_s.arg(number));
        // An empty size means the map was missing or failed to decode, both already reported.
        if (map.isEmpty())
            continue;
        for (const MobCatalogue::SpawnPoint &p : band.SpawnPoints) {
            // A square fits when its corner is not negative and corner plus SpawnSize stays within
            // the width and height, added in qint64 so the sum cannot overflow: on a 500 × 400 map
            // with size 20, x may reach 480.
            if (p.x >= 0 && p.y >= 0 && qint64(p.x) + band.SpawnSize <= map.width()
                && qint64(p.y) + band.SpawnSize <= map.height())
                continue;
            // keys.value() gives an empty key for a row past the end of the section.
            const QString key = keys.value(p.row);
            add(u"spawn-off-map"_s, relative, file->LineOf(xy, key),
                u"%1: у монстра «%2» в разделе [%3] точка появления «%4:%5» (квадрат %6) выходит за карту %7 размером %8 × %9."_s
                    .arg(shown(relative), key, xy)
                    .arg(p.x)
                    .arg(p.y)
                    .arg(band.SpawnSize)
                    .arg(band.mapFile)
                    .arg(map.width())
                    .arg(map.height()));
        }
    }
    // [Unique] names a monster as its band lists it; [Aggressive] and [Attack] as the list shows
    // it, with the unique suffix.
    for (const QString &key : file->ReadSection(u"Unique"_s)) {
        // A result of 0 is taken as no band listing the name.
        if (MobCatalogue::findBand(*file, key) == 0)
            add(u"stray-monster"_s, relative, file->LineOf(u"Unique"_s, key), strayText(shown(relative), key, u"Unique"_s));
    }
    for (const QString &section : {u"Aggressive"_s, u"Attack"_s}) {
        for (const QString &key : file->ReadSection(section)) {
            // Keys are compared with the gathered shown names the way the INI reader compares key
            // names, trimmed and case-folded.
            const bool listed = std::any_of(m_monsters.cbegin(), m_monsters.cend(), [&](const QString &name) {
                return sameIniName(name, key);
            });
            if (!listed)
                add(u"stray-monster"_s, relative, file->LineOf(section, key), strayText(shown(relative), key, section));
        }
    }
}

void DataChecker::checkQuests()
{
    const QString relative = DataFiles::kQuests.toString();
    if (!fileUsable(relative))
        return;
    const TIniFile *file = ini(relative);
    QStringList sections;
    file->ReadSections(sections);

    // Every quest section by level, and the levels the list shows.
    QMap<QString, QList<QPair<int, QString>>> byLevel;
    QStringList levelOrder;
    for (const QString &section : std::as_const(sections)) {
        // Quest sections are named level/index and split at the last slash, so a level may itself
        // contain slashes; a section with no slash is not a quest.
        const qsizetype slash = section.lastIndexOf(u'/');
        if (slash < 0)
            continue;
        const QString level = section.left(slash);
        int index = -1;
        // An index that is not a number becomes -1, which is always reported as a gap below.
        if (!DataValues::parseInteger(section.mid(slash + 1), index))
            index = -1;
        // levelOrder keeps the levels in the order their first section appears in the file, where
        // QMap would sort them.
        if (!byLevel.contains(level))
            levelOrder.append(level);
        byLevel[level].append({index, section});
    }

    QHash<QString, QString> firstByName;  // exact quest name: its section
    QHash<QString, QString> looseNames;   // folded quest name: the exact one
    struct Listed
    {
        QString section;
        QuestData::Row row;
    };
    QList<Listed> listed;
    for (const QString &level : std::as_const(levelOrder)) {
        const QList<QuestData::Row> rows = QuestData::readLevel(*file, level);
        for (const auto &[index, section] : std::as_const(byLevel[level])) {
            // A section shows only when its index is below the row count readLevel returned: with
            // sections 0, 1 and 3 and rows for 0 and 1, section 3 is reported as lying after
            // missing number 2.
            if (index >= 0 && index < rows.size())
                continue;
            add(u"quest-gap"_s, relative, file->LineOf(section),
                u"%1: квест [%2] не показывается: в уровне «%3» нет квеста номер %4, а квесты после пропуска не видны."_s
                    .arg(shown(relative), section, level)
                    .arg(rows.size()));
        }
        for (int i = 0; i < rows.size(); ++i)
            listed.append({QuestData::sectionName(level, i), rows[i]});
    }
    QSet<QString> required;
    // The names that any quest's need starts with, by leadingName.
    for (const Listed &quest : std::as_const(listed))
        required.insert(QuestData::leadingName(quest.row.need));
    for (const Listed &quest : std::as_const(listed)) {
        const QString name = quest.row.name;
        // One errand at several levels shares its mark on purpose; it matters once a
        // requirement names it, as the jump only ever reaches the first.
        if (firstByName.contains(name)) {
            if (required.contains(name))
                add(u"duplicate-quest"_s, relative, file->LineOf(quest.section, u"name"_s),
                    u"%1: у квестов [%2] и [%3] одно имя «%4»; переход по требованию всегда ведёт к первому."_s
                        .arg(shown(relative), firstByName.value(name), quest.section, name));
            continue;
        }
        // Only the first quest of a name is kept, both exactly and by folded name.
        firstByName.insert(name, quest.section);
        looseNames.insert(looseName(name), name);
    }

    for (const Listed &quest : std::as_const(listed)) {
        const QString &section = quest.section;
        // Rewards are read only so that malformed numbers are reported.
        for (const QString &key : {u"exp"_s, u"sp"_s, u"gold"_s})
            integer(relative, section, key, 0);

        const QString need = QuestData::leadingName(quest.row.need);
        // A need that matches no quest exactly is reported only when it matches one after folding;
        // a need that matches nothing even loosely is not reported.
        if (!need.isEmpty() && !firstByName.contains(need)) {
            const QString near = looseNames.value(looseName(need));
            if (!near.isEmpty())
                add(u"unknown-quest"_s, relative, file->LineOf(section, u"need"_s),
                    u"%1: в [%2] требование «%3» не совпадает в точности с квестом «%4»: переход по нему не сработает."_s
                        .arg(shown(relative), section, need, near));
        }

        // A giver on no list (a voice, a stranger) is shown without a photo on purpose.
        const QString npc = QuestData::leadingName(quest.row.npc);
        // Only givers found by npcListed have their photo checked, as npc\<name>.jpg, with a
        // missing one reported as missing-photo.
        if (!npc.isEmpty() && npcListed(npc))
            picture(u"npc\\"_s + npc + u".jpg"_s, relative, file->LineOf(section, u"npc"_s),
                    u"фото NPC «%1» квеста [%2]"_s.arg(npc, section), u"missing-photo"_s);

        // memo0, memo1, ... are read up to the first missing number, so a gap ends the scan.
        for (int n = 0;; ++n) {
            const QString key = u"memo"_s + QString::number(n);
            if (!file->ValueExists(section, key))
                break;
            // Line breaks are made LF before the markup spans are found.
            const QString text = ReplaceStr(ReadIniText(*file, section, key), u"\r\n"_s, u"\n"_s);
            for (const QuestMarkup::Span &span : QuestMarkup::spans(text)) {
                if (span.kind != QuestMarkup::Kind::Npc && span.kind != QuestMarkup::Kind::Monster)
                    continue;
                // linkAt is given the position just after the span's opening mark.
                const QuestMarkup::Link link = QuestMarkup::linkAt(text, span.open + 1);
                if (span.kind == QuestMarkup::Kind::Npc && !npcExists(link.text))
                    add(u"unknown-npc"_s, relative, file->LineOf(section, key),
                        u"%1: в [%2] %3 синее имя «%4» не найдено ни в одном списке NPC на картах."_s.arg(shown(relative), section, key, link.text));
                if (span.kind == QuestMarkup::Kind::Monster && !monsterExists(link.text))
                    add(u"unknown-monster"_s, relative, file->LineOf(section, key),
                        u"%1: в [%2] %3 красное имя «%4» не найдено в каталоге монстров."_s.arg(shown(relative), section, key, link.text));
            }
        }
    }
}

void DataChecker::checkLevelTables()
{
    // spexp.inf rows are read with 4 fields and mastery.inf rows with 2.
    for (const auto &[relative, fields] : {std::pair{kExpTable, 4}, std::pair{kMasteryTable, 2}}) {
        if (!fileUsable(relative))
            continue;
        const TIniFile *file = ini(relative);
        const LevelTableListing listing = LevelTableListing::read(*file, fields);
        if (!listing.error.isEmpty()) {
            // The error is placed at the key of the last row read, or at no key when no row was
            // read.
            const QString key = listing.rows.isEmpty() ? QString() : listing.rows.last().value(0);
            add(u"bad-number"_s, relative, file->LineOf(u"Main"_s, key),
                shown(relative) + listing.error.mid(listing.error.indexOf(u':')));
        }
    }
    if (!fileUsable(kSkillSpFile))
        return;
    const TIniFile *file = ini(kSkillSpFile);
    QStringList sections;
    file->ReadSections(sections);
    // Every value of every section must be a whole number.
    for (const QString &section : std::as_const(sections))
        for (const QString &key : file->ReadSection(section))
            integer(kSkillSpFile, section, key, 0);
}

void DataChecker::checkDropTable()
{
    if (!fileUsable(kDropFile))
        return;
    // The file is read raw, capped at TIniFile::kMaxFileSize, and parsed by DropTable; its one
    // error, if any, is reported at the line it gives.
    const SafeFile::Contents contents = SafeFile::read(resolve(kDropFile), TIniFile::kMaxFileSize);
    const DropTable table = DropTable::parse(contents.data, shown(kDropFile));
    if (!table.error.isEmpty())
        add(u"bad-row"_s, kDropFile, table.errorLine, table.error);
    // Monster names stand in the first field after the level: "12 Каменный краб".
    const QString text = Cp1251::decode(contents.data);
    int line = 0;
    // Lines are counted from 1 by splitting on LF; rows starting with ';' and rows with an empty
    // first field are skipped.
    for (const QString &row : text.split(u'\n')) {
        ++line;
        const QString monster = TrimText(ExtractWord(1, row, u";"));
        if (monster.isEmpty() || row.startsWith(u';'))
            continue;
        const qsizetype blank = monster.indexOf(u' ');
        // The level is dropped at the first space, so "12 Каменный краб" gives "Каменный краб"; a
        // field with no space is taken whole.
        const QString name = blank < 0 ? monster : TrimText(monster.mid(blank + 1));
        if (!monsterExists(name))
            add(u"stray-monster"_s, kDropFile, line,
                u"%1: монстр «%2» таблицы дропа не найден в каталоге монстров."_s.arg(shown(kDropFile), name));
    }
}

void DataChecker::checkTablets()
{
    if (!fileUsable(kTabletsFile))
        return;
    const TIniFile *file = ini(kTabletsFile);
    // 0 when absent, so the missing-section placement below treats every table as an [Other] one.
    const int levels = integer(kTabletsFile, u"Main"_s, u"Levels"_s, 0);
    if (levels > TabletsTable::kMaxLevels)
        add(u"over-cap"_s, kTabletsFile, file->LineOf(u"Main"_s, u"Levels"_s),
            u"%1: таблиц уровней %2, показываются первые %3."_s.arg(shown(kTabletsFile)).arg(levels).arg(TabletsTable::kMaxLevels));
    const QStringList items = TabletsTable::radioItems(*file);
    for (int i = 0; i < items.size(); ++i) {
        // sectionFor names the section of table i from its radio item.
        const QString section = TabletsTable::sectionFor(*file, items[i], i);
        if (!file->SectionExists(section)) {
            // A missing section of one of the first Levels tables is placed at [Main] Levels, any
            // other at its key in [Other].
            const bool level = i < std::min(levels, TabletsTable::kMaxLevels);
            add(u"missing-section"_s, kTabletsFile,
                level ? file->LineOf(u"Main"_s, u"Levels"_s) : file->LineOf(u"Other"_s, section),
                u"%1: нет раздела [%2] таблицы «%3»."_s.arg(shown(kTabletsFile), section, items[i]));
            continue;
        }
        for (const QString &key : file->ReadSection(section)) {
            const QString value = file->ReadString(section, key, QString());
            // A non-empty value must split into exactly four ';' fields; an empty one is not
            // checked.
            if (!value.isEmpty() && CountWords(value, u";") != 4)
                add(u"bad-row"_s, kTabletsFile, file->LineOf(section, key),
                    u"%1: в разделе [%2] у «%3» не четыре поля через «;»: «%4»."_s.arg(shown(kTabletsFile), section, key, value));
        }
    }
}

void DataChecker::checkFarm()
{
    if (!fileUsable(kFarmFile))
        return;
    const TIniFile *file = ini(kFarmFile);
    const QString section = u"Farm"_s;
    for (const QString &key : file->ReadSection(section)) {
        const int line = file->LineOf(section, key);
        try {
            // rowCaption is called only to see whether the key parses; a throw is reported, and
            // that row's fields are not checked.
            FarmTable::rowCaption(key);
        } catch (const HandbookError &e) {
            add(u"bad-number"_s, kFarmFile, line, shown(kFarmFile) + u": "_s + e.message());
            continue;
        }
        const QString value = file->ReadString(section, key, QString());
        // Each row must hold exactly FarmTable::kFields ';' fields.
        if (CountWords(value, u";") != FarmTable::kFields)
            add(u"bad-row"_s, kFarmFile, line,
                u"%1: в строке «%2» не %3 полей через «;»: «%4»."_s.arg(shown(kFarmFile), key).arg(FarmTable::kFields).arg(value));
    }
}

void DataChecker::checkGuides()
{
    const QString folder = resolve(kGuideFolder);
    // With no guide folder there is nothing to check, and nothing is reported.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    QList<GuideEntry> entries;
    try {
        // A load failure is reported once, against the folder, and ends the check.
        entries = GuideList::load(folder, GuideList::ByArrival);
    } catch (const HandbookError &e) {
        add(u"unreadable-file"_s, kGuideFolder, 0, e.message());
        return;
    }
    // Matches href= or src= values in double quotes, in single quotes, or bare up to whitespace or
    // '>'; only one of the three groups captures, so joining them gives the value.
    static const QRegularExpression reference(u"\\b(?:href|src)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    for (const GuideEntry &entry : std::as_const(entries)) {
        const QString relative = kGuideFolder + u'/' + entry.fileName;
        const QString path = QDir(folder).filePath(entry.fileName);
        // GuideList marks a guide with no title by starting its text with untitled().
        if (entry.text.startsWith(GuideList::untitled()))
            add(u"missing-title"_s, relative, 0,
                u"%1: нет строки после <title>; в списке гайдов он значится как «%2»."_s.arg(shown(relative), GuideList::untitled()));
        const SafeFile::Contents contents = SafeFile::read(path, TIniFile::kMaxFileSize);
        // Links are searched in the raw file decoded as CP1251, and a match's offset gives its
        // line through lineAt.
        const QString html = Cp1251::decode(contents.data);
        for (auto it = reference.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString target = m.captured(1) + m.captured(2) + m.captured(3);
            const QUrl relativeUrl(target);
            // Fragments inside the page and links to the outside are the view's business.
            if (target.startsWith(u'#') || (!relativeUrl.scheme().isEmpty() && relativeUrl.scheme() != u"file"_s))
                continue;
            // A file: URL is taken as it is; any other target is resolved against the guide's own
            // directory, so "img/a.jpg" in guide/x.htm points to guide/img/a.jpg.
            QUrl local = relativeUrl.scheme() == u"file"_s
                             ? relativeUrl
                             : QUrl::fromLocalFile(QFileInfo(path).absolutePath() + u'/').resolved(relativeUrl);
            // Fragment and query are dropped, so only the file part is checked.
            local.setFragment(QString());
            local.setQuery(QString());
            const QString file = local.toLocalFile();
            // A link passes only when guideRequestAllowed accepts it for the guide folder and it
            // names an existing regular file.
            if (guideRequestAllowed(local, folder) && QFileInfo(file).isFile())
                continue;
            add(u"broken-link"_s, relative, lineAt(html, m.capturedStart()),
                u"%1: ссылка «%2» ведёт не к файлу в папке гайдов."_s.arg(shown(relative), target));
        }
    }
}
