// The window suites share one QApplication, made before any test runs.
#include "platform/editor_launcher.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int RunExitScenario();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lintaro");
    if (argc > 1 && std::strcmp(argv[1], "--exit-scenario") == 0) return RunExitScenario();
    // The editor launcher's tests start an editor from a process of their own, with the name in
    // LINTARO_START_EDITOR: 0 when an editor started.
    if (argc > 1 && std::strcmp(argv[1], "--start-editor") == 0)
        return lintaro::StartTextEditor(qEnvironmentVariable("LINTARO_START_EDITOR")) ? 0 : 3;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
