// The window suites share one QApplication, made before any test runs.
#include "platform/app_identity.h"
#include "platform/dialogs.h"
#include "platform/editor_launcher.h"
#include "platform/translations.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

int RunExitScenario();
int RunSessionScenario(int argc, char** argv);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What Qt's dialogs would keep is written nowhere, not into the user's configuration.
    lintaro::KeepNoUserSettings();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lintaro");
    // As start-up does: the English forms of the messages that count, whatever the language.
    lintaro::InstallEnglishPlurals();
    if (argc > 1 && std::strcmp(argv[1], "--exit-scenario") == 0) return RunExitScenario();
    // The session tests kill the window with its session kept in a process of its own.
    if (argc > 1 && std::strcmp(argv[1], "--session-scenario") == 0)
        return RunSessionScenario(argc, argv);
    // The editor launcher's tests start an editor from a process of their own, with the name in
    // LINTARO_START_EDITOR: 0 when an editor started.
    if (argc > 1 && std::strcmp(argv[1], "--start-editor") == 0)
        return lintaro::StartTextEditor(qEnvironmentVariable("LINTARO_START_EDITOR")) ? 0 : 3;
    // The translation tests let start-up choose the language in a process of its own, with the
    // environment they give it: it prints the language installed (an empty line for none) and a
    // caption in it.
    if (argc > 1 && std::strcmp(argv[1], "--ui-language") == 0) {
        lintaro::Translations translations;
        const QString installed = translations.install(lintaro::SystemUiLanguages());
        std::printf("%s\n%s\n", installed.toUtf8().constData(),
                    lintaro::MsgCaption(lintaro::MsgKind::Warning).toUtf8().constData());
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
