#pragma once

#include <QItemSelectionModel>

#include <functional>

// A selection model that asks before a cell becomes current, as the grids' select-cell handlers
// do: a refused cell neither becomes current nor selected, whether by key, click or code.
class VetoSelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    // canSelect(index): whether a cell may ever be selected (no side effects);
    // makeCurrent(index): the handler run when a cell is about to become current.
    VetoSelectionModel(QAbstractItemModel *model, QObject *parent, std::function<bool(const QModelIndex &)> canSelect,
                       std::function<bool(const QModelIndex &)> makeCurrent);

    void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override;

private:
    std::function<bool(const QModelIndex &)> m_canSelect;
    std::function<bool(const QModelIndex &)> m_makeCurrent;
};
