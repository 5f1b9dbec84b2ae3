#pragma once
#include "data/Reader.h"
#include <data/Reader.h>
