// Memory through the window: Load, Apply and Save of a generated file in a fresh process,
// offscreen. Prints "memory_bench key value" records: the file's size and rows, the resident
// memory the lists added after Load and after Apply, and the process's peak after each step.
// Usage: memory_bench ROWS, with the file generated before into LINTARO_BENCH_DIR.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "bare_io.h"
#include "document/history.h"
#include "generate.h"
#include "lists/subtitle_model.h"
#include "platform/scripted_dialogs.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using lintaro::bench::PeakResidentBytes;
using lintaro::bench::ResidentBytesNow;

int main(int argc, char** argv) {
    // "memory_bench --generate ROWS FILE" writes the file, in a process of its own, so that the
    // generator's memory is not in the measured one's peak.
    // Beyond a million rows the frames of one generated file would outgrow the 32-bit numbers
    // that Apply converts them to: the million rows come again, from frame 100 on.
    if (argc > 3 && std::string(argv[1]) == "--generate") {
        const std::size_t rows = std::stoul(argv[2]);
        const std::size_t block = std::min<std::size_t>(rows, 1'000'000);
        const std::string bytes = lintaro::bench::GenerateMicroDvd(block);
        std::ofstream out(argv[3], std::ios::binary);
        for (std::size_t done = 0; done < rows; done += block)
            out.write(bytes.data(), std::streamsize(bytes.size()));
        return out.good() ? 0 : 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lintaro");
    const std::size_t rows = argc > 1 ? std::stoul(argv[1]) : 1'000'000;
    const char* dir = std::getenv("LINTARO_BENCH_DIR");
    const std::filesystem::path folder = dir && *dir ? dir : std::filesystem::temp_directory_path();
    const auto input = folder / ("memory_" + std::to_string(rows) + ".sub");
    const auto output = folder / ("memory_" + std::to_string(rows) + "_out.sub");
    if (!std::filesystem::exists(input)) {
        std::fprintf(stderr, "memory_bench: first run memory_bench --generate %zu %s\n", rows,
                     input.c_str());
        return 1;
    }
    const std::size_t fileBytes = std::filesystem::file_size(input);
    lintaro::ScriptedDialogs dialogs;
    lintaro::AppWindows windows = lintaro::CreateWindows(dialogs);
    TForm1* form = windows.Form1;
    form->show();
    QApplication::processEvents();
    const std::size_t start = ResidentBytesNow();
    const std::size_t startPeak = PeakResidentBytes();

    auto record = [rows](const char* key, double value) {
        std::printf("memory_bench_%zu %s %.6g\n", rows, key, value);
    };
    record("file_bytes", double(fileBytes));
    record("start_bytes", double(start));
    record("start_peak_bytes", double(startPeak));

    dialogs.openAnswers.push_back(lintaro::FileChoice{QString::fromStdString(input.string()), 0});
    form->LoadfromFile1Click();
    QApplication::processEvents();
    record("rows", double(form->inModel()->count()));
    record("after_load_bytes", double(ResidentBytesNow() - start));
    record("load_peak_bytes", double(PeakResidentBytes()));

    form->findChild<QPushButton*>("Button3")->click();
    QApplication::processEvents();
    record("after_apply_bytes", double(ResidentBytesNow() - start));
    record("apply_peak_bytes", double(PeakResidentBytes()));

    dialogs.saveAnswers.push_back(lintaro::FileChoice{QString::fromStdString(output.string()), 0});
    form->SavetoFile1Click();
    QApplication::processEvents();
    record("save_peak_bytes", double(PeakResidentBytes()));
    std::filesystem::remove(output);
    if (rows > 1'000'000) return form->outModel()->count() == rows ? 0 : 1;

    // Twenty Applies: each keeps the destination it replaces as an undo step, until the history
    // reaches its bound and lets the oldest go. What a kept step costs, beside the memory of the
    // list it keeps, and what clearing the history gives back.
    const std::size_t listBytes = form->outModel()->list().memoryBytes();
    const std::size_t beforeApplies = ResidentBytesNow();
    for (int i = 0; i < 20; ++i) {
        dialogs.answers.push_back(lintaro::MsgAnswer::Yes);
        form->findChild<QPushButton*>("Button3")->click();
        QApplication::processEvents();
    }
    const lintaro::History& history = form->listHistory();
    const std::size_t steps = history.size();
    record("replaced_list_bytes", double(listBytes));
    record("applies_steps_kept", double(steps));
    record("applies_history_bytes_per_step", double(history.bytes()) / double(steps));
    record("applies_rss_bytes_per_step",
           double(ResidentBytesNow() - beforeApplies) / double(steps));
    form->listHistory().clear();
    QApplication::processEvents();
    record("history_cleared_rss_over_before_applies_bytes",
           double(ResidentBytesNow()) - double(beforeApplies));
    return form->outModel()->count() == rows ? 0 : 1;
}
