#pragma once
// The bare references the budgets are measured against: a file read into one fresh buffer, on
// huge pages or on ordinary ones, and the same number of bytes written from one buffer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace lintaro::bench {

// A fresh anonymous buffer of `size` bytes advised onto huge pages, or kept off them.
inline char* FreshBuffer(std::size_t size, bool huge) {
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) std::abort();
    ::madvise(p, size, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
    return static_cast<char*>(p);
}

// Reads the whole file into a fresh buffer; the buffer is given back outside the timing.
inline void BareRead(benchmark::State& state, const std::filesystem::path& path, bool huge) {
    const std::size_t size = std::filesystem::file_size(path);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) std::abort();
        char* buffer = FreshBuffer(size + 1, huge);
        std::size_t done = 0;
        for (ssize_t n; (n = ::read(fd, buffer + done, size + 1 - done)) > 0;)
            done += static_cast<std::size_t>(n);
        ::close(fd);
        if (done != size) std::abort();
        benchmark::DoNotOptimize(buffer);
        state.PauseTiming();
        ::munmap(buffer, size + 1);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
}

// Writes `size` bytes from one ready buffer into a file truncated first, flushed to the disk
// when `sync` (as Save does before it puts the file in place).
inline void BareWrite(benchmark::State& state, const std::filesystem::path& path, std::size_t size,
                      bool sync) {
    char* buffer = FreshBuffer(size, true);
    std::memset(buffer, 'x', size);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) std::abort();
        std::size_t done = 0;
        for (ssize_t n; done < size && (n = ::write(fd, buffer + done, size - done)) > 0;)
            done += static_cast<std::size_t>(n);
        if (sync) ::fsync(fd);
        ::close(fd);
        state.PauseTiming();
        ::sync(); // writes still under way would otherwise fall on the next run
        state.ResumeTiming();
    }
    ::munmap(buffer, size);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
}

// Resident and peak resident bytes of this process.
inline std::size_t StatusBytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    std::size_t kb = 0;
    while (status >> name) {
        if (name == key) {
            status >> kb;
            return kb * 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}
inline std::size_t ResidentBytesNow() {
    return StatusBytes("VmRSS:");
}
inline std::size_t PeakResidentBytes() {
    return StatusBytes("VmHWM:");
}

} // namespace lintaro::bench
