#include "Map.h"
#include "../app/Shell.h"
