// Opening the print window.
#include "MyLintaro/form1.h"

#include "tiskanje/print_form.h"

// The main window takes no input until the print window closes.
void TForm1::PrintDestinationSubtitles1Click() {
    if (PrintForm) PrintForm->exec();
}
