#include "TabletsPage.h"

#include "ElementHeader.h"
#include "TabletsGridDelegate.h"
#include "TabletsTable.h"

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
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kFile = DataFiles::kTablets.toString();
constexpr int kRowHeight = 20;
} // namespace

TabletsPage::TabletsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"tsTablets"_s);

    sgTablets = new QTableWidget(0, 5);
    sgTablets->setObjectName(u"sgTablets"_s);
    sgTablets->setAccessibleName(u"Таблетки"_s);
    sgTablets->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    sgTablets->setHorizontalHeader(new ElementHeader(1, sgTablets));
    sgTablets->setHorizontalHeaderLabels({u"Наименование"_s, u"Земля"_s, u"Вода"_s, u"Огонь"_s, u"Воздух"_s});
    sgTablets->verticalHeader()->hide();
    sgTablets->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgTablets->verticalHeader()->setDefaultSectionSize(kRowHeight);
    sgTablets->setShowGrid(true);
    sgTablets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTablets->setSelectionMode(QAbstractItemView::SingleSelection);
    sgTablets->setTabKeyNavigation(false);
    sgTablets->viewport()->setBackgroundRole(QPalette::Button);
    const int widths[] = {340, 74, 74, 74, 74};
    for (int c = 0; c < 5; ++c)
        sgTablets->setColumnWidth(c, widths[c]);
    sgTablets->setItemDelegate(new TabletsGridDelegate(sgTablets));

    Label10 = new QLabel(u"* Примечание: Значения элементов представлено как \"Уровень (Кол-во)\""_s);
    Label10->setObjectName(u"Label10"_s);
    Label10->setMinimumWidth(1);

    rgTablets = new QGroupBox(u"- Таблетки "_s);
    rgTablets->setObjectName(u"rgTablets"_s);
    rgTablets->setAccessibleName(u"Таблетки"_s);
    rgTablets->setFlat(true); // a line at the top, no frame
    m_items = new QButtonGroup(this);
    m_items->setExclusive(true);
    auto *itemsWidget = new QWidget;
    m_itemsLayout = new QVBoxLayout(itemsWidget);
    m_itemsLayout->setContentsMargins(2, 2, 2, 2);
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
    left->addWidget(Label10);
    row->addLayout(left, 1);
    row->addWidget(rgTablets);

    connect(m_items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            rgTabletsClick();
    });
}

void TabletsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tsTabletsShow();
}

void TabletsPage::tsTabletsShow()
{
    // Set up once a table has been loaded; until the file gives items, try at each showing.
    if (sgTablets->rowCount() > 0)
        return;
    ErrorReport::guarded(this, [&] {
        const TIniFile file(AppFolder::file(kFile));
        const QStringList items = TabletsTable::radioItems(file);
        for (QAbstractButton *button : m_items->buttons()) {
            m_items->removeButton(button);
            delete button;
        }
        for (int i = 0; i < items.size(); ++i) {
            // The caption is shown as written: "&" marks no shortcut here.
            auto *button = new QRadioButton(QString(items.at(i)).replace(u'&', u"&&"_s));
            button->setObjectName(u"rgTablets_"_s + QString::number(i));
            m_items->addButton(button, i);
            m_itemsLayout->insertWidget(i, button);
        }
        m_itemTexts = items;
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
    if (index < 0 || index >= m_itemTexts.size())
        return;
    const QString &item = m_itemTexts.at(index);
    DrawingSuspender suspend(sgTablets);
    sgTablets->setRowCount(0);
    sgTablets->setRowCount(1);
    const TIniFile file(AppFolder::file(kFile));
    const QList<QStringList> rows = TabletsTable::rows(file, TabletsTable::sectionFor(file, item, index));
    sgTablets->setRowCount(std::max(1, int(rows.size())));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            sgTablets->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    }
}
