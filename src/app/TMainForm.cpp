/*
 * Builds and runs the main window: a caption bar with buttons, a caption and a search field above
 * a stacked page area, and the category tab bar below. The constructor builds the bars, the skill
 * page and the Back/Forward navigator, places the window and settles the data folder and player
 * files. The first setVisible restores placement and the saved category. A category choice goes
 * through tcTypeChange into LoadSkill, which hands it to the skill page or to a page built on
 * first use. Navigator hooks read and replay a Place, and jumps from pages or searches are wrapped
 * in navigate. After the first paint a queued step saves settings, builds the calculator and
 * starts the search index; closing saves placement and releases the quest file.
 */
#include "TMainForm.h"

#include "app/CaptionButton.h"
#include "app/CaptionLabel.h"
#include "app/CategoryShortcuts.h"
#include "app/CategoryTabBar.h"
#include "app/CategoryTabs.h"
#include "app/PlaceNavigator.h"
#include "widgets/ErrorReport.h"
#include "app/TAboutForm.h"
#include "app/WindowPlacement.h"
#include "calc/CalcPlanFile.h"
#include "calc/TCalcForm.h"
#include "catalogue/ArmourPage.h"
#include "catalogue/ItemsPage.h"
#include "catalogue/SkillPage.h"
#include "data/AppFolder.h"
#include "data/Colors.h"
#include "data/FileWriteError.h"
#include "data/UserFolder.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/DensePicture.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/FontSetup.h"
#include "widgets/HandbookPage.h"
#include "widgets/ZeroMargins.h"
#include "guides/GuidePage.h"
#include "maps/MapsPage.h"
#include "quests/QuestPage.h"
#include "quests/QuestStateFile.h"
#include "search/SearchBox.h"
#include "search/SearchIndexer.h"
#include "tables/ReferencePage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Colours for the caption buttons' fill, frame and hover state and for the caption text and its
// shadow. Each one goes through fromBgr before use.
constexpr quint32 kButtonColour = 0x47B3F3;
constexpr quint32 kButtonFrame = 0x0A237C;
constexpr quint32 kButtonHot = 0x00CCFF;
constexpr quint32 kCaptionText = 0x00CCFF;
constexpr quint32 kCaptionShadow = 0x0053A6;

// The geometry of each screen present now, in Qt's order; keepReachable takes the first one that
// holds the window's top-left corner.
QList<QRect> screenRects()
{
    QList<QRect> rects;
    for (const QScreen *screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}

// The corner a window moves to when it is on no screen; (0,0) when Qt reports no primary screen.
QPoint mainScreenOrigin()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint(0, 0);
}
} // namespace

// The order matters: buildCaptionBar makes the search field and the buttons that the Tab order and
// buildNavigation use. buildNavigation must run before watchPage, which forwards to m_navigator.
// FormCreate sets the data folder before the first show loads any page.
TMainForm::TMainForm(const QString &appFolder, QWidget *parent) : QWidget(parent)
{
    setObjectName(u"MainForm"_s);
    installAccessibleFactory();
    setFont(pixelFont(u"MS Sans Serif"_s, 11));
    // The size before placement: placeInitially either replaces it with the stored rectangle or
    // centres this 800x550 window.
    resize(800, 550);

    buildCaptionBar();

    pageArea = new QStackedWidget(this);
    pageArea->setObjectName(u"cxPageControl1"_s);
    // The other pages are built the first time they are wanted, so the start builds only what
    // the first page shows.
    tsMain = new SkillPage;
    tsMain->setObjectName(u"tsMain"_s);
    pageArea->addWidget(tsMain);

    categoryBarBorder = new QFrame(this);
    categoryBarBorder->setObjectName(u"RzBorder2"_s);
    categoryBarBorder->setFrameShape(QFrame::HLine);
    categoryBarBorder->setFrameShadow(QFrame::Raised);
    categoryBarBorder->setFixedHeight(2);

    buildCategoryBar();

    // Only the page area stretches, so it takes whatever height the fixed-height caption bar (26),
    // border (2) and category bar leave.
    auto *layout = zeroMarginLayout<QVBoxLayout>(this);
    layout->addWidget(captionBar);
    layout->addWidget(pageArea, 1);
    layout->addWidget(categoryBarBorder);
    layout->addWidget(tcType);
    // The caption bar's controls come last in the Tab order, so that the window starts with the
    // focus in its page and Tab goes from the page to the category bar, then to the search
    // field and the buttons.
    setTabOrder(tcType, edSearch);
    setTabOrder(edSearch, backButton);
    setTabOrder(backButton, forwardButton);
    setTabOrder(forwardButton, calcButton);
    setTabOrder(calcButton, aboutButton);

    // The skill page supplies its own caption text. Its series and skill clicks reload through
    // LoadSkill in the category the tab bar has selected; with none selected (a negative index)
    // they do nothing. Each load runs inside ErrorReport::guarded.
    connect(tsMain, &SkillPage::captionChanged, pCaption, &QLabel::setText);
    connect(tsMain, &SkillPage::seriesClicked, this, [this](int series) {
        const int category = tcType->selectedCategory();
        if (category >= 0)
            ErrorReport::guarded(this, [&] { LoadSkill(category, series, -1); });
    });
    connect(tsMain, &SkillPage::skillClicked, this, [this](int series, int skill) {
        const int category = tcType->selectedCategory();
        if (category >= 0)
            ErrorReport::guarded(this, [&] { LoadSkill(category, series, skill); });
    });

    buildNavigation();
    watchPage(tsMain);

    placeInitially();
    FormCreate(appFolder);
}

TMainForm::~TMainForm() = default;

// Makes a caption button of fixed `size` that uses `hint` as tooltip and accessible name. With an
// empty `picture`, or one that loads as a null pixmap, the button shows the `fallback` text
// instead of an icon.
QToolButton *TMainForm::makeCaptionButton(const QString &picture, const QString &fallback, const QString &hint,
                                          QSize size)
{
    auto *button = new CaptionButton(fromBgr(kButtonColour), fromBgr(kButtonFrame), fromBgr(kButtonHot), captionBar);
    button->setFixedSize(size);
    // A click leaves the focus where it was; Tab still reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    const QPixmap pixmap = picture.isEmpty() ? QPixmap() : loadDensePicture(picture);
    if (pixmap.isNull()) {
        button->setText(fallback);
    } else {
        button->setIcon(QIcon(pixmap));
        // The icon keeps the picture's device-independent size but never exceeds the button less 2
        // pixels each way: a 40x30 picture on a 37x24 button is drawn at 35x22.
        button->setIconSize(pixmap.deviceIndependentSize().toSize().boundedTo(size - QSize(2, 2)));
    }
    return button;
}

void TMainForm::buildCaptionBar()
{
    captionBar = new QFrame(this);
    captionBar->setObjectName(u"pCaption2"_s);
    captionBar->setFrameStyle(QFrame::Box | QFrame::Plain);
    captionBar->setLineWidth(1);
    captionBar->setFixedHeight(26);
    // The bar uses the palette's tooltip base colour as background and its Mid colour as text. The
    // caption label sets its own text colour below.
    captionBar->setAutoFillBackground(true);
    QPalette infoPalette = captionBar->palette();
    infoPalette.setColor(QPalette::Window, infoPalette.color(QPalette::ToolTipBase));
    infoPalette.setColor(QPalette::WindowText, infoPalette.color(QPalette::Mid));
    captionBar->setPalette(infoPalette);

    // Function keys, the same in every keyboard layout, press the buttons from anywhere.
    calcButton = makeCaptionButton(u":/assets/CalcButton.png"_s, u"SP"_s, u"SP Калькулятор"_s, QSize(37, 24));
    calcButton->setObjectName(u"RzMenuToolbarButton1"_s);
    calcButton->setShortcut(QKeySequence(Qt::Key_F2));
    // This tooltip replaces the one makeCaptionButton set and adds the key, while the accessible
    // name keeps the plain hint.
    calcButton->setToolTip(u"SP Калькулятор (F2)"_s);
    aboutButton = makeCaptionButton(u":/assets/AboutButton.png"_s, u"?"_s, u"О программе..."_s, QSize(25, 24));
    aboutButton->setObjectName(u"RzBitBtn1"_s);
    aboutButton->setShortcut(QKeySequence(Qt::Key_F1));
    aboutButton->setToolTip(u"О программе... (F1)"_s);

    // Back and Forward have no picture file, so they get the fallback text first and then a drawn
    // arrow icon. Their accessible names are reset to leave out the key shown in the tooltip.
    backButton = makeCaptionButton(QString(), u"<"_s, u"Назад (Alt+←)"_s, QSize(21, 24));
    backButton->setObjectName(u"btnBack"_s);
    backButton->setAccessibleName(u"Назад"_s);
    backButton->setIcon(CaptionButton::arrow(Qt::LeftArrow, fromBgr(kButtonFrame)));
    backButton->setIconSize(QSize(12, 12));
    forwardButton = makeCaptionButton(QString(), u">"_s, u"Вперёд (Alt+→)"_s, QSize(21, 24));
    forwardButton->setObjectName(u"btnForward"_s);
    forwardButton->setAccessibleName(u"Вперёд"_s);
    forwardButton->setIcon(CaptionButton::arrow(Qt::RightArrow, fromBgr(kButtonFrame)));
    forwardButton->setIconSize(QSize(12, 12));

    pCaption = new CaptionLabel(captionBar);
    pCaption->setObjectName(u"pCaption"_s);
    pCaption->setFont(pixelFont(u"MS Sans Serif"_s, 13, true));
    QPalette captionPalette = pCaption->palette();
    captionPalette.setColor(QPalette::WindowText, fromBgr(kCaptionText));
    pCaption->setPalette(captionPalette);
    pCaption->setShadow(fromBgr(kCaptionShadow), 1);
    pCaption->setFixedHeight(24);

    // Each hit chosen in the search box goes through showSearchTarget, so it becomes one
    // Back/Forward step. The platform's standard Find key moves the focus into the field from
    // anywhere in the window.
    edSearch = new SearchBox(this, captionBar);
    edSearch->setFixedSize(120, 22);
    // The indexer is created empty here; startSearchIndex fills it only after the first paint.
    m_searchIndexer = new SearchIndexer(this);
    edSearch->setIndexer(m_searchIndexer);
    connect(edSearch, &SearchBox::chosen, this, [this](const SearchTarget &target) {
        ErrorReport::guarded(this, [&] { showSearchTarget(target); });
    });
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, edSearch, &SearchBox::focusField);

    auto *layout = zeroMarginLayout<QHBoxLayout>(captionBar);
    // The one-pixel margins keep the controls inside the bar's one-pixel box frame. Left to right:
    // calculator, stretching caption, Back, Forward, search, About.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addWidget(calcButton);
    layout->addWidget(pCaption, 1);
    layout->addWidget(backButton);
    layout->addWidget(forwardButton);
    layout->addWidget(edSearch);
    layout->addWidget(aboutButton);

    connect(calcButton, &QToolButton::clicked, this, &TMainForm::showCalculator);
    connect(aboutButton, &QToolButton::clicked, this, &TMainForm::showAbout);
}

// The navigator gets three callbacks instead of the window itself: one reads the current Place,
// one replays a Place and reports whether that worked, and one names a Place. The replay runs
// inside ErrorReport::guarded, so a load that throws leaves `shown` false.
void TMainForm::buildNavigation()
{
    PlaceNavigator::Hooks hooks;
    hooks.current = [this] { return currentPlace(); };
    hooks.restore = [this](const Place &place) {
        bool shown = false;
        ErrorReport::guarded(this, [&] { shown = restorePlace(place); });
        return shown;
    };
    hooks.title = [this](const Place &place) { return placeTitle(place); };
    m_navigator = new PlaceNavigator(this, std::move(hooks));
    m_navigator->setButtons(backButton, forwardButton);
}

// A widget that is not a HandbookPage, so qobject_cast gives null, is not followed. A followed
// page's reports reach the navigator only while it is the visible page.
void TMainForm::watchPage(QWidget *widget)
{
    auto *page = qobject_cast<HandbookPage *>(widget);
    if (!page)
        return;
    connect(page, &HandbookPage::placeChanged, this, [this, page](bool jump) {
        // A page loading or resizing out of sight is no step of the user's.
        if (pageArea->currentWidget() == page)
            m_navigator->pageReported(jump);
    });
}

// With no category selected, the Place carries only that negative index. For a page that is not a
// HandbookPage, the page part keeps its default.
Place TMainForm::currentPlace() const
{
    Place place;
    place.category = tcType->selectedCategory();
    if (place.category < 0)
        return place;
    if (const auto *page = qobject_cast<const HandbookPage *>(pageArea->currentWidget()))
        place.page = page->place();
    return place;
}

// Replaying fails for a category outside the tab bar. It also fails when selecting the category
// did not take, which is why the selection is read a second time. Selecting a different tab raises
// categoryChanged, which loads that page through tcTypeChange before goTo moves within it. A page
// that is not a HandbookPage counts as restored once its category shows.
bool TMainForm::restorePlace(const Place &place)
{
    if (place.category < 0 || place.category >= tcType->count())
        return false;
    if (tcType->selectedCategory() != place.category)
        tcType->selectCategory(place.category);
    if (tcType->selectedCategory() != place.category)
        return false;
    auto *page = qobject_cast<HandbookPage *>(pageArea->currentWidget());
    return !page || page->goTo(place.page);
}

// Empty for a category outside the tab bar. Otherwise the tab caption, plus an em dash and the
// page's own title when it has one: caption "A" with page title "B" gives "A — B".
QString TMainForm::placeTitle(const Place &place) const
{
    if (place.category < 0 || place.category >= tcType->count())
        return QString();
    const QString category = tcType->category(place.category).caption;
    return place.page.title.isEmpty() ? category : category + u" — "_s + place.page.title;
}

// The tabs are added in CategoryTabs::all() order, so a tab's index in tcType equals its position
// in that list. startSearchIndex relies on this when it records category indexes for search hits.
void TMainForm::buildCategoryBar()
{
    tcType = new CategoryTabBar(this);
    tcType->setObjectName(u"tcType"_s);
    tcType->setAccessibleName(u"Категории"_s);
    for (const CategoryTab &tab : CategoryTabs::all())
        tcType->addCategory(tab);
    connect(tcType, &CategoryTabBar::categoryChanged, this, &TMainForm::tcTypeChange);
    new CategoryShortcuts(this, tcType);
}

// A saved placement is applied at once and pulled onto a present screen. Without one, the window
// is centred on the primary screen's available area.
void TMainForm::placeInitially()
{
    if (m_settings.placementSaved()) {
        setGeometry(WindowPlacement::keepReachable(m_settings.normalRect(geometry()), screenRects(),
                                                   mainScreenOrigin()));
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // On a screen smaller than the window its top-left corner stays on the screen.
        const QRect available = screen->availableGeometry();
        // On a 1024x740 area at 0,0, the centre 512,370 less half of 800x550 gives 112,95. On a
        // 640x480 area it gives -80,-35, which the next line clamps to 0,0.
        const QPoint centred = available.center() - QPoint(width() / 2, height() / 2);
        move(qMax(centred.x(), available.left()), qMax(centred.y(), available.top()));
    }
}

void TMainForm::FormCreate(const QString &appFolder)
{
    // An empty appFolder falls back to the executable's folder.
    AppFolder::set(appFolder.isEmpty() ? QCoreApplication::applicationDirPath() : appFolder);
    m_mobMapStretch = m_settings.mobMapStretch();

    // The player's files: beside the program, or in the user's folder with those left beside an
    // older portable copy taken over.
    const QString folder = UserFolder::path();
    const QString questFile = QString::fromUtf16(QuestStateFile::kFileName);
    QStringList userFiles{questFile, QString::fromUtf16(CalcPlanFile::kDefaultFileName)};
    // The old quest file name joins the files to take over only when no current quest file exists
    // beside the program or in the user folder, so an old file never stands beside a current one.
    if (!QFileInfo::exists(AppFolder::file(questFile)) && !QFileInfo::exists(AppFolder::resolve(folder, questFile)))
        userFiles.append(QString::fromUtf16(QuestStateFile::kOldFileName));
    UserFolder::takeOver(AppFolder::path(), folder, userFiles);
    // This runs after takeOver, which may just have moved the old file into `folder`. When it took
    // a file over, the old plan is erased once the QuestStateFile for that folder exists.
    const bool tookOver = QuestStateFile::takeOverOldFile(folder);
    m_questStateFile = std::make_unique<QuestStateFile>(folder);
    if (tookOver)
        ErrorReport::guarded(this, [&] { m_questStateFile->eraseOldPlan(); });
}

void TMainForm::setVisible(bool visible)
{
    // The placement and the first category are settled before the window appears, so it
    // shows up once, in place, with its page already loaded.
    if (visible && !m_shownOnce) {
        // The flag limits this work to the first show. Hiding and any later show go straight to
        // QWidget::setVisible.
        m_shownOnce = true;
        restorePlacement();
        // The start's category is stored after the first paint.
        m_settings.holdWrites(true);
        FormShow();
        m_settings.holdWrites(false);
        // The first place, once the start's category is on screen; the history is not kept
        // across runs, only the category is.
        m_navigator->start();
    }
    QWidget::setVisible(visible);
}

// The stored normal rectangle is applied only if it differs from the current one. Maximising
// afterwards keeps that rectangle as the size the window restores to.
void TMainForm::restorePlacement()
{
    const QRect rect =
        WindowPlacement::keepReachable(m_settings.normalRect(geometry()), screenRects(), mainScreenOrigin());
    if (rect != geometry())
        setGeometry(rect);
    if (m_settings.maximized())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::FormShow()
{
    setWindowTitle(u"Offline Справочник для Tarnvale Online v1.4 beta"_s);

    // For any saved index other than 0, selecting it raises categoryChanged, and tcTypeChange
    // loads the page.
    const int category = m_settings.chosenCategory();
    tcType->selectCategory(category);

    // Tab 0 is selected already, so choosing it raised no change.
    if (category == 0)
        ErrorReport::guarded(this, [&] { LoadSkill(0, -1, -1); });
}

// Wrapping the load in navigate makes each category change a single Back/Forward step.
void TMainForm::tcTypeChange(int index)
{
    m_navigator->navigate([&] { ErrorReport::guarded(this, [&] { LoadSkill(index, -1, -1); }); });
}

void TMainForm::LoadSkill(int CategoryIndex, int Series, int Skill)
{
    // The signal goes out and the category is stored before the range check, so even an index
    // outside the tab bar is emitted and saved.
    Q_EMIT loadSkillStarted(CategoryIndex, Series, Skill);
    m_settings.setChosenCategory(CategoryIndex);
    // After the page has loaded, and over the window once it is shown at start.
    QTimer::singleShot(0, this, &TMainForm::reportSettingsFailure);
    DrawingSuspender suspended(this);

    if (CategoryIndex < 0 || CategoryIndex >= tcType->count())
        return;
    const CategoryTab &tab = tcType->category(CategoryIndex);
    const CategoryTabs::Target target = CategoryTabs::targetFor(tab.tag, tab.hint);
    // Main categories reuse the single skill page and pass it the tab's tag, caption, long hint,
    // Series and Skill. The skill page then sets the caption through captionChanged. Every other
    // target switches to its own page, and the caption is set here directly.
    if (target.page == CategoryTabs::Page::Main) {
        pageArea->setCurrentWidget(tsMain);
        tsMain->LoadSkill(CategoryIndex, tab.tag, tab.caption, CategoryTabs::longHint(tab.hint), Series, Skill);
        return;
    }
    QWidget *page = pageFor(target.page);
    pCaption->setText(target.caption);
    // The page loads itself when it becomes visible; one that is showing already stays as it is.
    pageArea->setCurrentWidget(page);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // normalGeometry keeps the size a maximised window restores to, and the maximised flag is
    // saved beside it. The close is always accepted.
    m_settings.setPlacement(normalGeometry(), isMaximized());
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    // The stretch comes from the maps page if it was ever built, otherwise from the value read at
    // start, so a run that never opens the maps still keeps it.
    m_settings.setMobMapStretch(tsMaps ? tsMaps->mobMapStretch() : m_mobMapStretch);
    // A failed save is reported, unless it was already, but never keeps the window open.
    try {
        m_settings.sync();
    } catch (const FileWriteError &) {
    }
    reportSettingsFailure();
    // The quest file is released last; questStateFile() returns null from here on.
    m_questStateFile.reset();
}

// Called from LoadSkill's zero timer, from the step queued after the first paint and from
// FormClose. It shows a message only when takeWriteFailure returns non-empty text.
void TMainForm::reportSettingsFailure()
{
    const QString failure = m_settings.takeWriteFailure();
    if (!failure.isEmpty())
        ErrorReport::show(this, failure);
}

// A page's request for a category becomes one Back/Forward step.
void TMainForm::showCategoryTag(CategoryTag tag)
{
    m_navigator->navigate([&] { selectCategoryTag(tag); });
}

// Selects the first tab with `tag`. When no tab has it, nothing changes.
void TMainForm::selectCategoryTag(CategoryTag tag)
{
    for (int index = 0; index < tcType->count(); ++index) {
        if (tcType->category(index).tag == tag) {
            tcType->selectCategory(index);
            return;
        }
    }
}

// With Show false the maps page is only asked, and built if needed, with no Back/Forward step.
// With Show true the lookup and its display form one step. Either way the result is what the maps
// page returns.
bool TMainForm::GetNPCMap(bool Show, const QString &Name)
{
    if (!Show)
        return mapsPage()->GetNPCMap(false, Name);
    bool found = false;
    m_navigator->navigate([&] { found = mapsPage()->GetNPCMap(true, Name); });
    return found;
}

bool TMainForm::GetMOBMap(const QString &Name)
{
    bool found = false;
    m_navigator->navigate([&] { found = mapsPage()->GetMOBMap(Name); });
    return found;
}

namespace {
// Builds a page the first time it is wanted and puts it into the page area.
template <typename Page, typename Make>
Page *ensurePage(Page *&page, QStackedWidget *area, const QString &name, Make make,
                 const std::function<void(QWidget *)> &added)
{
    // `page` refers to the window's own member pointer, so the new page is stored there. Later
    // calls return it without calling `make` or `added`.
    if (!page) {
        page = make();
        page->setObjectName(name);
        area->addWidget(page);
        added(page);
    }
    return page;
}
} // namespace

MapsPage *TMainForm::mapsPage()
{
    // The new maps page takes the stretch setting read at start; from then on FormClose reads the
    // setting back from the page.
    return ensurePage(tsMaps, pageArea, u"tsMaps"_s, [this] {
        auto *maps = new MapsPage(this);
        maps->setMobMapStretch(m_mobMapStretch);
        return maps;
    }, [this](QWidget *page) { watchPage(page); });
}

QWidget *TMainForm::pageFor(CategoryTabs::Page which)
{
    const auto watch = [this](QWidget *page) { watchPage(page); };
    // QuestPage and MapsPage are built with the window passed in, the others with no argument.
    // Main, and any value not listed, fall through to the skill page.
    switch (which) {
    case CategoryTabs::Page::Quest:
        return ensurePage(tsQuest, pageArea, u"tsQuest"_s, [this] { return new QuestPage(this); }, watch);
    case CategoryTabs::Page::Mastery:
        return ensurePage(tsMastery, pageArea, u"tsMastery"_s, [] { return new ReferencePage; }, watch);
    case CategoryTabs::Page::Guide:
        return ensurePage(tsGuide, pageArea, u"tsGuide"_s, [] { return new GuidePage; }, watch);
    case CategoryTabs::Page::Maps:
        return mapsPage();
    case CategoryTabs::Page::Prot:
        return ensurePage(tsProt, pageArea, u"tsProt"_s, [] { return new ArmourPage; }, watch);
    case CategoryTabs::Page::Items:
        return ensurePage(tsItems, pageArea, u"tsItems"_s, [] { return new ItemsPage; }, watch);
    case CategoryTabs::Page::Main:
        break;
    }
    return tsMain;
}

void TMainForm::startSearchIndex()
{
    // Returns at once while an index exists or is being built, so the index is built at most once
    // while those conditions hold.
    if (m_searchIndexer->index() || m_searchIndexer->isBuilding())
        return;
    SearchSources sources;
    sources.folder = AppFolder::path();
    const QList<CategoryTab> &tabs = CategoryTabs::all();
    // Each index is the tab's position in CategoryTabs::all(), which matches its index in tcType.
    // Each mastery tab is added with its caption in both name fields. When several tabs have the
    // Weapons tag, the last one wins.
    for (int index = 0; index < tabs.size(); ++index) {
        const CategoryTab &tab = tabs.at(index);
        if (tab.tag == CategoryTag::Mastery)
            sources.masteries.append({index, tab.caption, tab.caption});
        else if (tab.tag == CategoryTag::Weapons)
            sources.weapons = {index, CategoryTabs::longHint(tab.hint), tab.caption};
    }
    m_searchIndexer->setSources(sources);
    m_searchIndexer->rebuild();
}

void TMainForm::showSearchTarget(const SearchTarget &target)
{
    // Each search hit shown becomes one Back/Forward step.
    m_navigator->navigate([&] { showSearchHit(target); });
}

void TMainForm::showSearchHit(const SearchTarget &target)
{
    switch (target.kind) {
    case SearchKind::Skill:
    case SearchKind::Weapon:
        // A category outside the tab bar is ignored.
        if (target.category < 0 || target.category >= tcType->count())
            return;
        // The category tab, then the series and skill tabs, each loading what its click loads:
        // the series' own skill strip and columns before the skill.
        tcType->selectCategory(target.category);
        LoadSkill(target.category, target.major, -1);
        LoadSkill(target.category, target.major, target.minor);
        return;
    case SearchKind::Armour:
        // Selecting the tab loads its page through tcTypeChange and pageFor if needed. The page
        // pointers stay null only when no tab has that tag, and then the hit is dropped.
        selectCategoryTag(CategoryTag::Armour);
        if (tsProt)
            tsProt->showSet(target.major, target.minor);
        return;
    case SearchKind::Item:
        selectCategoryTag(CategoryTag::Items);
        if (tsItems)
            tsItems->showItem(target.major, target.minor, target.row);
        return;
    case SearchKind::Quest:
        selectCategoryTag(CategoryTag::Quests);
        if (tsQuest)
            tsQuest->showQuest(target.level, target.minor);
        return;
    case SearchKind::Npc:
        // NPC and monster hits go straight to the maps page and build it if needed; no category
        // tab is selected here.
        mapsPage()->showNpc(target.major, target.minor);
        return;
    case SearchKind::Monster:
        mapsPage()->showMob(target.major, target.minor);
        return;
    }
}

void TMainForm::setCalcForm(TCalcForm *form)
{
    // m_calcForm is a QPointer, so it reads null once the form is deleted, and ensureCalcForm then
    // builds a new one.
    m_calcForm = form;
    if (form) {
        // F1 opens the About window from the calculator too, over the calculator.
        auto *about = new QShortcut(QKeySequence(Qt::Key_F1), form);
        // The About box is parented to the calculator, so it opens over it. The main window's own
        // F1 is on aboutButton.
        connect(about, &QShortcut::activated, form, [form] {
            TAboutForm box(form);
            box.exec();
        });
    }
}

TCalcForm *TMainForm::calcForm() const
{
    return m_calcForm;
}

TCalcForm *TMainForm::ensureCalcForm()
{
    // Built with the window as parent the first time it is needed, whether from a calculator click
    // or from the step queued after the first paint.
    if (!m_calcForm)
        setCalcForm(new TCalcForm(this));
    return m_calcForm;
}

bool TMainForm::event(QEvent *event)
{
    // Only the first Paint event queues the start work, and the flag blocks every later one. The
    // zero timer runs the work after that paint is done. Its order: write the settings held back
    // during the first show, report a failed write, build the calculator, then start indexing.
    if (event->type() == QEvent::Paint && !m_calcFormScheduled) {
        m_calcFormScheduled = true;
        QTimer::singleShot(0, this, [this] {
            try {
                m_settings.sync();
            } catch (const FileWriteError &) {
            }
            reportSettingsFailure();
            ensureCalcForm();
            startSearchIndex();
        });
    }
    return QWidget::event(event);
}

void TMainForm::showCalculator()
{
    // raise and activateWindow bring a calculator that is already open to the front.
    TCalcForm *calc = ensureCalcForm();
    calc->show();
    calc->raise();
    calc->activateWindow();
}

void TMainForm::showAbout()
{
    {
        TAboutForm about(this);
        about.exec();
    }
    tcType->setFocus();
}
