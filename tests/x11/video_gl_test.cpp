// The video's OpenGL path on a real X server (Xvfb, Mesa's software OpenGL): the picture renders
// through OpenGL, shows exactly the frames asked for, and carries the subtitles over it.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/scripted_dialogs.h"
#include "video/video_player.h"
#include "video/video_view.h"

#include "../video/video_clips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(VideoUnderX11, OpenGLShowsExactFramesAndTheText) {
    // Comes before anything is built, so a run on another Qt platform counts as skipped, not
    // failed.
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    qputenv("LINTARO_AUDIO_OUTPUT", "null");
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mkv");
    const QString error = MakeClip(clip, "24000/1001", 6);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    // Declared before the form so that it outlives it: locals are destroyed in reverse order.
    lintaro::ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form(lintaro::CreateWindows(dialogs).Form1);
    form->outModel()->assign({{"23", "30", "over the picture"}, {"48", "", "b"}, {"95", "", "c"}});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->guarded([&] { form->openVideo(clip); });
    ASSERT_TRUE(dialogs.messages.empty());
    auto* view = form->findChild<lintaro::VideoView*>("videoview");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->usesOpenGL());
    ASSERT_NE(view->findChild<QOpenGLWidget*>(), nullptr);

    // Polls for up to 20 seconds, and qWait keeps the event loop running so that decoding and
    // painting can go on. Both the number read from the grabbed picture and the player's own frame
    // must match, so neither a stale picture nor a wrong counter passes.
    const auto shows = [&](int n) {
        QElapsedTimer clock;
        clock.start();
        int seen = -2;
        while (clock.elapsed() < 20000) {
            QTest::qWait(20);
            seen = ReadFrameNumber(view->grab().toImage(), view->pictureRect());
            if (seen == n && view->player()->shownFrame() == n) return true;
        }
        // ASSERT macros return void and cannot be used in a lambda that returns bool, so the
        // failure is recorded here and the caller's ASSERT_TRUE ends the test.
        ADD_FAILURE() << "expected frame " << n << ", the picture shows " << seen;
        return false;
    };
    ASSERT_TRUE(shows(0));
    auto* list = form->findChild<lintaro::SubtitleView*>("OutPrint");
    // Going from the last row to the first asks for frames 95, 48 and 23, so the later two are
    // backward seeks.
    for (const int row : {2, 1, 0}) {
        list->selectRow(row);
        ASSERT_TRUE(shows(int(std::stoi(std::string(form->outModel()->at(row).start)))));
    }
    form->findChild<QAction*>("VideoNextFrame1")->trigger();
    ASSERT_TRUE(shows(24));
    // Two steps with no wait between them: from 24 the picture must reach 22, so neither step may
    // be lost.
    form->findChild<QAction*>("VideoPrevFrame1")->trigger();
    form->findChild<QAction*>("VideoPrevFrame1")->trigger();
    ASSERT_TRUE(shows(22));
    // The loop left row 0 selected, so row 1 is chosen first to make the return to row 0 a real
    // change of selection.
    list->selectRow(1);
    ASSERT_TRUE(shows(48));
    list->selectRow(0);
    ASSERT_TRUE(shows(23));
    // Frame 23 is the first of the 23 to 30 range; the check retries because the text may arrive
    // after the frame.
    QTRY_COMPARE(view->subtitles(), QStringList{"over the picture"});
    // The text is drawn into the GL picture: white in the lower half, where the clip is grey.
    const QImage image = view->grab().toImage();
    const QRect picture = view->pictureRect();
    int bright = 0;
    for (int y = picture.center().y(); y < picture.bottom(); y += 2)
        for (int x = picture.left(); x < picture.right(); x += 2)
            bright += qGray(image.pixel(x, y)) > 230;
    // Every second pixel is sampled in both directions, so 21 hits stand for roughly 84 bright
    // pixels.
    EXPECT_GT(bright, 20);
    // EXPECT_GT does not end the test, so the picture is saved even when the text was not found.
    if (qEnvironmentVariableIsSet("LINTARO_VIDEO_SHOT"))
        image.save(qEnvironmentVariable("LINTARO_VIDEO_SHOT"));
}

} // namespace
