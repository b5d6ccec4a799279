#pragma once
// The help window: a short read-only guide to offset, multiplier and quick editing. Created
// hidden at start-up and shown modeless; closing it only hides it, so the text keeps its scroll
// position between showings.
#include "platform/secondary_window.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace lintaro {

class Thelpform : public SecondaryWindow {
    Q_OBJECT
public:
    explicit Thelpform(QWidget* parent = nullptr);

    // The text the window shows.
    static QString HelpText();

public slots:
    // The "&Close" button: hides the window.
    void Button1Click();

private:
    QFrame* Panel2_ = nullptr;
    QPlainTextEdit* Besedilo_ = nullptr;
    QPushButton* Button1_ = nullptr;
};

} // namespace lintaro
