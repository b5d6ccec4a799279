#pragma once
// The pictures of the tool bar and the File menu, drawn from the SVG files in the resources.
// Names are the file names without ".svg": open, save, print, undo, cut, copy, paste, text.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace lintaro {

// Size of every tool bar and menu picture.
inline constexpr int kToolbarIconSize = 16;

// The tool bar's icon: grey in the normal state, in colour while the mouse is over the button
// (Active mode), paler grey when disabled. An empty icon when there is no picture of that name.
QIcon ToolbarIcon(const QString& name);

// The colour picture at 16 x 16, as the File menu shows it. A null pixmap when there is no
// picture of that name.
QPixmap ColourPixmap(const QString& name);

} // namespace lintaro
