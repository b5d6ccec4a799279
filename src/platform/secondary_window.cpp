/*
 * Builds fixed-size secondary windows and the sunken panels and read-only text boxes to put in
 * them. A window is centred on its screen when it is first shown and keeps its place after that.
 */
#include "platform/secondary_window.h"

#include "platform/accessibility.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QScreen>

namespace lintaro {

// CustomizeWindowHint turns off the default title bar hints, so the title and the close button
// have to be asked for by name.
SecondaryWindow::SecondaryWindow(QWidget* parent, Qt::WindowFlags flags, const char* name,
                                 const QString& caption, QSize clientSize)
    : QDialog(parent, flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    InstallAccessibility();
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFixedSize(clientSize);
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    // Only the first show places the window; one that was moved, hidden and shown again stays
    // where it was left.
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}

// Uses the area left free by panels and docks. With 1920 x 1040 free from 0,0 the centre is
// 959,519, so a 400 x 300 window goes to 759,369. Without a screen it is not moved.
void CentreOnScreen(QWidget* window) {
    if (const QScreen* s = window->screen())
        window->move(s->availableGeometry().center() -
                     QPoint(window->width() / 2, window->height() / 2));
}

// The geometry is in the parent's coordinates, and the parent deletes the panel.
QFrame* LoweredPanel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setGeometry(geometry);
    return panel;
}

QPlainTextEdit* ReadOnlyMemo(QWidget* parent, const char* name, const QRect& geometry,
                             const QString& text) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(geometry);
    memo->setFrameShape(QFrame::NoFrame);
    // This resets the interaction flags, so it must come before they are set below.
    memo->setReadOnly(true);
    // Read-only with a caret: the arrow keys move through the text line by line, as a screen
    // reader follows it.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The button colour as background lets the text look like part of the window, not like an
    // input field.
    QPalette face = memo->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    memo->setPalette(face);
    memo->setPlainText(text);
    return memo;
}

} // namespace lintaro
