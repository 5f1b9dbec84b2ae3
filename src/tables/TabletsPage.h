#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QTableWidget;
class QVBoxLayout;

// The page `tsTablets`: one table of tablets per tablet level and further named tables, chosen
// in a radio group.
class TabletsPage : public QWidget
{
    Q_OBJECT

public:
    explicit TabletsPage(QWidget *parent = nullptr);

    void LoadTablets();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tsTabletsShow();
    void rgTabletsClick();

    QGroupBox *rgTablets;
    QButtonGroup *m_items;
    QStringList m_itemTexts; // the items as the file gives them
    QVBoxLayout *m_itemsLayout;
    QTableWidget *sgTablets;
    QLabel *Label10;
};
