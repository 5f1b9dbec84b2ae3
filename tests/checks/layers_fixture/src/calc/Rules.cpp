#include "Rules.h"
#include <QWidget>
