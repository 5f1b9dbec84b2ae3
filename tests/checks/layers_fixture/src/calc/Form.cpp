#include "Form.h"
#include <maps/Map.h>
