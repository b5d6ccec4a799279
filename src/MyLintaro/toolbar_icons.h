#pragma once
// The pictures of the tool bar and the File menu, drawn from the SVG files in the resources.
// Names are the file names without ".svg": open, save, print, undo, cut, copy, paste, text.
// The icons are drawn from the SVG at whatever pixel size a screen asks for, so they stay as
// sharp as the text at any device pixel ratio.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace lintaro {

// Size of every tool bar and menu picture, in device-independent pixels.
inline constexpr int kToolbarIconSize = 16;

// The tool bar's icon: grey in the normal state, in colour while the mouse is over the button
// (Active mode), paler grey when disabled. An empty icon when there is no picture of that name.
QIcon ToolbarIcon(const QString& name);

// The File menu's icon: in colour, paler grey when disabled. An empty icon when there is no
// picture of that name.
QIcon ColourIcon(const QString& name);

// The colour picture at 16 x 16 device pixels. A null pixmap when there is no picture of that
// name.
QPixmap ColourPixmap(const QString& name);

} // namespace lintaro
