#include "QuestPage.h"

#include "data/AppFolder.h"
#include "data/Colors.h"
#include "data/DataFiles.h"
#include "data/HandbookError.h"
#include "data/JpegLoader.h"
#include "data/TextHelpers.h"
#include "quests/QuestData.h"
#include "quests/QuestGrid.h"
#include "quests/QuestGridText.h"
#include "quests/QuestStateFile.h"
#include "widgets/ErrorReport.h"
#include "widgets/MessageBoxPrompter.h"
#include "widgets/FontSetup.h"
#include "widgets/PageLinks.h"
#include "widgets/ZeroMargins.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {
constexpr char kRewardCaption[] = "rewardCaption";
constexpr quint32 kExpColour = 0x5FE8A5;
constexpr quint32 kSpColour = 0x87A596;
constexpr quint32 kGoldColour = 0x48CEF7;
constexpr quint32 kBonusBackground = 0xC0E0E0;
constexpr quint32 kQuestButtonColour = 0x48CEF7;
constexpr quint32 kQuestButtonHot = 0x7DBEFF;

const QString kHelpStart = u"Если вы хотите очистить историю прохождений квестов, то просто удалите файл "_s;
const QString kHelpText = kHelpStart + u"\"quests.doit\" из папки с программой"_s;
const QString kLinksTitle = u"Ссылки описания"_s;

bool sameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = QDir(a).canonicalPath();
    const QString canonicalB = QDir(b).canonicalPath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

QLabel *rewardPanel(QWidget *parent, const QString &name, quint32 colour, const QString &accessible)
{
    auto *panel = new QLabel(u"-"_s, parent);
    panel->setObjectName(name);
    panel->setProperty(kRewardCaption, accessible);
    panel->setAccessibleName(accessible);
    panel->setFont(pixelFont(u"MS Sans Serif"_s, 13, true));
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, fromBgr(colour));
    panel->setPalette(palette);
    panel->setMinimumWidth(20);
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    panel->setFixedHeight(22);
    return panel;
}

QLabel *plainLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setFont(pixelFont(u"MS Sans Serif"_s, 11, true));
    return label;
}

QString levelAccessibleText(const QString &level, Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return u"Уровень %1: все квесты пройдены"_s.arg(level);
    case Qt::PartiallyChecked:
        return u"Уровень %1: часть квестов пройдена"_s.arg(level);
    default:
        return u"Уровень %1: квесты не пройдены"_s.arg(level);
    }
}

void setNameCell(QTableWidgetItem *item, const QString &text)
{
    item->setText(text);
    const bool done = text.startsWith(u'+');
    item->setData(Qt::AccessibleTextRole,
                  done ? text.mid(1) + u", выполнен"_s : (text.isEmpty() ? QString() : text + u", не выполнен"_s));
}
} // namespace

QuestPage::QuestPage(PageLinks *links, QWidget *parent) : QWidget(parent), m_links(links)
{
    buildControls();
}

void QuestPage::buildControls()
{
    const QFont boldSmall = pixelFont(u"MS Sans Serif"_s, 11, true);

    Label2 = new QLabel(u"Уровень"_s, this);
    Label2->setObjectName(u"Label2"_s);
    Label2->setFont(boldSmall);

    lbQLvl = new QListWidget(this);
    lbQLvl->setObjectName(u"lbQLvl"_s);
    lbQLvl->setAccessibleName(u"Уровни персонажа"_s);
    lbQLvl->setFont(boldSmall);
    lbQLvl->setUniformItemSizes(true);
    lbQLvl->setFixedWidth(64);
    Label2->setBuddy(lbQLvl);

    Label3 = new QLabel(u"Квесты / награда за квест / описание квеста     (двойной клик по названию для "
                        u"установки/снятии отметки о прохождении)"_s,
                        this);
    Label3->setObjectName(u"Label3"_s);
    Label3->setFont(boldSmall);
    // A long caption is cut, never widens the window.
    Label3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    Label1 = new QLabel(u"[?]"_s, this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setFont(boldSmall);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setToolTip(kHelpText);
    Label1->setAccessibleName(u"Подсказка"_s);
    Label1->setAccessibleDescription(kHelpText);
    Label1->setFocusPolicy(Qt::StrongFocus);
    Label1->installEventFilter(this);

    sgQuest = new QuestGrid(this);
    sgQuest->setObjectName(u"sgQuest"_s);
    sgQuest->setAccessibleName(u"Квесты уровня"_s);
    sgQuest->setItemDelegate(new QuestGridDelegate(sgQuest));
    sgQuest->setFont(pixelFont(u"Arial"_s, 13));
    sgQuest->verticalHeader()->hide();
    sgQuest->verticalHeader()->setMinimumSectionSize(4);
    sgQuest->verticalHeader()->setDefaultSectionSize(20);
    sgQuest->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const QStringList headers = {u"Название квеста"_s, u"Требования"_s, u"Повтор"_s, u"NPC дающий квест"_s};
    for (int column = 0; column < headers.size(); ++column)
        sgQuest->setHorizontalHeaderItem(column, new QTableWidgetItem(headers.at(column)));
    QHeaderView *header = sgQuest->horizontalHeader();
    header->setFixedHeight(18);
    header->setFont(pixelFont(u"Arial"_s, 11));
    header->setMinimumSectionSize(4);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    sgQuest->setSelectionMode(QAbstractItemView::SingleSelection);
    sgQuest->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgQuest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgQuest->setWordWrap(false);
    // Tab leaves the grid for the next control instead of walking its cells.
    sgQuest->setTabKeyNavigation(false);
    sgQuest->setMinimumSize(100, 60);
    // The grid changes size while the main window does not, when the page is first shown.
    sgQuest->viewport()->installEventFilter(this);

    RzPanel20 = new QFrame(this);
    RzPanel20->setObjectName(u"RzPanel20"_s);
    RzPanel20->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    RzPanel20->setLineWidth(1);
    RzPanel20->setFixedSize(97, 97);
    auto *missing = new QLabel(u"Фото отсутствует"_s, RzPanel20);
    missing->setObjectName(u"lPhotoMissing"_s);
    missing->setAlignment(Qt::AlignCenter);
    missing->setWordWrap(true);
    missing->setGeometry(1, 1, 95, 95);
    imgNPC = new QLabel(RzPanel20);
    imgNPC->setObjectName(u"imgNPC"_s);
    imgNPC->setGeometry(1, 1, 95, 95);
    imgNPC->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgNPC->hide();

    btnNPCMap = new QPushButton(u"Показать"_s, this);
    btnNPCMap->setObjectName(u"btnNPCMap"_s);
    btnNPCMap->setToolTip(u"Показать NPC на карте"_s);
    btnNPCMap->setAccessibleName(u"Показать NPC на карте"_s);
    btnNPCMap->setFixedWidth(97);
    btnNPCMap->setEnabled(false);
    btnNPCMap->setStyleSheet(u"QPushButton { background-color: %1; border: 1px solid gray; padding: 2px; }"
                             u"QPushButton:hover { background-color: %2; }"
                             u"QPushButton:disabled { color: gray; }"_s.arg(fromBgr(kQuestButtonColour).name(),
                                                                           fromBgr(kQuestButtonHot).name()));

    pQExp = rewardPanel(this, u"pQExp"_s, kExpColour, u"Награда: опыт"_s);
    pQSP = rewardPanel(this, u"pQSP"_s, kSpColour, u"Награда: SP"_s);
    pQGold = rewardPanel(this, u"pQGold"_s, kGoldColour, u"Награда: золото"_s);

    lQOther = new QLabel(u"-"_s, this);
    lQOther->setObjectName(u"lQOther"_s);
    lQOther->setProperty(kRewardCaption, u"Другая награда"_s);
    lQOther->setAccessibleName(u"Другая награда"_s);
    lQOther->setFont(pixelFont(u"MS Sans Serif"_s, 13, true));
    lQOther->setAlignment(Qt::AlignCenter);
    lQOther->setWordWrap(true);
    lQOther->setAutoFillBackground(true);
    QPalette bonusPalette = lQOther->palette();
    bonusPalette.setColor(QPalette::Window, fromBgr(kBonusBackground));
    lQOther->setPalette(bonusPalette);
    lQOther->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lQOther->setFixedHeight(30);

    mQuest = new QTextEdit(this);
    mQuest->setObjectName(u"mQuest"_s);
    mQuest->setAccessibleName(u"Описание квеста"_s);
    mQuest->setReadOnly(true);
    // Out of the Tab chain: it hands the focus on anyway.
    mQuest->setFocusPolicy(Qt::ClickFocus);
    mQuest->setUndoRedoEnabled(false);
    mQuest->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The widget's own font, so that the window's font does not become the description's.
    mQuest->setFont(pixelFont(u"Arial"_s, 13));
    mQuest->document()->setDefaultFont(mQuest->font());
    mQuest->setAccessibleDescription(kLinksTitle + u": Ctrl+L"_s);
    QPalette memoPalette = mQuest->palette();
    memoPalette.setColor(QPalette::Base, QuestMarkup::background());
    memoPalette.setColor(QPalette::Text, Qt::black);
    mQuest->setPalette(memoPalette);
    mQuest->setMinimumHeight(40);
    mQuest->viewport()->setMouseTracking(true);
    mQuest->viewport()->installEventFilter(this);
    mQuest->installEventFilter(this);

    // Layout: levels on the left; caption, grid with photo, rewards and description on the right.
    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(Label2);
    left->addWidget(lbQLvl, 1);

    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(Label3, 1);
    captionRow->addWidget(Label1);

    auto *photo = new QVBoxLayout;
    photo->setSpacing(2);
    photo->addWidget(RzPanel20);
    photo->addWidget(btnNPCMap);
    photo->addStretch(1);

    auto *gridRow = new QHBoxLayout;
    gridRow->setSpacing(4);
    gridRow->addWidget(sgQuest, 1);
    gridRow->addLayout(photo);

    auto *rewardRow = new QHBoxLayout;
    rewardRow->setSpacing(4);
    for (const auto &[caption, panel] : {std::pair{u"EXP:"_s, pQExp}, std::pair{u"SP:"_s, pQSP},
                                         std::pair{u"Gold:"_s, pQGold}}) {
        QLabel *label = plainLabel(this, caption);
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

    setTabOrder(lbQLvl, sgQuest);
    setTabOrder(sgQuest, btnNPCMap);
    setTabOrder(btnNPCMap, Label1);

    connect(lbQLvl, &QListWidget::currentRowChanged, this, [this] { lbQLvlClick(); });
    connect(sgQuest, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { sgQuestSelectCell(row, column); });
    connect(sgQuest, &QuestGrid::pointerMoved, this, [this](const QuestGrid::HitCell &cell) {
        sgQuestMouseMove(cell.exists, cell.column, cell.row, cell.text);
    });
    connect(sgQuest, &QuestGrid::currentCellActivated, this, [this] { sgQuestDblClick(); });
    connect(btnNPCMap, &QPushButton::clicked, this, [this] { btnNPCMapClick(); });

    // The description never takes the keyboard; its links are listed from here instead.
    auto *links = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    links->setContext(Qt::WidgetWithChildrenShortcut);
    connect(links, &QShortcut::activated, this, [this] { showLinkMenu(); });
}

QuestMarks &QuestPage::marks()
{
    m_marks.setFile(m_links ? m_links->questStateFile() : nullptr);
    return m_marks;
}

QString QuestPage::selectedLevel() const
{
    // The current entry: its selection is not yet updated when the current row changes.
    const QListWidgetItem *item = lbQLvl->currentItem();
    return item ? item->text() : QString();
}

void QuestPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tsQuestShow();
}

void QuestPage::hideEvent(QHideEvent *event)
{
    tsQuestHide();
    QWidget::hideEvent(event);
}

void QuestPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void QuestPage::tsQuestShow()
{
    updateHelpText();
    ErrorReport::guarded(this, [&] {
        m_questFile.emplace(AppFolder::file(DataFiles::kQuests.toString()));
        if (lbQLvl->count() > 0)
            return;
        buildLevelList();
    });
    FormResize();
}

void QuestPage::tsQuestHide()
{
    m_questFile.reset();
}

void QuestPage::buildLevelList()
{
    QStringList sections;
    m_questFile->ReadSections(sections);
    const QList<QuestData::Level> levels = QuestData::CountLevels(sections);
    {
        const QSignalBlocker blocker(lbQLvl);
        for (int i = 0; i < levels.size(); ++i) {
            const QuestData::Level &level = levels.at(i);
            auto *item = new QListWidgetItem(level.text, lbQLvl);
            // Boxes that only the program sets.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setSizeHint(QSize(0, 17));
            QuestSetCheck(level.text, level.questCount, marks().doneCount(level.text), i);
        }
        int first = lbQLvl->count() - 1;
        for (int i = 0; i < lbQLvl->count(); ++i) {
            if (lbQLvl->item(i)->checkState() != Qt::Checked) {
                first = i;
                break;
            }
        }
        if (first >= 0)
            lbQLvl->setCurrentRow(first);
    }
    if (QListWidgetItem *item = lbQLvl->currentItem())
        lbQLvl->scrollToItem(item);
    LoadQuests(selectedLevel());
}

void QuestPage::QuestSetCheck(const QString &Level, int QuestCount, int DoneCount, int ItemIndex)
{
    const Qt::CheckState state = marks().settleCount(Level, QuestCount, DoneCount);
    if (QListWidgetItem *item = lbQLvl->item(ItemIndex)) {
        item->setCheckState(state);
        item->setData(Qt::AccessibleTextRole, levelAccessibleText(item->text(), state));
    }
    reportWriteFailure();
}

void QuestPage::lbQLvlClick()
{
    ErrorReport::guarded(this, [&] { LoadQuests(selectedLevel()); });
}

void QuestPage::setCurrentCellQuietly(int row, int column)
{
    const QSignalBlocker blocker(sgQuest);
    sgQuest->setCurrentCell(row, column);
}

void QuestPage::LoadQuests(const QString &Level)
{
    const QList<QuestData::Row> rows =
        m_questFile && !Level.isEmpty() ? QuestData::readLevel(*m_questFile, Level) : QList<QuestData::Row>();
    {
        const QSignalBlocker blocker(sgQuest);
        sgQuest->setRowCount(1);
        sgQuest->setCurrentCell(0, 0);
        sgQuest->clearContents();
        sgQuest->setRowCount(qMax(1, int(rows.size())));
        for (int r = 0; r < sgQuest->rowCount(); ++r) {
            const QuestData::Row row = r < rows.size() ? rows.at(r) : QuestData::Row();
            const QString name = r < rows.size() && marks().isDone(row.name) ? u"+"_s + row.name : row.name;
            const QString texts[4] = {name, row.need, row.repeat, row.npc};
            for (int column = 0; column < 4; ++column) {
                auto *item = new QTableWidgetItem;
                if (column == 0)
                    setNameCell(item, texts[column]);
                else
                    item->setText(texts[column]);
                // Empty cells never become current.
                item->setFlags(texts[column].isEmpty() ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                sgQuest->setItem(r, column, item);
            }
        }
        sgQuest->setCurrentCell(0, 0);
    }
    m_shownQuest.reset();
    if (rows.isEmpty()) {
        showNoQuests();
        return;
    }
    LoadQuestsInfo(Level, 0);
}

void QuestPage::showNoQuests()
{
    showRewards(u"-"_s, u"-"_s, u"-"_s, u"-"_s);
    m_spans.clear();
    m_linkPosition = -1;
    const QString path = m_questFile ? m_questFile->FileName() : AppFolder::file(DataFiles::kQuests.toString());
    setDescription(lbQLvl->count() == 0
                       ? u"Квестов нет: файл \"%1\" отсутствует или не содержит ни одного квеста."_s.arg(path)
                       : QString());
    m_npcName.clear();
    RzPanel20->setAccessibleDescription(QString());
    imgNPC->hide();
    imgNPC->clear();
    btnNPCMap->setEnabled(false);
}

void QuestPage::showRewards(const QString &exp, const QString &sp, const QString &gold, const QString &other)
{
    // A screen reader reads a named label by its name alone, so the value goes into the name.
    const std::pair<QLabel *, QString> panels[] = {{pQExp, exp}, {pQSP, sp}, {pQGold, gold}, {lQOther, other}};
    for (const auto &[panel, text] : panels) {
        panel->setText(text);
        const QString caption = panel->property(kRewardCaption).toString();
        panel->setAccessibleName(caption + u": "_s + (text.isEmpty() ? u"нет"_s : text));
    }
}

void QuestPage::LoadQuestsInfo(const QString &Level, int Index)
{
    if (m_shownQuest && m_shownQuest->first == Level && m_shownQuest->second == Index)
        return;
    if (!m_questFile)
        return;
    const QuestData::Details details = QuestData::readDetails(*m_questFile, QuestData::sectionName(Level, Index));
    showRewards(QuestData::rewardText(details.exp), QuestData::rewardText(details.sp),
                QuestData::rewardText(details.gold), details.bonus);
    setDescription(details.description);
    ColorQuest();
    m_shownQuest = std::pair(Level, Index);
    m_linkPosition = -1;
    mQuest->viewport()->unsetCursor();

    const QTableWidgetItem *npc = Index >= 0 && Index < sgQuest->rowCount() ? sgQuest->item(Index, 3) : nullptr;
    showNpc(QuestData::leadingName(npc ? npc->text() : QString()));
}

void QuestPage::setDescription(const QString &text)
{
    // A plain text takes the cursor's format, which may be a hidden bracket's or a clicked
    // link's: every description starts from the view's plain format.
    mQuest->setCurrentCharFormat(QTextCharFormat());
    mQuest->setPlainText(text);
}

void QuestPage::showNpc(const QString &name)
{
    m_npcName = name;
    RzPanel20->setAccessibleDescription(name);
    std::optional<HandbookError> photoError;
    const QString path = AppFolder::file(DataFiles::kNpcPhotos + name + u".jpg"_s);
    imgNPC->hide();
    imgNPC->clear();
    if (!name.isEmpty() && QFileInfo(path).isFile()) {
        try {
            QString note;
            imgNPC->setPixmap(QPixmap::fromImage(LoadJpeg(path, {imgNPC->size()}, &note)));
            imgNPC->setAccessibleName(u"Фото: "_s + name);
            imgNPC->show();
            if (!note.isEmpty())
                photoError = HandbookError(note);
        } catch (const HandbookError &error) {
            photoError = error;
        }
    }
    btnNPCMap->setEnabled(m_links && m_links->GetNPCMap(false, name));
    // A broken photo is reported once the rest of the quest is on show.
    if (photoError)
        throw *photoError;
}

void QuestPage::sgQuestSelectCell(int row, int column)
{
    const QTableWidgetItem *item = sgQuest->item(row, column);
    if (!item || item->text().isEmpty())
        return;
    ErrorReport::guarded(this, [&] { LoadQuestsInfo(selectedLevel(), row); });
}

void QuestPage::sgQuestMouseMove(bool exists, int column, int row, const QString &text)
{
    sgQuest->setToolTip(QuestGridText::hint(exists, column, row, text));
}

void QuestPage::sgQuestDblClick()
{
    ErrorReport::guarded(this, [&] {
        const int row = sgQuest->currentRow();
        const QTableWidgetItem *item = sgQuest->currentItem();
        if (!item)
            return;
        if (sgQuest->currentColumn() == 0)
            toggleMark(row);
        else if (sgQuest->currentColumn() == 1)
            jumpToRequirement(item->text());
    });
}

void QuestPage::toggleMark(int row)
{
    const QString level = selectedLevel();
    QTableWidgetItem *item = sgQuest->item(row, 0);
    if (level.isEmpty() || !item || item->text().isEmpty())
        return;
    int done = 0;
    setNameCell(item, marks().toggle(level, item->text(), done));
    QuestSetCheck(level, sgQuest->rowCount(), done, lbQLvl->currentRow());
    reportWriteFailure();
}

void QuestPage::jumpToRequirement(const QString &need)
{
    const QString wanted = TrimText(need);
    if (wanted.isEmpty() || !m_questFile)
        return;
    const auto target = QuestData::findQuest(*m_questFile, QuestData::leadingName(wanted));
    if (target)
        showQuest(target->level, target->index);
}

void QuestPage::showQuest(const QString &Level, int Index)
{
    if (!m_questFile)
        tsQuestShow();
    {
        const QSignalBlocker blocker(lbQLvl);
        const QList<QListWidgetItem *> items = lbQLvl->findItems(Level, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!items.isEmpty()) {
            lbQLvl->setCurrentItem(items.first());
            lbQLvl->scrollToItem(items.first());
        }
    }
    LoadQuests(Level);
    if (Index < 0)
        return;
    if (Index < sgQuest->rowCount()) {
        setCurrentCellQuietly(Index, 0);
        sgQuest->scrollToItem(sgQuest->item(Index, 0));
    }
    LoadQuestsInfo(Level, Index);
}

void QuestPage::ColorQuest()
{
    const QString text = mQuest->document()->toPlainText();
    m_spans = QuestMarkup::spans(text);
    QTextCursor cursor(mQuest->document());
    cursor.beginEditBlock();
    QTextCharFormat hidden;
    hidden.setFontPointSize(1);
    hidden.setForeground(QuestMarkup::background());
    for (const QuestMarkup::Span &span : std::as_const(m_spans)) {
        for (const qsizetype at : {span.open, span.close}) {
            cursor.setPosition(int(at));
            cursor.setPosition(int(at) + 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(hidden);
        }
        QTextCharFormat inner;
        inner.setForeground(QuestMarkup::colour(span.kind));
        inner.setFontWeight(QFont::Bold);
        cursor.setPosition(int(span.open) + 1);
        cursor.setPosition(int(span.close), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(inner);
    }
    cursor.endEditBlock();
    QTextCursor start(mQuest->document());
    mQuest->setTextCursor(start);
}

void QuestPage::mQuestMouseMove(const QPoint &pos)
{
    QAbstractTextDocumentLayout *layout = mQuest->document()->documentLayout();
    // Below the last line nothing changes.
    if (pos.y() + mQuest->verticalScrollBar()->value() >= layout->documentSize().height())
        return;
    const QTextCursor cursor = mQuest->cursorForPosition(pos);
    int position = cursor.position();
    // The cursor lies between characters; the character is the one the pointer is over.
    if (pos.x() < mQuest->cursorRect(cursor).x() && position > 0)
        --position;
    const int length = mQuest->document()->characterCount() - 1;
    if (position >= length)
        position = length - 1;
    if (position >= 0 && QuestMarkup::isLinkAt(m_spans, position)) {
        mQuest->viewport()->setCursor(Qt::PointingHandCursor);
        m_linkPosition = position;
    } else {
        mQuest->viewport()->unsetCursor();
        m_linkPosition = -1;
    }
}

void QuestPage::mQuestMouseDown()
{
    if (m_linkPosition < 0)
        return;
    followLink(m_linkPosition);
}

void QuestPage::followLink(qsizetype position)
{
    const QuestMarkup::Link link = QuestMarkup::linkAt(mQuest->document()->toPlainText(), position);
    switch (link.kind) {
    case QuestMarkup::Kind::Npc:
        if (m_links)
            m_links->GetNPCMap(true, link.text);
        break;
    case QuestMarkup::Kind::Monster:
        if (m_links)
            m_links->GetMOBMap(link.text);
        break;
    default:
        beep();
        break;
    }
}

void QuestPage::showLinkMenu()
{
    if (!m_linkMenu) {
        m_linkMenu = new QMenu(this);
        m_linkMenu->setObjectName(u"mQuestLinks"_s);
        m_linkMenu->setTitle(kLinksTitle);
        m_linkMenu->setAccessibleName(kLinksTitle);
        m_linkMenu->setToolTipsVisible(true);
    }
    m_linkMenu->clear();
    const QString text = mQuest->document()->toPlainText();
    for (const QuestMarkup::Span &span : std::as_const(m_spans)) {
        const bool link = span.kind == QuestMarkup::Kind::Npc || span.kind == QuestMarkup::Kind::Monster;
        // An empty span has no character a pointer could rest on.
        if (!link || span.close <= span.open + 1)
            continue;
        const qsizetype position = span.open + 1;
        QString name = QuestMarkup::linkAt(text, position).text;
        QAction *action = m_linkMenu->addAction(name.replace(u'&', u"&&"_s));
        action->setToolTip(span.kind == QuestMarkup::Kind::Npc ? u"NPC: показать на карте"_s
                                                               : u"Монстр: показать на карте"_s);
        connect(action, &QAction::triggered, this,
                [this, position] { ErrorReport::guarded(this, [&] { followLink(position); }); });
    }
    if (m_linkMenu->isEmpty())
        m_linkMenu->addAction(u"В описании нет ссылок"_s)->setEnabled(false);
    m_linkMenu->popup(mQuest->mapToGlobal(QPoint(mQuest->frameWidth(), mQuest->frameWidth())));
}

void QuestPage::updateHelpText()
{
    // Beside the program the file is simply "quests.doit"; anywhere else it is named in full.
    const QuestStateFile *state = m_links ? m_links->questStateFile() : nullptr;
    const QString path = state ? state->FileName() : QString();
    const QString text = path.isEmpty() || sameFolder(QFileInfo(path).absolutePath(), AppFolder::path())
                             ? kHelpText
                             : kHelpStart + u'"' + QDir::toNativeSeparators(path) + u'"';
    Label1->setToolTip(text);
    Label1->setAccessibleDescription(text);
}

void QuestPage::btnNPCMapClick()
{
    if (m_links)
        m_links->GetNPCMap(true, m_npcName);
}

void QuestPage::Label1Click()
{
    MessageBoxPrompter(window()).inform(u"Подсказка..."_s, Label1->toolTip(), Prompter::Icon::Information);
}

void QuestPage::beep()
{
    QApplication::beep();
    Q_EMIT beeped();
}

void QuestPage::reportWriteFailure()
{
    const QString failure = m_marks.takeWriteFailure();
    if (!failure.isEmpty())
        ErrorReport::show(this, failure);
}

bool QuestPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sgQuest->viewport() && event->type() == QEvent::Resize) {
        FormResize();
    } else if (watched == mQuest->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            mQuestMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress) {
            ErrorReport::guarded(this, [&] { mQuestMouseDown(); });
        }
    } else if (watched == mQuest && event->type() == QEvent::FocusIn) {
        // The description is never typed into: the keyboard stays with the grid.
        sgQuest->setFocus(Qt::OtherFocusReason);
    } else if (watched == Label1) {
        if (event->type() == QEvent::MouseButtonRelease) {
            Label1Click();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                Label1Click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuestPage::FormResize()
{
    const int width = sgQuest->viewport()->width();
    // The repeat column is 25 pixels, or as wide as its header needs to be read whole; the
    // other three share what is left.
    QHeaderView *header = sgQuest->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int repeat = qMax(25, QFontMetrics(header->font()).horizontalAdvance(u"Повтор"_s) + 2 * margin + 2);
    const int shared = width - 8 - repeat;
    sgQuest->setColumnWidth(0, shared * 35 / 100);
    sgQuest->setColumnWidth(1, shared * 40 / 100);
    sgQuest->setColumnWidth(2, repeat);
    sgQuest->setColumnWidth(3, shared * 25 / 100);
}
