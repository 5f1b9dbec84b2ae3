#pragma once

#include <QWidget>

class QTabWidget;

// The reference tables page `tsMastery`: an inner page control with one page per table.
class ReferencePage : public QWidget
{
    Q_OBJECT

public:
    explicit ReferencePage(QWidget *parent = nullptr);

private:
    QTabWidget *pcInfoTable;
};
