#include "Kit.h"
#include "../calc/Rules.h"
