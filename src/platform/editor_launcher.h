#pragma once
// Starting a text editor on a file, the stand-in for handing the file to Notepad.
#include <QString>

namespace lintaro {

// Starts a text editor on fileName, detached, the name passed as one argument and never through
// a shell. Tries, in order: a program named "notepad" on the PATH; the desktop's default
// application for text/plain, then the other applications the desktop recommends for it, as
// GIO finds them (those that run in a terminal are passed over); and only when GIO finds none, a
// common graphical editor that is installed. Returns false when none could be started.
bool StartTextEditor(const QString& fileName);

} // namespace lintaro
