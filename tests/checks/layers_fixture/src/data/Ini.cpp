#include "Ini.h"
#include "Text.h"
