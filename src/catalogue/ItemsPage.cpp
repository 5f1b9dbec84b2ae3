/*
 * Builds the items page: a vertical strip of part tabs, a row of group tabs, a grid, and a warning
 * label under the grid. Data goes from the items file through ItemsFile into ItemsModel.
 * LoadItemParts rebuilds the group tabs for the current part, and on its first call the part tabs
 * too. LoadItems then reads the current group, sizes the header and the columns, gathers warnings
 * and resets the model. Nothing is read before the first showing, and tab changes after it reload
 * under ErrorReport::guarded and emit placeChanged. place and goTo turn part, group, item and cell
 * into section keys and back.
 */
#include "ItemsPage.h"

#include "ItemPictures.h"
#include "ItemsFile.h"
#include "ItemsModel.h"
#include "data/AppFolder.h"
#include "data/Colors.h"
#include "data/DrawCellText.h"
#include "data/DataValues.h"
#include "data/TIniFile.h"
#include "widgets/CellFocus.h"
#include "widgets/DataWarningLabel.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/PictureTabBar.h"
#include "widgets/StickyScroll.h"

#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
constexpr int kStripWidth = 37;
constexpr int kStripTabWidth = 30;
constexpr int kTabHeight = 20;
// A grid line follows every row and column; the cells themselves keep their design sizes.
constexpr int kGridLine = 1;
constexpr QPoint kPictureOffset(4, 5);

// sgItemsDrawCell for one cell of the grid: ACol 0 is the picture column, ARow 0 the header row.
// For a picture cell, text is the picture's path; a picture that cannot be read leaves the cell
// empty.
void sgItemsDrawCell(QPainter &painter, const ItemPictures &pictures, const QPalette &pal, const QFont &font, int ACol,
                     int ARow, const QRect &rect, bool selected, const QString &text)
{
    // Selection wins over everything. Fixed cells (picture column or header row) get the button
    // colour with black text, and all other cells get the base and text colours.
    QColor background, foreground;
    if (selected) {
        background = pal.color(QPalette::Active, QPalette::Highlight);
        foreground = pal.color(QPalette::Active, QPalette::HighlightedText);
    } else if (ACol == 0 || ARow == 0) {
        background = pal.color(QPalette::Active, QPalette::Button);
        foreground = Qt::black;
    } else {
        background = pal.color(QPalette::Active, QPalette::Base);
        foreground = pal.color(QPalette::Active, QPalette::Text);
    }
    painter.save();
    painter.fillRect(rect, background);
    // Intersecting with the current clip keeps long text and large pictures inside this cell.
    painter.setClipRect(rect, Qt::IntersectClip);
    // Text goes in every cell except the picture cells of item rows. The vertical header passes
    // ACol 0 with ARow 1 or more, so its text is read as a picture path.
    if (ACol != 0 || ARow == 0) {
        painter.setFont(font);
        painter.setPen(foreground);
        QRect cell = rect;
        DrawCellText(text, painter, cell, 2, 1, true);
    } else {
        const QImage picture = pictures.picture(text);
        if (!picture.isNull())
            painter.drawImage(rect.topLeft() + kPictureOffset, picture);
    }
    painter.restore();
}

class ItemsDelegate : public QStyledItemDelegate
{
public:
    ItemsDelegate(const ItemPictures &pictures, QObject *parent) : QStyledItemDelegate(parent), m_pictures(pictures) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Model indexes are shifted by one because the routine counts the picture column as ACol 0
        // and the header row as ARow 0. For example, model cell (0, 0), the first item's name, is
        // drawn as ACol 1, ARow 1 in body colours.
        sgItemsDrawCell(*painter, m_pictures, option.palette, option.font, index.column() + 1, index.row() + 1, option.rect,
                        option.state & QStyle::State_Selected, index.data(Qt::DisplayRole).toString());
        // Drawn after the cell so the focus mark stays on top of the fill.
        paintCellFocus(*painter, option);
    }

private:
    const ItemPictures &m_pictures;
};

// The header row (horizontal) and the picture column (vertical) of the items grid: fixed cells
// drawn by the same routine as the others, with the grid's lines after them.
class ItemsHeader : public QHeaderView
{
public:
    ItemsHeader(Qt::Orientation orientation, const ItemPictures &pictures, QWidget *parent)
        : QHeaderView(orientation, parent), m_pictures(pictures)
    {
        // Header cells neither react to clicks nor light up with the selection, since they only
        // show captions and pictures.
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // The cell leaves out the section's last pixel column and row, where the two lines below
        // draw the grid. Sections are sized kGridLine larger than their design size, so a 151
        // section keeps a 150 cell.
        const QRect cell = rect.adjusted(0, 0, -kGridLine, -kGridLine);
        const bool horizontal = orientation() == Qt::Horizontal;
        // The vertical header asks for PictureRole, so it gets the picture's full path rather than
        // the item's name.
        const QString text = horizontal ? model()->headerData(logicalIndex, Qt::Horizontal).toString()
                                        : model()->headerData(logicalIndex, Qt::Vertical, ItemsModel::PictureRole).toString();
        sgItemsDrawCell(*painter, m_pictures, palette(), font(), horizontal ? logicalIndex + 1 : 0, horizontal ? 0 : logicalIndex + 1,
                        cell, false, text);
        painter->save();
        painter->setPen(palette().color(QPalette::Active, QPalette::Mid));
        painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        painter->restore();
    }

private:
    const ItemPictures &m_pictures;
};
} // namespace

// m_pictures is made before the grid because the delegate and both headers keep references to it.
ItemsPage::ItemsPage(QWidget *parent)
    : HandbookPage(parent), m_pictures(std::make_unique<ItemPictures>(ItemPictures::Mode::DecodeEveryPaint))
{
    setObjectName(u"tsItems"_s);
    const QFont font = pixelFont(u"MS Sans Serif"_s, 11);

    tcItemParts = new PictureTabBar(PictureTabBar::Look::Rounded, this);
    tcItemParts->setObjectName(u"tcItemParts"_s);
    tcItemParts->setAccessibleName(u"Разделы предметов"_s);
    tcItemParts->setShape(QTabBar::RoundedWest);
    tcItemParts->setVerticalCaptions(true);
    tcItemParts->setTabWidth(kStripTabWidth);
    tcItemParts->setFont(pixelFont(u"Verdana"_s, 11));
    tcItemParts->setBackground(appWorkspaceColour());
    tcItemParts->setFixedWidth(kStripWidth);
    tcItemParts->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(tcItemParts, &QTabBar::currentChanged, this, &ItemsPage::tcItemPartsChange);

    tcItems = new PictureTabBar(PictureTabBar::Look::CutCorners, this);
    tcItems->setObjectName(u"tcItems"_s);
    tcItems->setAccessibleName(u"Группы предметов"_s);
    tcItems->setFont(font);
    tcItems->setTabHeight(kTabHeight);
    tcItems->setUsesScrollButtons(true);
    connect(tcItems, &QTabBar::currentChanged, this, &ItemsPage::tcItemsChange);

    m_model = new ItemsModel(this);
    sgItems = new QTableView(this);
    sgItems->setObjectName(u"sgItems"_s);
    sgItems->setModel(m_model);
    sgItems->setAccessibleName(u"Таблица предметов"_s);
    sgItems->setFont(font);
    sgItems->setHorizontalHeader(new ItemsHeader(Qt::Horizontal, *m_pictures, sgItems));
    sgItems->setVerticalHeader(new ItemsHeader(Qt::Vertical, *m_pictures, sgItems));
    // A minimum of 1 lets the design sizes set later hold even where they are smaller than the
    // style's usual minimum section size.
    sgItems->horizontalHeader()->setMinimumSectionSize(1);
    sgItems->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // No stretching: fitLastColumn sets the last column's width itself.
    sgItems->horizontalHeader()->setStretchLastSection(false);
    sgItems->verticalHeader()->setMinimumSectionSize(1);
    sgItems->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // One item row takes 43 pixels plus its grid line, 44 in all.
    sgItems->verticalHeader()->setDefaultSectionSize(ItemsFile::kRowHeight + kGridLine);
    // The picture column is 41 design pixels plus its grid line.
    sgItems->verticalHeader()->setFixedWidth(ItemsFile::kPictureWidth + kGridLine);
    sgItems->setCornerButtonEnabled(false);
    sgItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgItems->setSelectionMode(QAbstractItemView::SingleSelection);
    sgItems->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgItems->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    sgItems->setTabKeyNavigation(false);
    sgItems->setWordWrap(true);
    sgItems->setItemDelegate(new ItemsDelegate(*m_pictures, sgItems));
    // The viewport's resizes are watched so that the last column can be refitted (see
    // eventFilter).
    sgItems->viewport()->installEventFilter(this);
    // Changes of current row and of scrolling both emit placeChanged, so a stored place follows
    // the user.
    connect(sgItems->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { Q_EMIT placeChanged(); });
    for (QScrollBar *bar : {sgItems->horizontalScrollBar(), sgItems->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { Q_EMIT placeChanged(); });

    m_dataWarning = new DataWarningLabel(this);
    m_dataWarning->setFont(pixelFont(u"MS Sans Serif"_s, 13, true));

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(tcItems);
    right->addWidget(sgItems, 1);
    right->addWidget(m_dataWarning);

    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(tcItemParts);
    root->addLayout(right, 1);
}

QString ItemsPage::dataWarning() const
{
    return m_dataWarning->text();
}

ItemsPage::~ItemsPage()
{
    // The grid's delegate and headers draw from m_pictures: the grid goes first, without
    // reporting its viewport's last events to a filter that would look at the half-gone grid.
    sgItems->viewport()->removeEventFilter(this);
    delete sgItems;
}

void ItemsPage::setPictureMode(int mode)
{
    m_pictures->setMode(ItemPictures::Mode(mode));
}

int ItemsPage::columnWidth(int column) const
{
    // The section sizes include the grid line, so it is taken off. A name section of 151 reports
    // 150.
    if (column == 0)
        return sgItems->verticalHeader()->width() - kGridLine;
    return sgItems->horizontalHeader()->sectionSize(column - 1) - kGridLine;
}

QString ItemsPage::dataPath() const
{
    const QString path = AppFolder::file(ItemsFile::dataFile());
    // When AppFolder gives no path, messages show the bare relative name of the data file.
    return path.isEmpty() ? ItemsFile::dataFile() : QDir::toNativeSeparators(path);
}

void ItemsPage::setWarnings(const QStringList &warnings)
{
    m_dataWarning->setWarnings(warnings);
}

void ItemsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tsItemsShow();
}

void ItemsPage::tsItemsShow()
{
    // m_loaded is set only at the end of LoadItems, and only when parts were found. A missing or
    // empty file is therefore read again at the next showing.
    if (m_loaded)
        return;
    ErrorReport::guarded(this, [this] {
        LoadItemParts(true);
        LoadItems();
    });
}

void ItemsPage::showItem(int part, int group, int row)
{
    tsItemsShow();
    // An index that is out of range or already current leaves that level as it is. A change goes
    // through the tab's signal, which reloads what lies below it before the row is chosen.
    if (part >= 0 && part < tcItemParts->count() && part != tcItemParts->currentIndex())
        tcItemParts->setCurrentIndex(part);
    if (group >= 0 && group < tcItems->count() && group != tcItems->currentIndex())
        tcItems->setCurrentIndex(group);
    // The row is checked against the model as reloaded by the tab changes above.
    if (row >= 0 && row < m_model->rowCount()) {
        selectRow(row);
        sgItems->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtCenter);
    }
}

void ItemsPage::selectRow(int row)
{
    sgItems->setCurrentIndex(m_model->index(row, 0));
}

PagePlace ItemsPage::place() const
{
    PagePlace place;
    // Before the first load, or with no parts, the place is left empty.
    if (!m_loaded || tcItemParts->currentIndex() < 0)
        return place;
    // value() gives an empty key rather than failing if the tab and key lists ever differ in
    // length.
    place.tab = m_partKeys.value(tcItemParts->currentIndex());
    place.title = tcItemParts->tabText(tcItemParts->currentIndex());
    if (tcItems->currentIndex() >= 0) {
        place.key.append(m_groupKeys.value(tcItems->currentIndex()));
        place.title += u" — "_s + tcItems->tabText(tcItems->currentIndex());
        const QModelIndex current = sgItems->currentIndex();
        if (current.isValid()) {
            place.key.append(current.data(ItemsModel::KeyRole).toString());
            place.title += u" — "_s + place.key.last();
            // The cell the user stands on, so that coming back highlights the same one.
            if (current.column() > 0)
                place.key.append(QString::number(current.column()));
        }
    }
    place.scroll = scrollPosition(sgItems);
    return place;
}

bool ItemsPage::goTo(const PagePlace &place)
{
    tsItemsShow();
    const auto indexOf = [](const QStringList &keys, const QString &key) {
        for (int i = 0; i < keys.size(); ++i) {
            if (DataValues::sameName(keys[i], key))
                return i;
        }
        return -1;
    };
    // Everything is looked up in the file before anything changes: a place whose part, group or
    // item has gone leaves the page as it was.
    const TIniFile reader(AppFolder::file(ItemsFile::dataFile()));
    const ItemsFile file(reader);
    QStringList partKeys;
    for (const ItemsFile::Tab &tab : file.parts())
        partKeys.append(tab.key);
    int part = 0, group = 0, row = -1;
    // The part must be both in the file and among the loaded tabs. Its index comes from
    // m_partKeys, so it is a tab index. An empty tab means part 0.
    if (!place.tab.isEmpty() && (indexOf(partKeys, place.tab) < 0 || (part = indexOf(m_partKeys, place.tab)) < 0))
        return false;
    // With no part tabs loaded, only an empty place counts as reached.
    if (part >= tcItemParts->count())
        return place.tab.isEmpty() && place.key.isEmpty();
    QStringList groupKeys;
    // Groups are read from the file, so the index may exceed the current tab count; the selection
    // below checks it before use.
    for (const ItemsFile::Tab &tab : file.groups(m_partKeys[part]))
        groupKeys.append(tab.key);
    if (!place.key.isEmpty() && (group = indexOf(groupKeys, place.key[0])) < 0)
        return false;
    int column = 0;
    // A third key that is not a whole number of 0 or more falls back to the name column.
    if (place.key.size() > 2 && (!DataValues::parseInteger(place.key[2], column) || column < 0))
        column = 0;
    if (place.key.size() > 1) {
        const QList<ItemsFile::Item> items = file.group(groupKeys[group]).items;
        // The item is searched by name in the group as the file holds it now. Not finding it
        // rejects the whole place before anything changes.
        for (row = 0; row < items.size() && !DataValues::sameName(items[row].name, place.key[1]); ++row) {
        }
        if (row == items.size())
            return false;
    }

    // The order matters: changing the part reloads the group tabs, and changing the group reloads
    // the model, before the row is chosen from it.
    if (part != tcItemParts->currentIndex())
        tcItemParts->setCurrentIndex(part);
    if (group < tcItems->count() && group != tcItems->currentIndex())
        tcItems->setCurrentIndex(group);
    if (row >= 0)
        sgItems->setCurrentIndex(m_model->index(row, column < m_model->columnCount() ? column : 0));
    else
        sgItems->setCurrentIndex({});
    setStickyScroll(sgItems, place.scroll);
    return true;
}

void ItemsPage::tcItemPartsChange()
{
    // Tab signals that arrive before the first load are ignored, so they cannot start a second
    // load.
    if (!m_loaded)
        return;
    ErrorReport::guarded(this, [this] {
        // false keeps the part tabs and only rebuilds the group tabs for the newly chosen part.
        LoadItemParts(false);
        LoadItems();
    });
    Q_EMIT placeChanged();
}

void ItemsPage::tcItemsChange()
{
    if (!m_loaded)
        return;
    ErrorReport::guarded(this, [this] { LoadItems(); });
    Q_EMIT placeChanged();
}

void ItemsPage::LoadItemParts(bool First)
{
    // Blocking the group tabs means that removing tabs and choosing index 0 do not call
    // tcItemsChange halfway through; the callers run LoadItems themselves afterwards.
    const QSignalBlocker blockGroups(tcItems);
    while (tcItems->count() > 0)
        tcItems->removeTab(tcItems->count() - 1);
    m_groupKeys.clear();
    const QString path = AppFolder::file(ItemsFile::dataFile());
    const TIniFile reader(path);
    const ItemsFile file(reader);

    // Only the first load rebuilds the part tabs and their warnings. Those warnings then head
    // every later LoadItems until the next first load.
    if (First) {
        m_partWarnings.clear();
        const QSignalBlocker blockParts(tcItemParts);
        while (tcItemParts->count() > 0)
            tcItemParts->removeTab(tcItemParts->count() - 1);
        m_partKeys.clear();
        for (const ItemsFile::Tab &part : file.parts()) {
            tcItemParts->addTab(part.caption);
            m_partKeys.append(part.key);
        }
        if (tcItemParts->count() > 0)
            tcItemParts->setCurrentIndex(0);
        else if (!QFileInfo(path).isFile())
            m_partWarnings.append(u"Файл данных «%1» не найден."_s.arg(dataPath()));
        else
            m_partWarnings.append(u"В файле «%1» нет разделов предметов (секция [Main] пуста)."_s.arg(dataPath()));
    }
    const int part = tcItemParts->currentIndex();
    // With no part tabs the index is -1, and value() turns it into an empty key.
    const QString partKey = m_partKeys.value(part);
    for (const ItemsFile::Tab &group : file.groups(partKey)) {
        tcItems->addTab(group.caption);
        m_groupKeys.append(group.key);
    }
    if (tcItems->count() > 0)
        tcItems->setCurrentIndex(0);

    // The grid goes back to the name column alone, a one-unit header and a 150-pixel name column
    // until LoadItems fills it.
    m_model->clear();
    m_headerHeight = ItemsFile::kCaptionUnit;
    sgItems->horizontalHeader()->setFixedHeight(m_headerHeight + kGridLine);
    sgItems->horizontalHeader()->resizeSection(0, ItemsFile::kNameWidth + kGridLine);
}

void ItemsPage::LoadItems()
{
    std::optional<DrawingSuspender> suspend;
    if (updatesEnabled())
        suspend.emplace(this);
    const int selected = tcItems->currentIndex();
    // G is empty when the part has no group tabs.
    const QString G = m_groupKeys.value(selected);
    const TIniFile reader(AppFolder::file(ItemsFile::dataFile()));
    const ItemsFile::Group group = ItemsFile(reader).group(G);

    QStringList warnings = m_partWarnings;
    // A part that exists but has no groups gets its own warning. This is kept apart from the
    // no-parts case, which m_partWarnings already covers.
    if (G.isEmpty() && tcItemParts->count() > 0) {
        warnings.append(u"В разделе «%1» нет групп предметов (секция [%2] файла «%3» пуста)."_s.arg(
            tcItemParts->tabText(tcItemParts->currentIndex()), m_partKeys.value(tcItemParts->currentIndex()),
            dataPath()));
    }
    for (const QString &problem : group.problems)
        warnings.append(u"%1: %2"_s.arg(dataPath(), problem));
    if (!G.isEmpty() && group.items.isEmpty())
        warnings.append(u"В группе «%1» нет предметов (секция [%2] пуста)."_s.arg(tcItems->tabText(selected), G));

    // The header height comes from the group, for example two caption units give 40, or a fixed
    // height of 41 with the grid line.
    m_headerHeight = group.headerHeight;
    sgItems->horizontalHeader()->setFixedHeight(m_headerHeight + kGridLine);

    QStringList pictures;
    // Each picture path is resolved below the program's folder, in item order to match the model
    // rows. Every picture is fetched once here only to collect its note as a warning.
    for (const ItemsFile::Item &item : group.items) {
        pictures.append(AppFolder::file(item.picture));
        QString note;
        m_pictures->picture(pictures.last(), &note);
        if (!note.isEmpty())
            warnings.append(note);
    }
    // The model is reset, so nothing of the group shown before stays.
    m_model->setGroup(group, pictures);
    // Every column gets its design width plus the grid line, and then the last one is widened to
    // fill the grid.
    for (int column = 0; column < m_model->columnCount(); ++column)
        sgItems->horizontalHeader()->resizeSection(column, m_model->columnWidth(column) + kGridLine);
    fitLastColumn();
    setWarnings(warnings);
    // An items file that is missing or has no parts: the next showing reads it again.
    m_loaded = !m_partKeys.isEmpty();
}

void ItemsPage::fitLastColumn()
{
    const int last = m_model->columnCount() - 1;
    if (last < 0)
        return;
    // others holds the picture column and every grid column except the last. Page column c maps to
    // header section c - 1, so the loop stops before the final section.
    QList<int> others{columnWidth(0)};
    for (int column = 1; column <= last; ++column)
        others.append(columnWidth(column));
    // The client width counts the picture column back in, because others includes it. For example,
    // with picture 41, name 150, one column 60 and a 600 viewport plus a 42 header, the client
    // width is 642. The last column is then 642 - (43 + 152 + 62) - 5 = 380, and its section is
    // 381.
    const int clientWidth = sgItems->viewport()->width() + sgItems->verticalHeader()->width();
    const int width = ItemsFile::lastColumnWidth(others, clientWidth);
    sgItems->horizontalHeader()->resizeSection(last, width + kGridLine);
}

bool ItemsPage::eventFilter(QObject *watched, QEvent *event)
{
    // A scroll bar coming or going changes the client width: the last column follows it.
    if (watched == sgItems->viewport() && event->type() == QEvent::Resize && m_loaded)
        fitLastColumn();
    // The base filter lets the event carry on, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}
