// Line editing in the main window, offscreen: Add, Modify and Delete with a million destination
// rows, including the view's update; "Apply new LB" over 100,000 rows with the ruler beside the
// same texts laid out alone in a bare QTextLayout, and over a million rows with only "Discard
// line breaks".
#include "MyLintaro/app_windows.h"
#include "editor/editor_lines.h"
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "document/microdvd.h"
#include "document/text_forms.h"
#include "generate.h"
#include "platform/byte_text.h"
#include "platform/scripted_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QTextLayout>
#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kRows = 1'000'000;
constexpr std::size_t kLayoutRows = 100'000;

std::vector<lintaro::SubtitleRow> GeneratedRows(std::size_t count) {
    const std::string bytes = lintaro::bench::GenerateMicroDvd(count);
    std::vector<lintaro::SubtitleRow> rows;
    rows.reserve(count);
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) end = bytes.size();
        if (auto row = lintaro::ParseMicroDvdLine(std::string_view(bytes).substr(at, end - at)))
            rows.push_back(std::move(*row));
        at = end + 2;
    }
    return rows;
}

const std::vector<lintaro::SubtitleRow>& MillionRows() {
    static const auto rows = GeneratedRows(kRows);
    return rows;
}

// One window for all cases, shown so that the views really lay out and paint.
struct Window {
    lintaro::ScriptedDialogs dialogs;
    lintaro::AppWindows windows;
    TForm1* form;
    lintaro::SubtitleView* out;
    QLineEdit *zac, *konc;
    QTextEdit* editor;
    QCheckBox *newline, *discardlb;
    Window() {
        windows = lintaro::CreateWindows(dialogs);
        form = windows.Form1;
        out = form->findChild<lintaro::SubtitleView*>("OutPrint");
        zac = form->findChild<QLineEdit*>("zac");
        konc = form->findChild<QLineEdit*>("konc");
        editor = form->findChild<QTextEdit*>("Besedilo");
        newline = form->findChild<QCheckBox*>("newline");
        discardlb = form->findChild<QCheckBox*>("discardlb");
        form->show();
        QApplication::processEvents();
    }
    void destination(std::vector<lintaro::SubtitleRow> rows) {
        form->outModel()->assign(std::move(rows));
        form->inModel()->assign(MillionRows());
        QApplication::processEvents();
    }
    // The views lay out and paint what changed.
    void settle() {
        QApplication::processEvents();
        out->viewport()->repaint();
    }
    void setNewline(bool on) {
        if (newline->isChecked() != on) newline->click();
    }
};

Window& window() {
    static Window w;
    return w;
}

void EnsureMillion(Window& w) {
    if (w.form->outModel()->count() != kRows || w.form->inModel()->count() != kRows) {
        w.destination(MillionRows());
        // The first append after a load grows the list's storage once; measure what follows.
        w.form->outModel()->append({});
        w.form->outModel()->remove(kRows);
        w.out->scrollRowIntoView(0);
        w.settle();
    }
}

void BM_AddAfterLastRow1M(benchmark::State& state) {
    // The longest walk: every start is converted before the row is appended.
    Window& w = window();
    EnsureMillion(w);
    w.zac->setText("2000000000");
    w.konc->setText("2000000100");
    w.editor->setPlainText("appended\nrow");
    for (auto _ : state) {
        w.form->Button4Click();
        w.settle();
        state.PauseTiming();
        w.form->outModel()->remove(kRows);
        w.settle();
        state.ResumeTiming();
    }
}

void BM_FirstAddAfterApply1M(benchmark::State& state) {
    // Apply builds the destination list; the first row appended to it must not move the list.
    Window& w = window();
    EnsureMillion(w);
    for (auto _ : state) {
        state.PauseTiming();
        w.form->outModel()->clear();
        w.form->Button3Click();
        w.zac->setText("2000000000");
        w.konc->setText("2000000100");
        w.editor->setPlainText("appended\nrow");
        w.settle();
        state.ResumeTiming();
        w.form->Button4Click();
        w.settle();
    }
    state.counters["rows"] = double(w.form->outModel()->count());
}

void BM_DeleteFirstRow1M(benchmark::State& state) {
    // Every row after the first moves.
    Window& w = window();
    EnsureMillion(w);
    const lintaro::SubtitleRow first = w.form->outModel()->at(0).toRow();
    for (auto _ : state) {
        state.PauseTiming();
        w.out->selectRow(0);
        state.ResumeTiming();
        w.form->Button6Click();
        w.settle();
        state.PauseTiming();
        w.form->outModel()->insert(0, first);
        w.settle();
        state.ResumeTiming();
    }
}

void BM_ModifyFirstRow1M(benchmark::State& state) {
    // Removed from the top and inserted there again, then the next row is loaded and mirrored.
    Window& w = window();
    EnsureMillion(w);
    const lintaro::SubtitleRow first = w.form->outModel()->at(0).toRow();
    for (auto _ : state) {
        state.PauseTiming();
        w.out->selectRow(0);
        w.zac->setText(lintaro::BytesToQString(first.start));
        w.konc->setText(lintaro::BytesToQString(first.end));
        w.editor->setPlainText(lintaro::BytesToQString(lintaro::PipesToLineBreaks(first.text)));
        w.settle();
        state.ResumeTiming();
        w.form->Button5Click();
        w.settle();
    }
    state.counters["rows"] = double(w.form->outModel()->count());
}

// On every core (threads 0), and on one thread alone.
void ApplyNewLBRuler100k(benchmark::State& state, int threads) {
    Window& w = window();
    auto rows = MillionRows();
    rows.resize(kLayoutRows);
    w.destination(rows);
    w.setNewline(true);
    w.discardlb->setChecked(true);
    w.form->LayoutThreads = threads;
    for (auto _ : state) {
        w.form->Button2Click();
        w.settle();
    }
    w.form->LayoutThreads = 0;
    w.discardlb->setChecked(false);
    w.setNewline(false);
}
void BM_ApplyNewLBRuler100k(benchmark::State& state) {
    ApplyNewLBRuler100k(state, 0);
}
void BM_ApplyNewLBRuler100kOneThread(benchmark::State& state) {
    ApplyNewLBRuler100k(state, 1);
}

void BM_BareLayout100k(benchmark::State& state) {
    // The same texts, one line each, laid out alone with the editor's font and line width.
    Window& w = window();
    w.setNewline(true);
    const lintaro::LineBreaker editorLike(w.editor);
    const qreal width = editorLike.lineWidth();
    const QFont font = w.editor->document()->defaultFont();
    w.setNewline(false);
    std::vector<QString> texts;
    for (std::size_t i = 0; i < kLayoutRows; ++i)
        texts.push_back(lintaro::BytesToQString(lintaro::PipesToSpaces(MillionRows()[i].text)));
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        QTextLayout layout(QString(), font);
        layout.setCacheEnabled(false);
        for (const QString& text : texts) {
            layout.setText(text);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(width);
            layout.endLayout();
            lines += std::size_t(layout.lineCount());
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
}

void BM_ApplyNewLBDiscardOnly1M(benchmark::State& state) {
    Window& w = window();
    w.setNewline(false);
    w.discardlb->setChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        w.destination(MillionRows());
        state.ResumeTiming();
        w.form->Button2Click();
        w.settle();
    }
    w.discardlb->setChecked(false);
}

BENCHMARK(BM_AddAfterLastRow1M)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstAddAfterApply1M)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteFirstRow1M)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ModifyFirstRow1M)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ApplyNewLBRuler100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ApplyNewLBRuler100kOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareLayout100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ApplyNewLBDiscardOnly1M)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
