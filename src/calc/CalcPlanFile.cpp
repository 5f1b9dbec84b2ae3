/*
 * Plan-file commands and the Russian texts the plan menu shows. The path helpers pick the plan
 * file, falling back to a fixed name in the user's folder. The section helpers erase parts of an
 * open TIniFile and leave the writing to it. saveAs copies a plan file's bytes elsewhere under a
 * lock with an atomic write. The text methods only return literals.
 */
#include "CalcPlanFile.h"

#include "data/FileWriteError.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"
#include "data/UserFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

using namespace Qt::StringLiterals;

QString CalcPlanFile::defaultPath()
{
    // The two strings are joined as they are; no separator is inserted between the user folder and
    // the file name.
    return UserFolder::path() % QString::fromUtf16(kDefaultFileName);
}

QString CalcPlanFile::choosePath(const QString &path)
{
    return path.isEmpty() ? defaultPath() : path;
}

QString CalcPlanFile::windowCaption(const QString &path)
{
    return windowHint() % u"   [ файл данных: "_s % path % u" ]"_s;
}

void CalcPlanFile::resetPlannedSkills(TIniFile &planFile)
{
    // Only WantSkills goes; current skill levels and the levels in Now and Want stay.
    planFile.EraseSection(u"WantSkills"_s);
}

void CalcPlanFile::clearAll(TIniFile &planFile)
{
    for (const QString &section : {u"WantSkills"_s, u"NowSkills"_s, u"Want"_s, u"Now"_s})
        planFile.EraseSection(section);
}

QString CalcPlanFile::saveAs(const QString &source, const QString &target)
{
    // The whole source is read into memory, capped at the INI size limit. A truncated read counts
    // as failure, so a partial plan is never copied, and nothing has been written when this
    // throws.
    const SafeFile::Contents in = SafeFile::read(source, TIniFile::kMaxFileSize);
    if (in.state != SafeFile::State::Read || in.truncated)
        throw HandbookError(u"Unable to open %1"_s.arg(QDir::toNativeSeparators(source)));
    // Taken from the source so that the copy keeps the source's modification time.
    const QDateTime modified = QFileInfo(source).lastModified();

    QString copy = target;
    // A target that is an existing folder gets a file inside it named like the source: folder
    // D:/plans and source sp_calc.spc give D:/plans/sp_calc.spc.
    if (QFileInfo(target).isDir())
        copy = QDir(target).filePath(QFileInfo(source).fileName());
    // Parent folders of the copy are created first; mkpath also succeeds when they already exist.
    if (!QDir().mkpath(QFileInfo(copy).absolutePath()))
        throw HandbookError(u"Unable to create %1"_s.arg(QDir::toNativeSeparators(copy)));
    // Another instance may be writing the same file; the copy lands whole or not at all.
    const auto lock = SafeFile::lockBeside(copy);
    // A lock that cannot be taken and a failed atomic write both throw FileWriteError with the
    // copy's native path.
    if (!lock || !SafeFile::writeAtomically(copy, in.data, modified))
        throw FileWriteError(QDir::toNativeSeparators(copy));
    return copy;
}

QString CalcPlanFile::windowHint()
{
    return u"SP Калькулятор"_s;
}

QString CalcPlanFile::resetQuestion()
{
    return u"Сбросить все планируемые навыки? Вы уверены?"_s;
}

QString CalcPlanFile::resetCaption()
{
    return u"Сброс хотелок"_s;
}

QString CalcPlanFile::clearQuestion()
{
    return u"Сбросить все параметры навыков и мастерства? Вы уверены?"_s;
}

QString CalcPlanFile::clearCaption()
{
    return u"Сброс всех параметров"_s;
}

QString CalcPlanFile::saveDialogTitle()
{
    return u"Сохранить файл пользовательских данных"_s;
}

QString CalcPlanFile::openDialogTitle()
{
    return u"Открыть файл пользовательских данных"_s;
}

QString CalcPlanFile::dialogFilter()
{
    // A name followed by the pattern in parentheses, which the file dialogs use to show only *.spc
    // files.
    return u"Файл пользовательских данных (*.spc)"_s;
}

QString CalcPlanFile::fileTypeName()
{
    return u"План SP-калькулятора"_s;
}

QString CalcPlanFile::defaultSuffix()
{
    return u"spc"_s;
}

QString CalcPlanFile::helpText()
{
    // Lines are separated by CR LF inside the one string.
    return u"Все очень просто.\r\n1. Укажите свой текущий и расчетный уровень\r\n2. Для каждого мастерства укажите текущие и планируемые значения\r\n3. Заполните таблицу с навыками. Для этого кликайте левой кнопкой мышки по закрашенным полям\r\nпод названием навыка. Слева - текущее значение, справа - ваша хотелка\r\n4. После того, как таблица заполнена для каждого типа мастерства, кликайте кнопку [Рассчитать]\r\n\r\nВот собственно и все. Все указанные параметры сохраняются."_s;
}

QString CalcPlanFile::helpCaption()
{
    return u"Подсказка"_s;
}

QString CalcPlanFile::resetMenuText()
{
    return u"Сбросить планируемые навыки"_s;
}

QString CalcPlanFile::clearMenuText()
{
    return u"Очистить все"_s;
}

QString CalcPlanFile::saveMenuText()
{
    return u"Сохранить"_s;
}

QString CalcPlanFile::loadMenuText()
{
    return u"Загрузить"_s;
}

QString CalcPlanFile::helpMenuText()
{
    return u"Краткое описание"_s;
}
