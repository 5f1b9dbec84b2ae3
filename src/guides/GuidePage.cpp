#include "GuidePage.h"

GuidePage::GuidePage(QWidget *parent) : QWidget(parent) {}
