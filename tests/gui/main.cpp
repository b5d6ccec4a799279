// The window suites share one QApplication, made before any test runs.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int RunExitScenario();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lintaro");
    if (argc > 1 && std::strcmp(argv[1], "--exit-scenario") == 0) return RunExitScenario();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
