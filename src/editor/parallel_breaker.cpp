#include "editor/parallel_breaker.h"

#include <QThread>

#include <algorithm>
#include <new>

namespace lintaro {

namespace {

// Whether a font can be had with a private part of its own that asks for the same.
bool CopiesWhole(const QFont& font) {
    bool own = false;
    FontOfItsOwn(font, &own);
    return own;
}

} // namespace

ParallelBreaker::ParallelBreaker(const LayoutSettings& settings, int threads,
                                 const ThreadStarter& start)
    : settings_(settings), own_(settings) {
    if (threads <= 0) threads = std::max(1, QThread::idealThreadCount());
    if (!CopiesWhole(settings.font)) threads = 1;
    // Sized before any helper starts: nothing below reallocates while one runs.
    failures_.resize(std::size_t(threads));
    helpers_.reserve(std::size_t(threads - 1));
    for (int k = 1; k < threads; ++k) {
        try {
            std::function<void()> body = [this, k] { helper(k); };
            helpers_.push_back(start ? start(std::move(body)) : std::thread(std::move(body)));
        } catch (const std::system_error&) {
            // No more threads to be had: the ones started so far share the work.
            break;
        } catch (const std::bad_alloc&) {
            break; // nor memory for one
        }
    }
}

ParallelBreaker::~ParallelBreaker() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_)
        t.join();
}

void ParallelBreaker::helper(int k) {
    // Made on this thread, so that its font engines are this thread's.
    LineBreaker breaker(settings_);
    unsigned long seen = 0;
    for (;;) {
        const std::function<void(LineBreaker&, int)>* work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return quit_ || round_ != seen; });
            if (quit_) return;
            seen = round_;
            work = work_;
        }
        try {
            (*work)(breaker, k);
        } catch (...) {
            failures_[std::size_t(k)] = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            --running_;
        }
        done_.notify_one();
    }
}

void ParallelBreaker::run(const std::function<void(LineBreaker&, int)>& work) {
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        running_ = int(helpers_.size());
        ++round_;
    }
    wake_.notify_all();
    try {
        work(own_, 0);
    } catch (...) {
        failures_[0] = std::current_exception();
    }
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return running_ == 0; });
        work_ = nullptr;
    }
    for (std::exception_ptr& failure : failures_) {
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }
}

} // namespace lintaro
