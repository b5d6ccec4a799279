// The secondary windows (help, about, print) and the tool bar pictures.
#include "MyLintaro/toolbar_icons.h"
#include "about/about_form.h"
#include "document/subtitle.h"
#include "help/help_form.h"
#include "platform/scripted_dialogs.h"
#include "tiskanje/print_form.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace lintaro {
namespace {

// Controls are found by object name at any depth of the window, but each geometry is measured from
// the direct parent. Nested entries therefore start again near zero: in the help window, Besedilo
// at 8, 8 lies inside Panel2, which is itself at 8, 8.
struct ControlPlace {
    const char* name;
    QRect geometry; // relative to the parent control
};

// One row of the table the tests for all the windows loop over. The make function returns a new
// heap dialog with no parent, so each test has to arrange its deletion: through a parent widget, a
// unique_ptr or an explicit delete.
struct WindowCase {
    const char* objectName;
    const char* caption;
    QSize client;
    std::function<QDialog*()> make;
    std::vector<ControlPlace> controls;
    // The print row overrides this default with Button2, because its Button1 is a different
    // button.
    const char* closeButton = "Button1";
};

std::vector<WindowCase> WindowCases() {
    return {
        {"aboutform",
         "About Zivozir Ovivarav Iruzo",
         {412, 368},
         [] { return new Taboutform; },
         {{"panel1", {8, 8, 397, 321}},
          {"PosojaNapis", {8, 8, 380, 99}},
          {"Bevel2", {8, 112, 381, 9}},
          {"Label1", {8, 120, 353, 13}},
          {"Panel2", {8, 136, 381, 177}},
          {"Besedilo", {8, 8, 365, 161}},
          {"Bevel1", {8, 352, 305, 9}},
          {"Button1", {324, 336, 81, 25}}}},
        {"helpform",
         "Offset and Multiply Help",
         {528, 390},
         [] { return new Thelpform; },
         {{"Panel2", {8, 8, 513, 345}},
          {"Besedilo", {8, 8, 497, 329}},
          {"Button1", {448, 360, 75, 25}}}},
        {"PrintForm",
         "Print Subtitles...",
         {682, 450},
         [] {
             // Static, because the form is handed out to the caller after this lambda returns;
             // plain locals would be destroyed before the form was used.
             static ScriptedDialogs dialogs;
             static const SubtitleList none;
             return new TPrintForm(dialogs, none, none);
         },
         {{"GroupBox1", {8, 8, 185, 57}},
          {"src", {8, 16, 113, 17}},
          {"dst", {8, 32, 129, 17}},
          {"GroupBox2", {200, 8, 185, 57}},
          {"zackonc", {8, 16, 97, 17}},
          {"bes", {8, 32, 97, 17}},
          {"Button3", {392, 8, 89, 25}},
          {"Button1", {488, 8, 89, 25}},
          {"Button2", {584, 8, 89, 25}},
          {"Label1", {552, 56, 122, 13}},
          {"Bevel1", {0, 64, 681, 9}},
          {"printtext", {0, 72, 681, 377}}},
         "Button2"},
    };
}

TEST(SecondaryWindows, CaptionSizeAndControlsAsLaidOut) {
    for (const WindowCase& c : WindowCases()) {
        SCOPED_TRACE(c.objectName);
        QWidget parent;
        QDialog* w = c.make();
        // The flags are passed again because setParent with a parent alone clears the window flags
        // and would turn the dialog into an embedded child. From here the parent on the stack owns
        // the dialog and deletes it at the end of the pass, even when an ASSERT leaves the test
        // early.
        w->setParent(&parent, w->windowFlags());
        EXPECT_TRUE(w->isWindow()) << "stays a window of its own under a parent";
        EXPECT_FALSE(w->isVisible()) << "created hidden";
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.objectName));
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(w->size(), c.client);
        // Equal minimum and maximum sizes are how Qt expresses a window that can't be resized, so
        // both are compared with the client size.
        EXPECT_EQ(w->minimumSize(), c.client) << "fixed border";
        EXPECT_EQ(w->maximumSize(), c.client) << "fixed border";
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        for (const ControlPlace& p : c.controls) {
            SCOPED_TRACE(p.name);
            auto* control = w->findChild<QWidget*>(QString::fromLatin1(p.name));
            // A missing control ends the whole test here, since the next line would dereference
            // null; the remaining controls and windows are then not checked.
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->geometry(), p.geometry);
        }
    }
}

TEST(SecondaryWindows, CentredOnTheScreenWhenFirstShown) {
    // An owner away from the centre: the windows centre on the screen, not on it.
    QWidget owner;
    owner.setGeometry(0, 0, 120, 80);
    owner.show();
    for (const WindowCase& c : WindowCases()) {
        SCOPED_TRACE(c.objectName);
        // Declared inside the loop, so the dialog is destroyed before the owner and takes itself
        // off the owner's child list. That avoids a second deletion.
        std::unique_ptr<QDialog> w(c.make());
        w->setParent(&owner, w->windowFlags());
        w->show();
        const QPoint centre = w->screen()->availableGeometry().center();
        // QRect::center rounds down on even sizes, so either axis may be a pixel off: a width of
        // 412 starting at 0 spans 0 to 411 and gives 205. One pixel in each direction adds up to
        // the allowed 2.
        EXPECT_LE((w->geometry().center() - centre).manhattanLength(), 2);
        w->hide();
    }
}

TEST(SecondaryWindows, CloseButtonAndCloseBoxOnlyHide) {
    for (const WindowCase& c : WindowCases()) {
        SCOPED_TRACE(c.objectName);
        // QPointer turns null when the dialog is destroyed, so the check below can detect a
        // deletion without touching freed memory.
        QPointer<QDialog> w(c.make());
        EXPECT_FALSE(w->testAttribute(Qt::WA_DeleteOnClose));
        // The same dialog goes through both rounds, so the second one also shows that a window
        // hidden by its button can be shown again.
        for (const bool byButton : {true, false}) {
            auto* close = w->findChild<QPushButton*>(QString::fromLatin1(c.closeButton));
            if (byButton && !close) continue;
            w->show();
            ASSERT_TRUE(w->isVisible());
            if (byButton)
                QTest::mouseClick(close, Qt::LeftButton);
            else
                w->close();
            // No event loop runs here, so a deleteLater triggered by closing would stay queued and
            // go unnoticed. Sending the deferred deletions by hand makes it take effect before the
            // null check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(w.isNull()) << "closing must not destroy the window";
            EXPECT_FALSE(w->isVisible());
        }
        delete w.data();
    }
}

TEST(AboutWindow, CloseButtonEndsModalShowing) {
    Taboutform about;
    // The click is queued before exec and delivered once the modal loop is running. If the button
    // did not end that loop, exec would not return and the test would hang instead of failing.
    QTimer::singleShot(0, &about, [&about] {
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    about.exec(); // returns only when the window hides
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutWindow, BannerAndTitleLine) {
    Taboutform about;
    const QPixmap banner(QStringLiteral(":/banner.png"));
    ASSERT_FALSE(banner.isNull());
    // The same size as the PosojaNapis control in the window table, so the picture fills the label
    // without scaling.
    EXPECT_EQ(banner.size(), QSize(380, 99));
    EXPECT_FALSE(banner.hasAlphaChannel()) << "a 24-bit picture, no transparency";

    auto* picture = about.findChild<QLabel*>(QStringLiteral("PosojaNapis"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(380, 99));

    auto* title = about.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font().bold());
    for (const char* part : {"Lintaro", "1.0", "Zivozir Ovivarav Iruzo"})
        EXPECT_TRUE(title->text().contains(QString::fromLatin1(part))) << part;
}

TEST(SecondaryWindows, MemosAreReadOnlyOnButtonFace) {
    Taboutform about;
    Thelpform help;
    // The casts give both elements one type, which the braced list needs in order to be looped
    // over.
    for (QWidget* w : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&help)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("Besedilo"));
        ASSERT_NE(memo, nullptr);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Comparing two roles of the memo's own palette keeps the check independent of the style's
        // actual colours.
        EXPECT_EQ(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Button));
        EXPECT_FALSE(memo->toPlainText().isEmpty());
    }
}

TEST(HelpWindow, KeepsScrollPositionAfterClosing) {
    Thelpform help;
    help.show();
    QCoreApplication::processEvents(); // let the memo finish laying out its text
    auto* memo = help.findChild<QPlainTextEdit*>(QStringLiteral("Besedilo"));
    ASSERT_NE(memo, nullptr);
    QScrollBar* bar = memo->verticalScrollBar();
    // With a maximum of 3 the halfway value is 1, so the position is neither the top nor the
    // bottom. A window that jumped to either end would be caught.
    ASSERT_GT(bar->maximum(), 2) << "the text must be long enough to scroll";
    bar->setValue(bar->maximum() / 2);
    const int value = bar->value();
    // The character offset of the text at the top left corner of the view. It checks what is
    // really displayed, since the bar could keep its value while the text moved.
    const auto topOfView = [memo] { return memo->cursorForPosition(QPoint(0, 0)).position(); };
    const int top = topOfView();
    ASSERT_GT(top, 0);

    QTest::mouseClick(help.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    ASSERT_FALSE(help.isVisible());
    help.show();
    // Showing may queue layout work that resets the scroll position, so it has to run before the
    // comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(topOfView(), top);

    help.close(); // the close box
    help.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(topOfView(), top);
}

TEST(HelpWindow, SectionsInOrderWithTopLevelHeadingsIndented) {
    const QStringList lines = Thelpform::HelpText().split(QLatin1Char('\n'));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith(QLatin1Char('(')));
    // Top-level headings start with one space; the ones under them start at the margin.
    const char* const headings[] = {
        " General Help",
        "How to start?",
        "Useful Hint:",
        " Help For Quick Work",
        "Quick Translation or General Editing Tips:",
        " Displacements fixing",
        "Offset",
        "Multiplier",
        "ATTENTION",
        "Useful Hint",
        " Undo and Redo",
        " Load Destination",
        " Keys",
    };
    qsizetype from = 0;
    for (const char* heading : headings) {
        const qsizetype at = lines.indexOf(QString::fromLatin1(heading), from);
        EXPECT_GE(at, from) << "heading missing or out of order: '" << heading << "'";
        if (at >= 0) from = at + 1;
    }
    for (const char* key : {"Shift+Insert", "Ctrl+Insert", "Ctrl+Delete", "150000", "100000",
                            "Ctrl+Z", "Ctrl+Y", "Ctrl+Return", "Ctrl+T", "Ctrl+L"})
        EXPECT_TRUE(Thelpform::HelpText().contains(QString::fromLatin1(key))) << key;
}

// A pixel counts as coloured when its channels differ by more than a faint tint.
bool Coloured(QRgb px) {
    // Channels of 200, 180 and 170 differ by 30 and count as coloured; 120, 120 and 110 differ by
    // 10 and pass as grey. Pixels with an alpha of 64 or less are ignored whatever their hue.
    return qAlpha(px) > 64 && std::max({qRed(px), qGreen(px), qBlue(px)}) -
                                      std::min({qRed(px), qGreen(px), qBlue(px)}) >
                                  24;
}

int ColouredPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Coloured(image.pixel(x, y))) ++n;
    return n;
}

TEST(ToolbarIcons, GreyNormallyAndColouredUnderTheMouse) {
    for (const char* name : {"open", "save", "print", "undo", "cut", "copy", "paste", "text"}) {
        SCOPED_TRACE(name);
        const QIcon icon = ToolbarIcon(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull());
        const QSize size(16, 16);
        const QImage normal = icon.pixmap(size, QIcon::Normal).toImage();
        const QImage active = icon.pixmap(size, QIcon::Active).toImage();
        const QImage disabled = icon.pixmap(size, QIcon::Disabled).toImage();
        EXPECT_EQ(normal.size(), size);
        EXPECT_NE(normal, active);
        EXPECT_NE(normal, disabled);
        // Not a single pixel may exceed the tint limit, while the mouse-over picture needs at
        // least five that do.
        EXPECT_EQ(ColouredPixels(normal), 0) << "normal state is grey";
        EXPECT_GT(ColouredPixels(active), 4) << "mouse-over state is in colour";

        const QImage menu = ColourPixmap(QString::fromLatin1(name)).toImage();
        EXPECT_EQ(menu.size(), size);
        // Images in different formats can compare unequal even when they look the same, so both
        // are brought to one format first.
        EXPECT_EQ(menu.convertToFormat(QImage::Format_ARGB32),
                  active.convertToFormat(QImage::Format_ARGB32));
    }
    // An unknown name must give a null result that callers can test for, not a blank picture.
    EXPECT_TRUE(ToolbarIcon(QStringLiteral("no-such-picture")).isNull());
    EXPECT_TRUE(ColourPixmap(QStringLiteral("no-such-picture")).isNull());
}

} // namespace
} // namespace lintaro
