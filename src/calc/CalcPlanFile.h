#pragma once

#include <QString>

class TIniFile;

// The plan file commands and their texts. A plan file is an INI file of the user's with the
// sections "Now", "Want" (character and mastery levels), "NowSkills" and "WantSkills".
class CalcPlanFile
{
public:
    // The file LoadIni opens: `path`, or "sp_calc.spc" in the user's folder when it is empty.
    static QString choosePath(const QString &path);
    static QString defaultPath();
    static constexpr auto kDefaultFileName = u"sp_calc.spc";
    // "SP Калькулятор   [ файл данных: <path> ]"
    static QString windowCaption(const QString &path);

    // Forgets the planned skills: every skill then plans its current level.
    static void resetPlannedSkills(TIniFile &planFile);
    // Erases the whole plan: "WantSkills", "NowSkills", "Want", "Now", in this order.
    static void clearAll(TIniFile &planFile);
    // Copies the plan byte for byte to `target` (a file, replaced when it exists, or an existing
    // folder, which gets the source's file name), creating missing folders and keeping the
    // modification time. Returns the path of the copy. Throws HandbookError naming the source
    // when it cannot be read (nothing is written then) or the target when it cannot be created
    // or written whole; a failed copy leaves an existing target as it was.
    static QString saveAs(const QString &source, const QString &target);

    // Texts of the menu commands.
    static QString windowHint();          // "SP Калькулятор"
    static QString resetQuestion();
    static QString resetCaption();
    static QString clearQuestion();
    static QString clearCaption();
    static QString saveDialogTitle();
    static QString openDialogTitle();
    static QString dialogFilter();        // in the form QFileDialog takes
    static QString defaultSuffix();       // "spc"
    static QString fileTypeName();        // the plan files' type in the file dialogs
    static QString helpText();
    static QString helpCaption();
    // The plan menu's captions.
    static QString resetMenuText();
    static QString clearMenuText();
    static QString saveMenuText();
    static QString loadMenuText();
    static QString helpMenuText();
};
