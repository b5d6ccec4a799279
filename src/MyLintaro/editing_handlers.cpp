// The Edit menu, the editor's change handler and the editor's clipboard buttons.
#include "MyLintaro/form1.h"

#include <QAction>
#include <QPushButton>
#include <QTextEdit>

void TForm1::Edit1Click() {
    mmod->setEnabled(Button5->isEnabled());
    madd->setEnabled(Button4->isEnabled());
    mdel->setEnabled(Button6->isEnabled());
}

void TForm1::mmodClick() {
    mmod->setEnabled(Button5->isEnabled());
    Button5Click();
}

void TForm1::maddClick() {
    madd->setEnabled(Button4->isEnabled());
    Button4Click();
}

void TForm1::mdelClick() {
    mdel->setEnabled(Button6->isEnabled());
    Button6Click();
}

// Add, Modify and Delete store the edit fields back into the destination list; they come with
// the line-editing commands.
void TForm1::Button4Click() {}
void TForm1::Button5Click() {}
void TForm1::Button6Click() {}

void TForm1::BesediloChange() {
    Button5->setEnabled(true);
    Button4->setEnabled(true);
}

void TForm1::CutButtonClick() {
    Besedilo->cut();
}
void TForm1::CopyButtonClick() {
    Besedilo->copy();
}
void TForm1::PasteButtonClick() {
    Besedilo->paste();
}
void TForm1::UndoButtonClick() {
    Besedilo->undo();
}
