/*
 * Level table view over a SkillTableModel. fill measures each column's widest data text into
 * m_columnTags and sizes the header sections from it. setColumns resets titles and tags, and fill
 * then sets the rows and widths. spreadColumns fits all widths to the viewport through
 * ColumnWidths::spread, and a click on a header passes that one column through
 * ColumnWidths::toggle.
 */
#include "SkillTable.h"

#include "ColumnWidths.h"
#include "SkillTableModel.h"
#include "widgets/DrawingSuspender.h"
#include "widgets/FontSetup.h"
#include "widgets/GridLinesDelegate.h"

#include <QHeaderView>
#include <QScopedValueRollback>

#include <optional>

using namespace Qt::StringLiterals;

SkillTable::SkillTable(QWidget *parent) : QTreeView(parent), m_model(new SkillTableModel(this))
{
    setModel(m_model);
    setObjectName(u"lvSkills"_s);
    setAccessibleName(u"Таблица уровней"_s);
    setFont(pixelFont(u"MS Sans Serif"_s, 13));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new GridLinesDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A header click resizes the clicked column; sorting stays at QTreeView's default of off.
    connect(header(), &QHeaderView::sectionClicked, this, &SkillTable::toggleColumn);
}

int SkillTable::columnTag(int column) const
{
    // A column out of range reads as 0, so callers may ask before fill or after clearAll.
    return column >= 0 && size_t(column) < m_columnTags.size() ? m_columnTags[size_t(column)] : 0;
}

void SkillTable::setColumns(const QStringList &head)
{
    m_model->setColumns(head);
    for (int k = 0; k < int(head.size()); ++k)
        header()->setSectionResizeMode(k, QHeaderView::Interactive);
    // Tags are zeroed for the new column count until fill measures the rows.
    m_columnTags.assign(size_t(head.size()), 0);
}

void SkillTable::fill(const QList<QStringList> &rows, const SkillSource::TableLook &look)
{
    const int columns = columnCount();
    // Each tag starts at the look's minimum (0 for masteries) and grows to the widest cell of its
    // column.
    m_columnTags.assign(size_t(columns), look.minTextWidth);
    const QFontMetrics metrics(font());
    for (const QStringList &cells : rows) {
        // Cells beyond the columns are skipped here, just as the model drops them.
        for (qsizetype k = 0; k < cells.size() && size_t(k) < m_columnTags.size(); ++k) {
            int &tag = m_columnTags[size_t(k)];
            tag = std::max(tag, metrics.horizontalAdvance(cells[k]));
        }
    }
    m_model->setRows(rows);
    for (int k = 0; k < columns; ++k) {
        // With stretchNarrow and three columns, column 1 gets its tag plus padding and columns 0
        // and 2 stretch; with four columns, every column is sized from its tag.
        if (!look.stretchNarrow || columns > 3 || k == 1) {
            header()->setSectionResizeMode(k, QHeaderView::Interactive);
            header()->resizeSection(k, columnTag(k) + look.padding);
        } else {
            // The other columns share what the fixed column leaves.
            header()->setSectionResizeMode(k, QHeaderView::Stretch);
        }
    }
}

void SkillTable::clearAll()
{
    m_model->clear();
    m_columnTags.clear();
}

int SkillTable::columnCount() const
{
    return m_model->columnCount();
}

void SkillTable::spreadColumns()
{
    const int count = columnCount();
    // m_spreading blocks a nested call while the sections below are being resized.
    if (count == 0 || m_spreading)
        return;
    const QScopedValueRollback<bool> spreading(m_spreading, true);
    std::optional<DrawingSuspender> suspend;
    if (updatesEnabled())
        suspend.emplace(this);
    const QFontMetrics metrics(font());
    std::vector<int> widths, titles, data;
    for (int k = 0; k < count; ++k) {
        widths.push_back(header()->sectionSize(k));
        // Title widths and data widths both get 20 pixels of padding before spread weighs them
        // against the viewport width.
        titles.push_back(metrics.horizontalAdvance(m_model->title(k)) + 20);
        data.push_back(columnTag(k) + 20);
    }
    const std::vector<int> spread = ColumnWidths::spread(widths, titles, data, viewport()->width());
    for (int k = 0; k < count; ++k)
        header()->resizeSection(k, spread[size_t(k)]);
}

void SkillTable::toggleColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    const QFontMetrics metrics(font());
    // ColumnWidths::toggle picks the new width from the current width, the title width and the
    // data width, each with the same 20-pixel padding as in spreadColumns.
    header()->resizeSection(column, ColumnWidths::toggle(header()->sectionSize(column),
                                                          metrics.horizontalAdvance(m_model->title(column)) + 20,
                                                          columnTag(column) + 20));
}
