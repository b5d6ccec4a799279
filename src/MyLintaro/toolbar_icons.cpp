#include "MyLintaro/toolbar_icons.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The pictures are compiled into a static library; registering them by hand keeps the linker
// from dropping them. Registering twice is harmless.
static void RegisterLintaroResources() {
    Q_INIT_RESOURCE(lintaro);
}

namespace lintaro {
namespace {

QImage RenderColour(const QString& name) {
    RegisterLintaroResources();
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!renderer.isValid()) return {};
    QImage image(kToolbarIconSize, kToolbarIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, kToolbarIconSize, kToolbarIconSize));
    return image;
}

// Grey of the same brightness, moved towards white by `lighten` (0..1); alpha scaled by
// `opacity`.
QImage Greyed(const QImage& colour, double lighten, double opacity) {
    QImage grey = colour.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb px = line[x];
            const int g = qGray(px);
            const int v = g + static_cast<int>((255 - g) * lighten + 0.5);
            const int a = static_cast<int>(qAlpha(px) * opacity + 0.5);
            line[x] = qRgba(v, v, v, a);
        }
    }
    return grey;
}

} // namespace

QPixmap ColourPixmap(const QString& name) {
    const QImage colour = RenderColour(name);
    return colour.isNull() ? QPixmap() : QPixmap::fromImage(colour);
}

QIcon ToolbarIcon(const QString& name) {
    const QImage colour = RenderColour(name);
    if (colour.isNull()) return {};
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(Greyed(colour, 0.30, 1.0)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(colour), QIcon::Active);
    icon.addPixmap(QPixmap::fromImage(Greyed(colour, 0.65, 0.55)), QIcon::Disabled);
    return icon;
}

} // namespace lintaro
