/*
 * Reads the series count and resets the grid to two rows per series. For each series it writes the
 * series name, then each slot's icon number and skill name. It then writes the plan's levels,
 * looked up by the trimmed skill name, and marks unused slots with "x". Warnings are collected and
 * returned for the caller to show.
 */
#include "CalcGridLoader.h"

#include "CalcGrid.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"

#include <QDir>

using namespace Qt::StringLiterals;

std::pair<QString, QString> CalcGridLoader::planLevels(const TIniFile &planFile, const QString &skill)
{
    const QString dash = u"-"_s;
    // An empty stored level would be neither a level nor "-"; it means none.
    QString now = planFile.ReadString(u"NowSkills"_s, skill, dash);
    if (now.isEmpty())
        now = dash;
    QString want = planFile.ReadString(u"WantSkills"_s, skill, dash);
    // Example: Now "3" with Want "-" or missing gives Want "3". Now "-" with Want "-" leaves both
    // "-".
    if (want.isEmpty() || (want == dash && now != dash))
        want = now;
    return {now, want};
}

QStringList CalcGridLoader::load(CalcGrid &grid, const TIniFile &masteryFile, const TIniFile &planFile)
{
    const QString filler = u"x"_s;
    QStringList warnings;
    const QString fileName = QDir::toNativeSeparators(masteryFile.FileName());
    if (masteryFile.isUnreadable())
        warnings.append(u"Файл данных «%1» не удаётся прочитать."_s.arg(fileName));
    // Checked before any row is made.
    int series = qMax(0, masteryFile.ReadInteger(u"Main"_s, u"Series"_s, 0));
    if (series > kMaxSeries) {
        warnings.append(u"В файле «%1» серий %2: показаны первые %3."_s.arg(fileName, QString::number(series),
                                                                            QString::number(kMaxSeries)));
        series = kMaxSeries;
    }

    // Shrinking to zero first matters because setRowCount keeps existing rows, so otherwise the
    // previous mastery's texts would survive in the reused rows.
    grid.setRowCount(0);
    // With no series, one empty row still exists for the view.
    grid.setRowCount(series > 0 ? 2 * series : 1);
    for (int k = 0; k < series; ++k) {
        const QString section = QString::number(k);
        const int header = 2 * k;
        const int values = header + 1;
        grid.setText(header, 0, TrimText(masteryFile.ReadString(section, u"name"_s, QString())));

        const int skills = qMax(0, masteryFile.ReadInteger(section, u"skills"_s, 0));
        // Seven slots fit the grid; further skills have no cells.
        for (int j = 0; j < qMin(skills, kSlots); ++j) {
            // Example: the first skill of series 2 is read from the section "2/0".
            const QString skill = section % u'/' % QString::number(j);
            const QString name = masteryFile.ReadString(skill, u"name"_s, QString());
            // A skill without an icon key stores "-1".
            grid.setText(header, 2 * j + 1, QString::number(masteryFile.ReadInteger(skill, u"icon"_s, -1)));
            grid.setText(header, 2 * j + 2, name);

            const auto [now, want] = planLevels(planFile, TrimText(name));
            grid.setText(values, 2 * j + 1, now);
            grid.setText(values, 2 * j + 2, want);
        }
        // When skills is 7 or more this loop does not run. With 3 skills, slots 3 to 6 of both
        // rows get "x".
        for (int j = skills; j < kSlots; ++j) {
            for (int row : {header, values}) {
                grid.setText(row, 2 * j + 1, filler);
                grid.setText(row, 2 * j + 2, filler);
            }
        }
    }
    return warnings;
}
