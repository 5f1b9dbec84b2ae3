#pragma once

#include "DataProblem.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class TIniFile;
struct ImageStrip;

// Reads a whole data folder through the program's own readers and lists every problem a
// player would meet (errors) or that is legal but probably a slip (warnings).
class DataChecker
{
public:
    explicit DataChecker(QString folder);
    ~DataChecker();

    // False when the folder is missing or cannot be listed; nothing is checked then.
    bool folderReadable() const;
    QList<DataProblem> run();

    // The kinds in report order, each with its severity and what it means.
    struct Kind
    {
        const char *name;
        DataProblem::Severity severity;
        const char *meaning;
    };
    static const QList<Kind> &kinds();
    static DataProblem::Severity severityOf(const QString &kind);

    // "Итого: 2 ошибки, 1 предупреждение (missing-picture: 2, unknown-npc: 1)."
    static QString summary(const QList<DataProblem> &problems);

private:
    // A data file below the folder, read once.
    const TIniFile *ini(const QString &relative);
    QString resolve(const QString &relative) const;
    QString shown(const QString &relative) const; // the path to report: as on disk, "/"
    void add(const QString &kind, const QString &relative, int line, const QString &message);
    // Reports a missing or unreadable file; true when it can be read.
    bool fileUsable(const QString &relative);
    // Reports a value that is there but not a whole number; the value (or the default).
    int integer(const QString &relative, const QString &section, const QString &key, int defaultValue);
    // Reports a missing or undecodable JPEG; `kind` is the kind for a missing one.
    QSize picture(const QString &relative, const QString &fromFile, int line, const QString &what,
                  const QString &missingKind = QStringLiteral("missing-picture"));

    // Reports picture numbers first..last, all taken from one data value, that fall outside
    // the strip a page cuts them from; `what` says what the pictures show.
    void pictureIndexes(const QString &relative, const QString &section, const QString &key, qint64 first,
                        qint64 last, const ImageStrip &strip, const QString &what);

    void checkMasteries();
    void checkSkillNeeds(const QString &relative, int series);
    void checkWeapons();
    void checkArmour();
    void checkItems();
    void checkMonsters();
    void checkQuests();
    void checkLevelTables();
    void checkDropTable();
    void checkTablets();
    void checkFarm();
    void checkGuides();

    bool monsterExists(const QString &name) const;
    bool npcExists(const QString &name) const;  // as a click on a blue name finds it
    bool npcListed(const QString &name) const;  // on some list at all

    QString m_folder;
    QList<DataProblem> m_problems;
    QHash<QString, std::shared_ptr<TIniFile>> m_files;
    QHash<QString, QSize> m_pictures;        // decoded size by path; empty when it failed
    QStringList m_monsters;                  // displayed names of every band
    QList<QStringList> m_npcLists;
};
