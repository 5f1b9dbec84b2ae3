/*
 * Builds the guides page: a splitter with the guide list and its two sort buttons on one side, and
 * on the other a stacked area holding a blank widget, an error label or the HTML view. The first
 * showing loads the list and, one event-loop turn later, calls ensureView, which tries the view
 * module once and adds its view or shows why there is none. A chosen row shows its guide through
 * showGuide. place and goTo save and restore the sort, the shown file and the list's scroll, while
 * m_quiet mutes the row handler during changes the code makes itself.
 */
#include "GuidePage.h"

#include "GuideList.h"
#include "GuideViewLoader.h"
#include "GuideViewModule.h"
#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/StickyScroll.h"
#include "widgets/ZeroMargins.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr int kGuideListWidth = 195;
constexpr int kSplitterBar = 7;
constexpr int kSortHeight = 34;

// Resolved afresh on each call; loading, showing, goTo and the view's creation all take the guide
// folder from here.
QString guideFolder()
{
    return AppFolder::file(DataFiles::kGuides.toString());
}
} // namespace

GuidePage::GuidePage(QWidget *parent) : HandbookPage(parent)
{
    setObjectName(u"tsGuide"_s);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(u"Splitter1"_s);
    m_splitter->setHandleWidth(kSplitterBar);
    m_splitter->setChildrenCollapsible(false);

    auto *left = new QWidget(m_splitter);
    lbGuide = new QListView(left);
    m_guides = new GuideListModel(lbGuide);
    lbGuide->setModel(m_guides);
    lbGuide->setObjectName(u"lbGuide"_s);
    lbGuide->setAccessibleName(u"Список гайдов"_s);
    lbGuide->setFont(pixelFont(u"MS Sans Serif"_s, 13));
    lbGuide->setSelectionMode(QAbstractItemView::SingleSelection);
    lbGuide->setUniformItemSizes(true);
    lbGuide->setTextElideMode(Qt::ElideRight);
    lbGuide->setMinimumWidth(40);

    rgGuideSort = new QGroupBox(u" Сортировка по "_s, left);
    rgGuideSort->setObjectName(u"rgGuideSort"_s);
    rgGuideSort->setAccessibleName(u"Сортировка по"_s);
    rgGuideSort->setFixedHeight(kSortHeight);
    rgGuideSort->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    m_sortButtons = new QButtonGroup(rgGuideSort);
    auto *sortRow = new QHBoxLayout(rgGuideSort);
    sortRow->setContentsMargins(3, 0, 0, 0);
    sortRow->setSpacing(0);
    const QString sortTexts[] = {u"алфавиту"_s, u"поступлению"_s};
    for (int item = 0; item < 2; ++item) {
        auto *button = new QRadioButton(sortTexts[item], rgGuideSort);
        button->setObjectName(item == 0 ? u"rgGuideSortAlphabet"_s : u"rgGuideSortArrival"_s);
        // Button ids 0 and 1 match SortMode Alphabetical and ByArrival; checkedId() == 1 is read
        // as ByArrival throughout.
        m_sortButtons->addButton(button, item);
        sortRow->addWidget(button, 1);
    }
    // Checked before the handler is connected, so the starting alphabet order triggers no reload.
    m_sortButtons->button(0)->setChecked(true);
    // idToggled fires for the button turned off as well as the one turned on; acting only on the
    // checked one gives one reload per switch.
    connect(m_sortButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            rgGuideSortClick();
            Q_EMIT placeChanged();
        }
    });

    auto *leftLayout = zeroMarginLayout<QVBoxLayout>(left);
    leftLayout->addWidget(lbGuide, 1);
    leftLayout->addWidget(rgGuideSort);

    m_viewArea = new QStackedWidget(m_splitter);
    m_viewArea->setObjectName(u"viewArea"_s);
    m_viewArea->setMinimumWidth(40);
    m_blank = new QWidget(m_viewArea);
    m_blank->setAutoFillBackground(true);
    m_blank->setBackgroundRole(QPalette::Base);
    m_viewArea->addWidget(m_blank);
    m_viewMessage = new QLabel(m_viewArea);
    m_viewMessage->setObjectName(u"viewMessage"_s);
    m_viewMessage->setWordWrap(true);
    m_viewMessage->setTextFormat(Qt::PlainText);
    m_viewMessage->setAlignment(Qt::AlignCenter);
    m_viewMessage->setMargin(16);
    m_viewMessage->setFont(pixelFont(u"MS Sans Serif"_s, 13, true));
    m_viewArea->addWidget(m_viewMessage);

    m_splitter->addWidget(left);
    m_splitter->addWidget(m_viewArea);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // The view gets the rest of an 800-pixel width: 800 - 195 - 7 = 598.
    m_splitter->setSizes({kGuideListWidth, 800 - kGuideListWidth - kSplitterBar});

    zeroMarginLayout<QVBoxLayout>(this)->addWidget(m_splitter);

    // Row changes made under m_quiet are ignored; any other change runs lbGuideClick inside
    // ErrorReport::guarded, and the place changes whether or not that succeeded.
    connect(lbGuide->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_quiet)
            return;
        ErrorReport::guarded(this, [&] { lbGuideClick(); });
        Q_EMIT placeChanged();
    });
    connect(lbGuide->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT placeChanged(); });
    connect(lbGuide->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT placeChanged(); });
    // lbGuideDblClick does nothing: the click before it has shown the guide.
}

QString GuidePage::viewError() const
{
    return m_viewMessage->text();
}

void GuidePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tsGuideShow();
}

void GuidePage::tsGuideShow()
{
    // Scanned until the folder gives guides: an empty list is tried again at each showing.
    if (!m_loaded)
        ErrorReport::guarded(this, [&] { tsGuideLoad(); });
    // The engine starts once the list is on screen, so the page never opens blank.
    if (!m_viewTried)
        QTimer::singleShot(0, this, [this] { ensureView(); });
}

void GuidePage::tsGuideLoad()
{
    // The rollback restores m_quiet even when load throws, so the row change caused by resetting
    // the model is never taken for a user's choice.
    const QScopedValueRollback quiet(m_quiet, true);
    const auto mode = m_sortButtons->checkedId() == 1 ? GuideList::ByArrival : GuideList::Alphabetical;
    // Emptied first: if load throws, the list stays empty and m_loaded false, so the next showing
    // tries again.
    m_guides->setEntries({});
    m_loaded = false;
    m_guides->setEntries(GuideList::load(guideFolder(), mode));
    m_loaded = m_guides->rowCount() > 0;
}

void GuidePage::rgGuideSortClick()
{
    ErrorReport::guarded(this, [&] { tsGuideLoad(); });
}

void GuidePage::lbGuideClick()
{
    const int row = currentRow();
    if (row < 0 || row >= m_guides->rowCount())
        return;
    // The file name kept with the entry: the entry's text may end otherwise for a file whose
    // name is not the usual seven characters.
    showGuide(m_guides->entries().at(row).fileName);
}

void GuidePage::showGuide(const QString &fileName)
{
    const QString path = AppFolder::entry(guideFolder(), fileName);
    // An empty path means the name reaches no file inside the folder; the shown name and URL then
    // stay as they were.
    if (path.isEmpty())
        return;
    // Kept before the view is asked for, so place() and shownUrl() follow the choice even when no
    // view can be made.
    m_shownName = fileName;
    m_shownUrl = guideFileUrl(path);
    // A click can come before the deferred ensureView call; the view is then made here.
    if (ensureView()) {
        m_viewArea->setCurrentWidget(guideView);
        m_module->navigate(guideView, m_shownUrl);
    }
}

int GuidePage::currentRow() const
{
    const QModelIndex current = lbGuide->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void GuidePage::setCurrentRow(int row)
{
    lbGuide->setCurrentIndex(m_guides->index(row, 0));
}

// The guide shown is the place's key, also after the list was sorted anew and has no row chosen.
PagePlace GuidePage::place() const
{
    PagePlace out;
    out.tab = m_sortButtons->checkedId() == 1 ? u"arrival"_s : u"alphabet"_s;
    out.title = u"Список гайдов"_s;
    if (!m_shownName.isEmpty()) {
        out.key = QStringList{m_shownName};
        const int row = m_guides->rowOf(m_shownName);
        // A shown guide that is no longer listed keeps its file name as the title.
        out.title = row >= 0 ? m_guides->entries().at(row).title : m_shownName;
    }
    out.scroll = scrollPosition(lbGuide);
    return out;
}

bool GuidePage::goTo(const PagePlace &place)
{
    // An empty tab counts as alphabet; any other unknown tab refuses the place.
    int sort = 0;
    if (place.tab == u"arrival")
        sort = 1;
    else if (!place.tab.isEmpty() && place.tab != u"alphabet")
        return false;
    if (place.key.size() > 1)
        return false;
    // The list is read (as showing the page would) to tell whether the guide is still there.
    if (!m_loaded)
        ErrorReport::guarded(this, [&] { tsGuideLoad(); });
    const QString name = place.key.value(0);
    // Refused while nothing but the list has changed: a name that is not listed, or one no longer
    // reachable inside the folder.
    if (!name.isEmpty() && (m_guides->rowOf(name) < 0 || AppFolder::entry(guideFolder(), name).isEmpty()))
        return false;

    // Checking the other button reloads the list in the new order through idToggled, so the rows
    // looked up below belong to that order.
    if (m_sortButtons->checkedId() != sort)
        m_sortButtons->button(sort)->setChecked(true);
    if (name.isEmpty()) {
        // Nothing chosen: the list without a choice and the view blank, as at the start.
        const QScopedValueRollback quiet(m_quiet, true);
        setCurrentRow(-1);
        m_shownName.clear();
        m_shownUrl.clear();
        if (m_viewArea->currentWidget() == guideView)
            m_viewArea->setCurrentWidget(m_blank);
    } else if (currentRow() != m_guides->rowOf(name)) {
        setCurrentRow(m_guides->rowOf(name));
    } else if (m_shownName != name) {
        ErrorReport::guarded(this, [&] { showGuide(name); });
    }
    // Set last, after any reload caused by the sort change.
    setStickyScroll(lbGuide, place.scroll);
    return true;
}

bool GuidePage::ensureView()
{
    // One attempt per page: after a failure the message stays and every later call returns false.
    if (m_viewTried)
        return guideView != nullptr;
    m_viewTried = true;
    QString error;
    m_module = GuideViewLoader::load(&error);
    if (m_module) {
        guideView = m_module->createView(guideFolder(), m_viewArea);
        if (guideView) {
            guideView->setObjectName(u"WebBrowser1"_s);
            guideView->setAccessibleName(u"Гайд"_s);
            // A screen reader must not find the guide in the view while another page is shown.
            installDocumentViewAccessible(guideView);
            m_viewArea->addWidget(guideView);
            m_viewArea->setCurrentWidget(guideView);
        } else {
            error = u"Модуль просмотра гайдов не смог создать окно просмотра."_s;
        }
    }
    // Reached when the module failed to load or made no view; error holds the reason for either
    // case.
    if (!guideView) {
        m_viewMessage->setText(u"Гайды нельзя показать.\n\n"_s + error);
        m_viewArea->setCurrentWidget(m_viewMessage);
    }
    // Emitted once per page, on success and failure alike, since m_viewTried stops every later
    // call before this point.
    Q_EMIT viewReady();
    return guideView != nullptr;
}
