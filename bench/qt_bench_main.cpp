// The main of the benchmark programs that need the windows: one offscreen application, then the
// benchmarks.
#include "settle.h"

#include <QApplication>
#include <QByteArray>
#include <benchmark/benchmark.h>

void lintaro::bench::SettleWindows() {
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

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
