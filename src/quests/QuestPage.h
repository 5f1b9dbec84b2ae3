#pragma once

#include "data/TIniFile.h"
#include "quests/QuestMarks.h"
#include "quests/QuestMarkup.h"
#include "widgets/HandbookPage.h"

#include <QPoint>

#include <optional>

class PageLinks;
class QLabel;
class QListView;
class QPushButton;
class QuestDescription;
class QuestGrid;
class QuestGridModel;
class QuestHelpLabel;
class QuestLevelModel;
class QuestNpcPhoto;
class QuestRewardLabel;

// The quest guide page `tsQuest`: levels with their completion boxes, the quests of the
// chosen level, the chosen quest's rewards, description with links into the maps, and the
// photo of the NPC who gives it. The quest data file is open while the page is shown.
// Its place: the level and the quest's name as the data file writes them, and the quest
// grid's scroll position.
class QuestPage : public HandbookPage
{
    Q_OBJECT

public:
    explicit QuestPage(PageLinks *links, QWidget *parent = nullptr);

    void LoadQuests(const QString &Level);
    void LoadQuestsInfo(const QString &Level, int Index);
    // Selects level Level in the list and its quest Index in the grid, with its details.
    void showQuest(const QString &Level, int Index);

    // The NPC of the shown quest, as the map button looks it up.
    const QString &currentNpcName() const { return m_npcName; }

    PagePlace place() const override;
    bool goTo(const PagePlace &place) override;

Q_SIGNALS:
    // A click that leads nowhere, answered with the system beep.
    void beeped();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void tsQuestShow();
    void tsQuestHide();
    void buildLevelList();
    void QuestSetCheck(const QString &Level, int QuestCount, int DoneCount, int ItemIndex);
    void lbQLvlClick();
    void sgQuestSelectCell(int row, int column);
    void sgQuestDblClick();
    void toggleMark(int row);
    void jumpToRequirement(const QString &need);
    void followLink(const QuestMarkup::Link &link);
    void btnNPCMapClick();
    void FormResize();
    void showNpc(const QString &name);
    void showNoQuests();
    void beep();
    void reportWriteFailure();
    QuestMarks &marks();
    QString selectedLevel() const;
    void setCurrentCellQuietly(int row, int column);

    PageLinks *m_links;
    std::optional<TIniFile> m_questFile;
    QuestMarks m_marks;
    // The levels are read once, on the first show that finds any.
    bool m_loaded = false;
    // Set while the page itself moves the current level or cell: no user's choice then.
    bool m_quiet = false;
    // The shown quest: level text and index, so a second request for it is skipped.
    std::optional<std::pair<QString, int>> m_shownQuest;
    QString m_npcName;

    QuestLevelModel *m_levels;
    QuestGridModel *m_quests;

    QLabel *levelCaption;
    QListView *lbQLvl;
    QLabel *gridCaption;
    QuestHelpLabel *helpLabel;
    QuestGrid *sgQuest;
    QuestNpcPhoto *photoFrame;
    QPushButton *btnNPCMap;
    QuestRewardLabel *pQExp;
    QuestRewardLabel *pQSP;
    QuestRewardLabel *pQGold;
    QuestRewardLabel *lQOther;
    QuestDescription *mQuest;
};
