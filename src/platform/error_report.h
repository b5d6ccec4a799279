#pragma once
// The general error report: the failure's text in an error box captioned with the application's
// title, with "." added when its last character sorts after ".".
#include <QString>

#include <exception>

class QWidget;

namespace lintaro {

class Dialogs;

// The text the user reads for a failure. A conversion error quotes typed or stored text, which is
// in the code page; an I/O error names a file as the file system spells it; a code-page error
// names its character; every other text is the program's own (UTF-8).
QString ErrorReportText(const std::exception& e);

void ShowErrorReport(Dialogs& dialogs, QWidget* parent, const std::exception& e);

} // namespace lintaro
