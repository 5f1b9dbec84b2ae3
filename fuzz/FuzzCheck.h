#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the fuzz run on a broken invariant, naming the fuzzer's file and line.
inline void check(bool ok, int line = __builtin_LINE(), const char *file = __builtin_FILE())
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken at %s:%d\n", file, line);
        std::abort();
    }
}
