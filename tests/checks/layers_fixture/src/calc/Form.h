#pragma once
#include "Rules.h"
#include "widgets/Kit.h"
#include <QWidget>
