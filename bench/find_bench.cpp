// Find Next and Replace All over a million rows, in the core and through the window, beside a
// plain memmem scan of the same texts for the same find text.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "document/find_replace.h"
#include "document/history.h"
#include "document/microdvd.h"
#include "generate.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/scripted_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstring>
#include <string.h>

namespace {

using lintaro::SubtitleRow;

constexpr std::size_t kRows = 1'000'000;
// Only the last row holds the word Find Next looks for.
constexpr const char* kLastWord = "Konec";
// A word of the generated texts: it is in about a fifth of the rows.
constexpr const char* kCommonWord = "hvala";

// Walks the generated bytes line by line. The split is at the LF alone, so the CR before it stays
// in the view given to the parser. The dereference relies on every line giving a row, and so do
// the checks below that expect the match at index kRows - 1.
std::vector<SubtitleRow> MakeRows() {
    const std::string bytes = lintaro::bench::GenerateMicroDvd(kRows);
    std::vector<SubtitleRow> rows;
    rows.reserve(kRows);
    std::size_t p = 0;
    while (p < bytes.size()) {
        std::size_t lf = bytes.find('\n', p);
        // Bytes after the last LF would count as a line too; p then becomes size + 1, which ends
        // the loop.
        if (lf == std::string::npos) lf = bytes.size();
        rows.push_back(*lintaro::ParseMicroDvdLine(std::string_view(bytes).substr(p, lf - p)));
        p = lf + 1;
    }
    // The generated words are all lower-case and none of them is this one, so the only match sits
    // at index 999,999.
    rows.back().text += std::string(" ") + kLastWord;
    return rows;
}

// Built on the first call and then shared. The cases reach it before their timed loops, so
// generating and parsing are not measured, and the replacing ones change lists of their own.
const std::vector<SubtitleRow>& Rows() {
    static const std::vector<SubtitleRow> rows = MakeRows();
    return rows;
}

// Compares exact bytes, so the baselines pass each word as the rows spell it, while the core is
// given the upper-case form in a CaselessNeedle.
bool Contains(const std::string& text, std::string_view word) {
    return ::memmem(text.data(), text.size(), word.data(), word.size()) != nullptr;
}

// ---- Find Next from the first row to the last ----------------------------------------------

void BM_FindScanBaseline(benchmark::State& state) {
    const auto& rows = Rows();
    std::size_t found = 0;
    for (auto _ : state) {
        // Row 0 is left out, as in the core's search from 1. Without a match, found ends at
        // 1,000,000 and the check after the loop reports it.
        for (found = 1; found < rows.size(); ++found)
            if (Contains(rows[found].text, kLastWord)) break;
        benchmark::DoNotOptimize(found);
    }
    if (found != kRows - 1) state.SkipWithError("not found in the last row");
}

void BM_FindNextCore(benchmark::State& state) {
    const lintaro::SubtitleList list(Rows());
    const lintaro::CaselessNeedle needle("KONEC");
    std::optional<std::size_t> found;
    for (auto _ : state) {
        found = lintaro::FindRowContaining(list, 1, list.count(), needle);
        benchmark::DoNotOptimize(found);
    }
    // An empty optional is unequal to any number, so a miss and a wrong row both end here.
    if (found != kRows - 1) state.SkipWithError("not found in the last row");
}

// ---- Replace All -----------------------------------------------------------------------------

void BM_ReplaceAllScanBaseline(benchmark::State& state) {
    const auto& rows = Rows();
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        // Each row adds 0 or 1: this counts matching rows, not occurrences.
        for (const SubtitleRow& row : rows)
            count += Contains(row.text, kCommonWord);
        benchmark::DoNotOptimize(count);
    }
    state.counters["rows_matched"] = double(count);
}

void BM_ReplaceAllCore(benchmark::State& state) {
    // The replacement matches the find text again, so every round replaces the same rows.
    lintaro::SubtitleList list(Rows());
    const lintaro::CaselessNeedle needle("HVALA");
    std::size_t count = 0;
    for (auto _ : state) {
        count = lintaro::ReplaceFirstInRows(list, 0, list.count(), needle, "Hvala").count;
        benchmark::DoNotOptimize(count);
    }
    state.counters["rows_replaced"] = double(count);
}

void BM_ReplaceAllCoreRecorded(benchmark::State& state) {
    // As the window runs it: each Replace All recorded as one step of the undo history.
    lintaro::SubtitleList list(Rows());
    // Lives across the rounds, so each push meets the steps of earlier ones; steps_kept shows how
    // many are still held at the end.
    lintaro::History history;
    const lintaro::CaselessNeedle needle("HVALA");
    std::size_t count = 0;
    for (auto _ : state) {
        lintaro::HistoryStep step;
        step.name = "Replace All";
        list.startRecording(step.edits);
        count = lintaro::ReplaceFirstInRows(list, 0, list.count(), needle, "Hvala").count;
        // Recording ends while the step is still in place, since the list was handed step.edits
        // and the next line moves the step away.
        list.stopRecording();
        history.push(std::move(step));
    }
    state.counters["rows_replaced"] = double(count);
    state.counters["steps_kept"] = double(history.size());
}

// ---- The same through the window -----------------------------------------------------------

struct Window {
    // Declared before windows because CreateWindows is given it: members are destroyed in reverse
    // order, so it outlives them.
    lintaro::ScriptedDialogs dialogs;
    lintaro::AppWindows windows{};
    TForm1* form = nullptr;
    lintaro::SubtitleView* out = nullptr;
    QDialog* dialog = nullptr;
    Window() {
        windows = lintaro::CreateWindows(dialogs);
        form = windows.Form1;
        out = form->findChild<lintaro::SubtitleView*>("OutPrint");
        dialog = form->findChild<QDialog*>("zamenjaj");
        form->inModel()->assign(Rows());
        form->outModel()->assign(Rows());
        form->show();
        dialog->show();
        // Handles the events of showing both windows here, so that they do not fall into the first
        // timed round.
        QApplication::processEvents();
    }
    void press(const char* button, const char* findText, const char* replaceText = "") {
        dialog->findChild<QLineEdit*>("FindText")->setText(findText);
        dialog->findChild<QLineEdit*>("ReplaceText")->setText(replaceText);
        // click() runs the directly connected handlers before it returns; the events they leave
        // behind are handled next, so a timed press includes both.
        dialog->findChild<QPushButton*>(button)->click();
        QApplication::processEvents();
    }
};

// Created on first use, because widgets need a QApplication to exist. Both window cases share it,
// so rows replaced in one round stay replaced.
Window& TheWindow() {
    static Window w;
    return w;
}

void BM_FindNextWindow(benchmark::State& state) {
    Window& w = TheWindow();
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the selection and the view back at the top, untimed, so that each round has the
        // full walk to the last row.
        w.out->selectRow(0);
        w.out->scrollRowIntoView(0);
        QApplication::processEvents();
        state.ResumeTiming();
        w.press("FindNextButton", "KONEC");
    }
    // The message counts lines from 1, so index 999,999 reads as 1000000. Only the last round's
    // text is checked.
    if (w.form->panelText(0) != "Search item 'KONEC' found in line 1000000.")
        state.SkipWithError("not found in the last row");
}

void BM_ReplaceAllWindow(benchmark::State& state) {
    Window& w = TheWindow();
    for (auto _ : state) {
        w.press("ReplaceAllButton", "HVALA", "Hvala");
        // Drops the messages gathered in this round, so they do not pile up over the rounds.
        w.dialogs.messages.clear();
    }
    if (!w.form->panelText(0).startsWith("Replace All command made "))
        state.SkipWithError("no Replace All");
}

// UseRealTime makes wall time, not the main thread's CPU time, decide how many rounds are run.
BENCHMARK(BM_FindScanBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindNextCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindNextWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceAllScanBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceAllCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceAllCoreRecorded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceAllWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
