#include "UniquePage.h"

#include "MarkerImage.h"
#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/JpegLoader.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/ImageList.h"
#include "widgets/ZeroMargins.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {
struct Unique
{
    QString name;
    QString level;
};
// In the order of their pictures in the unique-monster image list.
const Unique kUniques[] = {
    {u"Болотный Рогач"_s, u"20"_s},
    {u"Змей Златогрив"_s, u"40"_s},
    {u"Серый Саван"_s, u"60"_s},
};
} // namespace

UniquePage::UniquePage(QWidget *parent) : QWidget(parent)
{
    RzLabel29 = new QLabel(u"Точки появления уникальных МОБов"_s, this);
    RzLabel29->setObjectName(u"RzLabel29"_s);
    RzLabel29->setFont(pixelFont(u"MS Sans Serif"_s, 11, true));

    lvUnique = new QListWidget(this);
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
    const ImageList &pictures = ImageList::list5();
    for (int i = 0; i < int(std::size(kUniques)); ++i) {
        auto *item = new QListWidgetItem(QIcon(pictures.pixmap(i)), kUniques[i].name, lvUnique);
        item->setData(Qt::UserRole, kUniques[i].level);
        item->setToolTip(u"%1, уровень %2"_s.arg(kUniques[i].name, kUniques[i].level));
        item->setData(Qt::AccessibleTextRole, item->toolTip());
    }
    connect(lvUnique, &QListWidget::itemSelectionChanged, this, &UniquePage::lvUniqueSelectItem);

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
    column->addWidget(RzLabel29);
    column->addLayout(row);
    column->addStretch(1);
    // The designed sizes are fixed: on a short window the page scrolls instead of growing it.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Only there for a short window: the list is the stop, not the page around it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    zeroMarginLayout<QVBoxLayout>(this)->addWidget(scroll);
}

QString UniquePage::mapPath(const QString &caption)
{
    return DataFiles::kMobPictures + u"Map"_s + caption + u".jpg"_s;
}

void UniquePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (lvUnique->count() > 0)
        lvUnique->setCurrentRow(0);
    lvUnique->setFocus();
}

void UniquePage::lvUniqueSelectItem()
{
    const QList<QListWidgetItem *> selected = lvUnique->selectedItems();
    if (selected.isEmpty())
        return;
    ErrorReport::guarded(this, [&] {
        const QString path = AppFolder::file(mapPath(selected.first()->text()));
        imUnique->setPicture(QImage());
        QString note;
        if (!path.isEmpty() && QFileInfo(path).isFile())
            imUnique->setPicture(LoadJpeg(path, {imUnique->size()}, &note));
        if (!note.isEmpty())
            throw HandbookError(note);
    });
}
