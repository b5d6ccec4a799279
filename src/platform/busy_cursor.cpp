#include "platform/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace lintaro {

namespace {
constexpr auto kDelay = std::chrono::milliseconds(100);
}

BusyCursor::BusyCursor() : start_(std::chrono::steady_clock::now()) {}

BusyCursor::~BusyCursor() {
    release();
}

void BusyCursor::poll() {
    if (shown_ || released_ || std::chrono::steady_clock::now() - start_ < kDelay) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    shown_ = true;
}

void BusyCursor::release() {
    released_ = true;
    if (!shown_) return;
    QGuiApplication::restoreOverrideCursor();
    shown_ = false;
}

} // namespace lintaro
