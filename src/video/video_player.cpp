/*
 * Examines video files with a short-lived libmpv player and drives a lasting one for display,
 * counting in frames. Probing waits for the first frame, then makes test seeks to check the frame
 * rate and find the last frame. The lasting player sends commands asynchronously and learns their
 * outcome from events, which are drained on the object's own thread. One seek runs at a time:
 * requests move the target, and the end of a seek starts another if the target has moved on.
 * Loading waits for both a path and a renderer, and seeks wait for the first frame.
 */
#include "video/video_player.h"

#include "document/errors.h"
#include "timing/video_frames.h"

#include <QElapsedTimer>

#include <mpv/client.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <system_error>
#include <vector>

namespace lintaro {

namespace {

// These are marked for translation here and handed to IoError with their arguments: %1 is the
// path, %2 the system's message.
const char* const kNotRegular =
    QT_TRANSLATE_NOOP("Error", "Cannot open video \"%1\". It is not a regular file");
const char* const kSystemFailure = QT_TRANSLATE_NOOP("Error", "Cannot open video \"%1\". %2");
const char* const kNotVideo =
    QT_TRANSLATE_NOOP("Error", "Cannot open video \"%1\". It is not a video file");
const char* const kNoVideoTrack =
    QT_TRANSLATE_NOOP("Error", "Cannot open video \"%1\". It has no video track");
const char* const kNoFrame =
    QT_TRANSLATE_NOOP("Error", "Cannot open video \"%1\". It ends before its first frame");
const char* const kNoFrameRate =
    QT_TRANSLATE_NOOP("Error", "Cannot open video \"%1\". Its frame rate is unknown");
const char* const kTooSlow =
    QT_TRANSLATE_NOOP("Error", "Cannot open video \"%1\". It did not load within a minute");

// libmpv reads numbers only under the C locale's LC_NUMERIC.
void UseCNumbers() {
    std::setlocale(LC_NUMERIC, "C");
}

// A player that shows nothing anywhere and reads no configuration of the user's.
mpv_handle* CreatePlayer(bool probe) {
    // Has to come before mpv_create, which returns null under another LC_NUMERIC. The setting
    // holds for the whole process, not just this player.
    UseCNumbers();
    mpv_handle* mpv = mpv_create();
    if (!mpv) throw Error(QT_TRANSLATE_NOOP("Error", "The video player could not be started"));
    // Options go in before mpv_initialize. Results are not looked at, so an option that a build of
    // libmpv lacks doesn't stop the start. Of those below, "keep-open" matters most to the frame
    // logic: it holds the last frame at the end instead of unloading the file, and the probe's
    // seek past the end relies on that.
    const auto set = [mpv](const char* name, const char* value) {
        mpv_set_option_string(mpv, name, value);
    };
    set("config", "no");
    set("terminal", "no");
    set("input-default-bindings", "no");
    set("input-vo-keyboard", "no");
    set("osc", "no");
    set("idle", "yes");
    set("keep-open", "yes");
    set("pause", "yes");
    set("hr-seek", "yes");
    set("hwdec", "no");
    set("gpu-hwdec-interop", "no");
    set("sid", "no");
    set("sub-auto", "no");
    set("audio-file-auto", "no");
    set("load-scripts", "no");
    set("ytdl", "no");
    set("vo", probe ? "null" : "libmpv");
    if (probe) {
        // Without sound: at the end the position is then the last frame's, not the sound's.
        set("ao", "null");
        set("aid", "no");
    } else if (const QByteArray ao = qgetenv("LINTARO_AUDIO_OUTPUT"); !ao.isEmpty()) {
        set("ao", ao.constData());
    }
    // A handle that failed to initialise still has to be destroyed.
    if (mpv_initialize(mpv) < 0) {
        mpv_terminate_destroy(mpv);
        throw Error(QT_TRANSLATE_NOOP("Error", "The video player could not be started"));
    }
    return mpv;
}

// The fallback stands in when libmpv has no value for the property, as for a track that isn't
// there.
double DoubleProperty(mpv_handle* mpv, const char* name, double fallback = 0) {
    double value = 0;
    return mpv_get_property(mpv, name, MPV_FORMAT_DOUBLE, &value) >= 0 ? value : fallback;
}

int64_t IntProperty(mpv_handle* mpv, const char* name, int64_t fallback = 0) {
    int64_t value = 0;
    return mpv_get_property(mpv, name, MPV_FORMAT_INT64, &value) >= 0 ? value : fallback;
}

// A flag that can't be read counts as false, so a missing "albumart" property doesn't turn a video
// away.
bool FlagProperty(mpv_handle* mpv, const char* name) {
    int value = 0;
    return mpv_get_property(mpv, name, MPV_FORMAT_FLAG, &value) >= 0 && value;
}

// A number as libmpv reads it, whatever the locale.
std::string Number(double value) {
    // Six decimals always, so 12.5 becomes "12.500000". to_chars writes no closing zero, hence the
    // string is built up to end.ptr.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

// The probe's own player, destroyed however the probe ends.
struct ProbePlayer {
    mpv_handle* mpv = CreatePlayer(true);
    // One clock serves every wait: loading, the first frame and all test seeks share a single
    // minute.
    QElapsedTimer clock;
    ProbePlayer() { clock.start(); }
    ~ProbePlayer() { mpv_terminate_destroy(mpv); }

    // Waits for one of two events; returns the one that came, or MPV_EVENT_END_FILE with
    // `failed` set when the file ended with an error first.
    mpv_event_id wait(mpv_event_id want, const std::string& path, bool& ended) {
        ended = false;
        while (true) {
            // Worked out anew for each event, so that a stream of other events can't stretch the
            // minute. When the time runs out mpv_wait_event hands back an empty event, and the
            // next round throws.
            const double left = 60.0 - clock.elapsed() / 1000.0;
            if (left <= 0) throw IoError(kTooSlow, {path});
            const mpv_event* e = mpv_wait_event(mpv, left);
            if (e->event_id == want) return want;
            if (e->event_id == MPV_EVENT_END_FILE) {
                const auto* end = static_cast<const mpv_event_end_file*>(e->data);
                ended = true;
                if (end->reason == MPV_END_FILE_REASON_ERROR)
                    // With the sound left out, a file of sound alone has nothing to play.
                    throw IoError(end->error == MPV_ERROR_NOTHING_TO_PLAY ? kNoVideoTrack
                                                                          : kNotVideo,
                                  {path});
                // An end without an error is left to the caller: ProbeVideo throws its own reason,
                // while seek gives -1.
                return MPV_EVENT_END_FILE;
            }
        }
    }
    // Shows frame N exactly, as the player does; returns the frame shown.
    int64_t seek(int64_t frame, double fps, const std::string& path) {
        const std::string target = Number(FrameSeekSeconds(frame, fps));
        const char* args[] = {"seek", target.c_str(), "absolute+exact", nullptr};
        // The position is read only after the restart event, since before it the old frame may
        // still be showing. The result -1 can't equal a frame asked for, so a failed seek counts
        // as a miss.
        if (mpv_command(mpv, args) < 0) return -1;
        bool ended = false;
        if (wait(MPV_EVENT_PLAYBACK_RESTART, path, ended) != MPV_EVENT_PLAYBACK_RESTART) return -1;
        return FrameAfterSeek(DoubleProperty(mpv, "time-pos"), fps, frame);
    }
};

} // namespace

VideoFacts ProbeVideo(const std::string& path) {
    // The system is asked first because it gives a more exact reason than libmpv would, such as a
    // missing file.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw IoError(kSystemFailure, {path, std::generic_category().message(errno)});
    if (S_ISDIR(st.st_mode))
        throw IoError(kSystemFailure, {path, std::generic_category().message(EISDIR)});
    if (!S_ISREG(st.st_mode)) throw IoError(kNotRegular, {path});
    // stat doesn't tell whether the file may be read, so it is opened once. This follows the check
    // for a regular file because opening a pipe could block until something writes to it.
    if (FILE* f = std::fopen(path.c_str(), "rb"))
        std::fclose(f);
    else
        throw IoError(kSystemFailure, {path, std::generic_category().message(errno)});

    ProbePlayer probe;
    const char* load[] = {"loadfile", path.c_str(), nullptr};
    mpv_command(probe.mpv, load);
    bool ended = false;
    if (probe.wait(MPV_EVENT_FILE_LOADED, path, ended) != MPV_EVENT_FILE_LOADED)
        throw IoError(kNotVideo, {path});
    // A picture that comes with sound (cover art) is no video.
    if (IntProperty(probe.mpv, "current-tracks/video/id", -1) < 0 ||
        FlagProperty(probe.mpv, "current-tracks/video/albumart") ||
        FlagProperty(probe.mpv, "current-tracks/video/image"))
        throw IoError(kNoVideoTrack, {path});
    // The first frame reached the (null) output: its size there is known only then.
    if (probe.wait(MPV_EVENT_PLAYBACK_RESTART, path, ended) != MPV_EVENT_PLAYBACK_RESTART ||
        IntProperty(probe.mpv, "video-out-params/w") <= 0)
        throw IoError(kNoFrame, {path});

    VideoFacts facts;
    // "dw" and "dh" are the display size, with the pixels' aspect ratio applied, so the view can
    // keep proportions from these two numbers alone.
    facts.width = int(IntProperty(probe.mpv, "video-params/dw"));
    facts.height = int(IntProperty(probe.mpv, "video-params/dh"));
    facts.fps = DoubleProperty(probe.mpv, "container-fps");
    // Written as a negated range so that NaN fails as well. The rate libmpv estimates is tried
    // only when the container's is of no use.
    if (!(facts.fps > 0 && facts.fps < 1000))
        facts.fps = DoubleProperty(probe.mpv, "estimated-vf-fps");
    if (!(facts.fps > 0 && facts.fps < 1000)) throw IoError(kNoFrameRate, {path});
    // The first frames must come one frame apart at that rate, else the numbers are approximate.
    const double first = DoubleProperty(probe.mpv, "time-pos");
    // The first miss settles it and the remaining frames aren't tried.
    for (int64_t n = 1; n <= 3 && !facts.variableRate; ++n)
        facts.variableRate = probe.seek(n, facts.fps, path) != n;
    // The first frame's position was read before the seeks moved away from it; it must lie on the
    // grid too.
    facts.variableRate = facts.variableRate || !OnFrameGrid(first, facts.fps);
    // The last frame: a seek past the end shows it.
    const double duration = DoubleProperty(probe.mpv, "duration");
    // The two extra frames carry the target past the end even if the duration is given slightly
    // short.
    const int64_t last = probe.seek(FrameAtSeconds(duration, facts.fps) + 2, facts.fps, path);
    // A failed seek gives -1 and becomes 0, so the range 0..lastFrame that seekToFrame clamps to
    // is never empty.
    facts.lastFrame = std::max<int64_t>(0, last);
    return facts;
}

VideoPlayer::VideoPlayer(QObject* parent) : QObject(parent) {
    mpv_ = CreatePlayer(false);
    // Changes to these two properties arrive as events in drainEvents.
    mpv_observe_property(mpv_, 0, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv_, 0, "pause", MPV_FORMAT_FLAG);
    mpv_set_wakeup_callback(
        mpv_,
        [](void* player) {
            // libmpv calls this on a thread of its own, where its functions may not be called. It
            // therefore only posts a call to the player's thread, which Qt drops if the object is
            // gone by then.
            auto* self = static_cast<VideoPlayer*>(player);
            QMetaObject::invokeMethod(
                self, [self] { self->drainEvents(); }, Qt::QueuedConnection);
        },
        this);
}

VideoPlayer::~VideoPlayer() {
    // Taken away first, so that no wakeup reaches an object that is being destroyed.
    mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    mpv_terminate_destroy(mpv_);
}

void VideoPlayer::command(std::initializer_list<const char*> args) {
    std::vector<const char*> list(args);
    // libmpv finds the end of the arguments by the closing null.
    list.push_back(nullptr);
    mpv_command_async(mpv_, 0, list.data());
}

void VideoPlayer::open(const std::string& path, const VideoFacts& facts) {
    facts_ = facts;
    open_ = true;
    loaded_ = false;
    startingUp_ = false;
    // Set without a signal: if the load shows frame 0 and nothing else was asked for, seekFinished
    // alone reports it.
    shown_ = target_ = 0;
    seeking_ = -1;
    setPaused(true);
    pendingPath_ = path;
    loadPending();
}

void VideoPlayer::renderReady() {
    canRender_ = true;
    loadPending();
}

void VideoPlayer::loadPending() {
    // Both open and renderReady come here, and whichever is second starts the load.
    if (!canRender_ || pendingPath_.empty()) return;
    const std::string path = std::move(pendingPath_);
    // A moved-from string has no promised content; clearing it makes sure the same path isn't
    // loaded twice.
    pendingPath_.clear();
    command({"loadfile", path.c_str()});
}

void VideoPlayer::close() {
    // With these flags down and no seek running, events still queued from the old file move no
    // frame.
    open_ = false;
    loaded_ = false;
    startingUp_ = false;
    pendingPath_.clear();
    seeking_ = -1;
    setPaused(true);
    command({"stop"});
}

double VideoPlayer::shownSeconds() const {
    // The rate is 0 until a file has been opened. Frame 50 at 25 frames a second gives 2.0.
    return facts_.fps > 0 ? static_cast<double>(shown_) / facts_.fps : 0.0;
}

void VideoPlayer::setPaused(bool paused) {
    int flag = paused ? 1 : 0;
    mpv_set_property_async(mpv_, 0, "pause", MPV_FORMAT_FLAG, &flag);
    // Changed at once, without waiting for libmpv, so the event that confirms it finds no
    // difference and the signal isn't sent twice.
    if (paused_ != paused) {
        paused_ = paused;
        emit pausedChanged(paused);
    }
}

void VideoPlayer::togglePause() {
    setPaused(!paused_);
}

void VideoPlayer::seekToFrame(int64_t frame) {
    if (!open_) return;
    // With a last frame of 99, 120 becomes 99 and -1 becomes 0. While the file loads or a seek
    // runs, only this target changes; drainEvents picks it up afterwards.
    target_ = std::clamp<int64_t>(frame, 0, facts_.lastFrame);
    if (seeking_ < 0 && loaded_) startSeek();
}

void VideoPlayer::nextFrame() {
    // Pausing comes first because positions reported during playback would move the target.
    setPaused(true);
    // Stepping from the target lets quick presses add up: three from frame 10 seek to 11 and then
    // straight to 13.
    seekToFrame(target_ + 1);
}

void VideoPlayer::previousFrame() {
    setPaused(true);
    seekToFrame(target_ - 1);
}

void VideoPlayer::startSeek() {
    // Kept apart from the target, which may move on while the seek runs; the two are compared when
    // it ends.
    seeking_ = target_;
    const std::string target = Number(FrameSeekSeconds(seeking_, facts_.fps));
    command({"seek", target.c_str(), "absolute+exact"});
}

void VideoPlayer::setShown(int64_t frame) {
    if (frame == shown_) return;
    shown_ = frame;
    emit frameChanged(frame);
}

void VideoPlayer::drainEvents() {
    // One wakeup can stand for several events, so the queue is emptied. The timeout of 0 keeps
    // this from blocking the thread.
    while (mpv_) {
        const mpv_event* e = mpv_wait_event(mpv_, 0);
        if (e->event_id == MPV_EVENT_NONE) break;
        switch (e->event_id) {
        case MPV_EVENT_FILE_LOADED:
            // The load's own restart comes next, with its first frame.
            if (open_) startingUp_ = true;
            break;
        case MPV_EVENT_PLAYBACK_RESTART: {
            const double position = DoubleProperty(mpv_, "time-pos");
            // The restart after a load is treated as a seek to frame 0. With -1, nothing was asked
            // for and the position alone gives the frame.
            const int64_t asked = startingUp_ ? 0 : seeking_;
            int64_t shown = std::min(asked >= 0 ? FrameAfterSeek(position, facts_.fps, asked)
                                                : FrameAtSeconds(position, facts_.fps),
                                     facts_.lastFrame);
            // At the end of the file libmpv may report the position of the frame before the last
            // while the picture is the last frame, the one asked for.
            if (asked >= 0 && asked == facts_.lastFrame && shown == asked - 1) shown = asked;
            // Seeks may start from here on. If frame 40 was asked for during the load, its seek
            // starts now and seekFinished waits for it.
            if (startingUp_) {
                startingUp_ = false;
                loaded_ = true;
                setShown(shown);
                // A frame asked for meanwhile.
                if (target_ != shown)
                    startSeek();
                else
                    emit seekFinished(shown);
                break;
            }
            // A restart that no seek of this class caused changes nothing.
            if (seeking_ < 0) break;
            seeking_ = -1;
            // Signalled once per file at most, and not at all if the probe had found it already.
            if (shown != asked && !facts_.variableRate) {
                facts_.variableRate = true;
                emit variableRateFound();
            }
            // If the seek to 11 ends while the target is 13, frame 11 is not reported and the next
            // seek goes to 13.
            if (target_ != asked) {
                // A newer request came while this one ran.
                startSeek();
                break;
            }
            // Steps go on from the frame shown.
            target_ = shown;
            setShown(shown);
            emit seekFinished(shown);
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* p = static_cast<const mpv_event_property*>(e->data);
            // The format is checked because an event without a value, as when no file is loaded,
            // carries no number to read.
            if (std::strcmp(p->name, "time-pos") == 0 && p->format == MPV_FORMAT_DOUBLE) {
                // While playing the position follows the picture; a seek reports on its end.
                if (!paused_ && seeking_ < 0 && loaded_) {
                    const int64_t frame =
                        std::min(FrameAtSeconds(*static_cast<double*>(p->data), facts_.fps),
                                 facts_.lastFrame);
                    // The target follows playback, so a step after pausing starts from the frame
                    // on show.
                    target_ = frame;
                    setShown(frame);
                }
            } else if (std::strcmp(p->name, "pause") == 0 && p->format == MPV_FORMAT_FLAG) {
                const bool paused = *static_cast<int*>(p->data) != 0;
                // Differs when libmpv paused by itself, as it does at the end of a file under
                // "keep-open".
                if (paused != paused_) {
                    paused_ = paused;
                    emit pausedChanged(paused);
                }
            }
            break;
        }
        default:
            break;
        }
    }
}

} // namespace lintaro
