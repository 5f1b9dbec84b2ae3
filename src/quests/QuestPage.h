#pragma once

#include "data/TIniFile.h"
#include "quests/QuestMarks.h"
#include "quests/QuestMarkup.h"

#include <QWidget>

#include <optional>

class PageLinks;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTextEdit;
class QuestGrid;

// The quest guide page `tsQuest`: levels with their completion boxes, the quests of the
// chosen level, the chosen quest's rewards, description with links into the maps, and the
// photo of the NPC who gives it. The quest data file is open while the page is shown.
class QuestPage : public QWidget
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

Q_SIGNALS:
    // A click that leads nowhere, answered with the system beep.
    void beeped();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void tsQuestShow();
    void tsQuestHide();
    void buildLevelList();
    void QuestSetCheck(const QString &Level, int QuestCount, int DoneCount, int ItemIndex);
    void lbQLvlClick();
    void sgQuestSelectCell(int row, int column);
    void sgQuestMouseMove(bool exists, int column, int row, const QString &text);
    void sgQuestDblClick();
    void toggleMark(int row);
    void jumpToRequirement(const QString &need);
    void ColorQuest();
    void mQuestMouseMove(const QPoint &pos);
    void mQuestMouseDown();
    void followLink(qsizetype position);
    // Ctrl+L: the description's links in a menu, followed as a click follows them.
    void showLinkMenu();
    void setDescription(const QString &text);
    void updateHelpText();
    void Label1Click();
    void btnNPCMapClick();
    void FormResize();
    void showNpc(const QString &name);
    void showNoQuests();
    // The four reward panels, each also read out with its caption.
    void showRewards(const QString &exp, const QString &sp, const QString &gold, const QString &other);
    void beep();
    void reportWriteFailure();
    QuestMarks &marks();
    QString selectedLevel() const;
    void setCurrentCellQuietly(int row, int column);

    PageLinks *m_links;
    std::optional<TIniFile> m_questFile;
    QuestMarks m_marks;
    QList<QuestMarkup::Span> m_spans;
    // The shown quest: level text and index, so a second request for it is skipped.
    std::optional<std::pair<QString, int>> m_shownQuest;
    qsizetype m_linkPosition = -1;
    QString m_npcName;

    QLabel *Label2;
    QListWidget *lbQLvl;
    QLabel *Label3;
    QLabel *Label1;
    QuestGrid *sgQuest;
    QFrame *RzPanel20;
    QLabel *imgNPC;
    QPushButton *btnNPCMap;
    QLabel *pQExp;
    QLabel *pQSP;
    QLabel *pQGold;
    QLabel *lQOther;
    QTextEdit *mQuest;
    QMenu *m_linkMenu = nullptr;
};
