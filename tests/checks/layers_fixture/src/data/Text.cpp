#include "Text.h"
#include "Ini.h"
