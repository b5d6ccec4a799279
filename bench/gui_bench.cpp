// The main window with a million rows: Load through the window beside the core reader alone,
// Apply, a click on a destination row with no mirror (the longest search), and selecting and
// scrolling to the last row. Runs offscreen.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "MyLintaro/subtitle_model.h"
#include "MyLintaro/subtitle_view.h"
#include "document/microdvd.h"
#include "generate.h"
#include "platform/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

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
        QApplication::processEvents();
    }
    void load() {
        dialogs.openAnswers.push_back(
            lintaro::FileChoice{QString::fromStdString(benchFile().string()), 0});
        form->LoadfromFile1Click();
        QApplication::processEvents();
    }
    void apply(const char* offset) {
        form->findChild<QLineEdit*>("offsettext")->setText(offset);
        dialogs.answers.push_back(lintaro::MsgAnswer::Yes);
        form->findChild<QPushButton*>("Button3")->click();
        QApplication::processEvents();
    }
};

Window& window() {
    static Window w;
    return w;
}

void BM_CoreReader(benchmark::State& state) {
    const auto path = benchFile();
    for (auto _ : state) {
        auto rows = lintaro::ReadMicroDvdFile(path);
        benchmark::DoNotOptimize(rows.data());
    }
}

void BM_WindowLoad(benchmark::State& state) {
    Window& w = window();
    benchFile();
    for (auto _ : state)
        w.load();
    state.counters["rows"] = double(w.form->inModel()->count());
}

void BM_WindowApply(benchmark::State& state) {
    Window& w = window();
    if (w.form->inModel()->count() != kRows) w.load();
    for (auto _ : state)
        w.apply("0");
    state.counters["rows"] = double(w.form->outModel()->count());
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
    // source list before it falls back to the same index.
    Window& w = window();
    if (w.form->inModel()->count() != kRows) w.load();
    w.apply("7");
    const int last = int(kRows) - 1;
    w.out->selectRow(last);
    w.out->scrollRowIntoView(last);
    for (auto _ : state) {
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

BENCHMARK(BM_CoreReader)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowApply)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowSelectLastRow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowClickWithoutMirror)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowScroll)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lintaro");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
