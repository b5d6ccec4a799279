// The session on disk at a million rows, offscreen: each command that changes a list timed with
// the session kept and without it, in turns in the same run; restoring a million-row session
// beside a Load of the same destination file; and a key typed into the subtitle editor.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "MyLintaro/session_keeper.h"
#include "document/microdvd.h"
#include "generate.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/scripted_dialogs.h"
#include "platform/session_store.h"
#include "settle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

constexpr std::size_t kRows = 1'000'000;

std::filesystem::path Folder() {
    const char* dir = std::getenv("LINTARO_BENCH_DIR");
    std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path BenchFile() {
    const auto path = Folder() / "session_1m.sub";
    static bool written = false;
    if (!written) {
        lintaro::bench::WriteGeneratedFile(path, kRows);
        written = true;
    }
    return path;
}

// The sessions of the bench lie in a state folder of their own.
QString StateRoot() {
    static const QString root = [] {
        const QString state = QString::fromStdString((Folder() / "session_state").string());
        QDir(state).removeRecursively();
        qputenv("XDG_STATE_HOME", state.toLocal8Bit());
        return lintaro::SessionsFolder();
    }();
    return root;
}

lintaro::SubtitleList MillionList() {
    lintaro::SubtitleList list;
    lintaro::MicroDvdReader::Open(BenchFile()).readAll(list);
    return list;
}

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
        QApplication::processEvents();
    }
    void reset() {
        form->keepSession(nullptr);
        form->listHistory().clear();
        form->inModel()->adopt(MillionList());
        form->outModel()->adopt(MillionList());
        selectFirst();
        lintaro::bench::SettleWindows();
    }
    void selectFirst() {
        out->selectRow(0);
        form->OutPrintClick();
    }
    // The session on or off; on, it starts with both lists written and synced, off the clock.
    void session(bool on) {
        if (!on) {
            // The session holds unsaved work and stays: gone before the next one, off the clock.
            form->keepSession(nullptr);
            QDir(StateRoot()).removeRecursively();
            return;
        }
        form->keepSession(lintaro::SessionStore::create(StateRoot()), true);
        form->sessionKeeper()->store().flush();
    }
    void settle() { lintaro::bench::SettleWindows(); }
};

Window& TheWindow() {
    static Window w;
    return w;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Each round times the command without the session and then with it (prepare and the undo
// that puts the list back untimed); counters plain_ms and session_ms are the medians.
void WithAndWithout(benchmark::State& state, const std::function<void(Window&)>& prepare,
                    const std::function<void(Window&)>& command) {
    Window& w = TheWindow();
    w.reset();
    std::vector<double> plain, kept;
    for (auto _ : state) {
        double round = 0;
        for (bool on : {false, true}) {
            w.session(on);
            prepare(w);
            w.settle();
            QElapsedTimer t;
            t.start();
            command(w);
            w.settle();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            (on ? kept : plain).push_back(ms);
            round += ms;
            // The writer finishes before the list goes back, off the clock.
            if (on) w.form->sessionKeeper()->store().flush();
            w.session(false);
            if (w.form->listHistory().canUndo()) w.form->mundoClick();
            w.form->listHistory().clear();
            w.settle();
        }
        state.SetIterationTime(round / 1e3);
    }
    state.counters["plain_ms"] = Median(plain);
    state.counters["session_ms"] = Median(kept);
}

void Field(Window& w, const char* name, const QString& text) {
    w.form->findChild<QLineEdit*>(name)->setText(text);
}

void BM_SessionAdd1M(benchmark::State& state) {
    WithAndWithout(
        state,
        [](Window& w) {
            w.selectFirst();
            Field(w, "zac", "0");
            Field(w, "konc", "1");
        },
        [](Window& w) { w.form->Button4Click(); });
}

void BM_SessionModify1M(benchmark::State& state) {
    WithAndWithout(
        state,
        [](Window& w) {
            w.selectFirst();
            w.form->findChild<QTextEdit*>("Besedilo")->setPlainText("changed text");
        },
        [](Window& w) { w.form->Button5Click(); });
}

void BM_SessionDelete1M(benchmark::State& state) {
    WithAndWithout(
        state, [](Window& w) { w.selectFirst(); }, [](Window& w) { w.form->Button6Click(); });
}

void BM_SessionReplaceAll1M(benchmark::State& state) {
    WithAndWithout(
        state,
        [](Window& w) {
            w.selectFirst();
            w.dialog->findChild<QLineEdit*>("FindText")->setText("HVALA");
            w.dialog->findChild<QLineEdit*>("ReplaceText")->setText("Hvala");
        },
        [](Window& w) {
            w.dialog->findChild<QPushButton*>("ReplaceAllButton")->click();
            w.dialogs.messages.clear();
        });
}

void BM_SessionApplyNewLB1M(benchmark::State& state) {
    WithAndWithout(
        state,
        [](Window& w) {
            w.selectFirst();
            auto* newline = w.form->findChild<QCheckBox*>("newline");
            if (newline->isChecked()) newline->click();
            w.form->findChild<QCheckBox*>("discardlb")->setChecked(true);
        },
        [](Window& w) { w.form->Button2Click(); });
    TheWindow().form->findChild<QCheckBox*>("discardlb")->setChecked(false);
}

void BM_SessionApply1M(benchmark::State& state) {
    WithAndWithout(
        state,
        [](Window& w) {
            w.selectFirst();
            w.dialogs.answers.push_back(lintaro::MsgAnswer::Yes);
        },
        [](Window& w) { w.form->Button3Click(); });
}

void BM_SessionLoadDestination1M(benchmark::State& state) {
    WithAndWithout(
        state, [](Window& w) { w.selectFirst(); },
        [](Window& w) { w.form->loadDestination(QString::fromStdString(BenchFile().string())); });
}

// A key typed into the subtitle editor, with the session and without (the fields are written
// half a second later, also timed: counter write_fields_ms).
void BM_SessionTyping(benchmark::State& state) {
    Window& w = TheWindow();
    w.reset();
    auto* editor = w.form->findChild<QTextEdit*>("Besedilo");
    std::vector<double> plain, kept, fields;
    for (auto _ : state) {
        double round = 0;
        for (bool on : {false, true}) {
            w.session(on);
            editor->setFocus();
            QElapsedTimer t;
            t.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(editor, &press);
            QApplication::sendEvent(editor, &release);
            w.settle();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            (on ? kept : plain).push_back(ms);
            round += ms;
            if (on) {
                t.restart();
                w.form->sessionKeeper()->writeFields();
                fields.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        state.SetIterationTime(round / 1e3);
    }
    w.session(false);
    state.counters["plain_ms"] = Median(plain);
    state.counters["session_ms"] = Median(kept);
    state.counters["write_fields_ms"] = Median(fields);
}

// Start-up giving back a session whose lists are a million rows each, beside Load Destination
// of the same file into a window like it.
void BM_SessionRestore1M(benchmark::State& state) {
    Window& w = TheWindow();
    w.reset();
    std::vector<double> restore, load;
    for (auto _ : state) {
        // A session left behind with both lists unsaved.
        QDir(StateRoot()).removeRecursively();
        w.session(true);
        w.form->sessionKeeper()->store().flush();
        w.form->keepSession(nullptr); // unsaved: the folder stays, unlocked
        Window other;
        other.dialogs.answers.push_back(lintaro::MsgAnswer::Yes);
        QElapsedTimer t;
        t.start();
        const bool restored = lintaro::StartSession(*other.form, other.dialogs, StateRoot());
        other.settle();
        restore.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!restored || other.form->outModel()->count() != kRows) {
            state.SkipWithError("nothing restored");
            return;
        }
        other.form->sessionKeeper()->store().flush();
        other.form->keepSession(nullptr);
        QDir(StateRoot()).removeRecursively();
        Window fresh;
        t.restart();
        fresh.form->loadDestination(QString::fromStdString(BenchFile().string()));
        fresh.settle();
        load.push_back(double(t.nsecsElapsed()) / 1e6);
        state.SetIterationTime((restore.back() + load.back()) / 1e3);
        delete other.form;
        delete fresh.form;
    }
    state.counters["restore_ms"] = Median(restore);
    state.counters["load_destination_ms"] = Median(load);
}

#define SESSION_BENCH(name)                                                                        \
    BENCHMARK(name)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond)
SESSION_BENCH(BM_SessionAdd1M);
SESSION_BENCH(BM_SessionModify1M);
SESSION_BENCH(BM_SessionDelete1M);
SESSION_BENCH(BM_SessionReplaceAll1M);
SESSION_BENCH(BM_SessionApplyNewLB1M);
SESSION_BENCH(BM_SessionApply1M);
SESSION_BENCH(BM_SessionLoadDestination1M);
SESSION_BENCH(BM_SessionTyping);
BENCHMARK(BM_SessionRestore1M)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
