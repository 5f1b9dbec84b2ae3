/*
 * The monster page: the band buttons choose a band, LoadMobs reads it from the monster file into
 * the list model, loads the band's map and keeps its spawn points, and a selected row shows that
 * monster's picture, aggressive mark and attack text and frames its spawn squares on the map.
 * SpawnPoints, SpawnSize and MapScale are shared by framing, hit testing and map clicks, and hold
 * the last loaded band. The fit box switches between a scaled map without scroll bars and the map
 * at its own pixels. A click on a square selects its monster, and a click on the picture or texts
 * opens the attack legend.
 */
#include "MobPage.h"

#include "MarkerImage.h"
#include "MobListModel.h"
#include "data/AppFolder.h"
#include "data/Colors.h"
#include "data/DataFiles.h"
#include "data/DataValues.h"
#include "data/JpegLoader.h"
#include "data/SafeFile.h"
#include "data/TIniFile.h"
#include "data/TextHelpers.h"
#include "widgets/DataWarningLabel.h"
#include "widgets/ErrorReport.h"
#include "widgets/FocusFrame.h"
#include "widgets/FontSetup.h"
#include "widgets/GridLinesDelegate.h"
#include "widgets/StickyScroll.h"
#include "widgets/MessageBoxPrompter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeView>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace MobCatalogue;

namespace {

// The hint on the picture and both texts, since a left click on any of them opens the legend in
// eventFilter.
const QString kAttackHint = u"Кликни, что бы прочитать расшифровку атак"_s;
// Four times a real band map on each side.
constexpr QSize kMaxMapSize(4096, 4096);

// The caption of the fit box, written bottom to top beside it.
class VerticalCaption : public QWidget
{
public:
    // One line high plus 2 across, because the text is drawn turned; at least the text's length
    // plus 4 tall, so the caption is never cut.
    VerticalCaption(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
    {
        setAccessibleName(text);
        const QFontMetrics fm(font());
        setFixedWidth(fm.height() + 2);
        setMinimumHeight(fm.horizontalAdvance(text) + 4);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Moving the origin to the bottom left and turning by -90 makes x run upward; the
        // rectangle is then height wide and width tall, so an 18 by 90 widget draws into 90 by 18.
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }

private:
    QString m_text;
};

bool fileExists(const QString &relativePath)
{
    // An empty path from AppFolder::file counts as no file, as does a folder.
    const QString path = AppFolder::file(relativePath);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

MobPage::MobPage(QWidget *parent) : QWidget(parent)
{
    const QFont font = pixelFont(u"MS Sans Serif"_s, 11);

    rgMOBLvlBox = new QGroupBox(u"- Уровни "_s, this);
    rgMOBLvlBox->setObjectName(u"rgMOBLvl"_s);
    rgMOBLvlBox->setAccessibleName(u"Уровни МОБов"_s);
    rgMOBLvlBox->setFont(font);
    rgMOBLvl = new QButtonGroup(this);
    auto *bands = new QHBoxLayout(rgMOBLvlBox);
    bands->setContentsMargins(2, 2, 2, 2);
    bands->setSpacing(0);
    // Button id i stands for band i + 1; rgMOBLvlClick adds the 1 back.
    for (int i = 0; i < kBandCount; ++i) {
        const QString caption = bandCaption(i + 1);
        auto *button = new QRadioButton(caption, rgMOBLvlBox);
        button->setObjectName(u"rgMOBLvl%1"_s.arg(i));
        button->setAccessibleName(u"Уровни %1"_s.arg(caption));
        rgMOBLvl->addButton(button, i);
        bands->addWidget(button);
    }
    // Checked before the toggle is connected, so this does not load a band; the first load waits
    // for showEvent.
    rgMOBLvl->button(0)->setChecked(true);
    // idToggled fires for the button turned off as well; only the one turned on loads, so a click
    // loads once.
    connect(rgMOBLvl, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            rgMOBLvlClick(id);
    });

    m_mobs = new MobListModel(this);
    lvMOBs = new QTreeView(this);
    lvMOBs->setObjectName(u"lvMOBs"_s);
    lvMOBs->setAccessibleName(u"МОБы"_s);
    lvMOBs->setFont(font);
    lvMOBs->setModel(m_mobs);
    lvMOBs->setHeaderHidden(true);
    lvMOBs->setColumnWidth(MobListModel::LevelColumn, 30);
    lvMOBs->setColumnWidth(MobListModel::NameColumn, 145);
    lvMOBs->setRootIsDecorated(false);
    lvMOBs->setItemsExpandable(false);
    lvMOBs->setUniformRowHeights(true);
    lvMOBs->setSelectionMode(QAbstractItemView::SingleSelection);
    lvMOBs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMOBs->setAllColumnsShowFocus(true);
    lvMOBs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMOBs->setSortingEnabled(false);
    auto *rows = new GridLinesDelegate(lvMOBs);
    rows->setRowFocusShown(true);
    lvMOBs->setItemDelegate(rows);
    lvMOBs->setFixedWidth(30 + 145 + 2 * lvMOBs->frameWidth() + 16);
    lvMOBs->setMinimumHeight(48);
    // Mouse and keyboard choices both reach the picture, texts and squares through the selection.
    connect(lvMOBs->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { lvMOBsSelectItem(); });

    pMOBPicture = new QWidget(this);
    pMOBPicture->setFixedSize(176, 160);
    imgMOB = new QLabel(pMOBPicture);
    imgMOB->setObjectName(u"imgMOB"_s);
    imgMOB->setGeometry(0, 0, 176, 160);
    imgMOB->setAlignment(Qt::AlignCenter);
    lMOBAggressive = new QLabel(u"Aggressive"_s, pMOBPicture);
    lMOBAggressive->setObjectName(u"lMOBAggressive"_s);
    lMOBAggressive->setFont(pixelFont(u"Arial"_s, 12, true));
    lMOBAttack = new QLabel(pMOBPicture);
    lMOBAttack->setObjectName(u"lMOBAttack"_s);
    lMOBAttack->setFont(pixelFont(u"Arial"_s, 12, true));
    lMOBAttack->setWordWrap(true);
    lMOBAttack->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lMOBAttack->setGeometry(2, 0, 172, 158);
    lMOBAttack->setAttribute(Qt::WA_TranslucentBackground);
    lMOBAggressive->move(2, 2);
    lMOBAggressive->adjustSize();
    lMOBAggressive->hide();
    {
        QPalette pal = lMOBAggressive->palette();
        pal.setColor(QPalette::WindowText, fromBgr(0x8000FF));
        lMOBAggressive->setPalette(pal);
        pal = lMOBAttack->palette();
        pal.setColor(QPalette::WindowText, fromBgr(0x0000FF));
        lMOBAttack->setPalette(pal);
    }
    // Plain text, so names and attack texts from the data file are never read as markup; the event
    // filter turns a click on any of the three into the legend.
    for (QLabel *label : {imgMOB, lMOBAggressive, lMOBAttack}) {
        label->setTextFormat(Qt::PlainText);
        label->setToolTip(kAttackHint);
        label->setCursor(Qt::WhatsThisCursor);
        label->installEventFilter(this);
    }
    imgMOB->setAccessibleName(u"Изображение МОБа"_s);
    lMOBAggressive->setAccessibleName(u"Агрессивный"_s);
    lMOBAttack->setAccessibleName(u"Типы атак"_s);
    // The picture opens the legend from the keyboard too.
    imgMOB->setFocusPolicy(Qt::TabFocus);
    FocusFrame::attach(imgMOB);

    cbMOBMapStretch = new QCheckBox(this);
    cbMOBMapStretch->setObjectName(u"cbMOBMapStretch"_s);
    cbMOBMapStretch->setAccessibleName(u"Уместить карту"_s);
    connect(cbMOBMapStretch, &QCheckBox::toggled, this, [this] { cbMOBMapStretchClick(); });
    auto *caption = new VerticalCaption(u"Уместить карту"_s, this);

    // No parent here: the scroll area takes it over in setWidget below.
    imgMobMap = new MarkerImage;
    imgMobMap->setObjectName(u"imgMobMap"_s);
    imgMobMap->setAccessibleName(u"Карта МОБов"_s);
    imgMobMap->setAccessibleDescription(u"Квадраты отмечают места появления выбранного МОБа"_s);
    imgMobMap->setCursor(Qt::PointingHandCursor);
    connect(imgMobMap, &MarkerImage::pointerMoved, this, &MobPage::imgMobMapMouseMove);
    connect(imgMobMap, &MarkerImage::clicked, this, [this] { imgMobMapClick(); });

    scMOB = new QScrollArea(this);
    scMOB->setObjectName(u"scMOB"_s);
    scMOB->setAccessibleName(u"Карта МОБов"_s);
    scMOB->setWidget(imgMobMap);
    // Not opaque: a scroll then repaints the map from its picture instead of copying the
    // window's pixels, which costs a round trip to the display server.
    imgMobMap->setAutoFillBackground(false);
    scMOB->setWidgetResizable(false);
    scMOB->setMinimumSize(100, 100);
    FocusFrame::attach(scMOB);
    // Resizes of the view drive the refit of a fitted map in eventFilter.
    scMOB->viewport()->installEventFilter(this);
    for (QScrollBar *bar : {scMOB->horizontalScrollBar(), scMOB->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &MobPage::shownChanged);

    m_dataWarning = new DataWarningLabel(this);
    m_dataWarning->setFixedWidth(lvMOBs->width());

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(4);
    left->addWidget(rgMOBLvlBox);
    left->addWidget(lvMOBs, 1);
    left->addWidget(m_dataWarning);
    left->addWidget(pMOBPicture, 0, Qt::AlignHCenter);
    auto *fit = new QVBoxLayout;
    fit->setContentsMargins(0, 0, 0, 0);
    fit->addWidget(cbMOBMapStretch, 0, Qt::AlignHCenter);
    fit->addWidget(caption, 0, Qt::AlignHCenter);
    fit->addStretch(1);
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);
    root->addLayout(left);
    root->addLayout(fit);
    root->addWidget(scMOB, 1);
    // The four bands side by side, each caption whole: the column is as wide as they need.
    const int bandsWidth = qMax(lvMOBs->width(), rgMOBLvlBox->sizeHint().width());
    rgMOBLvlBox->setFixedWidth(bandsWidth);
    lvMOBs->setFixedWidth(bandsWidth);
    m_dataWarning->setFixedWidth(bandsWidth);
}

QString MobPage::dataWarning() const
{
    // Empty when there is nothing to warn of.
    return m_dataWarning->isHidden() ? QString() : m_dataWarning->text();
}

bool MobPage::mobMapStretch() const
{
    return cbMOBMapStretch->isChecked();
}

void MobPage::setMobMapStretch(bool on)
{
    cbMOBMapStretch->setChecked(on);
}

void MobPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first show loads band 1; a failure is reported rather than passed out of the event.
    if (!m_loaded)
        ErrorReport::guarded(this, [&] { LoadMobs(1); });
}

void MobPage::rgMOBLvlClick(int index)
{
    // Button ids are 0-based, bands 1-based.
    ErrorReport::guarded(this, [&] { LoadMobs(index + 1); });
}

QString MobPage::fileProblem()
{
    const QString path = AppFolder::file(kMobsFile);
    // Without a resolved path, the message names the bare file name.
    const QString shown = path.isEmpty() ? kMobsFile : QDir::toNativeSeparators(path);
    switch (SafeFile::probe(path)) {
    case SafeFile::State::Missing:
        return u"Файл данных «%1» не найден."_s.arg(shown);
    case SafeFile::State::Unreadable:
        return u"Файл данных «%1» не удаётся прочитать (нет прав на чтение или это не обычный файл)."_s.arg(shown);
    case SafeFile::State::Read:
        break;
    }
    return {};
}

void MobPage::LoadMobs(int Band)
{
    // m_band and m_loaded change only after loadBand has returned.
    const TIniFile reader(AppFolder::file(kMobsFile));
    MobCatalogue::Band band = loadBand(reader, Band);
    m_band = Band;
    m_loaded = true;
    {
        // Blocked, or checking the button would enter LoadMobs again through idToggled.
        const QSignalBlocker blocker(rgMOBLvl);
        if (QAbstractButton *button = rgMOBLvl->button(Band - 1))
            button->setChecked(true);
    }

    // A band without a map file gets no path and ends in the beep below.
    const QString mapPath = band.mapFile.isEmpty() ? QString() : AppFolder::file(DataFiles::kMobPictures + band.mapFile);
    bool mapLoaded = false;
    if (!mapPath.isEmpty() && QFileInfo(mapPath).isFile()) {
        // Spawn points are in the map's own pixels: a map is never shrunk, one beyond any real
        // band map is refused.
        imgMobMap->setPicture(LoadJpeg(mapPath, {kMaxMapSize, true}));
        mapLoaded = true;
    }
    // The beep is the only sign; the previous picture stays on the map.
    if (!mapLoaded)
        QApplication::beep();

    // Old squares and the pointed index refer to the previous band's SpawnPoints.
    imgMobMap->clearOutlines();
    m_pointedSpawn = -1;
    SpawnPoints = band.SpawnPoints;
    SpawnSize = band.SpawnSize;
    QStringList warnings = band.problems;
    // A problem with the file itself is listed before the band's own problems.
    if (const QString problem = fileProblem(); !problem.isEmpty())
        warnings.prepend(problem);
    m_dataWarning->setWarnings(warnings);
    {
        // A reset clears the selection without a signal; the first row is chosen below.
        const QSignalBlocker blocker(lvMOBs->selectionModel());
        m_mobs->setBand(Band, std::move(band));
    }
    // A reset gives the header its default widths again.
    lvMOBs->setColumnWidth(MobListModel::LevelColumn, 30);
    lvMOBs->setColumnWidth(MobListModel::NameColumn, 145);

    // The scale is set before a row is chosen, so the first squares are drawn at it.
    SetMOBz();
    // selectRow reaches lvMOBsSelectItem through the selection signal; an empty band calls it
    // directly to clear the last monster.
    if (m_mobs->rowCount() > 0)
        selectRow(0);
    else
        lvMOBsSelectItem();
}

int MobPage::selectedRow() const
{
    const QModelIndexList selected = lvMOBs->selectionModel()->selectedRows();
    // -1 when nothing is selected, as for a band without monsters.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void MobPage::selectRow(int row)
{
    // With single row selection, making the row current also selects it, which fires
    // selectionChanged.
    lvMOBs->setCurrentIndex(m_mobs->index(row, 0));
}

void MobPage::lvMOBsSelectItem()
{
    const int row = selectedRow();
    if (row < 0) {
        // A band without monsters: nothing to show.
        imgMOB->clear();
        lMOBAggressive->hide();
        lMOBAttack->clear();
        imgMobMap->clearOutlines();
        Q_EMIT shownChanged();
        return;
    }
    // shownChanged goes out on leaving this method, whether the work below ends normally or
    // throws.
    const auto changed = qScopeGuard([this] { Q_EMIT shownChanged(); });
    ErrorReport::guarded(this, [&] {
        const QModelIndex item = m_mobs->index(row, 0);
        const QString name = item.data(MobListModel::ListedNameRole).toString();
        const QString picture = item.data(MobListModel::PictureRole).toString();
        imgMOB->clear();
        QString note;
        // A picture is loaded only when its file exists, scaled to the label; its problem is kept
        // in note and thrown last, so the squares, mark and text still show.
        if (fileExists(picture))
            imgMOB->setPixmap(QPixmap::fromImage(LoadJpeg(AppFolder::file(picture), {imgMOB->size()}, &note)));

        drawSquaresOf(row);

        const TIniFile reader(AppFolder::file(kMobsFile));
        lMOBAggressive->setVisible(isAggressive(reader, name));
        lMOBAttack->setText(TrimText(attackText(reader, name)));
        // The attack text and the aggressive mark lie over the picture, the mark on top.
        lMOBAttack->raise();
        lMOBAggressive->raise();
        if (!note.isEmpty())
            throw HandbookError(note);
    });
}

void MobPage::drawSquaresOf(int row)
{
    // The first loop only folds each square's scroll into the next, starting from where the map
    // stands, so the map moves once; the second frames them, and the last framed becomes the
    // pointed spawn.
    imgMobMap->clearOutlines();
    QPoint scroll = scrollPosition(scMOB);
    for (const SpawnPoint &p : SpawnPoints) {
        if (p.row == row)
            scroll = scrolledToShow(p, scroll);
    }
    scrollMapTo(scroll);
    for (size_t i = 0; i < SpawnPoints.size(); ++i) {
        if (SpawnPoints[i].row == row)
            addSquare(int(i));
    }
}

void MobPage::ImgMOBPaint(int Index)
{
    // An index outside the band's spawn points is ignored.
    if (Index < 0 || size_t(Index) >= SpawnPoints.size())
        return;
    const QPoint from = scrollPosition(scMOB);
    scrollMapTo(scrolledToShow(SpawnPoints[size_t(Index)], from));
    addSquare(Index);
}

// Where the scroll bars would stand after bringing p into view from `from`, each kept
// within its range as the bar keeps it.
QPoint MobPage::scrolledToShow(const SpawnPoint &p, QPoint from) const
{
    const QScrollBar *h = scMOB->horizontalScrollBar();
    const QScrollBar *v = scMOB->verticalScrollBar();
    const QSize client = scMOB->viewport()->size();
    // Each axis is clamped to its bar's range, so positions fed into the next square's step are
    // ones the bar can really take.
    return {std::clamp(scrollToShow(p.x, SpawnSize, client.width(), from.x()), h->minimum(), h->maximum()),
            std::clamp(scrollToShow(p.y, SpawnSize, client.height(), from.y()), v->minimum(), v->maximum())};
}

void MobPage::scrollMapTo(QPoint position)
{
    scMOB->horizontalScrollBar()->setValue(position.x());
    scMOB->verticalScrollBar()->setValue(position.y());
}

void MobPage::addSquare(int Index)
{
    const SpawnPoint &p = SpawnPoints[size_t(Index)];
    // Spawn points are in map pixels; the square is worked out at the current MapScale, so it
    // matches the picture as drawn.
    const Square sq = square(p.x, p.y, SpawnSize, MapScale);
    imgMobMap->addOutline(sq.outer, fromBgr(0x00FFFF), 3);
    imgMobMap->addOutline(sq.inner, fromBgr(0x00FF00), 3);
    // A click on the map without moving then selects this spawn's monster.
    m_pointedSpawn = Index;
}

void MobPage::SetMOBz()
{
    // Without a spawn size there is nothing to lay out, and the bars, scale and fit stay as they
    // are.
    if (SpawnSize == 0)
        return;
    const bool fit = cbMOBMapStretch->isChecked();
    // A fitted map never scrolls: without its bars the view has its final size at once, so
    // the scale is taken from that size, not from the one the bars still take away.
    const Qt::ScrollBarPolicy bars = fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    scMOB->setHorizontalScrollBarPolicy(bars);
    scMOB->setVerticalScrollBarPolicy(bars);
    scMOB->setWidgetResizable(fit);
    if (fit) {
        // The view's size with no bars, which a fitted map never has.
        const QSize view = scMOB->maximumViewportSize();
        MapScale = fitScale(view, imgMobMap->picture().size());
        imgMobMap->setFitScale(true, MapScale);
        // With a resizable widget the map keeps the view's size after this.
        imgMobMap->resize(view);
    } else {
        // Unfitted: pixel for pixel, and the bars appear as needed.
        MapScale = 1.0;
        imgMobMap->setFitScale(false, 1.0);
    }
}

void MobPage::imgMobMapMouseMove(QPoint position)
{
    // -1 when no square is under the pointer; only a change of the hit spawn touches the cursor.
    const int i = hitTest(SpawnPoints, SpawnSize, MapScale, QPointF(position));
    if (i == m_pointedSpawn)
        return;
    imgMobMap->setCursor(i == -1 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    m_pointedSpawn = i;
}

void MobPage::imgMobMapClick()
{
    const int i = m_pointedSpawn;
    // Both the spawn index and its row are checked, since either may refer to a band no longer
    // shown.
    if (i < 0 || size_t(i) >= SpawnPoints.size())
        return;
    const int row = SpawnPoints[size_t(i)].row;
    if (row < 0 || row >= m_mobs->rowCount())
        return;
    selectRow(row);
    // The row given by topRowFor goes to the top of the list.
    lvMOBs->scrollTo(m_mobs->index(topRowFor(row), 0), QAbstractItemView::PositionAtTop);
}

void MobPage::cbMOBMapStretchClick()
{
    SetMOBz();
    const int row = selectedRow();
    // The scale has changed, so the chosen monster's squares are drawn again to match it.
    if (row >= 0 && SpawnSize != 0)
        drawSquaresOf(row);
}

bool MobPage::GetMOBMap(const QString &Name)
{
    const TIniFile reader(AppFolder::file(kMobsFile));
    // 0 means no band lists the name.
    const int n = findBand(reader, Name);
    if (n == 0) {
        QApplication::beep();
        return false;
    }
    Q_EMIT pageWanted(); // showing the page loads band 1 when it is not loaded yet
    // A band already shown is not read again, so the selection in it is replaced only by the row
    // below.
    if (!m_loaded || m_band != n)
        LoadMobs(n);
    // As findBand matched it, or the band would change and the name not be found.
    const int row = m_mobs->rowOfListedName(Name);
    if (row < 0) {
        QApplication::beep();
        return false;
    }
    selectRow(row);
    return true;
}

bool MobPage::showMob(int Band, int Row)
{
    // The band is checked before the page is asked for, so a bad band changes nothing.
    if (Band < 1 || Band > kBandCount) {
        QApplication::beep();
        return false;
    }
    Q_EMIT pageWanted();
    if (!m_loaded || m_band != Band)
        LoadMobs(Band);
    // The row is checked against the band as loaded.
    if (Row < 0 || Row >= m_mobs->rowCount()) {
        QApplication::beep();
        return false;
    }
    selectRow(Row);
    lvMOBs->scrollTo(m_mobs->index(Row, 0));
    return true;
}

QStringList MobPage::shownKey() const
{
    if (!m_loaded)
        return {};
    // The band number comes first; the monster's stored name follows only when a row is selected.
    QStringList key{QString::number(m_band)};
    const int row = selectedRow();
    if (row >= 0)
        key.append(m_mobs->index(row, 0).data(MobListModel::NameRole).toString());
    return key;
}

bool MobPage::showKey(int band, const QString &name)
{
    if (band < 1 || band > kBandCount)
        return false;
    // The name is looked for in a fresh read of the file first, so a missing name returns false
    // before anything shown changes.
    if (!name.isEmpty()) {
        // Asked of the file as it is now: the list shown may be older.
        MobListModel fresh;
        fresh.setBand(band, loadBand(TIniFile(AppFolder::file(kMobsFile)), band));
        if (fresh.rowOfName(name) < 0)
            return false;
    }
    if (!m_loaded || m_band != band)
        LoadMobs(band);
    // No name chooses the first row.
    int row = name.isEmpty() ? 0 : m_mobs->rowOfName(name);
    // The file has the name but the list shown is older, so the same band is read again.
    if (row < 0) {
        LoadMobs(band);
        row = m_mobs->rowOfName(name);
    }
    // An empty band has no row to choose, yet the band itself is shown.
    if (row >= 0 && row < m_mobs->rowCount()) {
        selectRow(row);
        lvMOBs->scrollTo(m_mobs->index(row, 0));
    }
    return true;
}

void MobPage::lMOBAttackClick()
{
    ErrorReport::guarded(this, [&] {
        const TIniFile reader(AppFolder::file(kMobsFile));
        // The legend is read from the file on each click.
        const QString text = attackLegend(reader);
        MessageBoxPrompter(window()).inform(u"Описание типов атак"_s, text, Prompter::Icon::Information);
    });
}

bool MobPage::eventFilter(QObject *watched, QEvent *event)
{
    // A resize matters only for a fitted map; squares are drawn again only when the scale changed
    // and some are shown.
    if (watched == scMOB->viewport() && event->type() == QEvent::Resize) {
        if (cbMOBMapStretch->isChecked()) {
            const double before = MapScale;
            SetMOBz();
            // The squares follow the picture to its new scale.
            const int row = selectedRow();
            if (MapScale != before && row >= 0 && imgMobMap->outlineCount() > 0)
                drawSquaresOf(row);
        }
    } else if ((watched == imgMOB || watched == lMOBAttack || watched == lMOBAggressive)) {
        // A left release on the picture or either text opens the legend and is consumed.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            lMOBAttackClick();
            return true;
        }
        // Only the picture takes focus, so the keyboard is handled there alone.
        if (watched == imgMOB && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                lMOBAttackClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
