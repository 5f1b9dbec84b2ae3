#include "DropPage.h"

#include "DropGridDelegate.h"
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
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kNote = u"* Примечание: Значения элементов представлено как \"Уровень (Кол-во)\""_s;
constexpr int kDropRowHeight = 20;
} // namespace

DropPage::DropPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"tsDrop"_s);

    sgDrop = new QTableWidget(0, DropTable::kColumns);
    sgDrop->setObjectName(u"sgDrop"_s);
    sgDrop->setAccessibleName(u"Алхимический лут"_s);
    sgDrop->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    sgDrop->setHorizontalHeader(new ElementHeader(DropTable::kFirstElement, sgDrop));
    sgDrop->setHorizontalHeaderLabels({u"Уровень. МОБ"_s, u"Алхимический лут"_s, u"Земля"_s, u"Вода"_s, u"Огонь"_s,
                                       u"Воздух"_s, QString()});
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
    gridPalette.setColor(QPalette::Window, gridPalette.color(QPalette::Button));
    sgDrop->viewport()->setBackgroundRole(QPalette::Button);
    sgDrop->setPalette(gridPalette);
    const int widths[] = {150, 150, 75, 75, 75, 75, 0};
    for (int c = 0; c < DropTable::kColumns; ++c)
        sgDrop->setColumnWidth(c, widths[c]);
    sgDrop->setColumnHidden(DropTable::kMarkColumn, true);
    sgDrop->setItemDelegate(new DropGridDelegate([this] { return elementColumn(); }, sgDrop));
    sgDrop->setSelectionModel(new VetoSelectionModel(
        sgDrop->model(), sgDrop,
        [this](const QModelIndex &i) {
            return i.column() != DropTable::kMarkColumn && (i.column() != 0 || !cellText(i.row(), 0).isEmpty());
        },
        [this](const QModelIndex &i) { return sgDropSelectCell(i.column(), i.row()); }));

    Label9 = new QLabel(kNote);
    Label9->setObjectName(u"Label9"_s);
    Label9->setMinimumWidth(1);

    gbHighLight = new QGroupBox(u" Подсветка "_s);
    gbHighLight->setObjectName(u"gbHighLight"_s);
    auto *elementLabel = new QLabel(u"Стихия:"_s);
    RzComboBox2 = new QComboBox;
    RzComboBox2->setObjectName(u"RzComboBox2"_s);
    RzComboBox2->setAccessibleName(u"Стихия"_s);
    RzComboBox2->addItems({u"Земля"_s, u"Вода"_s, u"Огонь"_s, u"Воздух"_s});
    RzComboBox2->setCurrentIndex(0);
    elementLabel->setBuddy(RzComboBox2);
    auto *levelLabel = new QLabel(u"Уровень:"_s);
    RzComboBox1 = new QComboBox;
    RzComboBox1->setObjectName(u"RzComboBox1"_s);
    RzComboBox1->setAccessibleName(u"Уровень"_s);
    levelLabel->setBuddy(RzComboBox1);
    cbDropHighLight = new QCheckBox(u"Подсветить"_s);
    cbDropHighLight->setObjectName(u"cbDropHighLight"_s);
    cbDropHighLight->setAccessibleName(u"Подсветить"_s);
    btnDropHLPrior = new QPushButton(u"<<<"_s);
    btnDropHLPrior->setObjectName(u"btnDropHLPrior"_s);
    btnDropHLPrior->setAccessibleName(u"Предыдущая подсвеченная строка"_s);
    // The walk stays at hand from the grid, which takes the focus at each step.
    btnDropHLPrior->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    btnDropHLPrior->setToolTip(btnDropHLPrior->accessibleName() + u" (Shift+F3)"_s);
    btnDropHLPrior->setEnabled(false);
    btnDropHLNext = new QPushButton(u">>>"_s);
    btnDropHLNext->setObjectName(u"btnDropHLNext"_s);
    btnDropHLNext->setAccessibleName(u"Следующая подсвеченная строка"_s);
    btnDropHLNext->setShortcut(QKeySequence(Qt::Key_F3));
    btnDropHLNext->setToolTip(btnDropHLNext->accessibleName() + u" (F3)"_s);
    btnDropHLNext->setEnabled(false);

    auto *box = new QVBoxLayout(gbHighLight);
    box->addWidget(elementLabel);
    box->addWidget(RzComboBox2);
    box->addWidget(levelLabel);
    box->addWidget(RzComboBox1);
    box->addWidget(cbDropHighLight);
    auto *steps = new QHBoxLayout;
    steps->addWidget(btnDropHLPrior);
    steps->addWidget(btnDropHLNext);
    box->addLayout(steps);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto *left = new QVBoxLayout;
    left->addWidget(sgDrop, 1);
    left->addWidget(Label9);
    row->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(gbHighLight);
    right->addStretch(1);
    gbHighLight->setFixedWidth(150);
    row->addLayout(right);
    setTabOrder(sgDrop, RzComboBox2);
    setTabOrder(RzComboBox2, RzComboBox1);
    setTabOrder(RzComboBox1, cbDropHighLight);
    setTabOrder(cbDropHighLight, btnDropHLPrior);
    setTabOrder(btnDropHLPrior, btnDropHLNext);

    connect(cbDropHighLight, &QCheckBox::toggled, this, [this] { cbDropHighLightClick(); });
    connect(btnDropHLPrior, &QPushButton::clicked, this, [this] { btnDropHLPriorClick(); });
    connect(btnDropHLNext, &QPushButton::clicked, this, [this] { btnDropHLNextClick(); });
    connect(RzComboBox2, &QComboBox::currentIndexChanged, sgDrop->viewport(), qOverload<>(&QWidget::update));
}

int DropPage::elementColumn() const
{
    return RzComboBox2->currentIndex() + DropTable::kFirstElement;
}

QString DropPage::cellText(int row, int col) const
{
    const QTableWidgetItem *item = sgDrop->item(row, col);
    return item ? item->text() : QString();
}

void DropPage::setCellText(int row, int col, const QString &text)
{
    if (QTableWidgetItem *item = sgDrop->item(row, col))
        item->setText(text);
    else
        sgDrop->setItem(row, col, new QTableWidgetItem(text));
}

void DropPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tsDropShow();
}

void DropPage::tsDropShow()
{
    // The grid keeps the table once it holds rows; a missing file is tried again next time.
    if (sgDrop->rowCount() > 0)
        return;
    ErrorReport::guarded(this, [&] {
        m_rules.reset();
        const DropTable table = DropTable::read(AppFolder::file(DataFiles::kDrops.toString()));
        {
            DrawingSuspender suspend(sgDrop);
            const QFontMetrics names(sgDrop->font());
            sgDrop->setRowCount(int(table.rows.size()));
            for (int r = 0; r < table.rows.size(); ++r) {
                const QStringList &cells = table.rows.at(r);
                for (int c = 0; c < cells.size(); ++c) {
                    // A cell shows a bounded text; a longer one is kept, also bounded, as its hint.
                    const QString &text = cells.at(c);
                    auto *item = new QTableWidgetItem(DropTable::capped(text, DropTable::kMaxShownChars));
                    if (text.size() > DropTable::kMaxShownChars) {
                        const QString hint = DropTable::capped(text, DropTable::kMaxHintChars);
                        item->setToolTip(hint);
                        item->setData(Qt::AccessibleTextRole, hint);
                    } else if (!text.isEmpty() && names.horizontalAdvance(text) > sgDrop->columnWidth(c) - 6) {
                        // A name cut off at the column's edge is read whole in the hint.
                        item->setToolTip(text);
                    }
                    sgDrop->setItem(r, c, item);
                }
                sgDrop->setItem(r, DropTable::kMarkColumn, new QTableWidgetItem);
            }
        }
        if (!table.error.isEmpty())
            throw HandbookError(table.error);
        const QStringList levels = DropTable::levelItems(table.maxLevel);
        RzComboBox1->clear();
        RzComboBox1->addItems(levels);
        RzComboBox1->setCurrentIndex(DropTable::middleItem(int(levels.size())));
    });
}

bool DropPage::sgDropSelectCell(int col, int row)
{
    const DropCellRules::Decision decision =
        m_rules.select(col, row, sgDrop->rowCount(), [this](int r) { return !cellText(r, 0).isEmpty(); });
    if (decision.jumpRow >= 0)
        SelectGridCell(sgDrop, decision.jumpRow, 0);
    return decision.accept;
}

QList<bool> DropPage::marks() const
{
    QList<bool> out;
    out.reserve(sgDrop->rowCount());
    for (int r = 0; r < sgDrop->rowCount(); ++r)
        out.append(cellText(r, DropTable::kMarkColumn) == u"+");
    return out;
}

void DropPage::cbDropHighLightClick()
{
    DrawingSuspender suspend(window());
    const bool on = cbDropHighLight->isChecked();
    const int column = elementColumn();
    const QString level = RzComboBox1->currentText();
    int first = -1;
    for (int r = 0; r < sgDrop->rowCount(); ++r) {
        const bool mark = on && DropTable::matchesLevel(cellText(r, column), level);
        setCellText(r, DropTable::kMarkColumn, mark ? u"+"_s : QString());
        // The yellow cells are told to assistive tools as well.
        for (int c = DropTable::kFirstElement; c < DropTable::kFirstElement + DropTable::kElements; ++c) {
            if (QTableWidgetItem *item = sgDrop->item(r, c))
                item->setData(Qt::AccessibleDescriptionRole, mark && c == column ? u"подсвечено"_s : QVariant());
        }
        if (mark && first < 0)
            first = r;
    }
    RzComboBox1->setEnabled(!on);
    RzComboBox2->setEnabled(!on);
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
    const int row = DropTable::findMarked(marks(), sgDrop->currentRow(), step);
    if (row >= 0)
        SelectGridCell(sgDrop, row, 1);
}
