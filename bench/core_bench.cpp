// Loading, saving and re-timing a million rows, each beside a plain baseline doing the least
// work that gives the same result.
#include "bare_io.h"
#include "document/microdvd.h"
#include "generate.h"
#include "timing/frame_ratio.h"
#include "timing/retime.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using lintaro::SubtitleRow;
using Rows = std::vector<SubtitleRow>;

constexpr std::size_t kRows = 1'000'000;

std::filesystem::path DataDir() {
    const char* dir = std::getenv("LINTARO_BENCH_DIR");
    std::filesystem::path path = dir && *dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(path);
    return path;
}

struct Data {
    std::filesystem::path input;
    std::filesystem::path output;
    std::size_t fileSize = 0;
};

const Data& TheData() {
    static const Data data = [] {
        Data d;
        d.input = DataDir() / "bench_1m.sub";
        d.output = DataDir() / "bench_out.sub";
        d.fileSize = lintaro::bench::WriteGeneratedFile(d.input, kRows);
        return d;
    }();
    return data;
}

// Frees a list outside the timed region. malloc_trim also merges the freed small blocks, work
// that glibc would otherwise leave to the next large allocation inside the timed region.
void DropUntimed(benchmark::State& state, Rows& rows) {
    state.PauseTiming();
    Rows().swap(rows);
    ::malloc_trim(0);
    state.ResumeTiming();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- Loading ------------------------------------------------------------------------------------

// Reads the file in 1 MiB blocks and calls split(line) for every line (without "\n").
template <typename Split> void ForEachLine(const std::filesystem::path& path, Split&& split) {
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    std::vector<char> block(kBlock);
    std::string carry;
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), kBlock);
        if (n <= 0) break;
        const char* p = block.data();
        const char* const end = p + n;
        while (p < end) {
            const auto* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            if (!lf) {
                carry.append(p, end);
                break;
            }
            if (carry.empty()) {
                split(std::string_view(p, lf - p));
            } else {
                carry.append(p, lf);
                split(std::string_view(carry));
                carry.clear();
            }
            p = lf + 1;
        }
    }
    if (!carry.empty()) split(std::string_view(carry));
    ::close(fd);
}

// "{start}{end}text\r": the three fields, found the plain way.
struct Fields {
    std::string_view start, end, text;
};
Fields SplitFields(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t a = line.find('}');
    const std::size_t b = line.find('}', a + 1);
    return {line.substr(1, a - 1), line.substr(a + 2, b - a - 2), line.substr(b + 1)};
}

// The baseline: read, split each line into three fields, keep them as strings. It is given the
// exact number of rows in advance, which the reader does not know.
void BM_LoadBaseline(benchmark::State& state) {
    const Data& data = TheData();
    for (auto _ : state) {
        Rows rows;
        rows.reserve(kRows);
        ForEachLine(data.input, [&rows](std::string_view line) {
            const Fields f = SplitFields(line);
            rows.push_back({std::string(f.start), std::string(f.end), std::string(f.text)});
        });
        benchmark::DoNotOptimize(rows.data());
        DropUntimed(state, rows);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.fileSize));
}

// For reference only: the same split into views, without keeping anything.
void BM_LoadBaselineViews(benchmark::State& state) {
    const Data& data = TheData();
    for (auto _ : state) {
        std::size_t total = 0;
        ForEachLine(data.input, [&total](std::string_view line) {
            const Fields f = SplitFields(line);
            total += f.start.size() + f.end.size() + f.text.size();
        });
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.fileSize));
}

// The budgets' reference: the file read into one fresh buffer on huge pages; and the same on
// ordinary pages, where touching each fresh page costs most of the time.
void BM_BareReadHuge(benchmark::State& state) {
    lintaro::bench::BareRead(state, TheData().input, true);
}
void BM_BareReadSmallPages(benchmark::State& state) {
    lintaro::bench::BareRead(state, TheData().input, false);
}

void BM_Load(benchmark::State& state) {
    const Data& data = TheData();
    for (auto _ : state) {
        lintaro::SubtitleList list = lintaro::ReadMicroDvdList(data.input);
        if (list.count() != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(list.bufferCapacity());
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.fileSize));
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The memory a loaded list holds (its buffer and index, mapped outside the heap, and any heap),
// against the file's size.
void BM_LoadMemory(benchmark::State& state) {
    const Data& data = TheData();
    for (auto _ : state) {
        ::malloc_trim(0);
        const std::size_t heapBefore = HeapInUse();
        const std::size_t rssBefore = ResidentBytes();
        lintaro::SubtitleList rows = lintaro::ReadMicroDvdList(data.input);
        const std::size_t rss = ResidentBytes() - rssBefore;
        const std::size_t heap = HeapInUse() - heapBefore;
        state.counters["heap_bytes"] = static_cast<double>(heap);
        state.counters["rss_bytes"] = static_cast<double>(rss);
        state.counters["file_bytes"] = static_cast<double>(data.fileSize);
        state.counters["heap_vs_file"] = static_cast<double>(heap) / data.fileSize;
        state.counters["rss_vs_file"] = static_cast<double>(rss) / data.fileSize;
        state.counters["rows"] = static_cast<double>(rows.count());
        // And with the destination list that Apply makes from it beside it.
        lintaro::SubtitleList dst;
        lintaro::RetimeList(rows, lintaro::ComputeRetimeParams({"0", "", "", "100000"}), dst);
        state.counters["rss_both_bytes"] = static_cast<double>(ResidentBytes() - rssBefore);
    }
}

// ---- Saving -------------------------------------------------------------------------------------

const lintaro::SubtitleList& LoadedRows() {
    static const lintaro::SubtitleList rows = lintaro::ReadMicroDvdList(TheData().input);
    return rows;
}

void WritePlain(const std::filesystem::path& path, const std::string& bytes, bool sync) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    if (sync) ::fsync(fd);
    ::close(fd);
}

// Writes still under way from one run would otherwise fall on the next run's fsync.
void SettleDisk(benchmark::State& state) {
    state.PauseTiming();
    ::sync();
    state.ResumeTiming();
}

// The baseline: one write of bytes that are ready, into a file that is truncated first.
void BM_SaveBaseline(benchmark::State& state) {
    const Data& data = TheData();
    const std::string bytes = ReadWholeFile(data.input);
    for (auto _ : state) {
        WritePlain(data.output, bytes, false);
        SettleDisk(state);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// The same with the file flushed to the disk, as the writer does before it replaces the target.
void BM_SaveBaselineSynced(benchmark::State& state) {
    const Data& data = TheData();
    const std::string bytes = ReadWholeFile(data.input);
    for (auto _ : state) {
        WritePlain(data.output, bytes, true);
        SettleDisk(state);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_Save(benchmark::State& state) {
    const Data& data = TheData();
    const lintaro::SubtitleList& rows = LoadedRows();
    for (auto _ : state) {
        lintaro::WriteMicroDvd(data.output, rows);
        SettleDisk(state);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.fileSize));
}

// ---- Re-timing ----------------------------------------------------------------------------------

void BM_Retime(benchmark::State& state) {
    const lintaro::SubtitleList& src = LoadedRows();
    // The worked example's options: 23.976 to 25 fps, 2 seconds and 10 frames of offset.
    const lintaro::FrameRateDecision fr = lintaro::DecideFrameRatio("23.976", "25", '.');
    const lintaro::RetimeOptions options{"10",           fr.srcText,    "2", "100000",
                                         fr.secsEnabled, fr.frameRatio, '.'};
    for (auto _ : state) {
        lintaro::SubtitleList dst;
        lintaro::RetimeList(src, lintaro::ComputeRetimeParams(options), dst);
        benchmark::DoNotOptimize(dst.bufferCapacity());
        state.PauseTiming();
        dst.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(src.count()));
}

// The memory figure first, while the heap is fresh.
BENCHMARK(BM_LoadMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadHuge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareReadSmallPages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadBaselineViews)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveBaselineSynced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Retime)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
