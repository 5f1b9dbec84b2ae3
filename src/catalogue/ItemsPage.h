#pragma once

#include <QWidget>

// The items page `tsItems`: jewellery, transport, potions and the like by part and group.
class ItemsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ItemsPage(QWidget *parent = nullptr);
};
