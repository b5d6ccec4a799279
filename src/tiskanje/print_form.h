#pragma once
// The print window: shows either subtitle list as a plain listing and prints it. Created hidden
// at start-up and shown modally; closing it only hides it.
#include "platform/secondary_window.h"

namespace lintaro {

class TPrintForm : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TPrintForm(QWidget* parent = nullptr);
};

} // namespace lintaro
