#pragma once
#include "search/Find.h"
