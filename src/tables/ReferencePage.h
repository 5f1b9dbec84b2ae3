#pragma once

#include <QWidget>

class QTabWidget;
class DropPage;
class FarmPage;
class MasterySpPage;
class TabletsPage;

// The reference tables page `tsMastery`: an inner page control with one page per table, each
// loading itself when first shown.
class ReferencePage : public QWidget
{
    Q_OBJECT

public:
    explicit ReferencePage(QWidget *parent = nullptr);

private:
    QTabWidget *pcInfoTable;
    MasterySpPage *tsMasterySP;
    DropPage *tsDrop;
    TabletsPage *tsTablets;
    FarmPage *cxTabSheet1;
};
