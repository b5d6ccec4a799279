// The print window with a million rows: opening it, rebuilding its whole listing beside a bare
// setPlainText of the same text into a like text box, and printing a long listing into a PDF
// file. Runs offscreen.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "document/microdvd.h"
#include "document/print_listing.h"
#include "generate.h"
#include "platform/byte_text.h"
#include "platform/scripted_dialogs.h"
#include "tiskanje/print_form.h"
#include "tiskanje/print_pages.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::size_t kRows = 1'000'000;
constexpr std::size_t kPrintRows = 100'000;

std::vector<lintaro::SubtitleRow> GeneratedRows(std::size_t count) {
    const std::string bytes = lintaro::bench::GenerateMicroDvd(count);
    std::vector<lintaro::SubtitleRow> rows;
    rows.reserve(count);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto row = lintaro::ParseMicroDvdLine(line)) rows.push_back(std::move(*row));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return rows;
}

// The program's windows with a million source rows, the print window shown.
struct Windows {
    lintaro::ScriptedDialogs dialogs;
    lintaro::AppWindows windows;
    Windows() {
        windows = lintaro::CreateWindows(dialogs);
        windows.Form1->inModel()->assign(GeneratedRows(kRows));
        windows.Form1->show();
        windows.PrintForm->show(); // builds the listing once
        windows.PrintForm->finishListing();
        QApplication::processEvents();
    }
};

Windows& windows() {
    static Windows w;
    return w;
}

// A text box set up as the print window's, on its own.
void LikePrintText(QPlainTextEdit& box) {
    box.resize(681, 377);
    box.setFrameShape(QFrame::NoFrame);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.show();
    QApplication::processEvents();
}

// The whole listing rebuilt, every piece of it.
void BM_PrintListing(benchmark::State& state) {
    lintaro::TPrintForm* form = windows().windows.PrintForm;
    for (auto _ : state) {
        form->popravi();
        form->finishListing();
        QApplication::processEvents();
    }
    state.counters["rows"] = double(kRows);
}

// Opening the print window on a million rows, after it was closed with its listing complete:
// from show() until it is drawn with its first rows.
void BM_PrintWindowOpen(benchmark::State& state) {
    lintaro::TPrintForm* form = windows().windows.PrintForm;
    for (auto _ : state) {
        state.PauseTiming();
        if (!form->isVisible()) form->show();
        form->finishListing();
        QApplication::processEvents();
        form->hide();
        QApplication::processEvents();
        state.ResumeTiming();
        form->show();
        form->repaint();
        QApplication::processEvents();
    }
    state.counters["rows"] = double(kRows);
    state.counters["complete"] = form->listingComplete() ? 1 : 0;
}

void BM_SetPlainTextBaseline(benchmark::State& state) {
    const lintaro::SubtitleList& rows = windows().windows.Form1->inModel()->list();
    const QString text = lintaro::BytesToQString(lintaro::PrintListing(rows, true, true));
    QPlainTextEdit box;
    LikePrintText(box);
    box.setPlainText(text);
    QApplication::processEvents();
    for (auto _ : state) {
        box.setPlainText(text);
        QApplication::processEvents();
    }
}

// Building the listing's text alone, without setting it anywhere.
void BM_ListingText(benchmark::State& state) {
    const lintaro::SubtitleList& rows = windows().windows.Form1->inModel()->list();
    for (auto _ : state) {
        const QString text = lintaro::TPrintForm::ListingText(rows, true, true);
        benchmark::DoNotOptimize(text.constData());
    }
}

void BM_PrintPages(benchmark::State& state) {
    const lintaro::SubtitleList rows(GeneratedRows(kPrintRows));
    QPlainTextEdit box;
    LikePrintText(box);
    box.setPlainText(lintaro::BytesToQString(lintaro::PrintListing(rows, true, true)));
    const char* dir = std::getenv("LINTARO_BENCH_DIR");
    const auto pdf = std::filesystem::path(dir ? dir : "/tmp") / "print_bench.pdf";
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        lintaro::PrintPages(box, printer, [&pages](int done, double) { pages = done; });
    }
    state.counters["rows"] = double(kPrintRows);
    state.counters["pages"] = pages;
}

BENCHMARK(BM_PrintListing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintWindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SetPlainTextBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListingText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
