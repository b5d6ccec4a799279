// How the main window looks: the options area, the tiling of the lists, fonts, help, about, exit.
#include "MyLintaro/form1.h"
#include "about/about_form.h"
#include "help/help_form.h"
#include "lists/subtitle_view.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

using namespace lintaro;

void TForm1::Button7Click() {
    OptionsPanel->setVisible(OptionsPanel->isHidden());
    const bool shown = !OptionsPanel->isHidden();
    Button7->setText(shown ? tr("Hide &Options") : tr("Show &Options"));
    applybackpanel->resize(applybackpanel->width(), shown ? 104 : 49);
    layoutAreas();
    // The client area shrinks by the same 55 pixels the editing area moves up.
    setFixedHeight(MainMenu1->sizeHint().height() + (shown ? 506 : 451));
    // The button keeps the focus under its new caption: a screen reader hears what happened.
    announce(shown ? tr("Options shown.") : tr("Options hidden."));
}

namespace {

// Marks the chosen tiling item. The other one is not checkable at all, so that no style draws
// an empty check box beside it.
void markTiling(QAction* chosen, QAction* other) {
    other->setChecked(false);
    other->setCheckable(false);
    chosen->setCheckable(true);
    chosen->setChecked(true);
}

// Each list keeps its selected row in view in its new size.
void keepSelectedRowsInView(std::initializer_list<SubtitleView*> views) {
    for (SubtitleView* view : views)
        view->scrollRowIntoView(view->selectedRow());
}

} // namespace

void TForm1::HorClick() {
    markTiling(Hor, Ver);
    InPrint->setGeometry(8, 0, 633, 113);
    OutPrint->setGeometry(8, 120, 633, 113);
    keepSelectedRowsInView({InPrint, OutPrint});
}

void TForm1::VerClick() {
    markTiling(Ver, Hor);
    InPrint->setGeometry(8, 16, 313, 217);
    OutPrint->setGeometry(328, 16, 313, 217);
    keepSelectedRowsInView({InPrint, OutPrint});
}

namespace {

void applyFont(QWidget* widget, const FontChoice& choice) {
    widget->setFont(choice.font);
    QPalette p = widget->palette();
    p.setColor(QPalette::Text, choice.color);
    widget->setPalette(p);
}

} // namespace

void TForm1::SetSourceDestinationwindowFont1Click() {
    const auto choice = dialogs.chooseFont(this, fonti);
    if (!choice) return;
    fonti = *choice;
    applyFont(InPrint, fonti);
    applyFont(OutPrint, fonti);
}

void TForm1::SetEditingSubtitlefont1Click() {
    const auto choice = dialogs.chooseFont(this, fonti);
    if (!choice) return;
    fonti = *choice;
    applyFont(Besedilo, fonti);
    Besedilo->document()->setDefaultFont(fonti.font);
}

void TForm1::SpeedButton1Click() {
    SetSourceDestinationwindowFont1Click();
}

void TForm1::SpeedButton2Click() {
    SetEditingSubtitlefont1Click();
}

void TForm1::SomeHelp1Click() {
    if (!helpform) return;
    helpform->show();
    helpform->raise();
    helpform->activateWindow();
}

void TForm1::About1Click() {
    if (aboutform) aboutform->exec();
}

void TForm1::Exit1Click() {
    close();
}
