#include "Missing.h"
#include "../../outside.h"
