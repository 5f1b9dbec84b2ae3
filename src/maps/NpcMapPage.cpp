#include "NpcMapPage.h"

#include "MarkerImage.h"
#include "NpcListModel.h"
#include "NpcMarkers.h"
#include "data/Colors.h"
#include "data/JpegLoader.h"
#include "widgets/CellFocus.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/ZeroMargins.h"

#include <QEvent>
#include <QResource>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMargin = 8;
constexpr int kTownMapLeft = 272;
constexpr int kOtherListWidth = 180;

// Rows of tab-separated fields drawn at the list's tab stops (given in quarters of the
// font's average character width); a tab past the last stop goes on to the next multiple of
// it, at least a space further on.
class TabbedRowDelegate : public QStyledItemDelegate
{
public:
    // A row `width` wide, when not 0, scrolls the list sideways over it.
    TabbedRowDelegate(QList<int> stops, int width, QObject *parent)
        : QStyledItemDelegate(parent), m_stops(std::move(stops)), m_width(width)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_width <= 0)
            return QStyledItemDelegate::sizeHint(option, index);
        return QSize(m_width, QFontMetrics(option.font).height() + 2);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QFontMetrics fm(opt.font);
        const int unit = fm.averageCharWidth();
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect r = opt.rect.adjusted(2, 0, 0, 0);
        int x = 0;
        const QStringList fields = text.split(u'\t');
        for (int i = 0; i < fields.size(); ++i) {
            if (i > 0)
                x = nextStop(x, unit, fm.horizontalAdvance(u' '));
            painter->drawText(QRect(r.left() + x, r.top(), r.width() * 4, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                              fields.at(i));
            x += fm.horizontalAdvance(fields.at(i));
        }
        painter->restore();
        paintCellFocus(*painter, opt);
    }

private:
    int nextStop(int x, int unit, int space) const
    {
        for (int stop : m_stops) {
            if (stop * unit / 4 > x)
                return stop * unit / 4;
        }
        const int last = qMax(1, m_stops.isEmpty() ? 8 * unit : m_stops.last() * unit / 4);
        return ((x + space) / last + 1) * last;
    }

    QList<int> m_stops;
    int m_width;
};

} // namespace

NpcMapPage::NpcMapPage(int map, QWidget *parent) : QWidget(parent), m_map(map)
{
    const bool town = map < 3;
    auto *content = new QWidget;
    content->setObjectName(u"npcContent%1"_s.arg(map + 1));

    m_model = new NpcListModel(map, this);
    m_list = new QListView(content);
    m_list->setObjectName(u"lbNPC%1"_s.arg(map + 1));
    m_list->setAccessibleName(town ? u"Список NPC города"_s : u"Список NPC вне городов"_s);
    m_list->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    m_list->setItemDelegate(new TabbedRowDelegate(NpcMaps::tabStops(map), town ? NpcMaps::scrollExtent(map) : 0, m_list));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(town ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // On the selection, not the current row: a mouse press makes the row current before it
    // selects it, and a choice read then would find nothing selected.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_choosing && !(m_blankClick && !m_list->selectionModel()->hasSelection()))
            lbNPCClick();
    });
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);

    m_image = new MarkerImage(content);
    m_image->setObjectName(u"imgNPC%1"_s.arg(map + 1));
    m_image->setAccessibleName(town ? u"Карта города с NPC"_s : u"Карта NPC вне городов"_s);
    m_image->setAccessibleDescription(u"Выберите NPC в списке, чтобы отметить его место на карте"_s);
    ErrorReport::guarded(this, [&] {
        // Compiled in: read from the program itself, never from a file.
        const QResource picture(NpcMaps::pictureResource(map));
        if (!picture.isValid())
            throw HandbookError(u"Нет встроенной карты %1"_s.arg(picture.fileName()));
        m_image->setPicture(DecodeJpeg(picture.uncompressedData(), picture.fileName()));
    });
    connect(m_image, &MarkerImage::pointerMoved, this, &NpcMapPage::ImgNPCMove);
    connect(m_image, &MarkerImage::clicked, this, [this] { ImgNPCPaint(); });

    const int listWidth = town ? kTownMapLeft - 2 * kMargin : kOtherListWidth;
    const int imageLeft = town ? kTownMapLeft : kMargin + kOtherListWidth + kMargin;
    m_list->setGeometry(kMargin, kMargin, listWidth, 300);
    m_image->move(imageLeft, kMargin);
    const QSize picture = m_image->sizeHint();
    content->setMinimumSize(imageLeft + picture.width() + kMargin, picture.height() + 2 * kMargin);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Only there for a short window: the list and the map are the stops, not the page around them.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);
    content->installEventFilter(this);
    for (QScrollBar *bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &NpcMapPage::shownChanged);
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(m_scroll);
}

const NPCMarkers &NpcMapPage::table() const
{
    return NpcMaps::markers(m_map);
}

int NpcMapPage::currentRow() const
{
    return m_list->currentIndex().row();
}

void NpcMapPage::ImgNPCMove(QPoint position)
{
    const int k = NpcMaps::hitTest(table(), position);
    if (k == m_pointedMarker)
        return;
    if (k >= 1)
        m_image->setCursor(Qt::PointingHandCursor);
    else
        m_image->unsetCursor();
    m_pointedMarker = k;
}

void NpcMapPage::ImgNPCPaint()
{
    choose(m_pointedMarker);
}

void NpcMapPage::choose(int marker)
{
    if (marker == -1)
        return;
    const bool changed = marker != m_chosenMarker;
    m_chosenMarker = marker;
    m_image->clearOutlines();
    for (const NpcMaps::Outline &o : NpcMaps::frame(table(), marker))
        m_image->addOutline(o.rect, fromBgr(o.bgr), 1);
    const QScopedValueRollback choosing(m_choosing, true);
    if (marker >= 1 && marker <= table().Count) {
        const QModelIndex index = m_model->index(marker - 1);
        m_list->setCurrentIndex(index);
        m_list->scrollTo(index);
    } else {
        m_list->setCurrentIndex(QModelIndex());
        m_list->clearSelection();
    }
    if (changed)
        Q_EMIT shownChanged();
}

void NpcMapPage::lbNPCClick()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    choose(selected.isEmpty() ? 0 : selected.first().row() + 1);
}

void NpcMapPage::showRow(int row)
{
    if (row < 0) {
        choose(0);
        return;
    }
    {
        const QScopedValueRollback choosing(m_choosing, true);
        m_list->setCurrentIndex(m_model->index(row));
    }
    lbNPCClick();
}

void NpcMapPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The towns draw their frame again when shown; the page outside the towns does not.
    if (m_map < 3)
        choose(m_chosenMarker);
}

bool NpcMapPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click on the list's blank area counts as a click too: it frames the selected
        // row again, or nothing when no row is selected.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_list->indexAt(mouse->position().toPoint()).isValid()) {
            lbNPCClick();
            // The list then drops its selection; the frame and the current row stay.
            m_blankClick = true;
            QTimer::singleShot(0, this, [this] { m_blankClick = false; });
        }
    } else if (watched == m_list && event->type() == QEvent::FocusIn && !m_list->currentIndex().isValid()
               && m_model->rowCount() > 0) {
        // The focus needs a row to show on: the first becomes current, nothing is chosen.
        const QScopedValueRollback choosing(m_choosing, true);
        m_list->selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::NoUpdate);
    } else if (watched == m_scroll->widget() && event->type() == QEvent::Resize) {
        const int height = qMax(120, m_scroll->widget()->height() - 2 * kMargin);
        m_list->resize(m_list->width(), height);
    }
    return QWidget::eventFilter(watched, event);
}
