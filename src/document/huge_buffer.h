#pragma once
// A growable block of memory for a list's bytes and its index. It is mapped from the system
// directly and advised onto transparent huge pages: on the virtual machines the program runs on,
// touching a fresh 4 KiB page costs far more than filling it, and a huge page is touched once per
// 2 MiB. Reserving room costs nothing until it is written, so a buffer may be sized generously
// once; growing remaps the pages instead of copying them.
#include <cstddef>

namespace lintaro {

class HugeBuffer {
public:
    HugeBuffer() = default;
    HugeBuffer(const HugeBuffer& other);
    HugeBuffer& operator=(const HugeBuffer& other);
    HugeBuffer(HugeBuffer&& other) noexcept;
    HugeBuffer& operator=(HugeBuffer&& other) noexcept;
    ~HugeBuffer();

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }

    // Makes room for at least `bytes` in all, keeping the contents; throws std::bad_alloc.
    void reserve(std::size_t bytes);
    // Room for `more` bytes after size(), grown by half again at least when it must grow.
    char* grow(std::size_t more);
    // Marks bytes up to `size` as used (size <= capacity()).
    void resize(std::size_t size) { size_ = size; }
    void append(const char* bytes, std::size_t n);
    // Gives all memory back.
    void release();

    // Buffers at least this big are advised onto huge pages.
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;

    // Runs, when set, before each new mapping; it may throw std::bad_alloc as a system out of
    // memory would (tests make every allocation fail in turn with it).
    static inline void (*beforeMap)() = nullptr;

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0; // the mapping's length; 0 when nothing is mapped
};

} // namespace lintaro
