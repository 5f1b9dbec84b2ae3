/*
 * Builds the armour page: a vertical strip of armour types and a tab bar of degrees, with the
 * set's widgets placed at fixed design coordinates beneath the degree tabs. Those widgets are the
 * set's name, large picture and description, a caption row, a panel of body-part pictures and the
 * stats grid. Changing either tab calls LoadDefence, which runs load under ErrorReport::guarded.
 * load reads the type's data file for the chosen degree into the labels, the pictures and the
 * ArmourModel. Only after every widget is filled does it throw a HandbookError listing the
 * pictures that came shrunk. The first showing sizes the grid's columns from the caption widths
 * and loads a set; place and goTo turn the two tab indexes into a type name and a degree key and
 * back.
 */
#include "ArmourPage.h"

#include "ArmourFile.h"
#include "ArmourModel.h"
#include "data/AppFolder.h"
#include "data/Colors.h"
#include "data/DataValues.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "widgets/CellFocus.h"
#include "widgets/DataWarningLabel.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/PictureTabBar.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Fixed width of the type strip, a few pixels wider than each of its tabs.
constexpr int kArmourStripWidth = 37;
constexpr int kArmourStripTabWidth = 30;
constexpr int kArmourTabHeight = 20;
// A grid line follows every row and column; the cells themselves keep their design sizes.
constexpr int kArmourGridLine = 1;
// Each grid row is 16 pixels of cell plus one grid line, so one row takes 17 pixels.
constexpr int kArmourRowHeight = 16;
// 51 is three grid rows of 17 pixels, so each band of the picture panel lines up with its body
// part's three rows in the grid.
constexpr int kBandHeight = 51;
// A 36-pixel picture in a 51-pixel band leaves (51 - 36) / 2 = 7 pixels above it.
constexpr int kPictureSize = 36;
// The large picture's place in the design.
constexpr QSize kLargePicture(142, 172);
// Width of the men's column in the picture panel; the divider line is drawn just after it.
constexpr int kMenColumnWidth = 55;

// Indexed by body part, in the same order as imgMProt and imgFProt: the tooltip text and the
// object-name suffix of each part's pictures.
const QStringList kPartHints{u"Шлем"_s, u"Наплечники"_s, u"Броня"_s, u"Штаны"_s, u"Наручи"_s, u"Обувь"_s};
const QStringList kPartNames{u"Head"_s, u"Shouder"_s, u"Chest"_s, u"Legs"_s, u"Hands"_s, u"Foot"_s};

// One header box above the panel and the grid. A '\r' in caption or hint marks a line break, and
// width is in pixels; the boxes are laid left to right with no gaps.
struct CaptionBox
{
    QString caption;
    QString hint;
    int width;
};
// The first two boxes (56 + 55 = 111) span the picture panel, which is 111 wide. The other seven
// (26 + 73 + 73 + 50 + 73 + 73 + 57 = 425) head the grid's seven columns.
const QList<CaptionBox> kCaptionBoxes{
    {u"Муж.\rодежда"_s, QString(), 56},
    {u"Жен.\rодежда"_s, QString(), 55},
    {u"Ур."_s, u"Уровень\r(Level)"_s, 26},
    {u"Физ.\rзащита"_s, u"Физическая защита\r(Phisical Defense)"_s, 73},
    {u"Маг.\rзащита"_s, u"Магическая защита\r(Magical Defence)"_s, 73},
    {u"Коэф.\rпарир."_s, u"Коэффициент\rпарирования"_s, 50},
    {u"Физ.\rусиление"_s, u"Физическое усиление\r(Phisical reinforce)"_s, 73},
    {u"Маг.\rусиление"_s, u"Магическое усиление\r(Magical reinforce)"_s, 73},
    {u"Прочн."_s, u"Прочность\r(Durability)"_s, 57},
};

// Takes its argument by value, so the replace changes a copy; QLabel breaks lines only at '\n'.
QString lines(QString text)
{
    return text.replace(u'\r', u'\n');
}

// sgProtDrawCell: bands of three rows per body part, a line under each band, text centred on
// one line; a selected cell shows as selected only while the grid has the focus.
class ProtDelegate : public QStyledItemDelegate
{
public:
    // The grid is kept so that paint can ask whether it has the keyboard focus.
    explicit ProtDelegate(QTableView *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPalette &pal = option.palette;
        // Without focus, a selected cell is painted in its band colour, so the selection stays
        // hidden until the grid is focused again.
        const bool highlighted = m_grid->hasFocus() && (option.state & QStyle::State_Selected);
        const QColor background = highlighted ? pal.color(QPalette::Active, QPalette::Highlight)
                                              : index.data(ArmourModel::BandColourRole).value<QColor>();
        const QColor text = highlighted ? pal.color(QPalette::Active, QPalette::HighlightedText)
                                        : pal.color(QPalette::Active, QPalette::WindowText);
        const QRect cell = option.rect;
        painter->save();
        painter->fillRect(cell, background);
        // The band's closing line goes on the cell's bottom pixel row, inside the 17-pixel
        // section.
        if (index.data(ArmourModel::EndsBandRole).toBool()) {
            painter->setPen(pal.color(QPalette::Active, QPalette::Dark));
            painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        }
        const QRect rect = ArmourGrid::textRect(cell);
        const QString value = index.data(Qt::DisplayRole).toString();
        const QFontMetrics metrics(option.font);
        const int left = ArmourGrid::textLeft(rect, metrics.horizontalAdvance(value));
        painter->setFont(option.font);
        painter->setPen(text);
        // The clip runs from the later of the text start and the rect's left edge to the rect's
        // bottom-right corner, so text wider than the rect is cut at the rect's edges.
        painter->setClipRect(QRect(QPoint(std::max(left, rect.left()), rect.top()), rect.bottomRight()));
        // drawText takes a baseline point, so the ascent is added to put the top of the text at
        // rect.top().
        painter->drawText(QPoint(left, rect.top() + metrics.ascent()), value);
        // The painter is restored before the focus frame is drawn, so the frame does not inherit
        // this cell's clip, font or pen.
        painter->restore();
        paintCellFocus(*painter, option);
    }

private:
    QTableView *m_grid;
};

// The picture panel: a band per body part and a line between the men's and women's columns.
class BodyPanel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        const int x = frameWidth() + kMenColumnWidth;
        // Vertical divider just right of the men's column, kept inside the frame.
        painter.drawLine(x, frameWidth(), x, height() - frameWidth() - 1);
        for (int band = 1; band < ArmourFile::kClothingParts; ++band) {
            // A line at the bottom pixel of each band except the last; with a 1-pixel frame, band
            // 1 gives y = 51.
            const int y = frameWidth() + band * kBandHeight - 1;
            painter.drawLine(frameWidth(), y, width() - frameWidth() - 1, y);
        }
    }
};

QLabel *makeLabel(QWidget *parent, const QString &name, const QFont &font, const QRect &geometry, bool wrap)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    // Plain text, so any markup characters in the data show as they are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}
} // namespace

ArmourPage::ArmourPage(QWidget *parent) : HandbookPage(parent)
{
    setObjectName(u"tsProt"_s);
    const QFont font = pixelFont(u"MS Sans Serif"_s, 11);

    tcProt = new PictureTabBar(PictureTabBar::Look::Rounded, this);
    tcProt->setObjectName(u"tcProt"_s);
    tcProt->setAccessibleName(u"Тип брони"_s);
    tcProt->setShape(QTabBar::RoundedWest);
    tcProt->setVerticalCaptions(true);
    tcProt->setTabWidth(kArmourStripTabWidth);
    tcProt->setFont(pixelFont(u"Verdana"_s, 11));
    tcProt->setBackground(appWorkspaceColour());
    tcProt->setFixedWidth(kArmourStripWidth);
    tcProt->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Tab i stands for typeNames()[i]; load, place and goTo all rely on this index match.
    for (const QString &type : ArmourFile::typeNames())
        tcProt->addTab(type);
    // Connected only after the tabs are added. Adding the first tab makes QTabBar emit
    // currentChanged, which would otherwise call LoadDefence before the other widgets exist.
    connect(tcProt, &QTabBar::currentChanged, this, &ArmourPage::tcProtChange);

    // Everything right of the type strip lies at design positions inside the degree tab control.
    m_degreeArea = new QWidget(this);
    m_degreeArea->setObjectName(u"tcProtDegreeArea"_s);
    m_sheet = new QFrame(m_degreeArea);
    m_sheet->setFrameStyle(QFrame::Panel | QFrame::Raised);
    tcProtDegree = new PictureTabBar(PictureTabBar::Look::CutCorners, m_degreeArea);
    tcProtDegree->setObjectName(u"tcProtDegree"_s);
    tcProtDegree->setAccessibleName(u"Степень"_s);
    tcProtDegree->setFont(font);
    tcProtDegree->setTabHeight(kArmourTabHeight);
    // Tab index d - 1 shows degree d; load and place add 1 to the current index.
    for (int d = 1; d <= ArmourFile::kDegrees; ++d)
        tcProtDegree->addTab(QString::number(d) + u" Degree"_s);
    // Connected after the tabs are added, for the same reason as the type strip.
    connect(tcProtDegree, &QTabBar::currentChanged, this, &ArmourPage::tcProtDegreeChange);

    QFont nameFont = pixelFont(u"MS Sans Serif"_s, 11, true);
    nameFont.setUnderline(true);
    // Up to the caption boxes beside it: a longer name ends in "…" and is read whole in the hint.
    lProtectorName = new ElidingLabel(QString(), m_degreeArea);
    lProtectorName->setObjectName(u"lProtectorName"_s);
    lProtectorName->setFont(nameFont);
    lProtectorName->setTextFormat(Qt::PlainText);
    lProtectorName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Width 168 - 14 - 4 = 150 ends 4 pixels before the caption row at x = 168.
    lProtectorName->setGeometry(14, 33, 168 - 14 - 4, 14);
    imgProtector = new QLabel(m_degreeArea);
    imgProtector->setObjectName(u"imgProtector"_s);
    // The design box of the large picture; load later resizes the label to the decoded image's
    // size.
    imgProtector->setGeometry(14, 53, 142, 172);
    lProtectorDesc = makeLabel(m_degreeArea, u"lProtectorDesc"_s, font, QRect(14, 232, 143, 131), true);

    m_captionRow = new QFrame(m_degreeArea);
    m_captionRow->setObjectName(u"RzPanel22"_s);
    m_captionRow->setGeometry(168, 28, 538, 29);
    // Starts at 1, so the 536 pixels of boxes end at 537, inside the row's 538-pixel width.
    int x = 1;
    for (qsizetype i = 0; i < kCaptionBoxes.size(); ++i) {
        const CaptionBox &box = kCaptionBoxes[i];
        auto *caption = new QLabel(lines(box.caption), m_captionRow);
        caption->setFont(font);
        caption->setAlignment(Qt::AlignCenter);
        caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
        caption->setGeometry(x, 0, box.width, 29);
        caption->setToolTip(lines(box.hint));
        x += box.width;
        // The two clothing boxes are skipped; i - 2 numbers the rest pProtCap0 to pProtCap6,
        // matching grid columns 0 to 6.
        if (i >= 2) {
            caption->setObjectName(u"pProtCap"_s + QString::number(i - 2));
            pProtCap.append(caption);
        }
    }

    m_bodyPanel = new BodyPanel(m_degreeArea);
    m_bodyPanel->setObjectName(u"RzPanel19"_s);
    m_bodyPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_bodyPanel->setGeometry(168, 57, 111, 309);
    const int inset = (kBandHeight - kPictureSize) / 2;
    for (int part = 0; part < ArmourFile::kClothingParts; ++part) {
        // The 1 is the panel's box frame. Part 2, for example, sits at y = 1 + 102 + 7 = 110.
        const int y = 1 + part * kBandHeight + inset;
        const bool head = part == 0;
        // Head pictures sit at fixed x 2 and 73, leaving the middle of the head band to the crown.
        // Other parts are centred in their 55-pixel column: men at 1 + 9 = 10, women at 1 + 55 + 9
        // + 1 = 66.
        imgMProt.append(makePicture(m_bodyPanel, u"imgMProt"_s + kPartNames[part], kPartHints[part],
                                    head ? 2 : 1 + (kMenColumnWidth - kPictureSize) / 2, y));
        imgFProt.append(makePicture(m_bodyPanel, u"imgFProt"_s + kPartNames[part], kPartHints[part],
                                    head ? 73 : 1 + kMenColumnWidth + (kMenColumnWidth - kPictureSize) / 2 + 1, y));
    }
    // The crown is centred across the 111-pixel panel, at x = 37, between the two head pictures.
    imgProtHead = makePicture(m_bodyPanel, u"imgProtHead"_s, u"Корона"_s, (111 - kPictureSize) / 2, 1 + inset);

    m_model = new ArmourModel(this);
    sgProt = new QTableView(m_degreeArea);
    sgProt->setObjectName(u"sgProt"_s);
    sgProt->setModel(m_model);
    sgProt->setAccessibleName(u"Характеристики брони"_s);
    sgProt->setFont(font);
    // Width 427 is the seven grid captions' 425 pixels plus the grid's two frame pixels.
    sgProt->setGeometry(279, 57, 427, 309);
    sgProt->setFrameStyle(QFrame::Box | QFrame::Plain);
    sgProt->horizontalHeader()->hide();
    sgProt->verticalHeader()->hide();
    sgProt->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With a minimum section size of 1, the style's minimum cannot raise the small row heights or
    // column widths set here.
    sgProt->verticalHeader()->setMinimumSectionSize(1);
    sgProt->verticalHeader()->setDefaultSectionSize(kArmourRowHeight + kArmourGridLine);
    sgProt->horizontalHeader()->setMinimumSectionSize(1);
    // No scroll bars: 18 rows of 17 pixels fill the fixed grid height.
    sgProt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgProt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgProt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgProt->setSelectionMode(QAbstractItemView::SingleSelection);
    sgProt->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves focus out of the grid instead of stepping through its cells.
    sgProt->setTabKeyNavigation(false);
    sgProt->setItemDelegate(new ProtDelegate(sgProt));

    auto *line = new QFrame(m_degreeArea);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(6, 371, 699, 2);
    lProtDesc = makeLabel(m_degreeArea, u"lProtDesc"_s, font, QRect(6, 377, 699, 80), true);

    m_dataWarning = new DataWarningLabel(this);
    m_dataWarning->setFont(pixelFont(u"MS Sans Serif"_s, 13, true));

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_degreeArea, 1);
    right->addWidget(m_dataWarning);
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(tcProt);
    root->addLayout(right, 1);
    // The design positions above do not count towards the window's minimum size.
    m_degreeArea->setMinimumSize(0, 0);
}

QLabel *ArmourPage::makePicture(QWidget *parent, const QString &name, const QString &hint, int x, int y)
{
    auto *image = new QLabel(parent);
    image->setObjectName(name);
    image->setGeometry(x, y, kPictureSize, kPictureSize);
    image->setToolTip(hint);
    image->setAccessibleName(hint);
    return image;
}

void ArmourPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Child widgets placed at design coordinates do not move. Only the degree tab bar and the
    // raised sheet follow the area's size, and the sheet starts one pixel above the tabs' bottom
    // edge so the two overlap.
    tcProtDegree->setGeometry(0, 0, m_degreeArea->width(), kArmourTabHeight);
    m_sheet->setGeometry(0, kArmourTabHeight - 1, m_degreeArea->width(), m_degreeArea->height() - kArmourTabHeight + 1);
}

void ArmourPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tsProtShow();
}

QString ArmourPage::dataWarning() const
{
    return m_dataWarning->text();
}

void ArmourPage::tsProtShow()
{
    // Once a set has reached the table, later showings do nothing; until then each showing sizes
    // the columns and loads again.
    if (m_loaded)
        return;
    QList<int> captionWidths;
    for (const QLabel *caption : std::as_const(pProtCap))
        captionWidths.append(caption->width());
    // ArmourGrid::columnWidths derives the cell widths from the seven caption widths. Each section
    // gets one more pixel for its grid line.
    const QList<int> widths = ArmourGrid::columnWidths(captionWidths);
    for (int column = 0; column < widths.size(); ++column)
        sgProt->horizontalHeader()->resizeSection(column, widths[column] + kArmourGridLine);
    LoadDefence();
}

void ArmourPage::showSet(int type, int degree)
{
    // Sizes and loads first, so a set can be shown before the page is ever made visible.
    tsProtShow();
    if (type >= 0 && type < tcProt->count())
        tcProt->setCurrentIndex(type);
    if (degree >= 0 && degree < tcProtDegree->count())
        tcProtDegree->setCurrentIndex(degree);
}

PagePlace ArmourPage::place() const
{
    PagePlace place;
    // An index with no type name gives an empty tab.
    place.tab = ArmourFile::typeNames().value(tcProt->currentIndex());
    const int degree = tcProtDegree->currentIndex() + 1;
    // Key is the 1-based degree: tab index 2 gives "3".
    place.key = QStringList{QString::number(degree)};
    place.title = u"%1, %2 степень"_s.arg(place.tab).arg(degree);
    if (!m_setName.isEmpty())
        place.title += u" — "_s + m_setName;
    return place;
}

bool ArmourPage::goTo(const PagePlace &place)
{
    int type = -1;
    // The first type whose name DataValues::sameName matches wins.
    for (int i = 0; i < tcProt->count() && type < 0; ++i) {
        if (DataValues::sameName(ArmourFile::typeNames().value(i), place.tab))
            type = i;
    }
    // A place with neither a tab nor a key stands for the first set.
    if (place.tab.isEmpty() && place.key.isEmpty()) {
        showSet(0, 0);
        return true;
    }
    int degree = 0;
    // Fails for an unknown type, a key list of any length other than one, a non-integer key, or a
    // degree outside 1 to the number of degree tabs; for example "10" with nine tabs.
    if (type < 0 || place.key.size() != 1 || !DataValues::parseInteger(place.key[0], degree) || degree < 1 || degree > tcProtDegree->count())
        return false;
    // A set whose degree the type's file no longer has is gone.
    const TIniFile reader(AppFolder::file(ArmourFile::dataFile(ArmourFile::typeNames().value(type))));
    // The data file's sections are named by degree number.
    if (!reader.SectionExists(QString::number(degree)))
        return false;
    // Degree d is shown on tab d - 1.
    showSet(type, degree - 1);
    return true;
}

void ArmourPage::tcProtChange()
{
    LoadDefence();
    // Emitted after the load, so place() already sees the new set's name.
    Q_EMIT placeChanged();
}

void ArmourPage::tcProtDegreeChange()
{
    LoadDefence();
    Q_EMIT placeChanged();
}

void ArmourPage::showFileProblem(const QString &type)
{
    const QString relative = ArmourFile::dataFile(type);
    const QString path = AppFolder::file(relative);
    // Falls back to the relative name when AppFolder::file gives an empty path.
    const QString shown = path.isEmpty() ? relative : QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    QString problem;
    if (path.isEmpty() || !info.exists())
        problem.clear(); // a missing file shows the set's defaults, as it always has
    else if (info.isDir())
        problem = u"это папка, а не файл"_s;
    else if (!info.isFile())
        problem = u"это не обычный файл (канал или устройство)"_s;
    else if (!info.isReadable())
        problem = u"нет прав на чтение"_s;
    // An empty list is passed when the file is missing or readable, which clears any earlier
    // warning.
    m_dataWarning->setWarnings(problem.isEmpty() ? QStringList()
                                                 : QStringList{u"Файл данных «%1» не удаётся прочитать: %2."_s.arg(shown, problem)});
}

void ArmourPage::LoadDefence()
{
    // A DrawingSuspender is created only while updates are enabled, and it lives until this
    // function returns, covering the whole of load.
    std::optional<DrawingSuspender> suspend;
    if (updatesEnabled())
        suspend.emplace(this);
    // Whatever load throws, including the final HandbookError listing the shrunk pictures, goes to
    // ErrorReport::guarded.
    ErrorReport::guarded(this, [this] { load(); });
}

void ArmourPage::setPicture(QLabel *image, const QString &relativePath)
{
    QString note;
    // loadPicture fills note when it had to shrink the picture; each such note is collected for
    // the report at the end of load.
    image->setPixmap(QPixmap::fromImage(ArmourFile::loadPicture(relativePath, image->size(), &note)));
    if (!note.isEmpty())
        m_notes.append(note);
}

void ArmourPage::setPictures(const QList<QLabel *> &images, const QStringList &codes, const QString &type, int degree)
{
    // An empty code list loads nothing; the pictures of another type must not stay.
    if (codes.isEmpty()) {
        // Clearing every label removes pictures left over from the previous type.
        for (QLabel *image : images)
            image->clear();
        return;
    }
    // An image beyond the end of the code list gets an empty code from value().
    for (qsizetype i = 0; i < images.size(); ++i)
        setPicture(images[i], ArmourFile::smallPicture(type, degree, codes.value(i)));
}

void ArmourPage::load()
{
    // d is the 1-based degree used in file sections and picture paths.
    const int d = tcProtDegree->currentIndex() + 1;
    const QString type = ArmourFile::typeNames().value(tcProt->currentIndex());

    // Cleared first so that notes and the name from the previous set never survive into this one,
    // even if loading fails partway.
    m_notes.clear();
    m_setName.clear();
    // The warning is set before reading. A missing file still goes on to load, and the set shows
    // its defaults.
    showFileProblem(type);
    QString note;
    const QImage large = ArmourFile::loadPicture(ArmourFile::largePicture(type, d), kLargePicture, &note);
    if (!note.isEmpty())
        m_notes.append(note);
    imgProtector->setPixmap(QPixmap::fromImage(large));
    // The label takes the decoded image's size; a null image is 0 by 0, so the label shrinks to
    // nothing.
    imgProtector->resize(large.size());

    const TIniFile reader(AppFolder::file(ArmourFile::dataFile(type)));
    const ArmourFile file(reader);
    m_setName = file.name(d);
    lProtectorName->setText(m_setName);
    lProtectorName->adjustSize();
    lProtectorDesc->setText(file.description(d));

    const QString head = file.headCode();
    // No head code means no crown, and clearing removes any crown left from another type.
    if (head.isEmpty())
        imgProtHead->clear();
    else
        setPicture(imgProtHead, ArmourFile::smallPicture(type, d, head));
    lProtDesc->setText(file.generalDescription());
    setPictures(imgMProt, file.maleCodes(), type, d);
    setPictures(imgFProt, file.femaleCodes(), type, d);

    m_model->setRows(file.rows(d));
    // Set before the notes are thrown, so a set with shrunk pictures still counts as loaded and is
    // not loaded again on the next showing.
    m_loaded = true;
    // Pictures shown shrunk are told once the page is complete.
    if (!m_notes.isEmpty())
        throw HandbookError(m_notes.join(u'\n'));
}
