#pragma once
// Laying a text box's text out onto printed pages.
#include <functional>

class QPlainTextEdit;
class QPrinter;

namespace lintaro {

// Prints the whole text of box as one job on printer, which is set up already: in the box's
// font, tab stops and wrapping, laid out as on the screen and scaled to the printer, across the
// printable area with no margins of its own, page after page; an empty text gives one blank
// page. progress runs after each page with the pages done and the share of the text laid out
// (0..1). Throws Error when the job cannot start.
void PrintPages(const QPlainTextEdit& box, QPrinter& printer,
                const std::function<void(int pagesDone, double laidOut)>& progress);

} // namespace lintaro
