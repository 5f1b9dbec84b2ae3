#pragma once

#include <QHash>
#include <QString>

#include <Qt>

class TIniFile;

// The completion marks of the quest guide in the player's state file: section "Quest" holds
// a flag per quest name, section "QuestLvl" the done count per level. Every change goes to
// the file at once. When the file cannot be written, the change is kept here for the rest of
// the run, and the first failure's message is handed out once.
class QuestMarks
{
public:
    // `file` may be null (after shut-down): nothing is read or stored on disk then.
    explicit QuestMarks(TIniFile *file = nullptr) : m_file(file) {}
    void setFile(TIniFile *file) { m_file = file; }

    bool isDone(const QString &name) const;
    int doneCount(const QString &level) const;

    // Corrects a stored count above the level's number of quests (writing it back) and
    // returns the level's box state.
    Qt::CheckState settleCount(const QString &level, int questCount, int doneCount);

    // Toggles the mark of a grid name cell ("+" in front when done) of `level`; returns the
    // new cell text and leaves the new done count in `doneCount`.
    QString toggle(const QString &level, const QString &cellText, int &doneCount);

    // The message of the first write that failed, once; empty otherwise.
    QString takeWriteFailure();

    static Qt::CheckState checkState(int questCount, int doneCount);

    static constexpr auto kQuestSection = u"Quest";
    static constexpr auto kLevelSection = u"QuestLvl";

private:
    void write(const QString &section, const QString &key, int value);
    static QString keyOf(const QString &section, const QString &key);

    TIniFile *m_file;
    QHash<QString, int> m_unsaved; // values the file did not take, by folded section and key
    QString m_failure;
    bool m_failureReported = false;
};
