#pragma once

#include <QWidget>

// The armour page `tsProt`: armour sets by type and degree.
class ArmourPage : public QWidget
{
    Q_OBJECT

public:
    explicit ArmourPage(QWidget *parent = nullptr);
};
