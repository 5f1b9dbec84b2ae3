#pragma once

#include <QTest>

// The test classes of one folder and layer share one program, compiled in few pieces so that
// the Qt headers are read once per piece, not once per class. The program's first argument
// names the class to run; ctest still runs and reports each class on its own.
class TestRegistry
{
public:
    // argc and argv as main() gets them, without the class name.
    using Runner = int (*)(int argc, char **argv);

    static bool add(const char *className, Runner runner);
    static int run(int argc, char **argv);
};

// Each test file ends with one of these in place of Qt Test's QTEST_*MAIN: the same start-up,
// registered under the class name instead of being main().
#define HANDBOOK_TEST_RUNNER(TestObject, ...) \
    static int runTest##TestObject(int argc, char **argv) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    HANDBOOK_TEST_CUSTOM_MAIN(TestObject, runTest##TestObject)

#define HANDBOOK_TEST_MAIN(TestObject) HANDBOOK_TEST_RUNNER(TestObject, QTEST_MAIN_SETUP())
#define HANDBOOK_TEST_GUILESS_MAIN(TestObject) \
    HANDBOOK_TEST_RUNNER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define HANDBOOK_TEST_APPLESS_MAIN(TestObject) HANDBOOK_TEST_RUNNER(TestObject)

// For a test with a start-up of its own: `runner` is its main().
#define HANDBOOK_TEST_CUSTOM_MAIN(TestObject, runner) \
    [[maybe_unused]] static const bool registered##TestObject = TestRegistry::add(#TestObject, runner);
