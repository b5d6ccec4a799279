#pragma once
// Lays texts out into the editor's lines on every core: one breaker per thread, each with a font
// of its own (the layout classes are reentrant, not thread-safe: an object is used by one thread
// at a time, and a QFont copy would share its engine cache across threads).
#include "editor/editor_lines.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace lintaro {

class ParallelBreaker {
public:
    // Starts a thread running the given function; throws std::system_error when it cannot.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;

    // threads: how many threads lay out, this one included; 0 for one per core. A font
    // that cannot be had with a private part of its own is laid out on this thread alone.
    // The helper threads are started by `start` (std::thread when empty); where one cannot be
    // started, the work is shared by those that did, at worst by this thread alone.
    ParallelBreaker(const LayoutSettings& settings, int threads, const ThreadStarter& start = {});
    ~ParallelBreaker();
    ParallelBreaker(const ParallelBreaker&) = delete;
    ParallelBreaker& operator=(const ParallelBreaker&) = delete;

    int threads() const { return int(helpers_.size()) + 1; }
    // Runs work(breaker, k) for k = 0 .. threads() - 1 at once, k = 0 on this thread, and returns
    // when all have finished; the first exception any of them threw is thrown again here.
    void run(const std::function<void(LineBreaker&, int)>& work);

private:
    void helper(int k);

    LayoutSettings settings_;
    LineBreaker own_;
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(LineBreaker&, int)>* work_ = nullptr;
    unsigned long round_ = 0;
    int running_ = 0;
    bool quit_ = false;
    std::vector<std::exception_ptr> failures_;
};

} // namespace lintaro
