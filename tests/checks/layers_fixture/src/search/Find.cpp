#include "calc/Rules.h"
#include "calc/Form.h"
