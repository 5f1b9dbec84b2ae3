#pragma once

#include "ReferenceTable.h"

class FarmTableModel;
class QLabel;
class QTableView;

// The page `cxTabSheet1`: SP a character earns per level with ten farming variants, and the totals.
class FarmPage : public ReferenceTable
{
    Q_OBJECT

public:
    explicit FarmPage(QWidget *parent = nullptr);

    static const QString kNote;

    void load() override;
    bool isLoaded() const override { return m_loaded; }
    // The row's key in the file and the column.
    QStringList key() const override;
    bool hasKey(const QStringList &key) const override;
    void selectKey(const QStringList &key) override;
    QString keyTitle() const override;
    QAbstractScrollArea *mainView() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillFarmTable();

    QTableView *sgFarm;
    FarmTableModel *m_model;
    QLabel *noteLabel;
    bool m_loaded = false;
};
