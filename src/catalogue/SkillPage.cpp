/*
 * Builds and fills the skill page: a vertical series strip on the left, and on the right a skill
 * strip above the level table, a label row, a data-warning line and a read-only memo. LoadSkill
 * records the category, then loadSkillPage opens the data file through openSource and collects
 * warnings into m_warnings. It then fills the series strip, the skill strip and the table in that
 * order, and stops early with a cleared view and a "no data" caption when a step has nothing to
 * show. Tab clicks are only passed on as signals, and the main window answers by calling LoadSkill
 * again. place and goTo turn the current selection into series and skill keys and back.
 */
#include "SkillPage.h"

#include "widgets/DataWarningLabel.h"
#include "MasteryFile.h"
#include "MasterySource.h"
#include "SkillTable.h"
#include "widgets/PictureTabBar.h"
#include "WeaponSource.h"
#include "widgets/ErrorReport.h"
#include "widgets/ImageList.h"
#include "data/AppFolder.h"
#include "data/Colors.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/ElidingLabel.h"
#include "widgets/FontSetup.h"
#include "widgets/StickyScroll.h"
#include "widgets/ZeroMargins.h"
#include "data/DataFiles.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"

#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeView>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
// The series strip's fixed width; loadSkillPage makes each series tab 6 pixels narrower than the
// strip.
constexpr int kSeriesStripWidth = 156;
// The skill tabs and their strip share one height, so the strip is exactly one tab tall.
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
    // Plain text, so characters in data-file texts that look like markup are shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(fromData ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}
} // namespace

SkillPage::SkillPage(QWidget *parent) : HandbookPage(parent)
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
    tsSeries->setFixedWidth(kSeriesStripWidth);
    tsSeries->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    tsSeries->setAutoFillBackground(true);
    // All kSeriesSlots tabs are created here, and LoadSeries only retitles them and shows the used
    // ones, so a tab's index is always its series index.
    for (int i = 0; i < MasteryFile::kSeriesSlots; ++i) {
        tsSeries->addTab(QString());
        tsSeries->setTabVisible(i, false);
    }
    // The strip's own setCurrentIndex calls in this file run under QSignalBlocker, so only
    // activations by the user are passed on as seriesClicked.
    connect(tsSeries, &PictureTabBar::tabActivated, this, &SkillPage::tsSeriesClick);

    tsSkills = new PictureTabBar(PictureTabBar::Look::CutCorners, this);
    tsSkills->setObjectName(u"tsSkills"_s);
    tsSkills->setAccessibleName(u"Навыки"_s);
    tsSkills->setFont(captionFont);
    tsSkills->setImageList(&ImageList::list1());
    tsSkills->setTabHeight(kSkillTabHeight);
    tsSkills->setFixedHeight(kSkillTabHeight);
    connect(tsSkills, &PictureTabBar::tabActivated, this, &SkillPage::tsSkillsClick);

    lvSkills = new SkillTable(this);
    // Resize events of the viewport reach eventFilter, which spreads the columns again whenever
    // the table's visible area changes size.
    lvSkills->viewport()->installEventFilter(this);
    // Any scroll changes the position that place() reports, so both scroll bars announce it.
    for (QScrollBar *bar : {lvSkills->horizontalScrollBar(), lvSkills->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { Q_EMIT placeChanged(); });

    m_infoCaption = makeLabel(this, u"lInfo1Cap"_s, captionFont);
    m_infoText = makeLabel(this, u"lInfo1Text"_s, valueFont, QString(), true);
    // The spacer holds only the hint's blanks and has a fixed size policy, giving a constant gap
    // between the two caption/text pairs.
    lInfoSpacer = makeLabel(this, u"lInfoSpacer"_s, captionFont, kInfoSepHint);
    m_degreeCaption = makeLabel(this, u"lInfo2Cap"_s, captionFont);
    m_degreeText = makeLabel(this, u"lInfo2Text"_s, valueFont, QString(), true);
    // lInfoSep can elide because LoadSkillTable puts the data file's note in front of the blanks.
    lInfoSep = makeLabel(this, u"lInfoSep"_s, captionFont, kInfoSepHint, true);
    for (QLabel *value : {m_infoText, m_degreeText}) {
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
        // The memo takes its background and text colours from the tooltip colours of the current
        // palette.
        pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
        mInfo->setPalette(pal);
    }
    // Tabbing skips the memo: sending a tabbed-in focus back to the table would trap the
    // keyboard there. A click into it is turned back to the table by the event filter.
    mInfo->setFocusPolicy(Qt::ClickFocus);
    mInfo->installEventFilter(this);

    // The trailing stretch keeps the labels packed to the left of the row.
    auto *row = zeroMarginLayout<QHBoxLayout>(nullptr);
    for (QLabel *label : labelRow())
        row->addWidget(label);
    row->addStretch(1);

    auto *client = new QVBoxLayout;
    client->setContentsMargins(4, 4, 4, 4);
    client->setSpacing(4);
    // The table and the memo share the spare height 3 to 2; the label row and the warning line
    // keep their own heights.
    client->addWidget(lvSkills, 3);
    client->addLayout(row);
    client->addWidget(m_dataWarning);
    client->addWidget(mInfo, 2);

    auto *right = zeroMarginLayout<QVBoxLayout>(nullptr);
    right->addWidget(tsSkills);
    right->addLayout(client, 1);

    // Only this root layout is installed on the page; it is what layout() returns in loadSkillPage
    // and showEvent.
    auto *root = zeroMarginLayout<QHBoxLayout>(this);
    root->addWidget(tsSeries);
    root->addLayout(right, 1);
}

QList<QLabel *> SkillPage::labelRow() const
{
    // The same left-to-right order in which the constructor adds the labels to the row.
    return {m_infoCaption, m_infoText, lInfoSpacer, m_degreeCaption, m_degreeText, lInfoSep};
}

QString SkillPage::dataWarning() const
{
    return m_dataWarning->text();
}

QTreeView *SkillPage::table() const
{
    return lvSkills;
}

int SkillPage::columnTag(int column) const
{
    return lvSkills->columnTag(column);
}

void SkillPage::LoadSkill(int categoryIndex, CategoryTag categoryTag, const QString &tabCaption, const QString &tabLongHint,
                          int series, int skill)
{
    // Suspend only when nobody above has: a widget suspended under an already suspended
    // parent would stay suspended after both guards end.
    std::optional<DrawingSuspender> suspend;
    if (updatesEnabled())
        suspend.emplace(this);
    // Stored before loading, because dataFileName and openSource read these fields.
    m_categoryIndex = categoryIndex;
    m_categoryTag = categoryTag;
    m_tabCaption = tabCaption;
    m_tabLongHint = tabLongHint;
    ErrorReport::guarded(this, [&] { loadSkillPage(series, skill); });
    // Emitted after the load, so that listeners calling place() see the new selection.
    Q_EMIT placeChanged();
}

QString SkillPage::dataFileName() const
{
    // For weapons the file name is the part of the hint after "|"; for a mastery it is the tab
    // caption.
    return m_categoryTag == CategoryTag::Weapons ? m_tabLongHint : m_tabCaption;
}

// The one place where masteries and weapons part: which reader, which pictures.
std::unique_ptr<SkillSource> SkillPage::openSource(const TIniFile &reader) const
{
    const bool weapons = m_categoryTag == CategoryTag::Weapons;
    // Switching the pictures is a side effect of every call, including goTo's lookup.
    tsSeries->setImageList(weapons ? &ImageList::list1() : &ImageList::list2());
    if (weapons)
        return std::make_unique<WeaponSource>(reader);
    return std::make_unique<MasterySource>(reader);
}

void SkillPage::loadSkillPage(int series, int skill)
{
    // Warnings are collected anew for each load. The scope guard publishes them on every return
    // path, the early ones included.
    m_warnings.clear();
    const auto showWarnings = qScopeGuard([this] {
        m_dataWarning->setWarnings(m_warnings);
        // The table has its final size only once the warning line has come or gone: spread
        // the columns for that size, so they do not depend on the page shown before.
        if (QLayout *pageLayout = layout())
            pageLayout->activate();
        lvSkills->spreadColumns();
    });

    const QString relative = DataFiles::infoFile(dataFileName());
    const QString path = AppFolder::file(relative);
    // When AppFolder gives no path, the messages show the relative name instead of an empty
    // string.
    m_filePath = path.isEmpty() ? relative : QDir::toNativeSeparators(path);
    const TIniFile reader(path);
    const std::unique_ptr<SkillSource> source = openSource(reader);
    // A file that is there but cannot be read is not a file without series.
    const bool unreadable = reader.isUnreadable();
    // "Missing" is decided only for a file that is not unreadable. Only a file that is neither
    // missing nor unreadable has its series count checked.
    const bool missing = !unreadable && !QFileInfo(path).isFile();
    if (missing)
        warn(u"Файл данных «%1» не найден."_s.arg(m_filePath));
    else if (unreadable)
        warn(u"Файл данных «%1» не удаётся прочитать (нет прав на чтение или это не обычный файл)."_s.arg(m_filePath));
    else
        warn(source->seriesCountProblem(m_filePath));

    // -1 rebuilds the series strip from the file and then takes its first slot.
    if (series == -1) {
        LoadSeries(*source);
        series = 0;
    }
    // Both selections are reset first, so place() reports nothing if the load stops early.
    m_series = m_skill = -1;
    // A file without series leaves m_seriesTabs empty, so even series 0 ends here; when the file
    // is missing, the caption names its relative path.
    if (series < 0 || series >= m_seriesTabs.size()) {
        // No series to show: nothing of an earlier category may stay under this caption.
        clearSkillStrip();
        clearSkillView();
        setCaption(m_tabCaption + (missing ? u" / нет файла данных "_s + relative : u" / нет данных"_s));
        return;
    }
    {
        // Selected without the strip emitting signals, so this does not come back as a click.
        const QSignalBlocker block(tsSeries);
        tsSeries->setCurrentIndex(series);
    }
    m_series = series;
    // With the 156-pixel strip width each tab is 150 pixels wide.
    tsSeries->setTabWidth(tsSeries->width() - 6);
    QString caption = m_tabCaption + u" / "_s + m_seriesTabs[series].caption;

    // -1 rebuilds the skill strip for this series and then takes its first tab.
    if (skill == -1) {
        LoadSkillItems(*source, series);
        skill = 0;
    }
    if (m_skillTabs.isEmpty()) {
        warn(source->noSkillsProblem(m_filePath, series, m_seriesTabs[series].caption));
        clearSkillView();
        setCaption(caption + u" / нет данных"_s);
        return;
    }
    // A skill index out of range falls back to the first skill, while a series index out of range
    // clears the view.
    if (skill < 0 || skill >= m_skillTabs.size())
        skill = 0;
    {
        const QSignalBlocker block(tsSkills);
        tsSkills->setCurrentIndex(skill);
    }
    m_skill = skill;
    const CatalogueTab &tab = m_skillTabs[skill];
    caption += u" / "_s + tab.caption;
    // The caption reads "tab / series / skill", followed by " (hint)" only for skill tabs that
    // have a hint.
    if (!tab.hint.isEmpty())
        caption += u" ("_s + tab.hint + u')';
    setCaption(caption);
    LoadSkillTable(*source, series, skill);
}

// The first slots show the series, the others are hidden; slot 0 is selected.
void SkillPage::LoadSeries(const SkillSource &source)
{
    // Tabs beyond the strip's slots are dropped, so a file with more series than slots never shows
    // or selects the extra ones.
    const QList<CatalogueTab> tabs = source.series(m_categoryIndex);
    m_seriesTabs = tabs.mid(0, tsSeries->count());
    const QSignalBlocker block(tsSeries);
    for (int n = 0; n < tsSeries->count(); ++n) {
        const bool used = n < tabs.size();
        tsSeries->setTabText(n, used ? tabs[n].caption : QString());
        tsSeries->setTabPicture(n, used ? tabs[n].picture : -1);
        tsSeries->setTabToolTip(n, used ? tabs[n].hint : QString());
        tsSeries->setTabVisible(n, used);
    }
    // Blocked by the signal blocker above, so this selection does not emit seriesClicked.
    tsSeries->setCurrentIndex(0);
}

void SkillPage::clearSkillStrip()
{
    // Tabs are removed from the last one backwards until none is left, with signals blocked.
    m_skillTabs.clear();
    const QSignalBlocker block(tsSkills);
    while (tsSkills->count() > 0)
        tsSkills->removeTab(tsSkills->count() - 1);
}

void SkillPage::LoadSkillItems(const SkillSource &source, int series)
{
    clearSkillStrip();
    // Only the warning depends on the count; the strip shows every tab that skills() returns.
    warn(source.skillCountProblem(m_filePath, series));
    fillSkillStrip(source.skills(series));
}

void SkillPage::fillSkillStrip(const QList<CatalogueTab> &tabs)
{
    // Skill tabs of a mastery have no hint; a degree's hint is its weapon's name.
    m_skillTabs = tabs;
    const QSignalBlocker block(tsSkills);
    for (const CatalogueTab &tab : tabs) {
        const int index = tsSkills->addTab(tab.caption);
        tsSkills->setTabPicture(index, tab.picture);
        if (!tab.hint.isEmpty())
            tsSkills->setTabToolTip(index, tab.hint);
    }
    // The first skill is selected with the strip's signals still blocked.
    tsSkills->setCurrentIndex(0);
}

void SkillPage::LoadSkillTable(const SkillSource &source, int series, int skill)
{
    const SkillSource::Details details = source.details(series, skill);
    m_infoCaption->setText(details.firstCaption);
    m_infoText->setText(details.firstText);
    // The note goes in front of the hint blanks, so lInfoSep is never empty even without a note.
    lInfoSep->setText(details.note + kInfoSepHint);
    m_degreeCaption->setText(details.secondCaption);
    m_degreeText->setText(details.secondText);
    mInfo->setPlainText(details.description);

    // Columns are set before rows, because rows() is asked for the new column count and the model
    // cuts each row to the titles.
    lvSkills->setColumns(source.head(series, skill));
    lvSkills->fill(source.rows(series, skill, lvSkills->columnCount()), source.tableLook());
}

PagePlace SkillPage::place() const
{
    // Without a selected series the place stays empty. Otherwise the key holds the series,
    // followed by the skill when one is selected.
    PagePlace place;
    if (m_series < 0)
        return place;
    place.key.append(m_seriesTabs[m_series].key);
    if (m_skill >= 0)
        place.key.append(m_skillTabs[m_skill].key);
    place.scroll = scrollPosition(lvSkills);
    place.title = m_caption;
    return place;
}

bool SkillPage::goTo(const PagePlace &place)
{
    // Only keys of up to two entries (series, skill) are accepted, and nothing can be found before
    // a category has been loaded.
    if (m_categoryIndex < 0 || place.key.size() > 2)
        return false;
    // Names are compared with DataValues::sameName; when two tabs match, the first one wins.
    const auto indexOf = [](const QList<CatalogueTab> &tabs, const QString &key) {
        for (int i = 0; i < tabs.size(); ++i) {
            if (DataValues::sameName(tabs[i].key, key))
                return i;
        }
        return -1;
    };
    // Looked up in the file as it is now, before anything changes.
    int series = -1, skill = -1;
    if (!place.key.isEmpty()) {
        const TIniFile reader(AppFolder::file(DataFiles::infoFile(dataFileName())));
        const std::unique_ptr<SkillSource> source = openSource(reader);
        // Cut to the strip's slots as in LoadSeries, so a series that lies beyond the slots is not
        // found.
        const QList<CatalogueTab> seriesTabs = source->series(m_categoryIndex).mid(0, tsSeries->count());
        // A key that no longer matches makes goTo fail without changing the page.
        if ((series = indexOf(seriesTabs, place.key[0])) < 0)
            return false;
        if (place.key.size() > 1 && (skill = indexOf(source->skills(series), place.key[1])) < 0)
            return false;
        // The strip is read anew when the file has changed under it.
        if (series >= m_seriesTabs.size() || !DataValues::sameName(m_seriesTabs[series].key, place.key[0]))
            LoadSkill(m_categoryIndex, m_categoryTag, m_tabCaption, m_tabLongHint, -1, -1);
    }
    // As the clicks go: the series with its skill strip, then the skill.
    LoadSkill(m_categoryIndex, m_categoryTag, m_tabCaption, m_tabLongHint, series, -1);
    // Loading the series already selects skill 0, so a second load is needed only for a later
    // skill.
    if (skill > 0)
        LoadSkill(m_categoryIndex, m_categoryTag, m_tabCaption, m_tabLongHint, series, skill);
    // The scroll is restored last, once the table has its final rows and widths.
    setStickyScroll(lvSkills, place.scroll);
    return true;
}

void SkillPage::mInfoEnter()
{
    lvSkills->setFocus(Qt::OtherFocusReason);
}

void SkillPage::tsMainResize()
{
    // While the page is hidden the table has been shrunk to 0×0 by hideEvent, so there is nothing
    // to spread.
    if (isVisible())
        lvSkills->spreadColumns();
}

void SkillPage::tsSeriesClick(int index)
{
    Q_EMIT seriesClicked(index);
}

void SkillPage::tsSkillsClick(int index)
{
    // The series comes from the strip's current tab, which loadSkillPage keeps equal to m_series.
    Q_EMIT skillClicked(tsSeries->currentIndex(), index);
}

bool SkillPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvSkills->viewport() && event->type() == QEvent::Resize)
        tsMainResize();
    else if (watched == mInfo && event->type() == QEvent::FocusIn)
        mInfoEnter();
    // Events are never consumed; the filter only watches them.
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
        // Invalidating and then activating gives the table, which hideEvent shrank to nothing, its
        // size back at once.
        pageLayout->invalidate();
        pageLayout->activate();
    }
}

void SkillPage::clearSkillView()
{
    lvSkills->clearAll();
    m_infoCaption->clear();
    m_infoText->clear();
    m_degreeCaption->clear();
    m_degreeText->clear();
    // lInfoSep keeps its blank hint instead of being cleared.
    lInfoSep->setText(kInfoSepHint);
    mInfo->clear();
}

void SkillPage::setCaption(const QString &caption)
{
    m_caption = caption;
    // The caption is stored for caption() and place() before it is announced.
    Q_EMIT captionChanged(caption);
}

void SkillPage::warn(const QString &text)
{
    // An empty text is how the sources say "fine", so it is skipped; warnings keep the order in
    // which they were found.
    if (!text.isEmpty())
        m_warnings.append(text);
}
