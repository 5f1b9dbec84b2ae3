#include "ItemsPage.h"

ItemsPage::ItemsPage(QWidget *parent) : QWidget(parent) {}
