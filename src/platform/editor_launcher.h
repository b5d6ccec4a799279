#pragma once
// Starting a text editor on a file, the stand-in for handing the file to Notepad.
#include <QString>
#include <QStringList>

namespace lintaro {

// Starts a text editor on fileName, detached, the name passed as one argument and never through
// a shell. Tries, in order: a program named "notepad" on the PATH, the desktop's default
// application for text/plain (a graphical one), then a common graphical editor that is
// installed. Returns false when none could be started.
bool StartTextEditor(const QString& fileName);

// The command line a desktop entry's Exec value gives for one local file: program first, then
// its arguments. %f %F %u %U become the file name (one argument); the other field codes are
// dropped; the name is appended when the value has no place for it. Empty when the value does
// not parse (an unterminated quote) or names no program.
QStringList DesktopExecCommand(const QString& exec, const QString& fileName);

} // namespace lintaro
