/*
 * Draws named SVG pictures from the resources and wraps them as icons that are rendered on demand.
 * An icon is built only for a name whose picture loads; its engine then renders the SVG at each
 * pixel size asked for, recolours it by the icon's mode and keeps the result. Tool bar and menu
 * icons share that engine and differ in the look passed to it, while ColourPixmap renders directly
 * at one fixed size.
 */
#include "MyLintaro/toolbar_icons.h"

#include "platform/resources.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

namespace lintaro {
namespace {

QString PicturePath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

bool HasPicture(const QString& name) {
    RegisterResources();
    return QSvgRenderer(PicturePath(name)).isValid();
}

QImage RenderColour(const QString& name, QSize size) {
    RegisterResources();
    QSvgRenderer renderer(PicturePath(name));
    // A missing picture or an empty size gives a null image, which callers turn into a null
    // pixmap.
    if (!renderer.isValid() || size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so whatever the SVG leaves undrawn must be cleared
    // first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Grey of the same brightness, moved towards white by `lighten` (0..1); alpha scaled by
// `opacity`.
QImage Greyed(const QImage& colour, double lighten, double opacity) {
    // Without premultiplied alpha the colour of a half-transparent pixel reads at its true
    // brightness, and its alpha can be scaled without touching the colour.
    QImage grey = colour.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb px = line[x];
            const int g = qGray(px);
            // Moves the grey part of the way to 255: with 0.30, 105 becomes 105 + 45 = 150, while
            // 255 stays 255, so the value cannot overflow.
            const int v = g + static_cast<int>((255 - g) * lighten + 0.5);
            const int a = static_cast<int>(qAlpha(px) * opacity + 0.5);
            line[x] = qRgba(v, v, v, a);
        }
    }
    return grey;
}

// Draws one picture at exactly the pixel size asked for, in the look of the mode: a tool bar
// picture is grey until the mouse is over it, a menu picture is in colour; both are pale grey
// when disabled. Sizes already drawn are kept.
class PictureEngine : public QIconEngine {
public:
    enum class Look { Toolbar, Colour };

    PictureEngine(const QString& name, Look look) : name_(name), look_(look) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const Variant variant = variantOf(mode);
        // Keyed by variant, not by mode, so modes that look alike share one entry. The icon state
        // is left out because it does not affect the drawing.
        const QString key = QStringLiteral("%1x%2/%3")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(variant));
        auto it = cache_.constFind(key);
        if (it != cache_.constEnd()) return *it;
        const QImage colour = RenderColour(name_, size);
        QImage image;
        switch (variant) {
        case Variant::Colour:
            image = colour;
            break;
        case Variant::Grey:
            image = Greyed(colour, 0.30, 1.0);
            break;
        case Variant::Pale:
            image = Greyed(colour, 0.65, 0.55);
            break;
        }
        const QPixmap pixmap = QPixmap::fromImage(image);
        cache_.insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rectangle is in logical units: 16 x 16 at a ratio of 1.5 is rendered as 24 x 24
        // pixels, then drawn back into the rectangle without scaling blur.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        // Changes this copy only; the cached pixmap keeps its ratio of 1.
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(kToolbarIconSize, kToolbarIconSize)};
    }
    QString key() const override { return QStringLiteral("lintaro-picture"); }
    QIconEngine* clone() const override { return new PictureEngine(name_, look_); }

private:
    enum class Variant { Colour, Grey, Pale };

    Variant variantOf(QIcon::Mode mode) const {
        // Tested first, so that a menu picture also turns pale when disabled.
        if (mode == QIcon::Disabled) return Variant::Pale;
        if (look_ == Look::Colour || mode == QIcon::Active) return Variant::Colour;
        return Variant::Grey;
    }

    QString name_;
    Look look_;
    QHash<QString, QPixmap> cache_;
};

} // namespace

QPixmap ColourPixmap(const QString& name) {
    const QImage colour = RenderColour(name, QSize(kToolbarIconSize, kToolbarIconSize));
    return colour.isNull() ? QPixmap() : QPixmap::fromImage(colour);
}

QIcon ToolbarIcon(const QString& name) {
    if (!HasPicture(name)) return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new PictureEngine(name, PictureEngine::Look::Toolbar));
}

QIcon ColourIcon(const QString& name) {
    if (!HasPicture(name)) return {};
    return QIcon(new PictureEngine(name, PictureEngine::Look::Colour));
}

} // namespace lintaro
