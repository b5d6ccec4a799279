// Undo and Redo through the main window at a million rows, offscreen: each command timed beside
// its own Undo and Redo (the views' update included), and the memory a loaded list holds with
// the history on.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "document/microdvd.h"
#include "generate.h"
#include "settle.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/scripted_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

// Each benchmark hands a prepare and a command function to CommandUndoRedo, which drives one
// shared main window. The window is reset to two freshly loaded lists and an empty history. Each
// round then prepares untimed, times the command, its Undo and its Redo through Ms, and rolls the
// command back. The history must hold exactly one step after the command, so prepare must not
// record one itself.
constexpr std::size_t kRows = 1'000'000;

std::filesystem::path BenchFile() {
    const char* dir = std::getenv("LINTARO_BENCH_DIR");
    std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    const auto path = folder / "undo_1m.sub";
    // Written once per process, on the first call; a file left by an earlier run is replaced, so
    // it matches the current generator and kRows.
    static bool written = false;
    if (!written) {
        lintaro::bench::WriteGeneratedFile(path, kRows);
        written = true;
    }
    return path;
}

// The generated file as Load reads it.
lintaro::SubtitleList MillionList() {
    lintaro::SubtitleList list;
    lintaro::MicroDvdReader::Open(BenchFile()).readAll(list);
    return list;
}

// The dialogs are declared before the windows built on them, so they are constructed first. The
// widgets are looked up by object name, so renaming one in the form breaks the lookup here.
struct Window {
    lintaro::ScriptedDialogs dialogs;
    lintaro::AppWindows windows{};
    TForm1* form;
    lintaro::SubtitleView* out;
    QDialog* dialog;
    Window() {
        windows = lintaro::CreateWindows(dialogs);
        form = windows.Form1;
        out = form->findChild<lintaro::SubtitleView*>("OutPrint");
        dialog = form->findChild<QDialog*>("zamenjaj");
        form->show();
        // Handles the events of the first show now, so that they do not fall into the first timed
        // command.
        QApplication::processEvents();
    }
    // Both lists a loaded million rows, an empty history, the first row selected.
    void reset() {
        form->listHistory().clear();
        form->inModel()->adopt(MillionList());
        form->outModel()->adopt(MillionList());
        out->selectRow(0);
        form->OutPrintClick();
        settle();
    }
    void settle() { lintaro::bench::SettleWindows(); }
    void field(const char* name, const QString& text) {
        form->findChild<QLineEdit*>(name)->setText(text);
    }
};

// Built on the first call rather than at program start, since widgets need an existing
// QApplication. All benchmarks share it, so widget state set by one is still there for the next.
Window& TheWindow() {
    static Window w;
    return w;
}

// Settling lies inside the timed span, so the deferred layout and painting count towards the
// command. Nanoseconds divided by 1e6 give milliseconds.
double Ms(const std::function<void()>& f, Window& w) {
    QElapsedTimer t;
    t.start();
    f();
    w.settle();
    return double(t.nsecsElapsed()) / 1e6;
}

// Runs prepare (untimed), then the command, its Undo and its Redo, each timed with the views'
// update; the median of each goes out as counters command_ms, undo_ms and redo_ms.
void CommandUndoRedo(benchmark::State& state, const std::function<void(Window&)>& prepare,
                     const std::function<void(Window&)>& command) {
    Window& w = TheWindow();
    w.reset();
    std::vector<double> commandMs, undoMs, redoMs;
    for (auto _ : state) {
        prepare(w);
        w.settle();
        commandMs.push_back(Ms([&] { command(w); }, w));
        // The history was empty before the command, so any count but 1 means that it changed
        // nothing or recorded several steps, and a single Undo would not measure it.
        if (w.form->listHistory().undoCount() != 1) {
            state.SkipWithError("the command made no step");
            return;
        }
        undoMs.push_back(Ms([&] { w.form->mundoClick(); }, w));
        redoMs.push_back(Ms([&] { w.form->mredoClick(); }, w));
        // The benchmark library takes seconds: 30, 20 and 10 ms are reported as 0.06. Only these
        // three spans count, not the preparation or the rollback.
        state.SetIterationTime((commandMs.back() + undoMs.back() + redoMs.back()) / 1e3);
        // Back to the loaded list for the next round.
        w.form->mundoClick();
        // Empties the history after the rollback, so that the count check in the next round starts
        // from zero again.
        w.form->listHistory().clear();
        w.settle();
    }
    // Takes a copy because it sorts. Five rounds give index 2, the third smallest value; an even
    // count gives the upper of the two middle values.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["command_ms"] = median(commandMs);
    state.counters["undo_ms"] = median(undoMs);
    state.counters["redo_ms"] = median(redoMs);
}

void SelectFirst(Window& w) {
    w.out->selectRow(0);
    w.form->OutPrintClick();
}

void BM_UndoAdd1M(benchmark::State& state) {
    CommandUndoRedo(
        state,
        [](Window& w) {
            SelectFirst(w);
            w.field("zac", "0");
            w.field("konc", "1");
        },
        [](Window& w) { w.form->Button4Click(); });
}

void BM_UndoModify1M(benchmark::State& state) {
    CommandUndoRedo(
        state,
        [](Window& w) {
            SelectFirst(w);
            w.form->findChild<QTextEdit*>("Besedilo")->setPlainText("changed text");
        },
        [](Window& w) { w.form->Button5Click(); });
}

void BM_UndoDelete1M(benchmark::State& state) {
    CommandUndoRedo(state, SelectFirst, [](Window& w) { w.form->Button6Click(); });
}

// Clicking runs the button's connected slots before it returns, so the whole replacement falls
// into the command's time. The recorded messages are dropped so that they do not pile up over the
// rounds.
void PressInDialog(Window& w, const char* button, const char* findText, const char* replace) {
    w.dialog->findChild<QLineEdit*>("FindText")->setText(findText);
    w.dialog->findChild<QLineEdit*>("ReplaceText")->setText(replace);
    w.dialog->findChild<QPushButton*>(button)->click();
    w.dialogs.messages.clear();
}

void BM_UndoReplace1M(benchmark::State& state) {
    CommandUndoRedo(state, SelectFirst,
                    [](Window& w) { PressInDialog(w, "ReplaceButton", "HVALA", "Hvala"); });
}

void BM_UndoReplaceAll1M(benchmark::State& state) {
    CommandUndoRedo(state, SelectFirst, [](Window& w) {
        PressInDialog(w, "ReplaceAllButton", "HVALA", "Hvala");
    });
}

void BM_UndoApplyNewLB1M(benchmark::State& state) {
    // Discard line breaks only: every row with a line break changes.
    CommandUndoRedo(
        state,
        [](Window& w) {
            SelectFirst(w);
            auto* newline = w.form->findChild<QCheckBox*>("newline");
            // Clicked only when checked, so it ends up unchecked in every round, and through
            // click(), which also emits clicked() as a user's press would.
            if (newline->isChecked()) newline->click();
            w.form->findChild<QCheckBox*>("discardlb")->setChecked(true);
        },
        [](Window& w) { w.form->Button2Click(); });
    // The window outlives this benchmark, so the box is cleared for those that run after it.
    TheWindow().form->findChild<QCheckBox*>("discardlb")->setChecked(false);
}

void BM_UndoApplyToDest1M(benchmark::State& state) {
    CommandUndoRedo(
        state,
        [](Window& w) {
            SelectFirst(w);
            // One answer is queued per round, ahead of the timed command, so that a scripted Yes
            // is ready when the command runs.
            w.dialogs.answers.push_back(lintaro::MsgAnswer::Yes);
        },
        [](Window& w) { w.form->Button3Click(); });
}

void BM_UndoCopyDestToSrc1M(benchmark::State& state) {
    CommandUndoRedo(
        state,
        [](Window& w) {
            SelectFirst(w);
            w.dialogs.answers.push_back(lintaro::MsgAnswer::Yes);
        },
        [](Window& w) { w.form->Button1Click(); });
}

// Manual time makes the library report what SetIterationTime was given. The round count is fixed
// at 5, so the library does not repeat these long rounds to reach a minimum time.
#define UNDO_BENCH(name) BENCHMARK(name)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond)
UNDO_BENCH(BM_UndoAdd1M);
UNDO_BENCH(BM_UndoModify1M);
UNDO_BENCH(BM_UndoDelete1M);
UNDO_BENCH(BM_UndoReplace1M);
UNDO_BENCH(BM_UndoReplaceAll1M);
UNDO_BENCH(BM_UndoApplyNewLB1M);
UNDO_BENCH(BM_UndoApplyToDest1M);
UNDO_BENCH(BM_UndoCopyDestToSrc1M);

} // namespace
