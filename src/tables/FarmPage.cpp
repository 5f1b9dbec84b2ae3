#include "FarmPage.h"

#include "FarmTable.h"

#include "data/AppFolder.h"
#include "data/DataFiles.h"
#include "data/HandbookError.h"
#include "data/TIniFile.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/ErrorReport.h"
#include "widgets/FontSetup.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

using namespace Qt::StringLiterals;

const QString FarmPage::kNote =
    u"Таблица содержит информацию о том, сколько SP вы можете заработать на каждом уровне с разными "
    "вариантами фарма, от минимального до максимального\n\n"
    "Спасибо Ярополку Смолокуру, который собрал эти цифры за долгие вечера у Мшистых Копей."_s;

FarmPage::FarmPage(QWidget *parent) : ReferenceTable(parent)
{
    setObjectName(u"cxTabSheet1"_s);

    sgFarm = new QTableWidget(1, FarmTable::kFields + 1);
    sgFarm->setObjectName(u"sgFarm"_s);
    sgFarm->setAccessibleName(u"Справочник FARM'ера"_s);
    sgFarm->setFont(pixelFont(u"MS Sans Serif"_s, 11));
    sgFarm->verticalHeader()->hide();
    sgFarm->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgFarm->verticalHeader()->setDefaultSectionSize(20);
    sgFarm->horizontalHeader()->setDefaultSectionSize(55);
    sgFarm->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgFarm->horizontalHeader()->setHighlightSections(false);
    sgFarm->horizontalHeader()->setFont(sgFarm->font());
    sgFarm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgFarm->setSelectionMode(QAbstractItemView::SingleSelection);
    sgFarm->setTabKeyNavigation(false);
    sgFarm->setShowGrid(true);

    noteLabel = new QLabel(kNote);
    noteLabel->setObjectName(u"Label12"_s);
    noteLabel->setWordWrap(true);
    noteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noteLabel->setFixedWidth(150);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(sgFarm, 1);
    row->addWidget(noteLabel);

    connect(sgFarm, &QTableWidget::currentCellChanged, this, &FarmPage::choiceChanged);
    connect(sgFarm->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FarmPage::choiceChanged);
    connect(sgFarm->verticalScrollBar(), &QScrollBar::valueChanged, this, &FarmPage::choiceChanged);
}

void FarmPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fillFarmTable();
}

void FarmPage::load()
{
    fillFarmTable();
}

void FarmPage::fillFarmTable()
{
    // Read once: a table of two or more keys stays; with fewer the rows are filled again.
    if (m_loaded)
        return;
    ErrorReport::guarded(this, [&] {
        DrawingSuspender suspend(sgFarm);
        sgFarm->setHorizontalHeaderLabels(FarmTable::headerTexts());
        sgFarm->setColumnWidth(0, 60);
        const TIniFile file(AppFolder::file(DataFiles::kFarm.toString()));
        const QString section = u"Farm"_s;
        const QStringList keys = FarmTable::sortedKeys(file.ReadSection(section));
        const QString fallback = u"-;-;-;-;-;-;-;-;-;-"_s;
        const QBrush fixed = palette().button();
        m_rowKeys.clear();
        for (int i = 0; i < keys.size(); ++i) {
            if (i > 0) {
                sgFarm->setRowCount(i + 1);
                m_loaded = true;
            }
            QString level;
            try {
                level = FarmTable::rowCaption(keys.at(i));
            } catch (const HandbookError &e) {
                throw HandbookError(QDir::toNativeSeparators(file.FileName()) + u": "_s + e.message());
            }
            m_rowKeys.append(keys.at(i));
            auto *caption = new QTableWidgetItem(level);
            caption->setBackground(fixed);
            sgFarm->setItem(i, 0, caption);
            const QStringList cells = FarmTable::fields(file.ReadString(section, keys.at(i), fallback));
            for (int c = 0; c < cells.size(); ++c) {
                sgFarm->setItem(i, c + 1, new QTableWidgetItem(cells.at(c)));
            }
        }
    });
}

// The key of a cell: the level's key as the file spells it ("07", "sum") and the column.
QStringList FarmPage::key() const
{
    const int row = sgFarm->currentRow();
    if (row < 0 || row >= m_rowKeys.size())
        return {};
    return {m_rowKeys.at(row), QString::number(sgFarm->currentColumn())};
}

bool FarmPage::hasKey(const QStringList &key) const
{
    if (key.isEmpty())
        return true;
    bool number = false;
    const int col = key.size() == 2 ? key.at(1).toInt(&number) : -1;
    return number && col >= 0 && col < sgFarm->columnCount() && m_rowKeys.contains(key.at(0));
}

void FarmPage::selectKey(const QStringList &key)
{
    const int row = key.size() == 2 ? int(m_rowKeys.indexOf(key.at(0))) : -1;
    if (row < 0)
        sgFarm->setCurrentCell(-1, -1);
    else
        sgFarm->setCurrentCell(row, key.at(1).toInt());
}

QString FarmPage::keyTitle() const
{
    const int row = sgFarm->currentRow();
    if (row < 0 || row >= m_rowKeys.size())
        return {};
    const QString caption = FarmTable::rowCaption(m_rowKeys.at(row));
    return caption == u"ИТОГО:"_s ? u"итого"_s : caption + u" ур."_s;
}

QAbstractScrollArea *FarmPage::mainView() const
{
    return sgFarm;
}
