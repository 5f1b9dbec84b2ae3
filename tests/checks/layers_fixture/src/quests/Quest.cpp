#include <data/Gone.h>
