#include "document/huge_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace lintaro {

namespace {

std::size_t PageSize() {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t RoundUp(std::size_t n, std::size_t unit) {
    return (n + unit - 1) / unit * unit;
}

// A fresh private mapping; big ones are asked to live on huge pages (the kernel places a
// mapping of 2 MiB or more on a 2 MiB boundary, where huge pages can back it).
char* Map(std::size_t bytes) {
    if (HugeBuffer::beforeMap) HugeBuffer::beforeMap();
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    if (bytes >= HugeBuffer::kHugePage) (void)::madvise(p, bytes, MADV_HUGEPAGE);
    return static_cast<char*>(p);
}

// Whole huge pages for a big buffer, whole small pages for a small one.
std::size_t MappingSize(std::size_t bytes) {
    return RoundUp(bytes, bytes >= HugeBuffer::kHugePage ? HugeBuffer::kHugePage : PageSize());
}

} // namespace

HugeBuffer::HugeBuffer(const HugeBuffer& other) {
    if (other.size_ == 0) return;
    reserve(other.size_);
    std::memcpy(data_, other.data_, other.size_);
    size_ = other.size_;
}

HugeBuffer& HugeBuffer::operator=(const HugeBuffer& other) {
    if (this != &other) {
        HugeBuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

HugeBuffer::HugeBuffer(HugeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

HugeBuffer& HugeBuffer::operator=(HugeBuffer&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

HugeBuffer::~HugeBuffer() {
    release();
}

void HugeBuffer::release() {
    if (data_) ::munmap(data_, capacity_);
    data_ = nullptr;
    size_ = capacity_ = 0;
}

void HugeBuffer::reserve(std::size_t bytes) {
    if (bytes <= capacity_) return;
    const std::size_t capacity = MappingSize(bytes);
    char* fresh = Map(capacity);
    if (data_) {
        // The old pages move into the front of the new mapping (their page tables are moved,
        // nothing is copied), which keeps the new one's huge-page alignment.
        void* moved = ::mremap(data_, capacity_, capacity_, MREMAP_MAYMOVE | MREMAP_FIXED, fresh);
        if (moved == MAP_FAILED) {
            std::memcpy(fresh, data_, size_);
            ::munmap(data_, capacity_);
        }
    }
    data_ = fresh;
    capacity_ = capacity;
}

char* HugeBuffer::grow(std::size_t more) {
    if (more > capacity_ - size_) {
        if (more > SIZE_MAX / 2 - size_) throw std::bad_alloc();
        reserve(std::max(size_ + more, capacity_ + capacity_ / 2));
    }
    return data_ + size_;
}

void HugeBuffer::append(const char* bytes, std::size_t n) {
    if (n == 0) return;
    char* to = grow(n);
    std::memcpy(to, bytes, n);
    size_ += n;
}

} // namespace lintaro
