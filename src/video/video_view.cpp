/*
 * Shows a player's picture with subtitles over it, in one of two ways chosen once in the
 * constructor. With OpenGL, a child widget lets libmpv draw into its framebuffer and a transparent
 * widget above it paints the subtitles. Otherwise libmpv fills an image in memory, and the view
 * paints that image and the subtitles itself. Either way, creating the render context is what
 * allows the player to load files. libmpv's update callbacks only post calls to the widgets'
 * thread, and the contexts have to be freed before the player.
 */
#include "video/video_view.h"

#include "video/subtitle_overlay.h"
#include "video/video_player.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QVBoxLayout>

#include <mpv/render.h>
#include <mpv/render_gl.h>

namespace lintaro {

bool VideoCanUseOpenGL() {
    if (qEnvironmentVariable("LINTARO_VIDEO_RENDER") == u"software") return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal") return false;
    // Creating a context can work where using it doesn't, so the test goes as far as making one
    // current on a surface that is never shown.
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.create();
    return context.makeCurrent(&surface);
}

// The subtitles over the OpenGL picture: a transparent widget above it, composed with it.
class VideoView::SubtitleLayer : public QWidget {
public:
    explicit SubtitleLayer(VideoView* view) : QWidget(view), view_(view) {
        // Clicks go through to what lies beneath, and the two attributes after this keep the
        // unpainted parts clear.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The layer covers the view exactly, so the view's coordinates hold here unchanged.
        PaintSubtitles(painter, view_->pictureRect(), view_->subtitles_);
    }

private:
    VideoView* view_;
};

// The OpenGL picture: libmpv renders into the widget's framebuffer, then the subtitles are
// painted over it.
class VideoView::GlPicture : public QOpenGLWidget {
public:
    explicit GlPicture(VideoView* view) : QOpenGLWidget(view), view_(view) {
        setObjectName("videoglpicture");
    }
    ~GlPicture() override {
        // Null when the widget was never initialised or the context couldn't be made.
        if (!render_) return;
        // Freeing the render context releases OpenGL objects, which needs their context to be
        // current.
        makeCurrent();
        mpv_render_context_set_update_callback(render_, nullptr, nullptr);
        mpv_render_context_free(render_);
        doneCurrent();
    }

protected:
    void initializeGL() override {
        mpv_opengl_init_params gl{
            [](void*, const char* name) -> void* {
                QOpenGLContext* context = QOpenGLContext::currentContext();
                return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
            },
            nullptr};
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
            {MPV_RENDER_PARAM_INVALID, nullptr}};
        // After a failure the widget paints black, and since renderReady isn't called the player
        // keeps its file waiting.
        if (mpv_render_context_create(&render_, view_->player()->handle(), params) < 0) {
            render_ = nullptr;
            return;
        }
        mpv_render_context_set_update_callback(
            render_,
            [](void* widget) {
                auto* self = static_cast<GlPicture*>(widget);
                QMetaObject::invokeMethod(
                    self, [self] { self->update(); }, Qt::QueuedConnection);
            },
            this);
        // Qt initialises the widget only when it is about to be shown, so a file may have been
        // opened before this point.
        view_->player()->renderReady();
    }

    void paintGL() override {
        if (!render_) {
            context()->functions()->glClearColor(0, 0, 0, 1);
            context()->functions()->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        // The framebuffer is measured in device pixels: 800x450 at a ratio of 1.5 is 1200x675.
        mpv_opengl_fbo fbo{int(defaultFramebufferObject()), int(width() * ratio),
                           int(height() * ratio), 0};
        // OpenGL counts rows from the bottom, so the picture would stand on its head without this.
        int flip = 1;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flip},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(render_, params);
        // The window composes the subtitles over the new picture again.
        if (view_->layer_)
            QMetaObject::invokeMethod(
                view_->layer_, [layer = view_->layer_] { layer->update(); }, Qt::QueuedConnection);
        // Sent on each paint, even when the same frame is drawn again.
        emit view_->pictureRendered();
    }

private:
    VideoView* view_;
    mpv_render_context* render_ = nullptr;
};

VideoView::VideoView(QWidget* parent) : QWidget(parent), player_(std::make_unique<VideoPlayer>()) {
    // Qt needn't clear the background, since the image, the black fill or the OpenGL child covers
    // the whole view.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 90);
    if (VideoCanUseOpenGL()) {
        gl_ = new GlPicture(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(gl_);
        layer_ = new SubtitleLayer(this);
        // The layer is not in the layout, as it must lie over the picture and not beside it;
        // resizeEvent keeps its size in step.
        layer_->setGeometry(rect());
        layer_->raise();
        return;
    }
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&software_, player_->handle(), params) < 0) {
        // Without a context the view stays black and renderReady isn't called, so no file loads.
        software_ = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(
        software_,
        [](void* view) {
            auto* self = static_cast<VideoView*>(view);
            QMetaObject::invokeMethod(
                self,
                [self] {
                    // The call was posted and may run late, so the context is looked at again.
                    // libmpv wants an update call after its callback, and its answer tells whether
                    // there is a new frame to draw.
                    if (self->software_ &&
                        (mpv_render_context_update(self->software_) & MPV_RENDER_UPDATE_FRAME))
                        self->renderSoftware();
                },
                Qt::QueuedConnection);
        },
        this);
    player_->renderReady();
}

VideoView::~VideoView() {
    // The render contexts go before the player they render from.
    delete layer_;
    layer_ = nullptr;
    delete gl_;
    gl_ = nullptr;
    if (software_) {
        // The callback goes first, so that libmpv can't call into a view that is being taken
        // apart.
        mpv_render_context_set_update_callback(software_, nullptr, nullptr);
        mpv_render_context_free(software_);
        software_ = nullptr;
    }
    player_.reset();
}

void VideoView::setSubtitles(const QStringList& texts) {
    // Setting the same texts again costs no repaint.
    if (texts == subtitles_) return;
    subtitles_ = texts;
    // Updating the picture is enough with OpenGL, because paintGL then asks the subtitle layer to
    // repaint.
    if (gl_)
        gl_->update();
    else
        update();
}

QRect VideoView::pictureRect() const {
    const VideoFacts& facts = player_->facts();
    // Before a file is opened the size is 0, and the whole view stands in.
    if (facts.width <= 0 || facts.height <= 0) return rect();
    QSize size(facts.width, facts.height);
    // A 1920x1080 video in an 800x600 view becomes 800x450, placed 75 from the top. libmpv fits
    // the picture in the same way, so the subtitles line up with it.
    size.scale(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void VideoView::renderSoftware() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (pixels.isEmpty()) return;
    // The image is kept between frames and made anew only when the size in device pixels changes.
    if (image_.size() != pixels) {
        image_ = QImage(pixels, QImage::Format_RGBX8888);
        // Lets Qt treat the image as the view's logical size, though it holds device pixels.
        image_.setDevicePixelRatio(ratio);
    }
    int area[2] = {pixels.width(), pixels.height()};
    size_t stride = size_t(image_.bytesPerLine());
    // "rgb0" is four bytes a pixel with the last unused, matching the image's format; one must not
    // change without the other. The stride is in bytes.
    mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, area},
                                 {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("rgb0")},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, image_.bits()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(software_, params);
    update();
    emit pictureRendered();
}

void VideoView::paintEvent(QPaintEvent*) {
    // With OpenGL the child widgets do all the painting.
    if (gl_) return;
    QPainter painter(this);
    if (image_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), image_);
    // Painted over the image and not into it, so new subtitles need no new frame from libmpv.
    PaintSubtitles(painter, pictureRect(), subtitles_);
}

void VideoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (layer_) layer_->setGeometry(rect());
    // Drawn again at once, because while paused no new frame would come to fill the new size.
    if (software_) renderSoftware();
}

} // namespace lintaro
