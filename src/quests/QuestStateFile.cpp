/*
 * Locates the quest marks file in a given folder and opens it as an ini file. It can also rename
 * the older shared file into place and strip that file's calculator-plan sections.
 */
#include "QuestStateFile.h"

#include "data/AppFolder.h"
#include "data/SafeFile.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
QString pathIn(const QString &folder, const QString &name)
{
    return AppFolder::resolve(folder, name);
}
} // namespace

QuestStateFile::QuestStateFile(const QString &folder) : TIniFile(pathIn(folder, QString::fromUtf16(kFileName))) {}

bool QuestStateFile::takeOverOldFile(const QString &folder)
{
    const QString current = pathIn(folder, QString::fromUtf16(kFileName));
    const QString old = pathIn(folder, QString::fromUtf16(kOldFileName));
    // Only a readable regular file is taken over; a FIFO or the like stays where it is.
    if (QFileInfo::exists(current) || SafeFile::probe(old) != SafeFile::State::Read)
        return false;
    // Returns false if the rename fails, and the old file stays where it was.
    return QFile::rename(old, current);
}

void QuestStateFile::eraseOldPlan()
{
    // EraseSection is called once for each of the five section names.
    for (const QString &section : {u"Want"_s, u"Now"_s, u"NowSkills"_s, u"WantSkills"_s, u"Main"_s})
        EraseSection(section);
}
