#pragma once
// The video's picture with the destination's subtitles over it. It renders through OpenGL where
// the platform has it, else through libmpv's software renderer into an image it paints (Qt's
// offscreen platform, a machine without a GL driver). It owns the player it shows.
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

struct mpv_render_context;

namespace lintaro {

class VideoPlayer;

class VideoView : public QWidget {
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent = nullptr);
    ~VideoView() override;

    VideoPlayer* player() const { return player_.get(); }
    bool usesOpenGL() const { return gl_ != nullptr; }

    // The subtitles shown over the picture (decoded texts, "|" between lines, control codes).
    void setSubtitles(const QStringList& texts);
    const QStringList& subtitles() const { return subtitles_; }
    // Where the picture lies in the view: the largest rectangle of the video's shape, centred.
    QRect pictureRect() const;

    QSize sizeHint() const override { return {480, 270}; }

signals:
    // A new picture was drawn.
    void pictureRendered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class GlPicture;
    class SubtitleLayer;
    friend class GlPicture;
    friend class SubtitleLayer;
    void renderSoftware();

    std::unique_ptr<VideoPlayer> player_;
    GlPicture* gl_ = nullptr;
    SubtitleLayer* layer_ = nullptr;
    mpv_render_context* software_ = nullptr;
    QImage image_;
    QStringList subtitles_;
};

// Whether the video can render through OpenGL here: not on Qt's offscreen platform, not where no
// OpenGL context can be made, and not when LINTARO_VIDEO_RENDER is "software".
bool VideoCanUseOpenGL();

} // namespace lintaro
