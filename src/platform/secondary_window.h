#pragma once
// What the about, help and print windows share: created hidden at start-up and kept for the whole
// run, a fixed client size, centred on the screen when first shown and afterwards opened where
// the user left it; closing one only hides it.
#include <QDialog>

class QFrame;
class QPlainTextEdit;

namespace lintaro {

class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    SecondaryWindow(QWidget* parent, Qt::WindowFlags flags, const char* name,
                    const QString& caption, QSize clientSize);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

// Moves a window to the middle of its screen.
void CentreOnScreen(QWidget* window);

// A panel with a lowered bevel.
QFrame* LoweredPanel(QWidget* parent, const char* name, const QRect& geometry);

// A read-only memo without a border, on the button-face colour, with a vertical scroll bar.
QPlainTextEdit* ReadOnlyMemo(QWidget* parent, const char* name, const QRect& geometry,
                             const QString& text);

} // namespace lintaro
