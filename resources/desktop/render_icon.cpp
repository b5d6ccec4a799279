// Build-time tool: renders the application's SVG icon into square PNGs.
// Usage: lintaro_render_icon <icon.svg> <size>:<out.png> [<size>:<out.png> ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Loads the SVG once and then draws it anew for each size:file argument, so every size is rendered
// from the vectors and not scaled from another bitmap. It stops at the first failure, leaving PNGs
// already written in place, and returns 2 for bad arguments or 1 for a file it cannot read or
// write.
int main(int argc, char** argv) {
    // No display is needed, nor wanted, at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s icon.svg size:out.png...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        const qsizetype colon = args[i].indexOf(u':');
        bool ok = false;
        // Without a colon, or with nothing before it, ok stays false and the argument is rejected;
        // "48:a.png" gives 48.
        const int size = colon > 0 ? args[i].left(colon).toInt(&ok) : 0;
        if (!ok || size <= 0) {
            std::fprintf(stderr, "not size:file: %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is cleared before drawing.
        image.fill(Qt::transparent);
        {
            // The scope ends the painter before the image is converted and saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString out = args[i].mid(colon + 1);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
