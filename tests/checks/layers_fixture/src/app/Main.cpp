#include "Main.h"
#include "calc/Form.h"
#include "maps/Map.h"
