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

} // namespace lintaro
