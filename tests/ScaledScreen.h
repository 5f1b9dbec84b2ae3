#pragma once

#include "TestRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// For main(), before the application object, which reads these once: an offscreen screen of
// 1024 x 768 logical pixels at `scale` times the density. `folder` keeps the screen description
// and must outlive the application.
inline void useScaledScreen(int scale, const QTemporaryDir &folder)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    const QString config = QDir(folder.path()).filePath(QStringLiteral("screens.json"));
    QFile file(config);
    const QByteArray screens = QByteArray(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )") +
                               QByteArray::number(1024 * scale) + R"(, "height": )" +
                               QByteArray::number(768 * scale) + R"(, "logicalDpi": 96, "dpr": 1}]})";
    if (!file.open(QIODevice::WriteOnly) || file.write(screens) < 0)
        qFatal("cannot write %s", qPrintable(config));
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
}

// The density a scaled test runs at: HANDBOOK_TEST_SCALE in the environment (ctest sets it per
// run), 1 without it.
inline int testScale()
{
    return qMax(1, qEnvironmentVariableIntValue("HANDBOOK_TEST_SCALE"));
}

// The start-up of a test of widgets at `scale` times the density.
#define HANDBOOK_SCALED_TEST_MAIN(TestClass, scale) \
    static int runScaled##TestClass(int argc, char **argv) \
    { \
        QTemporaryDir screenFolder; \
        useScaledScreen(scale, screenFolder); \
        QApplication app(argc, argv); \
        TestClass test; \
        return QTest::qExec(&test, argc, argv); \
    } \
    HANDBOOK_TEST_CUSTOM_MAIN(TestClass, runScaled##TestClass)
