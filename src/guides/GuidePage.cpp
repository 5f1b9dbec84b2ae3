#include "GuidePage.h"

#include "GuideList.h"
#include "GuideViewLoader.h"
#include "GuideViewModule.h"
#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/ZeroMargins.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr int kGuideListWidth = 195;
constexpr int kSplitterBar = 7;
constexpr int kGuideRowHeight = 16;
constexpr int kSortHeight = 34;
constexpr int kFileNameRole = Qt::UserRole;

QString guideFolder()
{
    return AppFolder::file(DataFiles::kGuides.toString());
}
} // namespace

GuidePage::GuidePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"tsGuide"_s);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(u"Splitter1"_s);
    m_splitter->setHandleWidth(kSplitterBar);
    m_splitter->setChildrenCollapsible(false);

    auto *left = new QWidget(m_splitter);
    lbGuide = new QListWidget(left);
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
        m_sortButtons->addButton(button, item);
        sortRow->addWidget(button, 1);
    }
    m_sortButtons->button(0)->setChecked(true);
    connect(m_sortButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            rgGuideSortClick();
    });

    auto *leftLayout = zeroMarginLayout<QVBoxLayout>(left);
    leftLayout->addWidget(lbGuide, 1);
    leftLayout->addWidget(rgGuideSort);

    m_viewArea = new QStackedWidget(m_splitter);
    m_viewArea->setObjectName(u"viewArea"_s);
    m_viewArea->setMinimumWidth(40);
    auto *blank = new QWidget(m_viewArea);
    blank->setAutoFillBackground(true);
    blank->setBackgroundRole(QPalette::Base);
    m_viewArea->addWidget(blank);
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
    m_splitter->setSizes({kGuideListWidth, 800 - kGuideListWidth - kSplitterBar});

    zeroMarginLayout<QVBoxLayout>(this)->addWidget(m_splitter);

    connect(lbGuide, &QListWidget::currentRowChanged, this, [this] {
        ErrorReport::guarded(this, [&] { lbGuideClick(); });
    });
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
    if (lbGuide->count() == 0)
        ErrorReport::guarded(this, [&] { tsGuideLoad(); });
    // The engine starts once the list is on screen, so the page never opens blank.
    if (!m_viewTried)
        QTimer::singleShot(0, this, [this] { ensureView(); });
}

void GuidePage::tsGuideLoad()
{
    const QSignalBlocker block(lbGuide);
    lbGuide->clear();
    const auto mode = m_sortButtons->checkedId() == 1 ? GuideList::ByArrival : GuideList::Alphabetical;
    const QList<GuideEntry> entries = GuideList::load(guideFolder(), mode);
    for (const GuideEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text);
        item->setData(kFileNameRole, entry.fileName);
        item->setSizeHint(QSize(0, kGuideRowHeight));
        item->setToolTip(entry.text);
        lbGuide->addItem(item);
    }
}

void GuidePage::rgGuideSortClick()
{
    ErrorReport::guarded(this, [&] { tsGuideLoad(); });
}

void GuidePage::lbGuideClick()
{
    const QListWidgetItem *item = lbGuide->currentItem();
    if (!item)
        return;
    // The file name kept with the entry: the entry's text may end otherwise for a file whose
    // name is not the usual seven characters.
    const QString name = item->data(kFileNameRole).toString();
    const QString path = AppFolder::entry(guideFolder(), name);
    if (path.isEmpty())
        return;
    m_shownUrl = guideFileUrl(path);
    if (ensureView())
        m_module->navigate(WebBrowser1, m_shownUrl);
}

bool GuidePage::ensureView()
{
    if (m_viewTried)
        return WebBrowser1 != nullptr;
    m_viewTried = true;
    QString error;
    m_module = GuideViewLoader::load(&error);
    if (m_module) {
        WebBrowser1 = m_module->createView(guideFolder(), m_viewArea);
        if (WebBrowser1) {
            WebBrowser1->setObjectName(u"WebBrowser1"_s);
            WebBrowser1->setAccessibleName(u"Гайд"_s);
            m_viewArea->addWidget(WebBrowser1);
            m_viewArea->setCurrentWidget(WebBrowser1);
        } else {
            error = u"Модуль просмотра гайдов не смог создать окно просмотра."_s;
        }
    }
    if (!WebBrowser1) {
        m_viewMessage->setText(u"Гайды нельзя показать.\n\n"_s + error);
        m_viewArea->setCurrentWidget(m_viewMessage);
    }
    Q_EMIT viewReady();
    return WebBrowser1 != nullptr;
}
