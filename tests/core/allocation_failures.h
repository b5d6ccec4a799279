#pragma once
// Allocation failures on demand: every operator new of the test program and every new mapping
// of a list's buffer is counted, and from a chosen one on each fails with std::bad_alloc.
#include <cstddef>

namespace lintaro::testing {

// While alive, counts allocations from 0; allocation `failFrom` and every later one fail
// (none when failFrom is kNever). Not nested.
class FailingAllocations {
public:
    static constexpr std::size_t kNever = ~std::size_t{0};
    explicit FailingAllocations(std::size_t failFrom);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    std::size_t count() const; // allocations asked for so far
    bool failed() const;       // whether one failed

    // While alive, allocations neither count nor fail (for the test's own bookkeeping).
    class Pause {
    public:
        Pause();
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        bool wasArmed_;
    };
};

} // namespace lintaro::testing
