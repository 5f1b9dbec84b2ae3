#include "QuestMarks.h"

#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"

using namespace Qt::StringLiterals;

QString QuestMarks::keyOf(const QString &section, const QString &key)
{
    // Names match as the file matches them.
    return DataValues::foldName(section) + u'\n' + DataValues::foldName(key);
}

bool QuestMarks::isDone(const QString &name) const
{
    const QString section = QString::fromUtf16(kQuestSection);
    if (const auto it = m_unsaved.constFind(keyOf(section, name)); it != m_unsaved.cend())
        return *it != 0;
    return m_file && m_file->ReadBool(section, name, false);
}

int QuestMarks::doneCount(const QString &level) const
{
    const QString section = QString::fromUtf16(kLevelSection);
    if (const auto it = m_unsaved.constFind(keyOf(section, level)); it != m_unsaved.cend())
        return *it;
    return m_file ? m_file->ReadInteger(section, level, 0) : 0;
}

Qt::CheckState QuestMarks::checkState(int questCount, int doneCount)
{
    if (doneCount == 0)
        return Qt::Unchecked;
    return doneCount == questCount ? Qt::Checked : Qt::PartiallyChecked;
}

Qt::CheckState QuestMarks::settleCount(const QString &level, int questCount, int doneCount)
{
    if (questCount < doneCount) {
        write(QString::fromUtf16(kLevelSection), level, questCount);
        doneCount = questCount;
    }
    return checkState(questCount, doneCount);
}

QString QuestMarks::toggle(const QString &level, const QString &cellText, int &doneCount)
{
    doneCount = this->doneCount(level);
    QString text = cellText;
    if (!text.startsWith(u'+')) {
        write(QString::fromUtf16(kQuestSection), text, 1);
        ++doneCount;
        text.prepend(u'+');
    } else {
        text.remove(0, 1);
        --doneCount;
        write(QString::fromUtf16(kQuestSection), text, 0);
    }
    write(QString::fromUtf16(kLevelSection), level, doneCount);
    return text;
}

void QuestMarks::write(const QString &section, const QString &key, int value)
{
    const QString memoryKey = keyOf(section, key);
    if (!m_file) {
        m_unsaved.insert(memoryKey, value);
        return;
    }
    try {
        m_file->WriteInteger(section, key, value);
        m_unsaved.remove(memoryKey);
    } catch (const HandbookError &) {
        m_unsaved.insert(memoryKey, value);
        if (m_failure.isEmpty() && !m_failureReported)
            m_failure = u"Не удалось сохранить отметку о прохождении квеста: файл \"%1\" недоступен для записи."
                        u"\nОтметки будут видны до закрытия программы, но не сохранятся."_s.arg(m_file->FileName());
    }
}

QString QuestMarks::takeWriteFailure()
{
    if (m_failureReported || m_failure.isEmpty())
        return {};
    m_failureReported = true;
    return m_failure;
}
