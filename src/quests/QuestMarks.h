#pragma once

#include "data/WriteFailureNotice.h"

#include <QList>
#include <QString>

#include <Qt>

class TIniFile;

// The completion marks of the quest guide in the player's state file: section "Quest" holds
// a flag per quest name, section "QuestLvl" the done count per level. Every change goes to
// the file at once, the mark and its level's count in one write, each step applied to the
// count as the file has it then, so that two running copies keep it right. When the file
// cannot be written, the changes are kept here and go with the next write that succeeds; the
// failure's message is handed out once, and again for a failure after a success.
class QuestMarks
{
public:
    // `file` may be null (after shut-down): nothing is read or stored on disk then.
    explicit QuestMarks(TIniFile *file = nullptr);
    void setFile(TIniFile *file);

    bool isDone(const QString &name) const;
    int doneCount(const QString &level) const;

    // Corrects a stored count above the level's number of quests (writing it back) and
    // returns the level's box state.
    Qt::CheckState settleCount(const QString &level, int questCount, int doneCount);

    // Marks quest `name` of `level` done or not; returns the level's new done count.
    int setDone(const QString &level, const QString &name, bool done);
    // Turns the mark of quest `name` of `level` over as it stands now; returns the new mark
    // and leaves the new done count in `doneCount`.
    bool toggle(const QString &level, const QString &name, int &doneCount);

    // The message of a write failure to show, once; empty otherwise.
    QString takeWriteFailure();

    static Qt::CheckState checkState(int questCount, int doneCount);

    static constexpr auto kQuestSection = u"Quest";
    static constexpr auto kLevelSection = u"QuestLvl";

private:
    // A change the file has not taken yet.
    struct Mark
    {
        QString level, name;
        bool done;
    };
    struct Cap
    {
        QString level;
        int most;
    };

    void save();
    bool storedDone(const QString &name) const;
    int storedCount(const QString &level) const;
    static QString keyOf(const QString &section, const QString &key);

    TIniFile *m_file;
    QList<Mark> m_unsavedMarks;
    QList<Cap> m_unsavedCaps;
    WriteFailureNotice m_notice;
    QString m_failure;
};
