#pragma once

#include "CalcGrid.h"

#include <QString>
#include <QList>
#include <QStringList>

class Prompter;
class TIniFile;

// The rules between the skills of a series and between skills and masteries. They read the
// grid (the working copy of the shown mastery), the mastery's data file and the level boxes,
// and write the grid and the plan file at once. Questions and messages go through the Prompter.
// The rules keep no state between calls, so the window makes a new object whenever the
// mastery file or the plan file changes.
class CalcRules
{
public:
    CalcRules(CalcGrid &grid, const TIniFile &masteryFile, TIniFile &planFile, CalcLevelBoxes &boxes,
              Prompter &prompter);

    // Before the picker opens on skill `section` ("k/j") of the value row `currentRow`: the
    // skill's own requirement must hold on this side; a missing one is filled in on Yes.
    // A requirement chain that comes back to a skill already in it is reported as a data fault.
    bool CheckCalcNeed(const QString &section, CalcSide side, int currentRow);
    // Before `value` (a level or "-") is stored in (row, col): later skills of the series that
    // need more of the edited skill are cleared on Yes, the deepest first.
    bool CheckCalcDepend(const QString &value, int row, int col, CalcSide side);
    // Stores a level in the plan file and the grid, raising the side's mastery (and character
    // level) boxes when the level needs more mastery than they show.
    void CalcSaveNewValue(const QString &value, int col, int row, CalcSide side);
    // Whether a level or mastery box of `side` may be lowered to `value`: no chosen skill level
    // of the shown mastery may need more. Lists every such skill when it refuses.
    bool CalcCheckMinmastery(int value, CalcSide side);

    // The mastery level that `level` (a level number as text) of the skill in `section` needs:
    // the field before the last of the level row. Throws HandbookError for a text that is not a
    // whole number (also for a missing row).
    int requiredMastery(const QString &section, const QString &level) const;
    // "k/j" for the value row `row` and the slot of column `col`.
    static QString skillSection(int row, int col);
    // Even columns are Want cells, odd ones Now cells.
    static CalcSide sideOfColumn(int col);
    // A level cell's number: 0 for "-"; throws HandbookError for any other text that is not a number.
    static int levelOf(const QString &cellText);
    // A whole number in the data files' integer rules, or HandbookError naming the text.
    static int toInt(const QString &text);

    CalcGrid &grid() const { return m_grid; }
    const TIniFile &masteryFile() const { return m_masteryFile; }
    TIniFile &planFile() const { return m_planFile; }
    CalcLevelBoxes &boxes() const { return m_boxes; }
    Prompter &prompter() const { return m_prompter; }

    // The caption of the rules' data-fault messages.
    static QString caption();
    // A "need" value "<level> уровень скилла <name>" taken apart; false without the marker.
    static bool parseNeed(const QString &need, QString &level, QString &name);
    // The data-fault texts, also the data checker's.
    static QString badNeedText(const QString &need);
    static QString unknownSkillText(const QString &name);
    static QString needCycleText(const QStringList &names); // the circle, its first name again last

private:
    struct ChainLink
    {
        QString section;
        QString name;
    };

    CalcGrid &m_grid;
    const TIniFile &m_masteryFile;
    TIniFile &m_planFile;
    CalcLevelBoxes &m_boxes;
    Prompter &m_prompter;
    QList<ChainLink> m_needChain; // skills whose requirement is being filled in, outermost first
};
