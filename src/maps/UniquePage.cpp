#include "UniquePage.h"

#include "MarkerImage.h"
#include "UniqueListModel.h"
#include "data/AppFolder.h"
#include "data/JpegLoader.h"
#include "widgets/CellFocus.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/ImageList.h"
#include "widgets/ZeroMargins.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

// The style's own mark of the focused item hardly differs from a selected one: a dotted frame
// around the whole item, drawn in the text colour (only the picture and the name are highlighted).
class FocusedItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem frame = option;
        frame.state &= ~QStyle::State_Selected;
        paintCellFocus(*painter, frame);
    }
};

} // namespace

UniquePage::UniquePage(QWidget *parent) : QWidget(parent)
{
    captionLabel = new QLabel(u"Точки появления уникальных МОБов"_s, this);
    captionLabel->setObjectName(u"RzLabel29"_s);
    captionLabel->setFont(pixelFont(u"MS Sans Serif"_s, 11, true));

    m_model = new UniqueListModel(this);
    const ImageList &pictures = ImageList::list5();
    QList<QIcon> icons;
    for (int i = 0; i < m_model->rowCount(); ++i)
        icons.append(QIcon(pictures.pixmap(i)));
    m_model->setIcons(icons);
    lvUnique = new QListView(this);
    lvUnique->setObjectName(u"lvUnique"_s);
    lvUnique->setAccessibleName(u"Уникальные МОБы"_s);
    lvUnique->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    lvUnique->setViewMode(QListView::IconMode);
    lvUnique->setMovement(QListView::Static);
    lvUnique->setFlow(QListView::TopToBottom);
    lvUnique->setWrapping(false);
    lvUnique->setWordWrap(false);
    lvUnique->setIconSize(QSize(60, 60));
    lvUnique->setSelectionMode(QAbstractItemView::SingleSelection);
    lvUnique->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvUnique->setFixedSize(109, 368);
    lvUnique->setTextElideMode(Qt::ElideRight);
    lvUnique->setGridSize(QSize(100, 88));
    lvUnique->setModel(m_model);
    lvUnique->setItemDelegate(new FocusedItemDelegate(lvUnique));
    connect(lvUnique->selectionModel(), &QItemSelectionModel::selectionChanged, this, &UniquePage::lvUniqueSelectItem);

    // The map is a plain picture: its spawn places are part of it and nothing on it is clickable.
    imUnique = new MarkerImage(this);
    imUnique->setObjectName(u"imUnique"_s);
    imUnique->setAccessibleName(u"Карта появления уникального МОБа"_s);
    imUnique->setCentred(true);
    imUnique->setBorder(true);
    imUnique->setFixedSize(370, 370);
    imUnique->setMouseTracking(false);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(lvUnique, 0, Qt::AlignTop);
    row->addWidget(imUnique, 0, Qt::AlignTop);
    row->addStretch(1);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(6);
    column->addWidget(captionLabel);
    column->addLayout(row);
    column->addStretch(1);
    // The designed sizes are fixed: on a short window the page scrolls instead of growing it.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Only there for a short window: the list is the stop, not the page around it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(m_scroll);
    for (QScrollBar *bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &UniquePage::shownChanged);
}

QString UniquePage::chosenName() const
{
    const QModelIndexList selected = lvUnique->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data(UniqueListModel::NameRole).toString();
}

bool UniquePage::choose(const QString &name)
{
    const int row = m_model->rowOfName(name);
    if (row < 0)
        return false;
    // Hidden, the page would choose its first monster when it comes on screen.
    m_keepChoiceOnShow = !isVisible();
    lvUnique->setCurrentIndex(m_model->index(row));
    return true;
}

void UniquePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_model->rowCount() > 0 && !std::exchange(m_keepChoiceOnShow, false))
        lvUnique->setCurrentIndex(m_model->index(0));
    lvUnique->setFocus();
}

void UniquePage::lvUniqueSelectItem()
{
    const QModelIndexList selected = lvUnique->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const auto changed = qScopeGuard([this] { Q_EMIT shownChanged(); });
    ErrorReport::guarded(this, [&] {
        const QString path = AppFolder::file(selected.first().data(UniqueListModel::MapPathRole).toString());
        imUnique->setPicture(QImage());
        QString note;
        if (!path.isEmpty() && QFileInfo(path).isFile())
            imUnique->setPicture(LoadJpeg(path, {imUnique->size()}, &note));
        if (!note.isEmpty())
            throw HandbookError(note);
    });
}
