/*
 * Builds the drop page: a read-only grid over DropTableModel, plus a side box that marks rows by
 * element and level and steps between them. The table is read on first show or on load, and kept
 * once it has rows. Every cell choice passes through a VetoSelectionModel and m_rules, which can
 * refuse the cell or jump to another row. The element and level boxes are locked while marking is
 * on. A key of monster, material and column lets the current cell be saved and restored.
 */
#include "DropPage.h"

#include "DropGridDelegate.h"
#include "DropTableModel.h"
#include "ElementHeader.h"
#include "VetoSelectionModel.h"

#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/HandbookError.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/SelectGridCell.h"
#include "widgets/ZeroMargins.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kNote = u"* Примечание: Значения элементов представлено как \"Уровень (Кол-во)\""_s;
// Fixed pixel height of every grid row.
constexpr int kDropRowHeight = 20;
} // namespace

DropPage::DropPage(QWidget *parent) : ReferenceTable(parent)
{
    setObjectName(u"tsDrop"_s);

    m_model = new DropTableModel(this);
    sgDrop = new QTableView;
    sgDrop->setModel(m_model);
    sgDrop->setObjectName(u"sgDrop"_s);
    sgDrop->setAccessibleName(u"Алхимический лут"_s);
    sgDrop->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    sgDrop->setHorizontalHeader(new ElementHeader(DropTable::kFirstElement, sgDrop));
    sgDrop->verticalHeader()->hide();
    sgDrop->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgDrop->verticalHeader()->setDefaultSectionSize(kDropRowHeight);
    sgDrop->setShowGrid(false);
    sgDrop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDrop->setSelectionMode(QAbstractItemView::SingleSelection);
    sgDrop->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgDrop->setTabKeyNavigation(false);
    sgDrop->setWordWrap(false);
    QPalette gridPalette = sgDrop->palette();
    // The Window role and the viewport's background both use the button colour, so the area past
    // the last row and column doesn't show as Base.
    gridPalette.setColor(QPalette::Window, gridPalette.color(QPalette::Button));
    sgDrop->viewport()->setBackgroundRole(QPalette::Button);
    sgDrop->setPalette(gridPalette);
    const int widths[] = {150, 150, 75, 75, 75, 75};
    for (int c = 0; c < DropTable::kShownColumns; ++c)
        sgDrop->setColumnWidth(c, widths[c]);
    // The delegate calls elementColumn on every paint, so it follows the element box without being
    // notified.
    sgDrop->setItemDelegate(new DropGridDelegate([this] { return elementColumn(); }, sgDrop));
    QItemSelectionModel *defaultSelection = sgDrop->selectionModel();
    // The first function allows a first-column cell only on rows that have a monster. The second
    // sends each choice through sgDropSelectCell, which may refuse it or jump elsewhere.
    sgDrop->setSelectionModel(new VetoSelectionModel(
        m_model, sgDrop,
        [this](const QModelIndex &i) { return i.column() != 0 || m_model->hasMonster(i.row()); },
        [this](const QModelIndex &i) { return sgDropSelectCell(i.column(), i.row()); }));
    // setSelectionModel doesn't delete the model it replaces, so the default one is freed here.
    delete defaultSelection;
    // A name cut off at the column's edge is read whole in the hint.
    m_model->setCutOffCheck([this](int col, const QString &text) {
        // Six pixels are kept for margins. In a 150-pixel column, text wider than 144 pixels
        // counts as cut off.
        return QFontMetrics(sgDrop->font()).horizontalAdvance(text) > sgDrop->columnWidth(col) - 6;
    });

    noteLabel = new QLabel(kNote);
    noteLabel->setObjectName(u"Label9"_s);
    noteLabel->setMinimumWidth(1);

    gbHighLight = new QGroupBox(u" Подсветка "_s);
    gbHighLight->setObjectName(u"gbHighLight"_s);
    auto *elementLabel = new QLabel(u"Стихия:"_s);
    elementBox = new QComboBox;
    elementBox->setObjectName(u"RzComboBox2"_s);
    elementBox->setAccessibleName(u"Стихия"_s);
    elementBox->addItems({u"Земля"_s, u"Вода"_s, u"Огонь"_s, u"Воздух"_s});
    elementBox->setCurrentIndex(0);
    elementLabel->setBuddy(elementBox);
    auto *levelLabel = new QLabel(u"Уровень:"_s);
    levelBox = new QComboBox;
    levelBox->setObjectName(u"RzComboBox1"_s);
    levelBox->setAccessibleName(u"Уровень"_s);
    levelLabel->setBuddy(levelBox);
    cbDropHighLight = new QCheckBox(u"Подсветить"_s);
    cbDropHighLight->setObjectName(u"cbDropHighLight"_s);
    cbDropHighLight->setAccessibleName(u"Подсветить"_s);
    btnDropHLPrior = new QPushButton(u"<<<"_s);
    btnDropHLPrior->setObjectName(u"btnDropHLPrior"_s);
    btnDropHLPrior->setAccessibleName(u"Предыдущая подсвеченная строка"_s);
    // The walk stays at hand from the grid, which takes the focus at each step.
    btnDropHLPrior->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    btnDropHLPrior->setToolTip(btnDropHLPrior->accessibleName() + u" (Shift+F3)"_s);
    // The step buttons work only while marking is on; cbDropHighLightClick turns them on.
    btnDropHLPrior->setEnabled(false);
    btnDropHLNext = new QPushButton(u">>>"_s);
    btnDropHLNext->setObjectName(u"btnDropHLNext"_s);
    btnDropHLNext->setAccessibleName(u"Следующая подсвеченная строка"_s);
    btnDropHLNext->setShortcut(QKeySequence(Qt::Key_F3));
    btnDropHLNext->setToolTip(btnDropHLNext->accessibleName() + u" (F3)"_s);
    btnDropHLNext->setEnabled(false);

    auto *box = new QVBoxLayout(gbHighLight);
    box->addWidget(elementLabel);
    box->addWidget(elementBox);
    box->addWidget(levelLabel);
    box->addWidget(levelBox);
    box->addWidget(cbDropHighLight);
    auto *steps = new QHBoxLayout;
    steps->addWidget(btnDropHLPrior);
    steps->addWidget(btnDropHLNext);
    box->addLayout(steps);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto *left = new QVBoxLayout;
    left->addWidget(sgDrop, 1);
    left->addWidget(noteLabel);
    row->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(gbHighLight);
    right->addStretch(1);
    gbHighLight->setFixedWidth(150);
    row->addLayout(right);
    setTabOrder(sgDrop, elementBox);
    setTabOrder(elementBox, levelBox);
    setTabOrder(levelBox, cbDropHighLight);
    setTabOrder(cbDropHighLight, btnDropHLPrior);
    setTabOrder(btnDropHLPrior, btnDropHLNext);

    connect(cbDropHighLight, &QCheckBox::toggled, this, [this] { cbDropHighLightClick(); });
    connect(btnDropHLPrior, &QPushButton::clicked, this, [this] { btnDropHLPriorClick(); });
    connect(btnDropHLNext, &QPushButton::clicked, this, [this] { btnDropHLNextClick(); });
    // Changing the element repaints the grid, which moves the marked fill to the new column.
    connect(elementBox, &QComboBox::currentIndexChanged, sgDrop->viewport(), qOverload<>(&QWidget::update));
    // Moving the current cell or scrolling either way reports a change of choice.
    connect(sgDrop->selectionModel(), &QItemSelectionModel::currentChanged, this, &DropPage::choiceChanged);
    connect(sgDrop->horizontalScrollBar(), &QScrollBar::valueChanged, this, &DropPage::choiceChanged);
    connect(sgDrop->verticalScrollBar(), &QScrollBar::valueChanged, this, &DropPage::choiceChanged);
}

int DropPage::elementColumn() const
{
    // Element columns follow kFirstElement in the box's order, so the third item maps to
    // kFirstElement + 2.
    return elementBox->currentIndex() + DropTable::kFirstElement;
}

void DropPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tsDropShow();
}

void DropPage::load()
{
    tsDropShow();
}

void DropPage::tsDropShow()
{
    // The table stays once it holds rows; a missing file is tried again next time.
    if (m_loaded)
        return;
    ErrorReport::guarded(this, [&] {
        // The rules are reset before the table is replaced, so no earlier cell choice outlives the
        // old rows.
        m_rules.reset();
        const DropTable table = DropTable::read(AppFolder::file(DataFiles::kDrops.toString()));
        m_model->setTable(table);
        // The loaded flag is set before the error check. A file that yields rows but reports an
        // error stays shown and isn't read again, while one with no rows is tried again next time.
        m_loaded = m_model->rowCount() > 0;
        // The throw skips the level list, so the level box is filled only after an error-free
        // read.
        if (!table.error.isEmpty())
            throw HandbookError(table.error);
        const QStringList levels = DropTable::levelItems(table.maxLevel);
        levelBox->clear();
        levelBox->addItems(levels);
        // The level list is built from the highest level in the file, and its middle item is
        // chosen.
        levelBox->setCurrentIndex(DropTable::middleItem(int(levels.size())));
    });
}

bool DropPage::sgDropSelectCell(int col, int row)
{
    const DropCellRules::Decision decision = m_rules.select(col, row, m_model->rowCount(),
                                                            [this](int r) { return m_model->hasMonster(r); });
    if (decision.jumpRow >= 0)
        SelectGridCell(sgDrop, decision.jumpRow, 0);
    return decision.accept;
}

void DropPage::cbDropHighLightClick()
{
    // Repainting is held off for the whole window while marking changes rows and the selection.
    DrawingSuspender suspend(window());
    const bool on = cbDropHighLight->isChecked();
    const int first = m_model->mark(on, elementColumn(), levelBox->currentText());
    // Element and level are locked while marks are shown, so the marks always match the boxes'
    // current values.
    levelBox->setEnabled(!on);
    elementBox->setEnabled(!on);
    // When anything was marked, the first marked row is selected in column 1.
    if (on && first >= 0)
        SelectGridCell(sgDrop, first, 1);
    btnDropHLPrior->setEnabled(on);
    btnDropHLNext->setEnabled(on);
    sgDrop->viewport()->update();
}

void DropPage::btnDropHLPriorClick()
{
    stepHighlight(-1);
}

void DropPage::btnDropHLNextClick()
{
    stepHighlight(1);
}

void DropPage::stepHighlight(int step)
{
    // The search starts at the current row and goes in the direction of step. Nothing moves when
    // no further marked row is found.
    const int row = DropTable::findMarked(m_model->marks(), sgDrop->currentIndex().row(), step);
    if (row >= 0)
        SelectGridCell(sgDrop, row, 1);
}

// The key of a cell: its monster and material as the file spells them, and the column.
QStringList DropPage::key() const
{
    const QModelIndex current = sgDrop->currentIndex();
    if (!current.isValid())
        return {};
    return {m_model->monsterOf(current.row()), m_model->text(current.row(), 1), QString::number(current.column())};
}

bool DropPage::hasKey(const QStringList &key) const
{
    // An empty key means nothing was chosen, and it counts as present.
    return key.isEmpty() || cellOf(key).isValid();
}

QModelIndex DropPage::cellOf(const QStringList &key) const
{
    if (key.size() != 3)
        return {};
    bool number = false;
    const int col = key.at(2).toInt(&number);
    const int row = m_model->findRow(key.at(0), key.at(1));
    // A key is rejected if its column isn't a number, its row isn't found, the column is outside
    // the shown ones, or it names the first column of a row with no monster. For example, {"X",
    // "Y", "abc"} fails on the column.
    if (!number || row < 0 || col < 0 || col >= DropTable::kShownColumns || (col == 0 && !m_model->hasMonster(row)))
        return {};
    return m_model->index(row, col);
}

void DropPage::selectKey(const QStringList &key)
{
    const QModelIndex cell = cellOf(key);
    if (!cell.isValid()) {
        // When the key no longer matches, the selection and the rules are cleared rather than left
        // on an unrelated cell.
        sgDrop->selectionModel()->clear();
        m_rules.reset();
        return;
    }
    SelectGridCell(sgDrop, cell.row(), cell.column());
}

QString DropPage::keyTitle() const
{
    const QStringList k = key();
    if (k.isEmpty())
        return {};
    // A row with no material text is titled by the monster alone; otherwise the title is "monster:
    // material".
    return k.at(1).isEmpty() ? k.at(0) : k.at(0) + u": "_s + k.at(1);
}

QAbstractScrollArea *DropPage::mainView() const
{
    return sgDrop;
}
