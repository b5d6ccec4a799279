// What the desktop sees of the program: the application icon and desktop entry id on every
// window, and tool bar and menu pictures drawn sharp at any device pixel ratio.
#include "MyLintaro/toolbar_icons.h"
#include "about/about_form.h"
#include "form_fixture.h"
#include "platform/app_identity.h"

#include <QAction>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

#include <algorithm>

namespace lintaro {
namespace {

// The picture drawn straight from its SVG at n x n pixels.
QImage DrawnAt(const QString& name, int n) {
    // The name becomes a resource path, so "cut" reads :/icons/cut.svg. The result serves as the
    // reference image that icon pixmaps must equal pixel for pixel, which is why it bypasses QIcon
    // altogether.
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(name));
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, pixels the SVG leaves untouched
    // would be random and the comparisons would fail.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, n, n));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Brings a pixmap to the format DrawnAt returns. QImage equality also compares the format, so two
// equal pictures in different formats would count as different.
QImage Argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels in colour, as opposed to grey.
int ColouredPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // The spread between the strongest and weakest channel tells colour from grey: (200,
            // 190, 180) gives 20 and counts as grey, (200, 100, 100) gives 100 and counts as
            // coloured. Pixels with an alpha of 64 or less are skipped, so faint edges do not
            // count.
            const int spread = std::max({qRed(px), qGreen(px), qBlue(px)}) -
                               std::min({qRed(px), qGreen(px), qBlue(px)});
            if (qAlpha(px) > 64 && spread > 24) ++n;
        }
    return n;
}

const QStringList kPictures = {"open", "save", "print", "undo", "cut", "copy", "paste", "text"};

TEST(ToolbarIcons, AreDrawnFromTheSvgAtTheScreensPixelRatio) {
    const QSize logical(16, 16);
    for (const QString& name : kPictures) {
        for (const qreal ratio : {1.25, 2.0, 3.0}) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(ratio));
            // The ratios 1.25, 2 and 3 turn 16 logical pixels into 20, 32 and 48 real ones.
            const int n = qRound(16 * ratio);
            const QIcon tool = ToolbarIcon(name);
            const QIcon menu = ColourIcon(name);
            // A tool bar icon has its colours in Active mode and is grey in Normal mode, while a
            // menu icon is coloured in Normal mode and grey when disabled. The coloured tool
            // pixmap is therefore the one compared with the SVG and with the menu's.
            const QPixmap active = tool.pixmap(logical, ratio, QIcon::Active);
            EXPECT_EQ(active.size(), QSize(n, n)) << "as many pixels as the screen has";
            EXPECT_DOUBLE_EQ(active.devicePixelRatio(), ratio);
            EXPECT_EQ(Argb(active), DrawnAt(name, n)) << "drawn at that size, not enlarged";
            EXPECT_EQ(ColouredPixels(Argb(tool.pixmap(logical, ratio, QIcon::Normal))), 0);
            EXPECT_EQ(Argb(menu.pixmap(logical, ratio, QIcon::Normal)), Argb(active));
            const QImage disabled = Argb(menu.pixmap(logical, ratio, QIcon::Disabled));
            EXPECT_EQ(disabled.size(), QSize(n, n));
            EXPECT_EQ(ColouredPixels(disabled), 0);

            // Painting on a high-density surface, as a style draws a button's icon.
            QImage surface(n, n, QImage::Format_ARGB32_Premultiplied);
            // With the ratio set, the painter works in logical units: the 16 x 16 rectangle below
            // covers all n x n pixels of the surface.
            surface.setDevicePixelRatio(ratio);
            surface.fill(Qt::transparent);
            QPainter painter(&surface);
            menu.paint(&painter, QRect(QPoint(0, 0), logical));
            painter.end();
            // Back to ratio 1, which is what the reference image from DrawnAt has.
            surface.setDevicePixelRatio(1);
            EXPECT_EQ(surface.convertToFormat(QImage::Format_ARGB32), DrawnAt(name, n));
        }
    }
    // An unknown name must give a null icon and not an empty picture.
    EXPECT_TRUE(ColourIcon(QStringLiteral("no-such-picture")).isNull());
}

using DesktopTest = FormTest;

TEST_F(DesktopTest, TheWindowsButtonsAndMenuShowThePicturesSharpAtDoubleDensity) {
    struct Item {
        const char* button; // tool button, or nullptr
        const char* action; // File menu item, or nullptr
        const char* picture;
    };
    const Item items[] = {
        {"OpenButton", "LoadfromFile1", "open"},
        {"SaveButton", "SavetoFile1", "save"},
        {"PrintButton", "PrintDestinationSubtitles1", "print"},
        {nullptr, "OpenInputFileinNotepad1", "text"},
        {"CutButton", nullptr, "cut"},
        {"CopyButton", nullptr, "copy"},
        {"PasteButton", nullptr, "paste"},
        {"UndoButton", nullptr, "undo"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.picture);
        // 16 logical pixels at ratio 2 make 32 real ones. One reference serves both the button and
        // the menu item of a row; a row with nullptr for one of them skips that half.
        const QImage sharp = DrawnAt(item.picture, 32);
        if (item.button) {
            const QIcon icon = find<QToolButton>(item.button)->icon();
            EXPECT_EQ(Argb(icon.pixmap(QSize(16, 16), 2.0, QIcon::Active)), sharp);
            EXPECT_EQ(ColouredPixels(Argb(icon.pixmap(QSize(16, 16), 2.0, QIcon::Normal))), 0);
        }
        if (item.action) {
            const QIcon icon = action(item.action)->icon();
            EXPECT_EQ(Argb(icon.pixmap(QSize(16, 16), 2.0, QIcon::Normal)), sharp);
        }
    }
}

TEST(ApplicationIdentity, EveryWindowShowsTheIconOfTheDesktopEntry) {
    // Has to run before the checks, which read the names and the icon back from the application
    // object.
    SetUpApplicationIdentity();
    EXPECT_EQ(QApplication::applicationName(), "Lintaro");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.lintaro.Lintaro");
    EXPECT_EQ(DesktopFileId(), "org.lintaro.Lintaro");
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int n : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(sizes.contains(QSize(n, n)));
        // At ratio 1 the logical size equals the pixel size, so a missing size cannot hide behind
        // scaling by the screen's ratio.
        const QImage image = Argb(icon.pixmap(QSize(n, n), 1.0));
        EXPECT_EQ(image.size(), QSize(n, n));
        // More than a quarter of the area must be coloured: over 64 pixels at 16 x 16, over 16384
        // at 256 x 256. A blank or grey icon fails here.
        EXPECT_GT(ColouredPixels(image), n * n / 4) << "a real picture";
    }
    // A window without an icon of its own shows the application's.
    Taboutform about(nullptr);
    // Copies of one QIcon share their cache key, so equal keys mean the window returns the
    // application's icon itself and not a similar one.
    EXPECT_EQ(about.windowIcon().cacheKey(), icon.cacheKey());
}

} // namespace
} // namespace lintaro
