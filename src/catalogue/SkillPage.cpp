#include "SkillPage.h"

#include "ColumnWidths.h"
#include "widgets/DataWarningLabel.h"
#include "widgets/GridLinesDelegate.h"
#include "MasteryFile.h"
#include "widgets/PictureTabBar.h"
#include "WeaponsFile.h"
#include "widgets/ErrorReport.h"
#include "widgets/ImageList.h"
#include "data/AppFolder.h"
#include "data/Colors.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/ElidingLabel.h"
#include "widgets/FontSetup.h"
#include "widgets/ZeroMargins.h"
#include "data/DataFiles.h"
#include "data/TIniFile.h"

#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
constexpr int kSeriesStripWidth = 156;
constexpr int kSkillTabHeight = 60;
// lInfoSep's hint: the label keeps the row's right end apart when it has nothing to say.
const QString kInfoSepHint = u"        "_s;

// Captions keep their width; texts from the data file give way and end in "…" when too long.
QLabel *makeLabel(QWidget *parent, const QString &name, const QFont &font, const QString &text = QString(),
                  bool fromData = false)
{
    QLabel *label = fromData ? new ElidingLabel(text, parent) : new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(fromData ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}
} // namespace

SkillPage::SkillPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"tsMain"_s);
    const QFont listFont = pixelFont(u"MS Sans Serif"_s, 13);
    const QFont captionFont = pixelFont(u"MS Sans Serif"_s, 11);
    const QFont valueFont = pixelFont(u"MS Sans Serif"_s, 13, true);

    tsSeries = new PictureTabBar(PictureTabBar::Look::Rounded, this);
    tsSeries->setObjectName(u"tsSeries"_s);
    tsSeries->setAccessibleName(u"Серии"_s);
    tsSeries->setShape(QTabBar::RoundedWest);
    tsSeries->setFont(pixelFont(u"Verdana"_s, 11));
    tsSeries->setBackground(appWorkspaceColour());
    tsSeries->setImageList(&ImageList::list2());
    tsSeries->setTag(kSeriesStripWidth);
    tsSeries->setFixedWidth(tsSeries->tag());
    tsSeries->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    tsSeries->setAutoFillBackground(true);
    for (int i = 0; i < MasteryFile::kSeriesSlots; ++i) {
        tsSeries->addTab(QString());
        tsSeries->setTabVisible(i, false);
    }
    connect(tsSeries, &PictureTabBar::tabActivated, this, &SkillPage::tsSeriesClick);

    tsSkills = new PictureTabBar(PictureTabBar::Look::CutCorners, this);
    tsSkills->setObjectName(u"tsSkills"_s);
    tsSkills->setAccessibleName(u"Навыки"_s);
    tsSkills->setFont(captionFont);
    tsSkills->setImageList(&ImageList::list1());
    tsSkills->setTabHeight(kSkillTabHeight);
    tsSkills->setFixedHeight(kSkillTabHeight);
    connect(tsSkills, &PictureTabBar::tabActivated, this, &SkillPage::tsSkillsClick);

    lvSkills = new QTreeWidget(this);
    lvSkills->setObjectName(u"lvSkills"_s);
    lvSkills->setAccessibleName(u"Таблица уровней"_s);
    lvSkills->setFont(listFont);
    lvSkills->setRootIsDecorated(false);
    lvSkills->setItemsExpandable(false);
    lvSkills->setUniformRowHeights(true);
    lvSkills->setSelectionMode(QAbstractItemView::SingleSelection);
    lvSkills->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvSkills->setAllColumnsShowFocus(true);
    lvSkills->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvSkills->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lvSkills->setItemDelegate(new GridLinesDelegate(lvSkills));
    lvSkills->setColumnCount(0);
    lvSkills->header()->setStretchLastSection(false);
    lvSkills->header()->setSectionsClickable(true);
    lvSkills->header()->setSectionsMovable(false);
    lvSkills->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(lvSkills->header(), &QHeaderView::sectionClicked, this, &SkillPage::lvSkillsColumnClick);
    lvSkills->viewport()->installEventFilter(this);

    lInfo1Cap = makeLabel(this, u"lInfo1Cap"_s, captionFont);
    lInfo1Text = makeLabel(this, u"lInfo1Text"_s, valueFont, QString(), true);
    lInfoSpacer = makeLabel(this, u"lInfoSpacer"_s, captionFont, kInfoSepHint);
    lInfo2Cap = makeLabel(this, u"lInfo2Cap"_s, captionFont);
    lInfo2Text = makeLabel(this, u"lInfo2Text"_s, valueFont, QString(), true);
    lInfoSep = makeLabel(this, u"lInfoSep"_s, captionFont, kInfoSepHint, true);
    for (QLabel *value : {lInfo1Text, lInfo2Text}) {
        QPalette pal = value->palette();
        pal.setColor(QPalette::WindowText, fromBgr(0x000080)); // maroon
        value->setPalette(pal);
    }

    m_dataWarning = new DataWarningLabel(this);
    m_dataWarning->setFont(pixelFont(u"MS Sans Serif"_s, 13, true));

    mInfo = new QPlainTextEdit(this);
    mInfo->setObjectName(u"mInfo"_s);
    mInfo->setAccessibleName(u"Описание"_s);
    mInfo->setReadOnly(true);
    mInfo->setFont(listFont);
    mInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette pal = mInfo->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
        mInfo->setPalette(pal);
    }
    // Tabbing skips the memo: sending a tabbed-in focus back to the table would trap the
    // keyboard there. A click into it is turned back to the table by the event filter.
    mInfo->setFocusPolicy(Qt::ClickFocus);
    mInfo->installEventFilter(this);

    auto *row = zeroMarginLayout<QHBoxLayout>(nullptr);
    for (QLabel *label : labelRow())
        row->addWidget(label);
    row->addStretch(1);

    auto *client = new QVBoxLayout;
    client->setContentsMargins(4, 4, 4, 4);
    client->setSpacing(4);
    client->addWidget(lvSkills, 3);
    client->addLayout(row);
    client->addWidget(m_dataWarning);
    client->addWidget(mInfo, 2);

    auto *right = zeroMarginLayout<QVBoxLayout>(nullptr);
    right->addWidget(tsSkills);
    right->addLayout(client, 1);

    auto *root = zeroMarginLayout<QHBoxLayout>(this);
    root->addWidget(tsSeries);
    root->addLayout(right, 1);
}

QList<QLabel *> SkillPage::labelRow() const
{
    return {lInfo1Cap, lInfo1Text, lInfoSpacer, lInfo2Cap, lInfo2Text, lInfoSep};
}

QString SkillPage::dataWarning() const
{
    return m_dataWarning->text();
}

int SkillPage::columnTag(int column) const
{
    return column >= 0 && size_t(column) < m_columnTags.size() ? m_columnTags[size_t(column)] : 0;
}

void SkillPage::LoadSkill(int categoryIndex, CategoryTag categoryTag, const QString &tabCaption, const QString &tabLongHint,
                          int series, int skill)
{
    // Suspend only when nobody above has: a widget suspended under an already suspended
    // parent would stay suspended after both guards end.
    std::optional<DrawingSuspender> suspend;
    if (updatesEnabled())
        suspend.emplace(this);
    m_categoryTag = categoryTag;
    const QString fileName = categoryTag == CategoryTag::Weapons ? tabLongHint : tabCaption;
    ErrorReport::guarded(this, [&] { loadSkillPage(categoryIndex, tabCaption, fileName, series, skill); });
}

void SkillPage::loadSkillPage(int categoryIndex, const QString &tabCaption, const QString &fileName, int series,
                              int skill)
{
    m_warnings.clear();
    const auto showWarnings = qScopeGuard([this] {
        m_dataWarning->setWarnings(m_warnings);
        // The table has its final size only once the warning line has come or gone: spread
        // the columns for that size, so they do not depend on the page shown before.
        if (QLayout *pageLayout = layout())
            pageLayout->activate();
        SkillsTableResizeColumns();
    });

    tsSeries->setImageList(isWeapons() ? &ImageList::list1() : &ImageList::list2());
    const QString relative = DataFiles::infoFile(fileName);
    const QString path = AppFolder::file(relative);
    m_filePath = path.isEmpty() ? relative : QDir::toNativeSeparators(path);
    const TIniFile reader(path);
    // A file that is there but cannot be read is not a file without series.
    const bool unreadable = reader.isUnreadable();
    const bool missing = !unreadable && !QFileInfo(path).isFile();
    if (missing)
        warn(u"Файл данных «%1» не найден."_s.arg(m_filePath));
    else if (unreadable)
        warn(u"Файл данных «%1» не удаётся прочитать (нет прав на чтение или это не обычный файл)."_s.arg(m_filePath));
    else
        checkSeriesCount(reader);

    if (series == -1) {
        LoadSeries(categoryIndex, reader);
        series = 0;
    }
    if (series < 0 || series >= tsSeries->count() || !tsSeries->isTabVisible(series)) {
        // No series to show: nothing of an earlier category may stay under this caption.
        {
            const QSignalBlocker block(tsSkills);
            while (tsSkills->count() > 0)
                tsSkills->removeTab(tsSkills->count() - 1);
        }
        clearSkillView();
        setCaption(tabCaption + (missing ? u" / нет файла данных "_s + relative : u" / нет данных"_s));
        return;
    }
    {
        const QSignalBlocker block(tsSeries);
        tsSeries->setCurrentIndex(series);
    }
    tsSeries->setTabWidth(tsSeries->width() - 6);
    QString caption = tabCaption + u" / "_s + tsSeries->tabText(series);

    if (skill == -1) {
        LoadSkillItems(categoryIndex, series, reader);
        skill = 0;
    }
    if (tsSkills->count() == 0) {
        warn((isWeapons() ? u"В файле «%1» у класса «%2» нет степеней (ключ items в секции [%3])."_s
                          : u"В файле «%1» у серии «%2» нет навыков (ключ skills в секции [%3])."_s)
                 .arg(m_filePath, tsSeries->tabText(series), QString::number(series)));
        clearSkillView();
        setCaption(caption + u" / нет данных"_s);
        return;
    }
    if (skill < 0 || skill >= tsSkills->count())
        skill = 0;
    {
        const QSignalBlocker block(tsSkills);
        tsSkills->setCurrentIndex(skill);
    }
    caption += u" / "_s + tsSkills->tabText(skill);
    const QString skillHint = tsSkills->tabToolTip(skill);
    if (!skillHint.isEmpty())
        caption += u" ("_s + skillHint + u')';
    setCaption(caption);

    lInfo2Cap->clear();
    lInfo2Text->clear();
    lInfoSep->setText(kInfoSepHint);
    LoadSkillTable(categoryIndex, series, reader, skill);
}

void SkillPage::checkSeriesCount(const TIniFile &reader)
{
    const int count = isWeapons() ? WeaponsFile(reader).classCount() : MasteryFile(reader).seriesCount();
    const QString what = isWeapons() ? u"классов оружия"_s : u"серий"_s;
    if (count > MasteryFile::kSeriesSlots) {
        warn(u"В файле «%1» %2 %3, а мест на полосе восемь: показаны первые восемь."_s.arg(
            m_filePath, what, QString::number(count)));
    } else if (count <= 0) {
        warn(u"В файле «%1» нет %2 (ключ series в секции [main] отсутствует или неверен)."_s.arg(m_filePath, what));
    }
}

void SkillPage::LoadSeries(int categoryIndex, const TIniFile &reader)
{
    if (isWeapons()) {
        LoadWeapon(categoryIndex, reader);
        return;
    }
    tsSeries->setFixedWidth(tsSeries->tag());
    fillSeriesSlots(MasteryFile(reader).series(categoryIndex));
}

void SkillPage::LoadWeapon(int, const TIniFile &reader)
{
    fillSeriesSlots(WeaponsFile(reader).classes());
}

// The first slots show the tabs, the others are hidden; slot 0 is selected.
void SkillPage::fillSeriesSlots(const QList<CatalogueTab> &tabs)
{
    const QSignalBlocker block(tsSeries);
    for (int n = 0; n < tsSeries->count(); ++n) {
        const bool used = n < tabs.size();
        tsSeries->setTabText(n, used ? tabs[n].caption : QString());
        tsSeries->setTabPicture(n, used ? tabs[n].picture : -1);
        tsSeries->setTabToolTip(n, used ? tabs[n].hint : QString());
        tsSeries->setTabVisible(n, used);
    }
    tsSeries->setCurrentIndex(0);
}

void SkillPage::LoadSkillItems(int categoryIndex, int series, const TIniFile &reader)
{
    {
        const QSignalBlocker block(tsSkills);
        while (tsSkills->count() > 0)
            tsSkills->removeTab(tsSkills->count() - 1);
    }
    if (isWeapons()) {
        LoadWeaponItems(categoryIndex, series, reader);
        return;
    }
    const MasteryFile file(reader);
    if (file.skillCount(series) > MasteryFile::kMaxSkills) {
        warn(u"В файле «%1» у серии [%2] навыков %3: показаны первые %4."_s.arg(
            m_filePath, QString::number(series), QString::number(file.skillCount(series)),
            QString::number(MasteryFile::kMaxSkills)));
    }
    fillSkillStrip(file.skills(series));
}

void SkillPage::LoadWeaponItems(int, int series, const TIniFile &reader)
{
    const WeaponsFile file(reader);
    LoadTableColumns(file.head(series));
    if (file.degreeCount(series) > WeaponsFile::kMaxDegrees) {
        warn(u"В файле «%1» у класса [%2] степеней %3: показаны первые %4."_s.arg(
            m_filePath, QString::number(series), QString::number(file.degreeCount(series)),
            QString::number(WeaponsFile::kMaxDegrees)));
    }
    fillSkillStrip(file.degrees(series));
}

void SkillPage::fillSkillStrip(const QList<CatalogueTab> &tabs)
{
    // Skill tabs of a mastery have no hint; a degree's hint is its weapon's name.
    const QSignalBlocker block(tsSkills);
    for (const CatalogueTab &tab : tabs) {
        const int index = tsSkills->addTab(tab.caption);
        tsSkills->setTabPicture(index, tab.picture);
        if (!tab.hint.isEmpty())
            tsSkills->setTabToolTip(index, tab.hint);
    }
    tsSkills->setCurrentIndex(0);
}

void SkillPage::LoadSkillTable(int categoryIndex, int series, const TIniFile &reader, int skill)
{
    if (isWeapons()) {
        LoadWeaponTable(categoryIndex, series, reader, skill);
        return;
    }
    const MasteryFile file(reader);
    lInfo1Cap->setText(u" Требуется:  "_s);
    lInfo1Text->setText(file.need(series, skill));
    mInfo->setPlainText(file.description(series, skill));

    lvSkills->clear();
    LoadTableColumns(file.head(series, skill));
    fillRows(file.rows(series, skill, lvSkills->columnCount()));
    for (int k = 0; k < lvSkills->columnCount(); ++k)
        lvSkills->header()->resizeSection(k, columnTag(k) + 20);
}

void SkillPage::LoadWeaponTable(int, int series, const TIniFile &reader, int skill)
{
    const WeaponsFile file(reader);
    lvSkills->clear();
    lInfo1Cap->setText(u" Класс оружия:  "_s);
    lInfo1Text->setText(file.name(series, skill));
    lInfoSep->setText(u"  "_s + tsSeries->tabToolTip(series) + kInfoSepHint);
    lInfo2Cap->setText(u" Уровень (Degree):  "_s);
    lInfo2Text->setText(QString::number(tsSkills->currentIndex() + 1));
    mInfo->setPlainText(file.description(series, skill));

    const int columns = lvSkills->columnCount();
    m_columnTags.assign(size_t(columns), 10);
    fillRows(file.rows(series, skill, columns));

    QHeaderView *header = lvSkills->header();
    for (int k = 0; k < columns; ++k) {
        if (columns > 3 || k == 1) {
            header->setSectionResizeMode(k, QHeaderView::Interactive);
            header->resizeSection(k, columnTag(k) + 40);
        } else {
            // The other columns share what the fixed column leaves.
            header->setSectionResizeMode(k, QHeaderView::Stretch);
        }
    }
}

void SkillPage::fillRows(const QList<QStringList> &rows)
{
    const QFontMetrics metrics(lvSkills->font());
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &cells : rows) {
        for (qsizetype k = 0; k < cells.size() && size_t(k) < m_columnTags.size(); ++k) {
            int &tag = m_columnTags[size_t(k)];
            tag = std::max(tag, metrics.horizontalAdvance(cells[k]));
        }
        items.append(new QTreeWidgetItem(cells));
    }
    lvSkills->addTopLevelItems(items);
}

void SkillPage::LoadTableColumns(const QStringList &head)
{
    lvSkills->clear();
    lvSkills->setColumnCount(int(head.size()));
    lvSkills->setHeaderLabels(head);
    for (int k = 0; k < int(head.size()); ++k)
        lvSkills->header()->setSectionResizeMode(k, QHeaderView::Interactive);
    m_columnTags.assign(size_t(head.size()), 0);
}

void SkillPage::SkillsTableResizeColumns()
{
    const int count = lvSkills->columnCount();
    if (count == 0)
        return;
    const QScopedValueRollback<bool> spreading(m_spreading, true);
    std::optional<DrawingSuspender> suspend;
    if (lvSkills->updatesEnabled())
        suspend.emplace(lvSkills);
    QHeaderView *header = lvSkills->header();
    const QFontMetrics metrics(lvSkills->font());
    std::vector<int> widths, titles, data;
    for (int k = 0; k < count; ++k) {
        widths.push_back(header->sectionSize(k));
        titles.push_back(metrics.horizontalAdvance(lvSkills->headerItem()->text(k)) + 20);
        data.push_back(columnTag(k) + 20);
    }
    const std::vector<int> spread = ColumnWidths::spread(widths, titles, data, lvSkills->viewport()->width());
    for (int k = 0; k < count; ++k)
        header->resizeSection(k, spread[size_t(k)]);
}

void SkillPage::lvSkillsColumnClick(int column)
{
    if (column < 0 || column >= lvSkills->columnCount())
        return;
    const QFontMetrics metrics(lvSkills->font());
    QHeaderView *header = lvSkills->header();
    header->resizeSection(column, ColumnWidths::toggle(header->sectionSize(column),
                                                       metrics.horizontalAdvance(lvSkills->headerItem()->text(column)) + 20,
                                                       columnTag(column) + 20));
}

void SkillPage::mInfoEnter()
{
    lvSkills->setFocus(Qt::OtherFocusReason);
}

void SkillPage::tsMainResize()
{
    if (!m_spreading && isVisible())
        SkillsTableResizeColumns();
}

void SkillPage::tsSeriesClick(int index)
{
    Q_EMIT seriesClicked(index);
}

void SkillPage::tsSkillsClick(int index)
{
    Q_EMIT skillClicked(tsSeries->currentIndex(), index);
}

bool SkillPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvSkills->viewport() && event->type() == QEvent::Resize)
        tsMainResize();
    else if (watched == mInfo && event->type() == QEvent::FocusIn)
        mInfoEnter();
    return QWidget::eventFilter(watched, event);
}

void SkillPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden table's cells still tell a screen reader they are on screen, since they only
    // compare their place with the table's; with no room left they say they are not.
    lvSkills->resize(0, 0);
}

void SkillPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QLayout *pageLayout = layout()) {
        pageLayout->invalidate();
        pageLayout->activate();
    }
}

void SkillPage::clearSkillView()
{
    lvSkills->clear();
    lvSkills->setColumnCount(0);
    m_columnTags.clear();
    lInfo1Cap->clear();
    lInfo1Text->clear();
    lInfo2Cap->clear();
    lInfo2Text->clear();
    lInfoSep->setText(kInfoSepHint);
    mInfo->clear();
}

void SkillPage::setCaption(const QString &caption)
{
    m_caption = caption;
    Q_EMIT captionChanged(caption);
}

void SkillPage::warn(const QString &text)
{
    m_warnings.append(text);
}
