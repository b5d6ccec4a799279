#pragma once
// The wait cursor for a command that may run long: it appears once the command has run for a
// tenth of a second (checked at each poll) and goes when the command ends or releases it, so
// short commands never flicker and a long one never looks frozen.
#include <chrono>

namespace lintaro {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Shows the wait cursor when the command has run long enough.
    void poll();
    // Restores the cursor early, as before a message box.
    void release();

private:
    std::chrono::steady_clock::time_point start_;
    bool shown_ = false;
    bool released_ = false;
};

} // namespace lintaro
