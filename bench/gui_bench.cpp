// The main window with a million rows: Load through the window beside the core reader alone (the
// generated file is 8-bit; its UTF-8 form is loaded too), a row of 20 MB painted,
// Apply, a click on a destination row with no mirror (the longest search), and selecting and
// scrolling to the last row. Runs offscreen.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "bare_io.h"
#include "document/microdvd.h"
#include "document/history.h"
#include "generate.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/byte_text.h"
#include "platform/scripted_dialogs.h"
#include "settle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

constexpr std::size_t kRows = 1'000'000;

std::filesystem::path benchFile() {
    const char* dir = std::getenv("LINTARO_BENCH_DIR");
    std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    const auto path = folder / "gui_1m.sub";
    static bool written = false;
    if (!written) {
        lintaro::bench::WriteGeneratedFile(path, kRows);
        written = true;
    }
    return path;
}

// The same rows in UTF-8: a load that checks every byte before it settles on UTF-8.
std::filesystem::path benchFileUtf8() {
    const auto path = benchFile().parent_path() / "gui_1m_utf8.sub";
    static bool written = false;
    if (!written) {
        const std::string latin2 = lintaro::bench::GenerateMicroDvd(kRows);
        QStringDecoder decoder("ISO-8859-2");
        const QByteArray utf8 = QString(decoder.decode(QByteArrayView(latin2))).toUtf8();
        std::ofstream(path, std::ios::binary).write(utf8.constData(), utf8.size());
        written = true;
    }
    return path;
}

// One window for all cases, shown so that the views really lay out and paint.
struct Window {
    lintaro::ScriptedDialogs dialogs;
    lintaro::AppWindows windows;
    TForm1* form;
    lintaro::SubtitleView* in;
    lintaro::SubtitleView* out;
    Window() {
        windows = lintaro::CreateWindows(dialogs);
        form = windows.Form1;
        in = form->findChild<lintaro::SubtitleView*>("InPrint");
        out = form->findChild<lintaro::SubtitleView*>("OutPrint");
        form->show();
        lintaro::bench::SettleWindows();
    }
    void load(const std::filesystem::path& file = benchFile()) {
        dialogs.openAnswers.push_back(
            lintaro::FileChoice{QString::fromStdString(file.string()), 0});
        form->LoadfromFile1Click();
        lintaro::bench::SettleWindows();
    }
    void apply(const char* offset) {
        form->findChild<QLineEdit*>("offsettext")->setText(offset);
        dialogs.answers.push_back(lintaro::MsgAnswer::Yes);
        form->findChild<QPushButton*>("Button3")->click();
        lintaro::bench::SettleWindows();
    }
};

Window& window() {
    static Window w;
    return w;
}

// The budgets' reference: the file read into one fresh buffer on huge pages, and on ordinary ones.
void BM_BareReadHuge(benchmark::State& state) {
    lintaro::bench::BareRead(state, benchFile(), true);
}
void BM_BareReadSmallPages(benchmark::State& state) {
    lintaro::bench::BareRead(state, benchFile(), false);
}

void BM_CoreReader(benchmark::State& state) {
    const auto path = benchFile();
    for (auto _ : state) {
        auto rows = lintaro::ReadMicroDvdList(path);
        benchmark::DoNotOptimize(rows.count());
    }
}

void BM_WindowLoad(benchmark::State& state) {
    Window& w = window();
    benchFile();
    for (auto _ : state)
        w.load();
    state.counters["rows"] = double(w.form->inModel()->count());
    state.counters["eight_bit"] = lintaro::CurrentCodePage() != "UTF-8";
}

void BM_CoreReaderUtf8(benchmark::State& state) {
    const auto path = benchFileUtf8();
    for (auto _ : state) {
        auto rows = lintaro::ReadMicroDvdList(path);
        benchmark::DoNotOptimize(rows.count());
    }
}

void BM_WindowLoadUtf8(benchmark::State& state) {
    Window& w = window();
    const auto path = benchFileUtf8();
    for (auto _ : state)
        w.load(path);
    state.counters["rows"] = double(w.form->inModel()->count());
    state.counters["utf8"] = lintaro::CurrentCodePage() == "UTF-8";
}

// The undo history keeps each list a command replaces until the history reaches its bound; from
// then on the oldest list goes as a new one comes. While it grows, every command builds its new
// list on memory the process has not used before. On a virtual machine that hands freed memory
// back to its host (the machines these figures come from do), such memory costs about ten times
// what the kernel's zeroing of a page costs, whereas the bare read gets the pages it has just
// given back at every run. So a command that keeps lists is timed with the history at its bound,
// and the time of each command while the history grew goes out as the counter "growing_ms".
void TimeWithFullHistory(benchmark::State& state, Window& w, const std::function<void()>& command) {
    const lintaro::History& history = w.form->listHistory();
    std::vector<double> growing;
    for (std::size_t before = SIZE_MAX; history.size() != before;) {
        before = history.size();
        QElapsedTimer t;
        t.start();
        command();
        growing.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    for (auto _ : state)
        command();
    std::sort(growing.begin(), growing.end());
    state.counters["growing_ms"] = growing[growing.size() / 2];
}

// Load Destination of the same file beside its Load: the source list stays as it is.
void BM_WindowLoadDestination(benchmark::State& state) {
    Window& w = window();
    const QString path = QString::fromStdString(benchFile().string());
    TimeWithFullHistory(state, w, [&] {
        w.dialogs.openAnswers.push_back(lintaro::FileChoice{path, 0});
        w.form->LoadDestinationfromFile1Click();
        lintaro::bench::SettleWindows();
    });
    state.counters["rows"] = double(w.form->outModel()->count());
}

// Starting with two files named: the 8-bit one as the source, the UTF-8 one as the destination,
// both lists shown. Compared with the two Loads above.
void BM_WindowOpenTwoFiles(benchmark::State& state) {
    Window& w = window();
    const QStringList files = {QString::fromStdString(benchFile().string()),
                               QString::fromStdString(benchFileUtf8().string())};
    for (auto _ : state) {
        w.form->openFiles(files);
        lintaro::bench::SettleWindows();
    }
    state.counters["rows"] = double(w.form->inModel()->count() + w.form->outModel()->count());
}

// Picking the code page of a loaded file: every byte of the UTF-8 rows is checked.
void BM_DetectCodePageUtf8(benchmark::State& state) {
    const auto rows = lintaro::ReadMicroDvdList(benchFileUtf8());
    for (auto _ : state) {
        lintaro::CodePageDetector detector;
        rows.forEachSpan([&detector](std::string_view bytes, bool) { detector.addText(bytes); });
        benchmark::DoNotOptimize(detector.result());
    }
}

// Painting a list whose first row holds a 20 MB text: only what a cell shows is converted.
void BM_WindowPaintHugeRow(benchmark::State& state) {
    Window& w = window();
    std::vector<lintaro::SubtitleRow> rows = {{"1", "2", std::string(20'000'000, 'x')}};
    w.form->inModel()->assign(std::move(rows));
    for (auto _ : state) {
        w.in->viewport()->update();
        w.in->viewport()->repaint();
    }
    w.form->inModel()->clear();
}

void BM_WindowApply(benchmark::State& state) {
    Window& w = window();
    if (w.form->inModel()->count() != kRows) w.load();
    TimeWithFullHistory(state, w, [&] { w.apply("0"); });
    state.counters["rows"] = double(w.form->outModel()->count());
}

// Save through the window after Apply, beside writing the same number of bytes from one buffer,
// with and without flushing them to the disk (Save flushes before it puts the file in place).
std::filesystem::path saveFile() {
    return benchFile().parent_path() / "gui_1m_out.sub";
}

void BM_WindowSave(benchmark::State& state) {
    Window& w = window();
    if (w.form->inModel()->count() != kRows) w.load();
    if (w.form->outModel()->count() != kRows) w.apply("0");
    const QString name = QString::fromStdString(saveFile().string());
    for (auto _ : state) {
        w.dialogs.saveAnswers.push_back(lintaro::FileChoice{name, 0});
        w.form->SavetoFile1Click();
        state.PauseTiming();
        ::sync();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(std::filesystem::file_size(saveFile()));
}

void BM_BareWriteSynced(benchmark::State& state) {
    lintaro::bench::BareWrite(state, saveFile(), std::filesystem::file_size(benchFile()), true);
}
void BM_BareWrite(benchmark::State& state) {
    lintaro::bench::BareWrite(state, saveFile(), std::filesystem::file_size(benchFile()), false);
}

void BM_WindowSelectLastRow(benchmark::State& state) {
    Window& w = window();
    if (w.form->inModel()->count() != kRows) w.load();
    if (w.form->outModel()->count() != kRows) w.apply("0");
    const int last = int(kRows) - 1;
    for (auto _ : state) {
        w.out->selectRow(0);
        w.out->scrollRowIntoView(0);
        w.out->selectRow(last);
        w.out->scrollRowIntoView(last);
        w.out->viewport()->repaint();
    }
}

void BM_WindowClickWithoutMirror(benchmark::State& state) {
    // After an offset no destination start matches a source start: the search runs the whole
    // source list before it falls back to the same index. The clicks go to the last two rows in
    // turn, since a list answers the same question again from its last search.
    Window& w = window();
    if (w.form->inModel()->count() != kRows) w.load();
    w.apply("7");
    const int last = int(kRows) - 1;
    int row = last;
    w.out->scrollRowIntoView(last);
    for (auto _ : state) {
        row = row == last ? last - 1 : last;
        w.out->selectRow(row);
        w.form->OutPrintClick();
        QApplication::processEvents();
    }
}

void BM_WindowScroll(benchmark::State& state) {
    Window& w = window();
    if (w.form->inModel()->count() != kRows) w.load();
    QScrollBar* bar = w.in->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->maximum());
        w.in->viewport()->repaint();
        bar->setValue(bar->maximum() / 2);
        w.in->viewport()->repaint();
        bar->setValue(0);
        w.in->viewport()->repaint();
    }
}

void BM_WindowTypeAheadMiss(benchmark::State& state) {
    // A letter typed into the source list that no start frame begins with: the list looks at
    // every row before it gives up.
    Window& w = window();
    if (w.form->inModel()->count() != kRows) w.load();
    w.in->selectRow(0);
    for (auto _ : state) {
        w.in->keyboardSearch(QString()); // a new search
        w.in->keyboardSearch(QStringLiteral("z"));
    }
}

BENCHMARK(BM_BareReadHuge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareReadSmallPages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CoreReader)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CoreReaderUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowLoadUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowLoadDestination)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowOpenTwoFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DetectCodePageUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowPaintHugeRow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowApply)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareWriteSynced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowSelectLastRow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowClickWithoutMirror)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowScroll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowTypeAheadMiss)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
