#pragma once

#include "DropTable.h"
#include "ReferenceTable.h"

#include <QModelIndex>

class DropTableModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

// The page `tsDrop`: which alchemy materials monsters drop, with every element's level and count,
// and the highlighting of the rows whose chosen element has a chosen level.
class DropPage : public ReferenceTable
{
    Q_OBJECT

public:
    explicit DropPage(QWidget *parent = nullptr);

    void load() override;
    bool isLoaded() const override { return m_loaded; }
    // Monster and material as the file spells them, then the column.
    QStringList key() const override;
    bool hasKey(const QStringList &key) const override;
    void selectKey(const QStringList &key) override;
    QString keyTitle() const override;
    QAbstractScrollArea *mainView() const override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tsDropShow();
    bool sgDropSelectCell(int col, int row);
    void cbDropHighLightClick();
    void btnDropHLPriorClick();
    void btnDropHLNextClick();
    void stepHighlight(int step);
    int elementColumn() const;
    QModelIndex cellOf(const QStringList &key) const;

    DropTableModel *m_model;
    QTableView *sgDrop;
    QGroupBox *gbHighLight;
    QComboBox *elementBox;
    QComboBox *levelBox;
    QCheckBox *cbDropHighLight;
    QPushButton *btnDropHLPrior;
    QPushButton *btnDropHLNext;
    QLabel *noteLabel;
    DropCellRules m_rules;
    bool m_loaded = false;
};
