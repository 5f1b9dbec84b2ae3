#pragma once

#include "DropTable.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The page `tsDrop`: which alchemy materials monsters drop, with every element's level and count,
// and the highlighting of the rows whose chosen element has a chosen level.
class DropPage : public QWidget
{
    Q_OBJECT

public:
    explicit DropPage(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tsDropShow();
    bool sgDropSelectCell(int col, int row);
    void cbDropHighLightClick();
    void btnDropHLPriorClick();
    void btnDropHLNextClick();
    void stepHighlight(int step);
    QList<bool> marks() const;
    int elementColumn() const;
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString &text);

    QTableWidget *sgDrop;
    QGroupBox *gbHighLight;
    QComboBox *RzComboBox2; // element
    QComboBox *RzComboBox1; // level
    QCheckBox *cbDropHighLight;
    QPushButton *btnDropHLPrior;
    QPushButton *btnDropHLNext;
    QLabel *Label9;
    DropCellRules m_rules;
};
