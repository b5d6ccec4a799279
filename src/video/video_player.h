#pragma once
// The video player: libmpv with no window of its own (its picture is rendered by a VideoView),
// frame-exact seeks that coalesce, frame steps, play and pause with sound. Frame numbers count
// from 0 at the video's own frame rate.
#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

struct mpv_handle;

namespace lintaro {

// What opening a file learnt about it.
struct VideoFacts {
    double fps = 0;        // the frame rate the frames are counted at
    int64_t lastFrame = 0; // the number of the last frame
    bool variableRate = false;
    int width = 0, height = 0;
};

// Checks that a file is a video that shows at least one frame, and learns its frame rate and its
// last frame, with a player of its own that shows nothing. `path` is the file name's bytes.
// Throws IoError naming the file and the reason (missing, not a video, no video track, ending
// before its first frame). Takes a moment: the caller shows a wait cursor.
VideoFacts ProbeVideo(const std::string& path);

class VideoPlayer : public QObject {
    Q_OBJECT
public:
    explicit VideoPlayer(QObject* parent = nullptr);
    ~VideoPlayer() override;

    // The libmpv handle a view renders from.
    mpv_handle* handle() const { return mpv_; }

    // Shows a probed file from its first frame, paused. The file loads once a view can render
    // (renderReady), so that its picture has somewhere to go.
    void open(const std::string& path, const VideoFacts& facts);
    void close();
    bool isOpen() const { return open_; }
    // A view has made its render context: files may load.
    void renderReady();

    const VideoFacts& facts() const { return facts_; }
    // The frame the picture shows (or, while a seek runs, the one it will show).
    int64_t shownFrame() const { return shown_; }
    // The frame the last request asked for; the next and previous frames step from it.
    int64_t targetFrame() const { return target_; }
    double shownSeconds() const;
    bool paused() const { return paused_; }

    // Shows exactly frame N (clamped to the video's frames); requests made while a seek runs
    // replace each other, so only the last one is carried out after it.
    void seekToFrame(int64_t frame);
    void nextFrame();
    void previousFrame();
    void togglePause();
    void setPaused(bool paused);

signals:
    // The shown frame changed: after a seek, a step, or during playback.
    void frameChanged(qint64 frame);
    void pausedChanged(bool paused);
    // The frames turned out not to lie on the frame rate's grid: frame numbers are approximate.
    void variableRateFound();
    // A seek finished and the picture shows the frame asked for.
    void seekFinished(qint64 frame);

private:
    void drainEvents();
    void startSeek();
    void loadPending();
    void command(std::initializer_list<const char*> args);
    void setShown(int64_t frame);

    mpv_handle* mpv_ = nullptr;
    bool open_ = false;
    bool canRender_ = false;
    bool loaded_ = false;
    bool startingUp_ = false; // loaded, its first frame not shown yet
    std::string pendingPath_;
    VideoFacts facts_;
    int64_t shown_ = 0;
    int64_t target_ = 0;
    int64_t seeking_ = -1; // the frame a running seek goes to, or -1
    bool paused_ = true;
};

} // namespace lintaro
