#include "ArmourPage.h"

ArmourPage::ArmourPage(QWidget *parent) : QWidget(parent) {}
