/*
 * Shows a grid of tablets and a radio group of the tables listed in the tablets file. The first
 * successful showing or load() creates one radio button per item from radioItems and records each
 * item's section. Checking a button makes LoadTablets fill the model from that section. The key is
 * [section] or [section, row key, column]. choiceChanged is sent on each radio check, current-cell
 * change and scroll in either direction.
 */
#include "TabletsPage.h"

#include "ElementHeader.h"
#include "TabletsGridDelegate.h"
#include "TabletsTable.h"
#include "TabletsTableModel.h"

#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/TIniFile.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"
#include "widgets/ZeroMargins.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kFile = DataFiles::kTablets.toString();
// Together with the Fixed resize mode, every grid row gets this height.
constexpr int kRowHeight = 20;
} // namespace

TabletsPage::TabletsPage(QWidget *parent) : ReferenceTable(parent)
{
    setObjectName(u"tsTablets"_s);

    m_model = new TabletsTableModel(this);
    sgTablets = new QTableView;
    sgTablets->setModel(m_model);
    sgTablets->setObjectName(u"sgTablets"_s);
    sgTablets->setAccessibleName(u"Таблетки"_s);
    sgTablets->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    sgTablets->setHorizontalHeader(new ElementHeader(1, sgTablets));
    sgTablets->verticalHeader()->hide();
    sgTablets->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgTablets->verticalHeader()->setDefaultSectionSize(kRowHeight);
    sgTablets->setShowGrid(true);
    sgTablets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTablets->setSelectionMode(QAbstractItemView::SingleSelection);
    sgTablets->setTabKeyNavigation(false);
    sgTablets->viewport()->setBackgroundRole(QPalette::Button);
    // The five widths are for the name column and the four value fields that TabletsTable::rows
    // gives each row.
    const int widths[] = {340, 74, 74, 74, 74};
    for (int c = 0; c < 5; ++c)
        sgTablets->setColumnWidth(c, widths[c]);
    sgTablets->setItemDelegate(new TabletsGridDelegate(sgTablets));

    noteLabel = new QLabel(u"* Примечание: Значения элементов представлено как \"Уровень (Кол-во)\""_s);
    noteLabel->setObjectName(u"Label10"_s);
    noteLabel->setMinimumWidth(1);

    rgTablets = new QGroupBox(u"- Таблетки "_s);
    rgTablets->setObjectName(u"rgTablets"_s);
    rgTablets->setAccessibleName(u"Таблетки"_s);
    rgTablets->setFlat(true); // a line at the top, no frame
    m_items = new QButtonGroup(this);
    m_items->setExclusive(true);
    auto *itemsWidget = new QWidget;
    m_itemsLayout = new QVBoxLayout(itemsWidget);
    m_itemsLayout->setContentsMargins(2, 2, 2, 2);
    // The stretch keeps the buttons at the top, and tsTabletsShow inserts each button before it by
    // its index.
    m_itemsLayout->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(itemsWidget);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    itemsWidget->setAutoFillBackground(false);
    auto *line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto *groupLayout = zeroMarginLayout<QVBoxLayout>(rgTablets);
    groupLayout->addWidget(line);
    groupLayout->addWidget(scroll, 1);
    rgTablets->setFixedWidth(120);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto *left = new QVBoxLayout;
    left->addWidget(sgTablets, 1);
    left->addWidget(noteLabel);
    row->addLayout(left, 1);
    row->addWidget(rgTablets);

    // idToggled fires for the button being unchecked as well as the one being checked, and only
    // the checked one reloads, so each switch loads the table once.
    connect(m_items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            rgTabletsClick();
            Q_EMIT choiceChanged();
        }
    });
    connect(sgTablets->selectionModel(), &QItemSelectionModel::currentChanged, this, &TabletsPage::choiceChanged);
    connect(sgTablets->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TabletsPage::choiceChanged);
    connect(sgTablets->verticalScrollBar(), &QScrollBar::valueChanged, this, &TabletsPage::choiceChanged);
}

void TabletsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tsTabletsShow();
}

void TabletsPage::load()
{
    tsTabletsShow();
}

void TabletsPage::tsTabletsShow()
{
    // Set up once the file has given items; until it does, try at each showing.
    if (m_loaded)
        return;
    ErrorReport::guarded(this, [&] {
        const TIniFile file(AppFolder::file(kFile));
        const QStringList items = TabletsTable::radioItems(file);
        // Any buttons left from an earlier attempt are removed from the group and deleted before
        // the new ones are made, so ids stay 0..n-1.
        for (QAbstractButton *button : m_items->buttons()) {
            m_items->removeButton(button);
            delete button;
        }
        for (int i = 0; i < items.size(); ++i) {
            // The caption is shown as written: "&" marks no shortcut here.
            auto *button = new QRadioButton(QString(items.at(i)).replace(u'&', u"&&"_s));
            button->setObjectName(u"rgTablets_"_s + QString::number(i));
            m_items->addButton(button, i);
            // Inserting at index i keeps the buttons in file order, ahead of the stretch.
            m_itemsLayout->insertWidget(i, button);
        }
        m_itemTexts = items;
        m_sections.clear();
        // The sections are filled before button 0 is checked, because that check synchronously
        // runs LoadTablets, which reads m_sections.
        for (int i = 0; i < items.size(); ++i)
            m_sections.append(TabletsTable::sectionFor(file, items.at(i), i));
        // An empty item list leaves the page unloaded, so the next showing reads the file again.
        m_loaded = !items.isEmpty();
        if (!items.isEmpty())
            m_items->button(0)->setChecked(true);
    });
}

void TabletsPage::rgTabletsClick()
{
    ErrorReport::guarded(this, [&] { LoadTablets(); });
}

void TabletsPage::LoadTablets()
{
    const int index = m_items->checkedId();
    // checkedId() is -1 while no button is checked.
    if (index < 0 || index >= m_itemTexts.size())
        return;
    DrawingSuspender suspend(sgTablets);
    // A table that fails to read leaves one blank row, not the previous table's rows.
    m_model->setTable({}, {});
    const TIniFile file(AppFolder::file(kFile));
    const QString section = m_sections.value(index);
    const QList<QStringList> rows = TabletsTable::rows(file, section);
    // rows and rowKeys skip the same keys with empty values, so row i of the model pairs with key
    // i.
    m_model->setTable(rows, TabletsTable::rowKeys(file, section));
}

// The key of a cell: the table's section, the tablet's key in it and the column.
QStringList TabletsPage::key() const
{
    const int index = m_items->checkedId();
    if (index < 0 || index >= m_sections.size())
        return {};
    QStringList out{m_sections.at(index)};
    const QModelIndex current = sgTablets->currentIndex();
    const QString rowKey = m_model->keyOf(current.row());
    // A cell whose row has no key contributes nothing beyond the section.
    if (current.isValid() && !rowKey.isNull())
        out << rowKey << QString::number(current.column());
    return out;
}

bool TabletsPage::hasKey(const QStringList &key) const
{
    if (key.isEmpty())
        return true;
    // The only accepted forms are [section] and [section, row key, column].
    if (key.size() != 1 && key.size() != 3)
        return false;
    if (!m_sections.contains(key.at(0)))
        return false;
    if (key.size() == 1)
        return true;
    bool number = false;
    // The column must be a number within the model's columns; for example, "2" passes when there
    // are at least 3 columns.
    const int col = key.at(2).toInt(&number);
    if (!number || col < 0 || col >= m_model->columnCount())
        return false;
    // The row keys are read from the file rather than the model, so a key in a section that is not
    // shown can still be checked.
    const TIniFile file(AppFolder::file(kFile));
    return TabletsTable::rowKeys(file, key.at(0)).contains(key.at(1));
}

void TabletsPage::selectKey(const QStringList &key)
{
    const int index = key.isEmpty() ? 0 : int(m_sections.indexOf(key.at(0)));
    // Checking the button runs LoadTablets synchronously, so the model holds the new section's
    // rows before rowOf looks up the row. A section that is not found leaves the radio as it is.
    if (QAbstractButton *button = m_items->button(index); button && !button->isChecked())
        button->setChecked(true);
    const int row = key.size() == 3 ? m_model->rowOf(key.at(1)) : -1;
    if (row < 0) {
        sgTablets->setCurrentIndex({});
        return;
    }
    // The column is not checked here; hasKey is what validates it.
    sgTablets->setCurrentIndex(m_model->index(row, key.at(2).toInt()));
}

QString TabletsPage::keyTitle() const
{
    const int index = m_items->checkedId();
    if (index < 0 || index >= m_itemTexts.size())
        return {};
    const QString rowKey = m_model->keyOf(sgTablets->currentIndex().row());
    if (rowKey.isNull())
        return m_itemTexts.at(index);
    // The row key is shown as the file spells it, not as the display name from tabletName.
    return m_itemTexts.at(index) + u": "_s + rowKey;
}

QAbstractScrollArea *TabletsPage::mainView() const
{
    return sgTablets;
}
