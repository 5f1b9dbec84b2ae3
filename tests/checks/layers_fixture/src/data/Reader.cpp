#include "Reader.h"
#include "widgets/Plain.h"
