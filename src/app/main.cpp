// Start-up: the application's title, desktop entry and icon, the translations for the user's
// language, the four windows in their order, then the event loop.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "platform/app_identity.h"
#include "platform/qt_dialogs.h"
#include "platform/secondary_window.h"
#include "platform/translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lintaro::SetUpApplicationIdentity();
    lintaro::Translations translations;
    translations.install(lintaro::SystemUiLanguages());

    lintaro::QtDialogs dialogs;
    const lintaro::AppWindows windows = lintaro::CreateWindows(dialogs);
    TForm1* form = windows.Form1;
    lintaro::CentreOnScreen(form);
    form->show();
    const int result = QApplication::exec();
    delete form;
    return result;
}
