#pragma once
// The program's four windows, created at start-up in their fixed order.
#include "platform/dialogs.h"

#include <QFont>

class TForm1;

namespace lintaro {

class Taboutform;
class Thelpform;
class TPrintForm;

struct AppWindows {
    TForm1* Form1;
    Taboutform* aboutform;
    Thelpform* helpform;
    TPrintForm* PrintForm;
};

// The font of every window: a narrow sans serif 11 pixels high.
QFont WindowFont();

// Sets the windows' font, then creates Form1, aboutform, helpform and PrintForm, in this order. The
// three secondary windows belong to the main window and stay hidden; closing the main window ends
// the program.
AppWindows CreateWindows(Dialogs& dialogs);

} // namespace lintaro
