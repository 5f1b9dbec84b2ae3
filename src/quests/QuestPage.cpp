/*
 * Builds the quest guide page and drives it from the list of levels down to one quest's details.
 * Selecting a level loads its quests into the grid model, and selecting a cell loads that row's
 * rewards, description and NPC photo. A double click on column 0 toggles the quest's mark through
 * QuestMarks, which also sets the level's box. The quest data file is open only between show and
 * hide, so entry points reopen it when needed. m_quiet blocks the selection handlers while the
 * page moves the selection itself, and m_shownQuest skips reloading the quest already shown.
 */
#include "QuestPage.h"

#include "data/AppFolder.h"
#include "data/Colors.h"
#include "data/DataFiles.h"
#include "data/TextHelpers.h"
#include "quests/QuestData.h"
#include "quests/QuestDescription.h"
#include "quests/QuestGrid.h"
#include "quests/QuestGridModel.h"
#include "quests/QuestHelpLabel.h"
#include "quests/QuestLevelModel.h"
#include "quests/QuestNpcPhoto.h"
#include "quests/QuestRewardLabel.h"
#include "quests/QuestStateFile.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/PageLinks.h"
#include "widgets/StickyScroll.h"
#include "widgets/ZeroMargins.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 kExpColour = 0x5FE8A5;
constexpr quint32 kSpColour = 0x87A596;
constexpr quint32 kGoldColour = 0x48CEF7;
constexpr quint32 kBonusBackground = 0xC0E0E0;
} // namespace

// Both models are parented to the page, which deletes them.
QuestPage::QuestPage(PageLinks *links, QWidget *parent)
    : HandbookPage(parent), m_links(links), m_levels(new QuestLevelModel(this)), m_quests(new QuestGridModel(this))
{
    buildControls();
}

void QuestPage::buildControls()
{
    const QFont boldSmall = pixelFont(u"MS Sans Serif"_s, 11, true);

    levelCaption = new QLabel(u"Уровень"_s, this);
    levelCaption->setObjectName(u"Label2"_s);
    levelCaption->setFont(boldSmall);

    lbQLvl = new QListView(this);
    lbQLvl->setObjectName(u"lbQLvl"_s);
    lbQLvl->setAccessibleName(u"Уровни персонажа"_s);
    lbQLvl->setFont(boldSmall);
    lbQLvl->setUniformItemSizes(true);
    lbQLvl->setFixedWidth(64);
    lbQLvl->setModel(m_levels);
    levelCaption->setBuddy(lbQLvl);

    gridCaption = new QLabel(u"Квесты / награда за квест / описание квеста     (двойной клик по названию для "
                             u"установки/снятии отметки о прохождении)"_s,
                             this);
    gridCaption->setObjectName(u"Label3"_s);
    gridCaption->setFont(boldSmall);
    // A long caption is cut, never widens the window.
    gridCaption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    helpLabel = new QuestHelpLabel(this);

    sgQuest = new QuestGrid(m_quests, this);
    sgQuest->setObjectName(u"sgQuest"_s);
    sgQuest->setAccessibleName(u"Квесты уровня"_s);

    photoFrame = new QuestNpcPhoto(this);

    btnNPCMap = QuestNpcPhoto::mapButton(this);

    pQExp = QuestRewardLabel::number(u"pQExp"_s, u"Награда: опыт"_s, fromBgr(kExpColour), this);
    pQSP = QuestRewardLabel::number(u"pQSP"_s, u"Награда: SP"_s, fromBgr(kSpColour), this);
    pQGold = QuestRewardLabel::number(u"pQGold"_s, u"Награда: золото"_s, fromBgr(kGoldColour), this);
    lQOther = QuestRewardLabel::other(u"lQOther"_s, u"Другая награда"_s, fromBgr(kBonusBackground), this);

    mQuest = new QuestDescription(this);

    // Layout: levels on the left; caption, grid with photo, rewards and description on the right.
    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(levelCaption);
    left->addWidget(lbQLvl, 1);

    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(gridCaption, 1);
    captionRow->addWidget(helpLabel);

    auto *photo = new QVBoxLayout;
    photo->setSpacing(2);
    photo->addWidget(photoFrame);
    photo->addWidget(btnNPCMap);
    photo->addStretch(1);

    auto *gridRow = new QHBoxLayout;
    gridRow->setSpacing(4);
    gridRow->addWidget(sgQuest, 1);
    gridRow->addLayout(photo);

    auto *rewardRow = new QHBoxLayout;
    rewardRow->setSpacing(4);
    // Each caption sits left of its panel with stretch 2, and the other-reward panel takes stretch
    // 5.
    for (const auto &[caption, panel] : {std::pair{u"EXP:"_s, pQExp}, std::pair{u"SP:"_s, pQSP},
                                         std::pair{u"Gold:"_s, pQGold}}) {
        auto *label = new QLabel(caption, this);
        label->setFont(boldSmall);
        label->setBuddy(panel);
        rewardRow->addWidget(label);
        rewardRow->addWidget(panel, 2);
    }
    rewardRow->addWidget(lQOther, 5);

    auto *right = new QVBoxLayout;
    right->setSpacing(3);
    right->addLayout(captionRow);
    right->addLayout(gridRow, 4);
    right->addLayout(rewardRow);
    right->addWidget(mQuest, 5);

    auto *page = zeroMarginLayout<QHBoxLayout>(this);
    page->setContentsMargins(3, 3, 3, 3);
    page->setSpacing(4);
    page->addLayout(left);
    page->addLayout(right, 1);

    // Keyboard order runs levels, grid, map button, help label.
    setTabOrder(lbQLvl, sgQuest);
    setTabOrder(sgQuest, btnNPCMap);
    setTabOrder(btnNPCMap, helpLabel);

    // A new current row reloads the level's quests unless the page set it quietly.
    connect(lbQLvl->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { lbQLvlClick(); });
    connect(sgQuest->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { sgQuestSelectCell(current.row(), current.column()); });
    connect(sgQuest, &QuestGrid::currentCellActivated, this, [this] { sgQuestDblClick(); });
    connect(btnNPCMap, &QPushButton::clicked, this, [this] { btnNPCMapClick(); });
    // The place includes the grid's scroll position, so scrolling also reports a new place.
    for (QScrollBar *bar : {sgQuest->horizontalScrollBar(), sgQuest->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { Q_EMIT placeChanged(); });

    // The description never keeps the keyboard: the grid does, and Ctrl+L lists the links.
    connect(mQuest, &QuestDescription::focusEntered, this, [this] { sgQuest->setFocus(Qt::OtherFocusReason); });
    // Errors while following a link go to ErrorReport instead of leaving the slot.
    connect(mQuest, &QuestDescription::linkActivated, this,
            [this](const QuestMarkup::Link &link) { ErrorReport::guarded(this, [&] { followLink(link); }); });
    mQuest->addLinkMenuShortcut(this);
}

QuestMarks &QuestPage::marks()
{
    // The state file is asked for at every use, because the links may hand over a different one or
    // none; setFile ignores the same pointer.
    m_marks.setFile(m_links ? m_links->questStateFile() : nullptr);
    return m_marks;
}

QString QuestPage::selectedLevel() const
{
    // The current entry: its selection is not yet updated when the current row changes.
    return m_levels->level(lbQLvl->currentIndex().row());
}

void QuestPage::showEvent(QShowEvent *event)
{
    HandbookPage::showEvent(event);
    tsQuestShow();
}

void QuestPage::hideEvent(QHideEvent *event)
{
    tsQuestHide();
    HandbookPage::hideEvent(event);
}

void QuestPage::resizeEvent(QResizeEvent *event)
{
    HandbookPage::resizeEvent(event);
    FormResize();
}

// Reopens the data file on each show. The level list is built only until a show finds levels, so a
// missing file is tried again on the next show.
void QuestPage::tsQuestShow()
{
    const QuestStateFile *state = m_links ? m_links->questStateFile() : nullptr;
    helpLabel->setStateFile(state ? state->FileName() : QString());
    ErrorReport::guarded(this, [&] {
        m_questFile.emplace(AppFolder::file(DataFiles::kQuests.toString()));
        if (!m_loaded)
            buildLevelList();
    });
    FormResize();
}

void QuestPage::tsQuestHide()
{
    // With the file closed here, code that runs while the page is hidden must reopen it, as
    // showQuest and goTo do.
    m_questFile.reset();
}

void QuestPage::buildLevelList()
{
    QStringList sections;
    m_questFile->ReadSections(sections);
    const QList<QuestData::Level> levels = QuestData::CountLevels(sections);
    {
        // Quiet, so setting the current level does not load quests through lbQLvlClick; they are
        // loaded once below.
        const QScopedValueRollback quiet(m_quiet, true);
        m_levels->setLevels(levels);
        // Counted as the grid lists them (up to a gap in the numbering), as ticking counts.
        for (int i = 0; i < levels.size(); ++i)
            QuestSetCheck(levels.at(i).text, QuestData::listedCount(*m_questFile, levels.at(i).text),
                          marks().doneCount(levels.at(i).text), i);
        if (m_levels->count() > 0)
            lbQLvl->setCurrentIndex(m_levels->index(m_levels->firstOpen()));
    }
    m_loaded = !levels.isEmpty();
    if (lbQLvl->currentIndex().isValid())
        lbQLvl->scrollTo(lbQLvl->currentIndex());
    LoadQuests(selectedLevel());
}

void QuestPage::QuestSetCheck(const QString &Level, int QuestCount, int DoneCount, int ItemIndex)
{
    // settleCount may have written to the file, so a failure from that write is reported here.
    m_levels->setState(ItemIndex, marks().settleCount(Level, QuestCount, DoneCount));
    reportWriteFailure();
}

void QuestPage::lbQLvlClick()
{
    if (m_quiet)
        return;
    // Loading errors are reported, and the new place is emitted all the same.
    ErrorReport::guarded(this, [&] { LoadQuests(selectedLevel()); });
    Q_EMIT placeChanged();
}

void QuestPage::setCurrentCellQuietly(int row, int column)
{
    const QScopedValueRollback quiet(m_quiet, true);
    sgQuest->setCurrentIndex(m_quests->index(row, column));
}

void QuestPage::LoadQuests(const QString &Level)
{
    const QList<QuestData::Row> rows =
        m_questFile && !Level.isEmpty() ? QuestData::readLevel(*m_questFile, Level) : QList<QuestData::Row>();
    QList<bool> done;
    for (const QuestData::Row &row : rows)
        done.append(marks().isDone(row.name));
    m_quests->setQuests(Level, rows, done);
    setCurrentCellQuietly(0, 0);
    // Forgetting the shown quest makes LoadQuestsInfo below load row 0 even when that quest of
    // this level was already shown.
    m_shownQuest.reset();
    if (rows.isEmpty()) {
        showNoQuests();
        return;
    }
    LoadQuestsInfo(Level, 0);
}

void QuestPage::showNoQuests()
{
    // With no quest to show, each reward panel shows a dash.
    for (QuestRewardLabel *panel : {pQExp, pQSP, pQGold, lQOther})
        panel->setValue(u"-"_s);
    const QString path = m_questFile ? m_questFile->FileName() : AppFolder::file(DataFiles::kQuests.toString());
    // The missing-file message appears only when no level was found; a level without quests shows
    // empty text.
    mQuest->showPlain(m_levels->count() == 0
                          ? u"Квестов нет: файл \"%1\" отсутствует или не содержит ни одного квеста."_s.arg(path)
                          : QString());
    m_npcName.clear();
    photoFrame->clear();
    btnNPCMap->setEnabled(false);
}

void QuestPage::LoadQuestsInfo(const QString &Level, int Index)
{
    if (m_shownQuest && m_shownQuest->first == Level && m_shownQuest->second == Index)
        return;
    if (!m_questFile)
        return;
    const QuestData::Details details = QuestData::readDetails(*m_questFile, QuestData::sectionName(Level, Index));
    pQExp->setValue(QuestData::rewardText(details.exp));
    pQSP->setValue(QuestData::rewardText(details.sp));
    pQGold->setValue(QuestData::rewardText(details.gold));
    lQOther->setValue(details.bonus);
    mQuest->showQuest(details.description);
    // Recorded before the photo loads, so when showNpc throws, this quest still counts as shown
    // and its details stay in place.
    m_shownQuest = std::pair(Level, Index);
    // The NPC is the leading name in column 3 of the quest's row.
    showNpc(QuestData::leadingName(m_quests->text(Index, 3)));
}

void QuestPage::showNpc(const QString &name)
{
    m_npcName = name;
    const std::optional<HandbookError> photoError = photoFrame->showNpc(name);
    // The button is enabled from GetNPCMap with false as its first argument; a click repeats the
    // call with true.
    btnNPCMap->setEnabled(m_links && m_links->GetNPCMap(false, name));
    // A broken photo is reported once the rest of the quest is on show.
    if (photoError)
        throw *photoError;
}

void QuestPage::sgQuestSelectCell(int row, int column)
{
    // Empty cells are ignored; any other column of a row shows that row's quest.
    if (m_quiet || m_quests->text(row, column).isEmpty())
        return;
    const auto before = m_shownQuest;
    ErrorReport::guarded(this, [&] { LoadQuestsInfo(selectedLevel(), row); });
    // Moving between columns of the same quest leaves m_shownQuest unchanged and reports no new
    // place.
    if (m_shownQuest != before)
        Q_EMIT placeChanged();
}

void QuestPage::sgQuestDblClick()
{
    ErrorReport::guarded(this, [&] {
        const QModelIndex current = sgQuest->currentIndex();
        if (!current.isValid())
            return;
        // Column 0 toggles the mark, column 1 jumps to the quest named there, and other columns do
        // nothing.
        if (current.column() == 0)
            toggleMark(current.row());
        else if (current.column() == 1)
            jumpToRequirement(current.data().toString());
    });
}

void QuestPage::toggleMark(int row)
{
    const QString level = selectedLevel();
    if (level.isEmpty() || row < 0 || row >= m_quests->questCount())
        return;
    // The mark goes the other way from what the grid shows.
    const bool done = !m_quests->isDone(row);
    // setDone stores the mark and returns the level's count including pending marks; the grid row
    // and the level's box then follow it.
    const int count = marks().setDone(level, m_quests->name(row), done);
    m_quests->setDone(row, done);
    QuestSetCheck(level, m_quests->questCount(), count, lbQLvl->currentIndex().row());
    reportWriteFailure();
}

void QuestPage::jumpToRequirement(const QString &need)
{
    const QString wanted = TrimText(need);
    // Only the leading name of the trimmed cell text is searched for; an empty cell or a closed
    // file does nothing.
    if (wanted.isEmpty() || !m_questFile)
        return;
    const auto target = QuestData::findQuest(*m_questFile, QuestData::leadingName(wanted));
    if (!target)
        return;
    showQuest(target->level, target->index);
    Q_EMIT placeChanged(true);
}

void QuestPage::showQuest(const QString &Level, int Index)
{
    // Reopens the data file when the page is hidden, so a jump from elsewhere still finds the
    // quest.
    if (!m_questFile)
        tsQuestShow();
    {
        // Quiet, so changing the level here does not load its quests a second time.
        const QScopedValueRollback quiet(m_quiet, true);
        const QModelIndex level = m_levels->index(m_levels->rowOf(Level));
        if (level.isValid()) {
            lbQLvl->setCurrentIndex(level);
            lbQLvl->scrollTo(level);
        }
    }
    LoadQuests(Level);
    // A negative index shows the level with its first quest only.
    if (Index < 0)
        return;
    // An index past the grid's rows selects no cell but still loads that quest's details.
    if (Index < m_quests->rowCount()) {
        setCurrentCellQuietly(Index, 0);
        sgQuest->scrollTo(m_quests->index(Index, 0));
    }
    LoadQuestsInfo(Level, Index);
}

PagePlace QuestPage::place() const
{
    PagePlace here;
    here.scroll = scrollPosition(sgQuest);
    // Until levels are loaded and a quest is shown, the place holds only the scroll position.
    if (!m_loaded || !m_shownQuest)
        return here;
    const QString name = m_quests->name(m_shownQuest->second);
    here.key = QStringList{m_shownQuest->first, name};
    // Level "10" and quest "Hunt" give the title "10 ур. — Hunt".
    here.title = u"%1 ур. — %2"_s.arg(m_shownQuest->first, name);
    return here;
}

bool QuestPage::goTo(const PagePlace &place)
{
    if (!m_questFile)
        tsQuestShow();
    // An empty key restores only the scroll position.
    if (!place.key.isEmpty()) {
        const QString &level = place.key.first();
        // Returns false when the level is not in the list, and also when the data file could not
        // be opened.
        if (!m_questFile || m_levels->rowOf(level) < 0)
            return false;
        int index = 0;
        if (place.key.size() > 1) {
            // The shown quest when it bears the name; else the level's first of that name.
            const QString &name = place.key.at(1);
            // When a level has two quests of one name, the one already shown is kept instead of
            // the first found.
            const bool shown = m_shownQuest && m_shownQuest->first == level
                               && m_quests->name(m_shownQuest->second) == name;
            const auto found = shown ? m_shownQuest->second : QuestData::indexOf(*m_questFile, level, name);
            if (!found)
                return false;
            index = *found;
        }
        ErrorReport::guarded(this, [&] { showQuest(level, index); });
    }
    // Set after showQuest, so the stored scroll position wins over the scrollTo done there.
    setStickyScroll(sgQuest, place.scroll);
    return true;
}

void QuestPage::followLink(const QuestMarkup::Link &link)
{
    switch (link.kind) {
    case QuestMarkup::Kind::Npc:
        if (m_links)
            m_links->GetNPCMap(true, link.text);
        break;
    case QuestMarkup::Kind::Monster:
        if (m_links)
            m_links->GetMOBMap(link.text);
        break;
    // An emphasis span, or text outside any span, gives only a beep.
    default:
        beep();
        break;
    }
}

void QuestPage::btnNPCMapClick()
{
    if (m_links)
        m_links->GetNPCMap(true, m_npcName);
}

void QuestPage::beep()
{
    QApplication::beep();
    // The signal tells others that a click led nowhere.
    Q_EMIT beeped();
}

void QuestPage::reportWriteFailure()
{
    // Reads m_marks directly, since it only takes the message left by the last save.
    const QString failure = m_marks.takeWriteFailure();
    if (!failure.isEmpty())
        ErrorReport::show(this, failure);
}

void QuestPage::FormResize()
{
    // Columns are refitted on every resize and on every show.
    sgQuest->fitColumns();
}
