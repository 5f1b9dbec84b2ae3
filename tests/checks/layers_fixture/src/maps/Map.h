#pragma once
#include "data/Tiles.h"
