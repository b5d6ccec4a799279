// Start-up: the command line, the application's title, desktop entry and icon, the translations
// for the user's language, the four windows in their order, the session on disk, the files named
// on the command line, then the event loop.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "MyLintaro/session_keeper.h"
#include "platform/app_identity.h"
#include "platform/command_line.h"
#include "platform/qt_dialogs.h"
#include "platform/secondary_window.h"
#include "platform/translations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Whether a window can be shown: a display to show it on, and no platform that shows nothing.
bool CanShowWindows() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(QLatin1String("offscreen")) ||
        platform.startsWith(QLatin1String("minimal")))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Answers --help, --version or a wrong command line without opening the program's windows. A
// wrong one started where no terminal shows what is printed (a file manager opening three files)
// is also shown in a message box.
int answerCommandLine(char** argv, const lintaro::CommandLine& line) {
    int argc = 1;
    const bool box = line.kind == lintaro::CommandLine::Kind::Error && !isatty(STDERR_FILENO) &&
                     CanShowWindows();
    std::optional<QCoreApplication> console;
    std::optional<QApplication> desktop;
    if (box)
        desktop.emplace(argc, argv);
    else
        console.emplace(argc, argv);
    // Every text is made once the translations are in.
    lintaro::Translations translations;
    translations.install(lintaro::SystemUiLanguages());
    switch (line.kind) {
    case lintaro::CommandLine::Kind::Help:
        print(stdout, lintaro::CommandLineHelp());
        return 0;
    case lintaro::CommandLine::Kind::Version:
        print(stdout, lintaro::CommandLineVersion());
        return 0;
    default:
        break;
    }
    const QString error = lintaro::CommandLineError(line);
    print(stderr, error + u'\n' + lintaro::CommandLineUsage());
    if (box) {
        lintaro::SetUpApplicationIdentity();
        lintaro::QtDialogs dialogs;
        dialogs.message(nullptr, lintaro::MsgKind::Error,
                        lintaro::CrLines(error + u'\n' + lintaro::CommandLineUsage().trimmed()),
                        lintaro::MsgButtons::Ok);
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    lintaro::KeepNoUserSettings();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(lintaro::ArgumentToFileName(argv[i]));
    const lintaro::CommandLine line = lintaro::ParseCommandLine(arguments);
    if (line.kind != lintaro::CommandLine::Kind::Run) return answerCommandLine(argv, line);

    // Qt reads no option of its own from the command line: every argument is the program's.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    lintaro::SetUpApplicationIdentity();
    lintaro::Translations translations;
    translations.install(lintaro::SystemUiLanguages());

    lintaro::QtDialogs dialogs;
    const lintaro::AppWindows windows = lintaro::CreateWindows(dialogs);
    TForm1* form = windows.Form1;
    lintaro::CentreOnScreen(form);
    form->show();
    // The window is up before the files load, so that a long load shows its wait cursor and a
    // file that does not parse asks its question over the window. First the session on disk:
    // work that a program before this one left unsaved is offered back, and when it is restored
    // the files named are not loaded over it. The names are kept as whole paths, as the file
    // dialogs give them.
    QTimer::singleShot(0, form, [form, &dialogs, files = lintaro::AbsoluteFileNames(line.files)] {
        const bool restored = lintaro::StartSession(*form, dialogs);
        if (!restored && !files.isEmpty()) form->openFiles(files);
    });
    const int result = QApplication::exec();
    delete form;
    return result;
}
