// The X11 suites' programs: on the X server of DISPLAY, else offscreen (where they skip).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lintaro");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
