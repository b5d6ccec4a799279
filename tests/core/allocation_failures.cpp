// The test program's operator new and delete, over malloc and free, with the counting and
// failing that FailingAllocations arms.
#include "allocation_failures.h"
#include "document/huge_buffer.h"

#include <cstdlib>
#include <new>

namespace {

// Set before any dynamic initialization, so an operator new that runs ahead of main finds armed
// false and goes straight to malloc.
bool armed = false;
std::size_t asked = 0;
std::size_t failFrom = 0;

// Counts one allocation; true when it must fail.
bool Fails() {
    if (!armed) return false;
    // The number before the increment is compared, so counting starts at 0: with failFrom 2,
    // allocations 0 and 1 pass, while 2 and later fail and are still counted.
    return asked++ >= failFrom;
}

void* Allocate(std::size_t size) {
    if (Fails()) throw std::bad_alloc();
    // malloc(0) may return null, which would pass for a failure here, so a size of 0 asks for one
    // byte.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    return p;
}

// Hooked in while a FailingAllocations lives, so mappings draw their numbers from the same count
// as operator new.
void MapHook() {
    if (Fails()) throw std::bad_alloc();
}

} // namespace

namespace lintaro::testing {

FailingAllocations::FailingAllocations(std::size_t from) {
    asked = 0;
    failFrom = from;
    armed = true;
    HugeBuffer::beforeMap = MapHook;
}

FailingAllocations::~FailingAllocations() {
    armed = false;
    HugeBuffer::beforeMap = nullptr;
}

FailingAllocations::Pause::Pause() : wasArmed_(armed) {
    armed = false;
}

FailingAllocations::Pause::~Pause() {
    // Puts back the earlier state instead of true, so a Pause with nothing armed does not start
    // the failing.
    armed = wasArmed_;
}

std::size_t FailingAllocations::count() const {
    return asked;
}

bool FailingAllocations::failed() const {
    // With failFrom 2, asked reaches 3 only once allocation 2 was refused.
    return asked > failFrom;
}

} // namespace lintaro::testing

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
