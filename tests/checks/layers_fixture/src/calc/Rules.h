#pragma once
#include "data/Reader.h"
#include <vector>
#include <sys/stat.h>
