/*
 * Builds the farm page: a fixed-size grid of the "Farm" section of the farm file, with a note
 * beside it. The grid is filled when the page is first shown or loaded. fillFarmTable reads the
 * keys in sorted order and turns each into a caption and ten fields. It hands all rows to the
 * model at once through a scope guard, so rows read before a failure are still shown. key, hasKey,
 * selectKey and keyTitle identify a cell by its row's file key and its column.
 */
#include "FarmPage.h"

#include "FarmTable.h"
#include "FarmTableModel.h"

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
#include <QScopeGuard>
#include <QTableView>

using namespace Qt::StringLiterals;

const QString FarmPage::kNote =
    u"Таблица содержит информацию о том, сколько SP вы можете заработать на каждом уровне с разными "
    "вариантами фарма, от минимального до максимального\n\n"
    "Спасибо Ярополку Смолокуру, который собрал эти цифры за долгие вечера у Мшистых Копей."_s;

FarmPage::FarmPage(QWidget *parent) : ReferenceTable(parent)
{
    setObjectName(u"cxTabSheet1"_s);

    m_model = new FarmTableModel(this);
    sgFarm = new QTableView;
    sgFarm->setModel(m_model);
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
    sgFarm->setColumnWidth(0, 60);

    noteLabel = new QLabel(kNote);
    noteLabel->setObjectName(u"Label12"_s);
    noteLabel->setWordWrap(true);
    noteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noteLabel->setFixedWidth(150);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(sgFarm, 1);
    row->addWidget(noteLabel);

    // Moving the current cell and scrolling either way all emit choiceChanged.
    connect(sgFarm->selectionModel(), &QItemSelectionModel::currentChanged, this, &FarmPage::choiceChanged);
    connect(sgFarm->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FarmPage::choiceChanged);
    connect(sgFarm->verticalScrollBar(), &QScrollBar::valueChanged, this, &FarmPage::choiceChanged);
}

void FarmPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once m_loaded is set, fillFarmTable returns at once, so showing the page again does not
    // reread the file.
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
        const TIniFile file(AppFolder::file(DataFiles::kFarm.toString()));
        const QString section = u"Farm"_s;
        const QStringList keys = FarmTable::sortedKeys(file.ReadSection(section));
        const QString fallback = u"-;-;-;-;-;-;-;-;-;-"_s;
        m_model->setCaptionBrush(palette().button());
        // The rows read before a bad key stay shown, that key's row left blank.
        QList<FarmTableModel::Row> rows;
        // The guard runs however the lambda ends, even when a HandbookError leaves it, so the
        // model always gets the rows gathered so far.
        const auto show = qScopeGuard([&] { m_model->setRows(rows); });
        for (int i = 0; i < keys.size(); ++i) {
            // m_loaded becomes true only on reaching the second key. A section with no key or one
            // key is therefore read again on the next showing or load; with keys "01" and "02" it
            // is set at i = 1.
            if (i > 0)
                m_loaded = true;
            QString level;
            try {
                level = FarmTable::rowCaption(keys.at(i));
            } catch (const HandbookError &e) {
                // A blank row is added only after good rows. At i = 0 the model gets no rows and
                // shows its own single blank row instead.
                if (i > 0)
                    rows.append(FarmTableModel::Row{});
                // The message names the file with native separators, ahead of rowCaption's own
                // text.
                throw HandbookError(QDir::toNativeSeparators(file.FileName()) + u": "_s + e.message());
            }
            // A key without a value gets the fallback, which splits into ten "-" fields.
            rows.append(FarmTableModel::Row{keys.at(i), level, FarmTable::fields(file.ReadString(section, keys.at(i), fallback))});
        }
    });
}

// The key of a cell: the level's key as the file spells it ("07", "sum") and the column.
QStringList FarmPage::key() const
{
    const QModelIndex current = sgFarm->currentIndex();
    // Only real rows carry a key; a blank row, or the one row of an empty grid, gives an empty key
    // list.
    const QString rowKey = current.data(FarmTableModel::KeyRole).toString();
    if (rowKey.isEmpty())
        return {};
    return {rowKey, QString::number(current.column())};
}

bool FarmPage::hasKey(const QStringList &key) const
{
    // An empty key, meaning no cell was current, counts as present.
    if (key.isEmpty())
        return true;
    bool number = false;
    // A key passes only as a known row key plus a column number inside the grid; for example, "07"
    // and "3" pass if row "07" exists.
    const int col = key.size() == 2 ? key.at(1).toInt(&number) : -1;
    return number && col >= 0 && col < m_model->columnCount() && m_model->rowOf(key.at(0)) >= 0;
}

void FarmPage::selectKey(const QStringList &key)
{
    const int row = key.size() == 2 ? m_model->rowOf(key.at(0)) : -1;
    if (row < 0)
        sgFarm->setCurrentIndex({});
    else
        sgFarm->setCurrentIndex(m_model->index(row, key.at(1).toInt()));
}

QString FarmPage::keyTitle() const
{
    const QString rowKey = sgFarm->currentIndex().data(FarmTableModel::KeyRole).toString();
    if (rowKey.isEmpty())
        return {};
    const QString caption = FarmTable::rowCaption(rowKey);
    // The totals row is titled "итого" and a level row gets its number with " ур.", so key "07"
    // gives "7 ур.".
    return caption == u"ИТОГО:"_s ? u"итого"_s : caption + u" ур."_s;
}

QAbstractScrollArea *FarmPage::mainView() const
{
    return sgFarm;
}
