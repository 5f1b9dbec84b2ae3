#pragma once

#include "ReferenceTable.h"

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QTableView;
class TabletsTableModel;
class QVBoxLayout;

// The page `tsTablets`: one table of tablets per tablet level and further named tables, chosen
// in a radio group.
class TabletsPage : public ReferenceTable
{
    Q_OBJECT

public:
    explicit TabletsPage(QWidget *parent = nullptr);

    void LoadTablets();

    void load() override;
    bool isLoaded() const override { return m_loaded; }
    // The table's section; with a selection also the tablet's key and the column.
    QStringList key() const override;
    bool hasKey(const QStringList &key) const override;
    void selectKey(const QStringList &key) override;
    QString keyTitle() const override;
    QAbstractScrollArea *mainView() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tsTabletsShow();
    void rgTabletsClick();

    QGroupBox *rgTablets;
    QButtonGroup *m_items;
    QStringList m_itemTexts; // the items as the file gives them
    QStringList m_sections;  // the section of each item
    QVBoxLayout *m_itemsLayout;
    QTableView *sgTablets;
    TabletsTableModel *m_model;
    QLabel *noteLabel;
    bool m_loaded = false;
};
