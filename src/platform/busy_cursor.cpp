#include "platform/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace lintaro {

// The override cursor applies to every window of the program at once, and the platform sends it
// to the window system straight away, without waiting for the event loop.
BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

NormalCursorWhileAsking::NormalCursorWhileAsking() {
    if (QGuiApplication::overrideCursor() == nullptr) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    pushed_ = true;
}

NormalCursorWhileAsking::~NormalCursorWhileAsking() {
    if (pushed_) QGuiApplication::restoreOverrideCursor();
}

} // namespace lintaro
