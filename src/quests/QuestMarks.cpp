/*
 * Keeps quest completion flags and per-level done counts in a sectioned state file, and holds
 * edits not yet written in two pending lists: marks (a quest's flag) and caps (a ceiling on a
 * level's count). isDone and doneCount lay those lists over what the file holds, so the screen
 * shows every edit even while writes fail. setDone and settleCount first replace any pending entry
 * with the same folded name and then call save. save writes all entries in one file update and
 * empties the lists only when that update succeeds.
 */
#include "QuestMarks.h"

#include "data/FileWriteError.h"
#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {
const QString &questSection()
{
    static const QString name = QString::fromUtf16(QuestMarks::kQuestSection);
    return name;
}
const QString &levelSection()
{
    static const QString name = QString::fromUtf16(QuestMarks::kLevelSection);
    return name;
}
} // namespace

QuestMarks::QuestMarks(TIniFile *file) : m_file(nullptr)
{
    setFile(file);
}

void QuestMarks::setFile(TIniFile *file)
{
    // Only a different file resets the failure notice, so the page's call before every use keeps
    // the notice's state.
    if (file == m_file)
        return;
    m_file = file;
    m_notice.reset(file ? file->FileName() : QString());
}

// The newline keeps section and key apart, so section "ab" with key "c" and section "a" with key
// "bc" give different keys.
QString QuestMarks::keyOf(const QString &section, const QString &key)
{
    // Names match as the file matches them.
    return DataValues::foldName(section) + u'\n' + DataValues::foldName(key);
}

bool QuestMarks::storedDone(const QString &name) const
{
    return m_file && m_file->ReadBool(questSection(), name, false);
}

int QuestMarks::storedCount(const QString &level) const
{
    return m_file ? m_file->ReadInteger(levelSection(), level, 0) : 0;
}

bool QuestMarks::isDone(const QString &name) const
{
    const QString key = keyOf(questSection(), name);
    for (const Mark &mark : m_unsavedMarks)
        if (keyOf(questSection(), mark.name) == key)
            return mark.done;
    return storedDone(name);
}

int QuestMarks::doneCount(const QString &level) const
{
    // The file's count with the changes it has not taken yet.
    const QString key = keyOf(levelSection(), level);
    int count = storedCount(level);
    // Only a pending mark that differs from the file's flag moves the count: 3 stored plus a
    // pending done mark on a quest the file has as not done gives 4, while one on a quest already
    // done leaves 3.
    for (const Mark &mark : m_unsavedMarks)
        if (keyOf(levelSection(), mark.level) == key && mark.done != storedDone(mark.name))
            count += mark.done ? 1 : -1;
    // Caps come after the marks and can only lower the count; the result never goes below zero.
    for (const Cap &cap : m_unsavedCaps)
        if (keyOf(levelSection(), cap.level) == key)
            count = qMin(count, cap.most);
    return qMax(count, 0);
}

Qt::CheckState QuestMarks::checkState(int questCount, int doneCount)
{
    if (doneCount == 0)
        return Qt::Unchecked;
    return doneCount == questCount ? Qt::Checked : Qt::PartiallyChecked;
}

Qt::CheckState QuestMarks::settleCount(const QString &level, int questCount, int doneCount)
{
    // With 7 done and 5 quests this records a cap of 5, writes it and returns Checked; a count at
    // or below the quest count is left alone.
    if (questCount < doneCount) {
        const QString key = keyOf(levelSection(), level);
        m_unsavedCaps.removeIf([&key](const Cap &cap) { return keyOf(levelSection(), cap.level) == key; });
        m_unsavedCaps.append({level, questCount});
        save();
        doneCount = questCount;
    }
    return checkState(questCount, doneCount);
}

int QuestMarks::setDone(const QString &level, const QString &name, bool done)
{
    const QString key = keyOf(questSection(), name);
    // This keeps one pending mark per name, which isDone, doneCount and save rely on.
    m_unsavedMarks.removeIf([&key](const Mark &mark) { return keyOf(questSection(), mark.name) == key; });
    m_unsavedMarks.append({level, name, done});
    save();
    return doneCount(level);
}

bool QuestMarks::toggle(const QString &level, const QString &name, int &doneCount)
{
    const bool done = !isDone(name);
    doneCount = setDone(level, name, done);
    return done;
}

void QuestMarks::save()
{
    if (!m_file || (m_unsavedMarks.isEmpty() && m_unsavedCaps.isEmpty()))
        return;
    try {
        // Each change moves the count the file holds now, which another copy may have moved.
        m_file->Update([this] {
            QList<std::pair<QString, int>> counts; // levels in the order first changed, new counts
            // Keeps one count per level, read from the file on first use, so several marks of the
            // same level add up instead of each starting from the stored value.
            const auto countOf = [this, &counts](const QString &level) -> int & {
                const QString key = keyOf(levelSection(), level);
                for (auto &[name, count] : counts)
                    if (keyOf(levelSection(), name) == key)
                        return count;
                counts.append({level, storedCount(level)});
                return counts.last().second;
            };
            for (const Mark &mark : std::as_const(m_unsavedMarks)) {
                const bool was = storedDone(mark.name);
                m_file->WriteInteger(questSection(), mark.name, mark.done ? 1 : 0);
                // Only a real change of the stored flag moves the count, so a pending mark that
                // already reached the file adds nothing.
                if (was != mark.done)
                    countOf(mark.level) += mark.done ? 1 : -1;
            }
            for (const Cap &cap : std::as_const(m_unsavedCaps)) {
                int &count = countOf(cap.level);
                count = qMin(count, cap.most);
            }
            for (const auto &[level, count] : std::as_const(counts))
                m_file->WriteInteger(levelSection(), level, qMax(count, 0));
        });
    } catch (const FileWriteError &error) {
        // The pending lists stay either way and go out with the next save; the notice decides
        // whether this failure gets a message.
        if (m_notice.failed(error))
            m_failure = u"Не удалось сохранить отметку о прохождении квеста: файл \"%1\" недоступен для записи."
                        u"\nОтметки видны на экране и будут записаны, как только запись в файл снова удастся;"
                        u" при закрытии программы до этого они пропадут."_s.arg(m_file->FileName());
        return;
    }
    m_unsavedMarks.clear();
    m_unsavedCaps.clear();
    m_notice.succeeded();
}

QString QuestMarks::takeWriteFailure()
{
    return std::exchange(m_failure, QString());
}
