// Draws the about window's banner: "Lintaro" in raised, extruded letters on a blue-grey ground.
// Build and run with make_banner.sh; the result is written as a 24-bit PNG.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 99;
constexpr int kDepth = 7; // layers of the extrusion, one pixel each

QFont BannerFont() {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Black);
    font.setPixelSize(72);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    return font;
}

void DrawGround(QPainter& p) {
    QLinearGradient ground(0, 0, 0, kHeight);
    ground.setColorAt(0.0, QColor(0x8f, 0xa3, 0xb8));
    ground.setColorAt(0.55, QColor(0x6a, 0x80, 0x98));
    ground.setColorAt(1.0, QColor(0x46, 0x58, 0x6d));
    p.fillRect(0, 0, kWidth, kHeight, ground);

    // A soft light behind the word keeps the ground from looking flat.
    QRadialGradient glow(kWidth * 0.45, kHeight * 0.35, kWidth * 0.55);
    glow.setColorAt(0.0, QColor(255, 255, 255, 70));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, kWidth, kHeight, glow);

    // Thin frame: light on top and left, dark on bottom and right.
    p.setPen(QColor(0xc4, 0xd0, 0xdc));
    p.drawLine(0, 0, kWidth - 1, 0);
    p.drawLine(0, 0, 0, kHeight - 1);
    p.setPen(QColor(0x2c, 0x38, 0x46));
    p.drawLine(0, kHeight - 1, kWidth - 1, kHeight - 1);
    p.drawLine(kWidth - 1, 0, kWidth - 1, kHeight - 1);
}

QPainterPath WordPath() {
    const QString word = QStringLiteral("Lintaro");
    const QFont font = BannerFont();
    QPainterPath path;
    path.addText(0, 0, font, word);
    const QRectF box = path.boundingRect();
    // Centre the word, leaving room for the extrusion towards the lower right.
    const double x = (kWidth - box.width() - kDepth) / 2.0 - box.left();
    const double y = (kHeight - box.height() - kDepth) / 2.0 - box.top();
    path.translate(x, y);
    return path;
}

void DrawWord(QPainter& p, const QPainterPath& face) {
    // Cast shadow on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x28, 0x33, 90));
    p.drawPath(face.translated(kDepth + 4, kDepth + 4));

    // Extrusion: layers from the back to the front, darker the deeper they lie.
    for (int i = kDepth; i >= 1; --i) {
        const int shade = 0x20 + (kDepth - i) * 0x0b;
        p.setBrush(QColor(shade, shade + 0x0c, shade + 0x22));
        p.drawPath(face.translated(i, i));
    }

    // The face: warm gold from top to bottom.
    const QRectF box = face.boundingRect();
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.0, QColor(0xff, 0xf3, 0xb0));
    gold.setColorAt(0.45, QColor(0xf2, 0xc2, 0x3c));
    gold.setColorAt(1.0, QColor(0xb8, 0x7a, 0x12));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x6e, 0x45, 0x05), 1.0));
    p.drawPath(face);

    // Highlight along the upper-left edges of the letters.
    p.save();
    p.setClipPath(face);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 240, 200), 2.0));
    p.drawPath(face.translated(1.2, 1.2));
    p.restore();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("banner.png");

    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        DrawGround(p);
        DrawWord(p, WordPath());
    }
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
