#pragma once
// How the program names itself to the desktop: its title, the desktop entry its windows belong
// to, and the icon every window shows.
#include <QIcon>
#include <QString>

namespace lintaro {

// The desktop entry's id without ".desktop" (also the icon's name), such as
// "org.lintaro.Lintaro".
QString DesktopFileId();

// The application icon drawn from its SVG at the sizes a desktop asks for (16 to 256).
QIcon ApplicationIcon();

// Sets the application's title "Lintaro", its desktop file name and its window icon. Call once,
// after the QApplication exists and before any window is shown.
void SetUpApplicationIdentity();

// The program keeps no settings, and Qt's dialogs keep none either: what they would keep between
// openings (the file dialog its folders, its history and its view) is written nowhere, instead of
// into the user's configuration folder. Call before anything reads or writes settings; calling it
// again does nothing. Returns the place settings would go, which cannot be made.
QString KeepNoUserSettings();

} // namespace lintaro
