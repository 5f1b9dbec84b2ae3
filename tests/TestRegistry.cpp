#include "TestRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Filled by the registrations' static initialisers, so built on first use.
std::map<std::string, TestRegistry::Runner> &runners()
{
    static std::map<std::string, TestRegistry::Runner> all;
    return all;
}

} // namespace

bool TestRegistry::add(const char *className, Runner runner)
{
    if (!runners().emplace(className, runner).second) {
        std::fprintf(stderr, "test class %s is registered twice\n", className);
        std::abort();
    }
    return true;
}

int TestRegistry::run(int argc, char **argv)
{
    const auto found = argc >= 2 ? runners().find(argv[1]) : runners().end();
    if (found == runners().end()) {
        std::fprintf(stderr, "usage: %s TestClass [Qt Test options and test functions]\nclasses:\n",
                     argc ? argv[0] : "test");
        for (const auto &[name, runner] : runners())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The class sees the program's name and what follows the class name, as if it were main().
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
