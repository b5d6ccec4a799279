// The printing suites talk to the private print system of the test fixture, named to Qt and to
// CUPS before the application object exists. Run alone, the program starts that print system
// itself and stops it at the end.
#include "print_system.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    bool startedHere = false;
    if (!::testing::GTEST_FLAG(list_tests) && !QFile::exists(PrintSystem::dir() + "/server") &&
        !QFile::exists(PrintSystem::dir() + "/skip")) {
        startedHere = PrintSystem::run({"start", PrintSystem::dir()}).ok;
    }
    PrintSystem::prepareEnvironment();

    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Lintaro");
        result = RUN_ALL_TESTS();
    }
    if (startedHere) PrintSystem::run({"stop", PrintSystem::dir()});
    return result;
}
