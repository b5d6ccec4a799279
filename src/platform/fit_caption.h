#pragma once
// The windows' sizes are fixed and suit a narrower font than ours (and English): where a caption
// does not fit its room, its letters move a little closer together, by half a pixel at most. A
// caption that fits keeps its font.
#include <QString>

class QAbstractButton;
class QWidget;

namespace lintaro {

// Fits caption into room pixels of the control's font.
void FitCaption(QWidget* control, const QString& caption, int room);

// The same for a check box or a radio button, beside its indicator.
void FitCaption(QAbstractButton* button, bool radio);

} // namespace lintaro
