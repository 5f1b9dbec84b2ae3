#pragma once

#include <QDialog>

// The SP calculator window: created hidden at start, shown without blocking.
class TCalcForm : public QDialog
{
    Q_OBJECT

public:
    explicit TCalcForm(QWidget *parent = nullptr);
};
