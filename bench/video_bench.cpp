// The video: from selecting a destination row to its frame shown, beside a bare libmpv client
// that seeks to the same frames with the same options and renders them as the view does; finding
// the rows that cover a frame in 1,000,000 rows; and Down held in a 1,000,000-row destination with
// and without a video open. The clip (1280x720 H.264, keyframes every 2 s) is made with ffmpeg
// into LINTARO_BENCH_DIR the first time.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/scripted_dialogs.h"
#include "settle.h"
#include "timing/video_frames.h"
#include "video/video_player.h"
#include "video/video_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <mpv/client.h>
#include <mpv/render.h>

#include <atomic>
#include <charconv>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRows = 1000000;
constexpr double kFps = 25.0;
// Frames spread over the clip, none on a keyframe: each seek decodes from the keyframe before.
const std::vector<int> kFrames = {37, 611, 143, 488, 262, 719, 95, 340, 571, 205, 44, 666};

QString Clip() {
    const QString dir = qEnvironmentVariable("LINTARO_BENCH_DIR", QStringLiteral("."));
    const QString clip = dir + QStringLiteral("/video_720p.mp4");
    if (!QFileInfo::exists(clip)) {
        const int status = QProcess::execute(
            QStringLiteral("bash"),
            {QStringLiteral(LINTARO_SOURCE_DIR "/tests/video/make_clip.sh"), clip,
             QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("1280x720")});
        if (status != 0) qFatal("ffmpeg could not make the clip");
    }
    return clip;
}

// The main window with the clip open and the view at its usual size.
struct Window {
    lintaro::ScriptedDialogs dialogs;
    TForm1* form = lintaro::CreateWindows(dialogs).Form1;
    lintaro::SubtitleView* out = form->findChild<lintaro::SubtitleView*>("OutPrint");
    lintaro::VideoView* view = nullptr;

    void openVideo() {
        if (view) return;
        form->guarded([this] { form->openVideo(Clip()); });
        view = form->findChild<lintaro::VideoView*>("videoview");
        if (!view) qFatal("the video did not open");
        waitFor(0);
    }
    // Waits until the picture of frame n was rendered after its seek finished.
    void waitFor(int n) {
        lintaro::VideoPlayer* player = view->player();
        bool finished = player->shownFrame() == n && player->targetFrame() == n;
        bool rendered = false;
        auto a = QObject::connect(player, &lintaro::VideoPlayer::seekFinished,
                                  [&](qint64 f) { finished = f == n; });
        auto b = QObject::connect(view, &lintaro::VideoView::pictureRendered,
                                  [&] { rendered = finished; });
        QElapsedTimer clock;
        clock.start();
        while (!(finished && rendered) && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QObject::disconnect(a);
        QObject::disconnect(b);
        if (!finished) qFatal("frame %d was not shown", n);
    }
};

Window& window() {
    static Window w;
    return w;
}

void BM_SelectRowToFrameShown(benchmark::State& state) {
    Window& w = window();
    std::vector<lintaro::SubtitleRow> rows;
    for (const int frame : kFrames)
        rows.push_back({std::to_string(frame), "", "A line"});
    w.form->outModel()->assign(rows);
    w.form->show();
    w.openVideo();
    std::size_t i = 0;
    for (auto _ : state) {
        const int row = int(i++ % kFrames.size());
        w.out->selectRow(row);
        w.waitFor(kFrames[std::size_t(row)]);
    }
}

// A client of its own: the same options, a software render context of the view's size, the same
// seeks, and each frame rendered once it is there.
void BM_BareClientSeekToFrame(benchmark::State& state) {
    Window& w = window();
    w.openVideo();
    const QSize size = w.view->size() * w.view->devicePixelRatioF();
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"config", "no"},
                                                          {"terminal", "no"},
                                                          {"idle", "yes"},
                                                          {"keep-open", "yes"},
                                                          {"pause", "yes"},
                                                          {"hr-seek", "yes"},
                                                          {"hwdec", "no"},
                                                          {"sid", "no"},
                                                          {"vo", "libmpv"},
                                                          {"ao", "null"}})
        mpv_set_option_string(mpv, name, value);
    mpv_initialize(mpv);
    mpv_render_context* render = nullptr;
    mpv_render_param create[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_create(&render, mpv, create);
    static std::atomic<bool> updated;
    mpv_render_context_set_update_callback(
        render, [](void*) { updated = true; }, nullptr);
    std::vector<unsigned char> pixels(std::size_t(size.width()) * size.height() * 4);
    const auto renderFrame = [&] {
        int area[2] = {size.width(), size.height()};
        size_t stride = size_t(size.width()) * 4;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, area},
                                     {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("rgb0")},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, pixels.data()},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(render, params);
    };
    // Waits for the seek's restart, then for its frame, and renders it.
    const auto waitShown = [&] {
        bool restarted = false, framed = false;
        while (!(restarted && framed)) {
            const mpv_event* e = mpv_wait_event(mpv, updated ? 0 : 0.001);
            if (e->event_id == MPV_EVENT_PLAYBACK_RESTART) restarted = true;
            if (updated.exchange(false) &&
                (mpv_render_context_update(render) & MPV_RENDER_UPDATE_FRAME)) {
                renderFrame();
                framed = restarted;
            }
        }
    };
    const std::string clip = Clip().toStdString();
    const char* load[] = {"loadfile", clip.c_str(), nullptr};
    mpv_command(mpv, load);
    waitShown();
    std::size_t i = 0;
    for (auto _ : state) {
        const int frame = kFrames[i++ % kFrames.size()];
        char target[32];
        *std::to_chars(target, target + 31, lintaro::FrameSeekSeconds(frame, kFps),
                       std::chars_format::fixed, 6)
             .ptr = 0;
        const char* seek[] = {"seek", target, "absolute+exact", nullptr};
        mpv_command_async(mpv, 0, seek);
        waitShown();
    }
    mpv_render_context_free(render);
    mpv_terminate_destroy(mpv);
}

lintaro::SubtitleList MillionRows() {
    lintaro::SubtitleList rows;
    for (std::size_t i = 0; i < kRows; ++i) {
        const std::string start = std::to_string(i * 50);
        rows.append(start, i % 7 == 3 ? std::string() : std::to_string(i * 50 + 40),
                    "Some words|and a second line");
    }
    return rows;
}

void BM_CoverIndexBuild1M(benchmark::State& state) {
    const lintaro::SubtitleList rows = MillionRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(lintaro::CoverIndex(rows).size());
}

void BM_RowsCoveringAFrame1M(benchmark::State& state) {
    const lintaro::CoverIndex index(MillionRows());
    std::uint64_t frame = 12345;
    for (auto _ : state) {
        frame = (frame * 6364136223846793005ULL + 1442695040888963407ULL);
        benchmark::DoNotOptimize(index.rowsAt(int64_t(frame % (kRows * 50))));
    }
}

// Down held in the destination list: a key press with auto-repeat, the windows settled after
// each as the event loop lets them between repeats.
void HeldDown(benchmark::State& state, bool withVideo) {
    static std::unique_ptr<Window> own;
    own = std::make_unique<Window>();
    Window& w = *own;
    w.form->outModel()->adopt(MillionRows());
    w.form->show();
    if (withVideo) w.openVideo();
    w.out->setFocus();
    w.out->selectRow(0);
    lintaro::bench::SettleWindows();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w.out, &press);
        lintaro::bench::SettleWindows();
    }
    delete w.form;
    own.reset();
}

void BM_HeldDown1MNoVideo(benchmark::State& state) {
    HeldDown(state, false);
}

void BM_HeldDown1MWithVideo(benchmark::State& state) {
    HeldDown(state, true);
}

} // namespace

BENCHMARK(BM_SelectRowToFrameShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(48);
BENCHMARK(BM_BareClientSeekToFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(48);
BENCHMARK(BM_CoverIndexBuild1M)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RowsCoveringAFrame1M)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_HeldDown1MNoVideo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(500);
BENCHMARK(BM_HeldDown1MWithVideo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(500);
