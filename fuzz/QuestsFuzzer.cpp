// The quest readers on arbitrary bytes: the levels and rows of the quest data file, the details
// with their description mark-up, the search by name, and the completion marks read from (and
// toggled in) a state file that cannot be written.
#include "FuzzCheck.h"
#include "data/TIniFile.h"
#include "quests/QuestData.h"
#include "quests/QuestMarks.h"
#include "quests/QuestMarkup.h"

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TIniFile file = TIniFile::fromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QuestMarks marks(&file);
    QStringList sections;
    file.ReadSections(sections);
    int levelsSeen = 0;
    for (const QuestData::Level &level : QuestData::CountLevels(sections)) {
        if (++levelsSeen > 8)
            break;
        check(level.questCount >= 1);
        const QList<QuestData::Row> rows = QuestData::readLevel(file, level.text);
        int done = 0;
        for (qsizetype i = 0; i < rows.size() && i < 8; ++i) {
            const QuestData::Row &row = rows.at(i);
            QuestData::leadingName(row.npc);
            QuestData::leadingName(row.need);
            const QuestData::Details details = QuestData::readDetails(file, QuestData::sectionName(level.text, int(i)));
            QuestData::rewardText(details.exp);
            const QList<QuestMarkup::Span> spans = QuestMarkup::spans(details.description);
            for (const QuestMarkup::Span &span : spans)
                check(span.open >= 0 && span.open < span.close && span.close < details.description.size());
            for (qsizetype p = 0; p < details.description.size() && p < 256; p += 7) {
                QuestMarkup::isLinkAt(spans, p);
                QuestMarkup::linkAt(details.description, p);
            }
            if (i == 0) {
                if (const auto target = QuestData::findQuest(file, row.name))
                    check(!target->level.isEmpty() && target->index >= 0);
            }
            marks.isDone(row.name);
            marks.toggle(level.text, row.name, done);
        }
        marks.doneCount(level.text);
        marks.settleCount(level.text, level.questCount, done);
    }
    return 0;
}
