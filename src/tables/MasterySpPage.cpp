/*
 * Builds the page from two level lists, mastery with 2 fields and EXP/SP with 4, each under a
 * title panel and a row of header labels, with the notes to their right. The page implements the
 * ReferenceTable place calls. The first showing or load() fills both lists through fillTable,
 * which reads each file with LevelTableListing into the list's LevelListModel. m_active is the
 * list that key, keyTitle and mainView report on; user choice, visible scrolling and selectKey set
 * it, and choiceChanged reports each change.
 */
#include "MasterySpPage.h"

#include "LevelListModel.h"
#include "LevelTableListing.h"

#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/ZeroMargins.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

const QString MasterySpPage::kNotes =
    u"Пояснения:\r\n\r\n* значения приведены со следующими условиями:\r\n"
    "- моб обыкновенный (не чемп., гигант или юник),\r\n"
    "- левел моба равен левелу персонажа и равен уровню мастерства,\r\n"
    "- персонаж качается вне группы (т.е. не получает бонус группы на экспу),\r\n"
    "- персонаж не использует свитков, увеличивающих получаемый опыт\r\n\r\n"
    "** количество мобов до следующего левела при выполнении вышеуказанных условий, а также при условии "
    "отсутствия смертей персонажа\r\n\r\n"
    "Итого до 70-го левела требуется:\r\n- 711 816 667 (EXP)\r\n- 24 430 (SP)\r\n- 485 884 (Мобов)\r\n"
    "(значения приведены без учета 70-го левела.)"_s;

namespace {

constexpr int kHeaderHeight = 52;

// Each header caption wraps inside a boxed label of fixed height, so captions of different lengths
// keep the header row one height.
QLabel *headerLabel(const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Sunken); // a groove
    label->setFixedHeight(kHeaderHeight);
    label->setFont(pixelFont(u"MS Sans Serif"_s, 10));
    return label;
}

QLabel *titlePanel(const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setFont(pixelFont(u"MS Sans Serif"_s, 11, true));
    label->setFixedHeight(22);
    return label;
}

// The tree view acts as a flat list with no root decoration and a hidden header. Its vertical
// scroll bar is always shown, which lets buildTable reserve exactly the scroll bar's width after
// the last header.
QTreeView *levelList(const QString &name, const QString &accessibleName, const QStringList &hiddenCaptions)
{
    auto *list = new QTreeView;
    // The captions stay in the model for assistive tools; the labels above are what is seen.
    list->setModel(new LevelListModel(hiddenCaptions, list));
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setFont(pixelFont(u"MS Sans Serif"_s, 13, true));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setHeaderHidden(true);
    // The last column stretches, so the last header label, which also stretches, stays over it.
    list->header()->setStretchLastSection(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return list;
}

} // namespace

MasterySpPage::MasterySpPage(QWidget *parent) : ReferenceTable(parent)
{
    setObjectName(u"tsMasterySP"_s);

    lvMasterySP = levelList(u"lvMasterySP"_s, u"Таблица прокачки мастерства"_s,
                            {u"Уровень Мастери"_s, u"Стоимость в СП"_s, u"Сумма СП для прокачки мастери \"с нуля\""_s});
    lMasterySP_Title = titlePanel(u"lMasterySP_Title"_s, u"Таблица прокачки мастерства"_s);
    // These are the three header labels over the key column and the two fields; fillTable later
    // replaces their text with the file's captions.
    lMasterySP = {headerLabel(u"lMasterySP_0"_s, u"Уровень Мастери"_s), headerLabel(u"lMasterySP_1"_s, u"Стоим. в СП"_s),
                  headerLabel(u"lMasterySP_2"_s, u"Сумма СП для прокачки \"с нуля\""_s)};

    lvExpSP = levelList(u"lvExpSP"_s, u"Таблица EXP и SP"_s,
                        {u"Левел персонажа"_s, u"Экспа до следующего левела (EXP)"_s,
                         u"Скилпоинты до следующего уровня мастерства"_s, u"Экспа за одного моба *"_s,
                         u"Количество мобов до следующего левела**"_s});
    lExpSP_Title = titlePanel(u"lExpSP_Title"_s, u"Таблица EXP и SP"_s);
    // These are the five header labels over the level key and the four fields of the EXP table.
    lExpSP = {headerLabel(u"lExpSP_0"_s, u"Уров. персон."_s),
              headerLabel(u"lExpSP_1"_s, u"Экспа до следующего левела (EXP)"_s),
              headerLabel(u"lExpSP_2"_s, u"SP до след. уровня мастерства"_s),
              headerLabel(u"lExpSP_3"_s, u"Экспа за одного моба*"_s),
              headerLabel(u"lExpSP_4"_s, u"Кол-во мобов до след. левела**"_s)};

    notesLabel = new QLabel(kNotes);
    notesLabel->setObjectName(u"RzLabel2"_s);
    notesLabel->setWordWrap(true);
    notesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notesLabel->setFont(pixelFont(u"Arial"_s, 9));
    notesLabel->setMinimumWidth(1);
    notesLabel->setContentsMargins(6, 4, 4, 4);

    auto *row = zeroMarginLayout<QHBoxLayout>(this);
    row->setSpacing(4);
    // The tables take their design widths and the notes the rest; in a narrower window all
    // three give way rather than make the window wider.
    QWidget *mastery = buildTable(lvMasterySP, lMasterySP_Title, lMasterySP, {52, 61}, {48, 62});
    // Only the first four of the five headers get fixed widths; the fifth stretches to the scroll
    // bar, as the last column does.
    QWidget *exp = buildTable(lvExpSP, lExpSP_Title, lExpSP, {48, 94, 80, 69}, {45, 95, 80, 70});
    // Each value is both the part's stretch factor in the row and, for the two tables only, its
    // maximum width; the notes have no cap and take the remaining space.
    const int widths[] = {205, 392, 190};
    QWidget *parts[] = {mastery, exp, notesLabel};
    for (int i = 0; i < 3; ++i) {
        // An Ignored horizontal policy lets each part shrink below its size hint instead of
        // widening the window.
        parts[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        if (i < 2)
            parts[i]->setMaximumWidth(widths[i]);
        row->addWidget(parts[i], widths[i]);
    }

    // The EXP list is the initial active list, matching what selectKey chooses for an empty key.
    m_active = lvExpSP;
    for (QTreeView *list : {lvMasterySP, lvExpSP}) {
        // A current-row change makes that list active even when it is not on screen.
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, list] {
            m_active = list;
            Q_EMIT choiceChanged();
        });
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, list] {
            // The list last scrolled on screen is the one the place keeps.
            if (list->isVisible())
                m_active = list;
            // The signal is sent even when a hidden list scrolls, so listeners re-read the place.
            Q_EMIT choiceChanged();
        });
    }
}

// Headers with an entry in headerWidths get that fixed width and stretch 0, and the rest get
// stretch 1. For example, mastery has 3 headers and widths {52, 61}, so the first two are fixed
// and the third fills the space up to the scroll bar gap.
QWidget *MasterySpPage::buildTable(QTreeView *list, QLabel *title, const QList<QLabel *> &headers,
                                   const QList<int> &headerWidths, const QList<int> &columnWidths)
{
    auto *box = new QWidget;
    auto *column = zeroMarginLayout<QVBoxLayout>(box);
    column->addWidget(title);
    auto *headerRow = zeroMarginLayout<QHBoxLayout>(nullptr);
    for (int i = 0; i < headers.size(); ++i) {
        if (i < headerWidths.size())
            headers.at(i)->setFixedWidth(headerWidths.at(i));
        headerRow->addWidget(headers.at(i), i < headerWidths.size() ? 0 : 1);
    }
    // The last header ends where the list's scroll bar begins.
    headerRow->addSpacing(list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    column->addLayout(headerRow);
    column->addWidget(list, 1);
    // The column widths are set on the list after its model is attached. Any column beyond the
    // given widths, which is the last one here, is sized by the stretch.
    for (int i = 0; i < columnWidths.size(); ++i)
        list->setColumnWidth(i, columnWidths.at(i));
    return box;
}

void MasterySpPage::showEvent(QShowEvent *event)
{
    // The base handler runs first, then the tables are read on the first showing.
    QWidget::showEvent(event);
    tsMasterySPShow();
}

void MasterySpPage::load()
{
    tsMasterySPShow();
}

void MasterySpPage::tsMasterySPShow()
{
    // Both tables are read once per run, once the mastery table has rows.
    if (m_loaded)
        return;
    // A HandbookError thrown by either read is reported to the user by the guard. The EXP table is
    // read first, so its failure means the mastery table is not read on this attempt.
    ErrorReport::guarded(this, [&] {
        fillTable(lvExpSP, lExpSP_Title, lExpSP, DataFiles::kExpTable.toString(), 4);
        fillTable(lvMasterySP, lMasterySP_Title, lMasterySP, DataFiles::kMasteryTable.toString(), 2);
    });
    // Loading counts only the mastery rows. A mastery read that fails after listing some rows
    // still counts as loaded, while an empty mastery list makes the next showing try again.
    m_loaded = modelOf(lvMasterySP)->rowCount() > 0;
}

void MasterySpPage::fillTable(QTreeView *list, QLabel *title, const QList<QLabel *> &headers,
                              const QString &relativePath, int fields)
{
    LevelListModel *model = modelOf(list);
    // The model is cleared before the file is opened, so a read that throws leaves the list empty
    // rather than holding the previous rows.
    model->setRows({});
    const TIniFile file(AppFolder::file(relativePath));
    const LevelTableListing listing = LevelTableListing::read(file, fields);
    // The rows go into the model before the error check, so a partial listing stays visible after
    // the throw.
    model->setRows(listing.rows);
    if (!listing.error.isEmpty())
        throw HandbookError(listing.error);
    // The loop stops at whichever list is shorter, and after an error it is never reached, so the
    // labels keep their built-in captions.
    for (int i = 0; i < headers.size() && i < listing.captions.size(); ++i)
        headers.at(i)->setText(listing.captions.at(i));
    title->setText(listing.title);
}

// The names match the first key element written by key(); any other name gives null, which hasKey
// and selectKey treat as no such list.
QTreeView *MasterySpPage::listNamed(const QString &name) const
{
    if (name == u"mastery")
        return lvMasterySP;
    if (name == u"exp")
        return lvExpSP;
    return nullptr;
}

LevelListModel *MasterySpPage::modelOf(const QTreeView *list)
{
    return static_cast<LevelListModel *>(list->model());
}

// The key: which list ("mastery" or "exp") the user chose in last, then the selected row's
// level as the file spells it.
QStringList MasterySpPage::key() const
{
    // Any active list other than the mastery one is reported as "exp".
    QStringList out{m_active == lvMasterySP ? u"mastery"_s : u"exp"_s};
    const QModelIndex current = m_active->currentIndex();
    // Without a current row the key is only the list name.
    if (current.isValid())
        out.append(modelOf(m_active)->keyOf(current.row()));
    return out;
}

bool MasterySpPage::hasKey(const QStringList &key) const
{
    if (key.isEmpty())
        return true;
    const QTreeView *list = listNamed(key.at(0));
    // The accepted forms are [name] and [name, level]. The level must be a row of that list's
    // model, and a key with more than two elements is rejected.
    return list && key.size() <= 2 && (key.size() == 1 || modelOf(list)->rowOf(key.at(1)) >= 0);
}

void MasterySpPage::selectKey(const QStringList &key)
{
    // An empty key selects the EXP list and clears its current row.
    QTreeView *list = key.isEmpty() ? lvExpSP : listNamed(key.at(0));
    if (!list)
        return;
    const int row = key.size() == 2 ? modelOf(list)->rowOf(key.at(1)) : -1;
    // An invalid index clears the current row. m_active is set after this so it is right even when
    // the current index does not change and no currentChanged is sent.
    list->setCurrentIndex(row >= 0 ? list->model()->index(row, 0) : QModelIndex());
    m_active = list;
}

QString MasterySpPage::keyTitle() const
{
    const QStringList k = key();
    if (k.size() < 2)
        return {};
    // For example, row key "12" on the mastery list gives "мастерство 12 ур.", and on the EXP list
    // gives "персонаж 12 ур.".
    return (m_active == lvMasterySP ? u"мастерство "_s : u"персонаж "_s) + k.at(1) + u" ур."_s;
}

QAbstractScrollArea *MasterySpPage::mainView() const
{
    // The scroll position saved in the place is that of the active list.
    return m_active;
}
