/*
 * Lets two callbacks veto selection: makeCurrent is asked before a valid index becomes current,
 * canSelect is asked for every cell of a non-empty selection, and one refusal drops the whole
 * call.
 */
#include "VetoSelectionModel.h"

VetoSelectionModel::VetoSelectionModel(QAbstractItemModel *model, QObject *parent,
                                       std::function<bool(const QModelIndex &)> canSelect,
                                       std::function<bool(const QModelIndex &)> makeCurrent)
    : QItemSelectionModel(model, parent), m_canSelect(std::move(canSelect)), m_makeCurrent(std::move(makeCurrent))
{
}

void VetoSelectionModel::setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command)
{
    // An invalid index, which clears the current cell, is never put to makeCurrent.
    if (index.isValid() && !m_makeCurrent(index))
        return;
    QItemSelectionModel::setCurrentIndex(index, command);
}

void VetoSelectionModel::select(const QModelIndex &index, QItemSelectionModel::SelectionFlags command)
{
    // Routed through the range overload, so a single cell meets the same check.
    select(QItemSelection(index, index), command);
}

void VetoSelectionModel::select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command)
{
    // Only a selection of one allowed cell gets through; clearing always does.
    if (!selection.isEmpty()) {
        const QModelIndexList cells = selection.indexes();
        for (const QModelIndex &cell : cells) {
            if (!m_canSelect(cell))
                return;
        }
    }
    QItemSelectionModel::select(selection, command);
}
