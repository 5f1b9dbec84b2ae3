#include "NpcMapPage.h"

#include "MarkerImage.h"
#include "NpcMarkers.h"
#include "data/Colors.h"
#include "data/JpegLoader.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/ZeroMargins.h"

#include <QEvent>
#include <QResource>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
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
    TabbedRowDelegate(QList<int> stops, QObject *parent) : QStyledItemDelegate(parent), m_stops(std::move(stops)) {}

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
};

} // namespace

NpcMapPage::NpcMapPage(int map, QWidget *parent) : QWidget(parent), m_map(map)
{
    const bool town = map < 3;
    auto *content = new QWidget;
    content->setObjectName(u"npcContent%1"_s.arg(map + 1));

    m_list = new QListWidget(content);
    m_list->setObjectName(u"lbNPC%1"_s.arg(map + 1));
    m_list->setAccessibleName(town ? u"Список NPC города"_s : u"Список NPC вне городов"_s);
    m_list->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    m_list->setItemDelegate(new TabbedRowDelegate(NpcMaps::tabStops(map), m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(town ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int rowHeight = QFontMetrics(m_list->font()).height() + 2;
    for (const QString &row : NpcMaps::rows(map)) {
        auto *item = new QListWidgetItem(row, m_list);
        // A screen reader reads the fields as a sentence rather than with tab characters.
        const QString readable = QString(row).replace(u'\t', u", "_s);
        item->setData(Qt::AccessibleTextRole, readable);
        // The narrow list outside the towns cuts long roles off; the hint has the whole row.
        item->setToolTip(readable);
        if (town)
            item->setSizeHint(QSize(NpcMaps::scrollExtent(map), rowHeight));
    }
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { lbNPCClick(); });
    m_list->viewport()->installEventFilter(this);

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
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(m_scroll);
}

const NPCMarkers &NpcMapPage::table() const
{
    return NpcMaps::markers(m_map);
}

QString NpcMapPage::rowText(int row) const
{
    const QListWidgetItem *item = m_list->item(row);
    return item ? item->text() : QString();
}

int NpcMapPage::rowCount() const
{
    return m_list->count();
}

void NpcMapPage::ImgNPCMove(QPoint position)
{
    const int k = NpcMaps::hitTest(table(), position);
    if (k == m_image->tag())
        return;
    if (k >= 1)
        m_image->setCursor(Qt::PointingHandCursor);
    else
        m_image->unsetCursor();
    m_image->setTag(k);
}

void NpcMapPage::ImgNPCPaint()
{
    const int k = m_image->tag();
    if (k == -1)
        return;
    m_image->clearOutlines();
    for (const NpcMaps::Outline &o : NpcMaps::frame(table(), k))
        m_image->addOutline(o.rect, fromBgr(o.bgr), 1);
    const QSignalBlocker blocker(m_list);
    if (k >= 1 && k <= table().Count) {
        m_list->setCurrentRow(k - 1);
        m_list->scrollToItem(m_list->item(k - 1));
    } else {
        m_list->setCurrentRow(-1);
        m_list->clearSelection();
    }
}

void NpcMapPage::lbNPCClick()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    m_image->setTag(selected.isEmpty() ? 0 : m_list->row(selected.first()) + 1);
    ImgNPCPaint();
}

void NpcMapPage::showRow(int row)
{
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(row);
    }
    lbNPCClick();
}

void NpcMapPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The towns draw their frame again when shown; the page outside the towns does not.
    if (m_map < 3)
        ImgNPCPaint();
}

bool NpcMapPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click on the list's blank area counts as a click too: it frames the selected
        // row again, or nothing when no row is selected.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_list->itemAt(mouse->position().toPoint()))
            lbNPCClick();
    } else if (watched == m_scroll->widget() && event->type() == QEvent::Resize) {
        const int height = qMax(120, m_scroll->widget()->height() - 2 * kMargin);
        m_list->resize(m_list->width(), height);
    }
    return QWidget::eventFilter(watched, event);
}
