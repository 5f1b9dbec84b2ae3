#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

// The page `cxTabSheet1`: SP a character earns per level with ten farming variants, and the totals.
class FarmPage : public QWidget
{
    Q_OBJECT

public:
    explicit FarmPage(QWidget *parent = nullptr);

    static const QString kNote;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cxTabSheet1Show();

    QTableWidget *sgFarm;
    QLabel *Label12;
};
