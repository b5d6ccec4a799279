/*
 * Builds the four windows at start-up: the application font is set first, then the main window is
 * made, and the other three take it as parent before it receives pointers to them.
 */
#include "MyLintaro/app_windows.h"

#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "about/about_form.h"
#include "help/help_form.h"
#include "tiskanje/print_form.h"

#include <QApplication>

namespace lintaro {

QFont WindowFont() {
    QFont font(QStringList{"Liberation Sans", "Arial", "Helvetica", "sans-serif"});
    font.setPixelSize(11);
    return font;
}

AppWindows CreateWindows(Dialogs& dialogs) {
    QApplication::setFont(WindowFont());
    AppWindows w{};
    w.Form1 = new TForm1(dialogs);
    w.aboutform = new Taboutform(w.Form1);
    w.helpform = new Thelpform(w.Form1);
    // Form1 must exist by now, because its two models supply the lists passed here.
    w.PrintForm =
        new TPrintForm(dialogs, w.Form1->inModel()->list(), w.Form1->outModel()->list(), w.Form1);
    w.Form1->setWindows(w.aboutform, w.helpform, w.PrintForm);
    return w;
}

} // namespace lintaro
