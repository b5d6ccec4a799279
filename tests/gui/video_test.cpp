// The video view: opening, exact frames, following the destination row, the subtitles over the
// picture, synchronising by two points, the frame rate, the keys. Clips are made with ffmpeg.
#include "form_fixture.h"

#include "../video/video_clips.h"
#include "platform/accessibility.h"
#include "platform/command_line.h"
#include "video/subtitle_overlay.h"
#include "video/video_player.h"
#include "video/video_view.h"

#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QOpenGLWidget>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <unistd.h>

using lintaro::VideoView;

namespace {

// The clips every test shares, made once beside the test program (each test runs in a process
// of its own) and kept for the next run; the files a test makes go into a scratch folder.
struct Clips {
    QTemporaryDir dir;
    QString clip25, clip23, variable, audioOnly, truncated, text, error;
    Clips() {
        const QString kept = QCoreApplication::applicationDirPath() + "/video-clips";
        QDir().mkpath(kept);
        clip25 = kept + "/clip25.mp4";
        clip23 = kept + "/clip23.mkv";
        variable = kept + "/variable.mp4";
        audioOnly = kept + "/tone.m4a";
        truncated = dir.filePath("truncated.mkv");
        text = dir.filePath("notes.mp4");
        const auto make = [this](const QString& path, const QString& rate, int seconds,
                                 const QString& mode) {
            if (!error.isEmpty() || QFileInfo::exists(path)) return;
            const QString partial = QString("%1.%2.%3")
                                        .arg(path)
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(QFileInfo(path).suffix());
            error = MakeClip(partial, rate, seconds, "320x240", mode);
            if (error.isEmpty()) QFile::rename(partial, path);
        };
        make(clip25, "25", 12, "cfr");
        make(clip23, "24000/1001", 12, "cfr");
        make(variable, "25", 4, "vfr");
        if (!error.isEmpty()) return;
        if (!QFileInfo::exists(audioOnly)) {
            const QString partial =
                QString("%1.%2.m4a").arg(audioOnly).arg(QCoreApplication::applicationPid());
            QProcess::execute("ffmpeg", {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi",
                                         "-i", "sine=duration=2", "-c:a", "aac", partial});
            QFile::rename(partial, audioOnly);
        }
        // The header and the tracks, and the start of the first cluster, but not one frame.
        QFile whole(clip23);
        whole.open(QIODevice::ReadOnly);
        const QByteArray bytes = whole.readAll();
        QFile cut(truncated);
        cut.open(QIODevice::WriteOnly);
        cut.write(bytes.left(bytes.indexOf(QByteArray("\x1f\x43\xb6\x75", 4)) + 40));
        QFile notes(text);
        notes.open(QIODevice::WriteOnly);
        notes.write("These are notes, not a film.\n");
    }
};

Clips& SharedClips() {
    static Clips clips;
    return clips;
}

} // namespace

class VideoTest : public FormTest {
protected:
    void SetUp() override {
        qputenv("LINTARO_AUDIO_OUTPUT", "null");
        FormTest::SetUp();
        ASSERT_TRUE(SharedClips().error.isEmpty()) << SharedClips().error.toStdString();
    }

    const Clips& clips() const { return SharedClips(); }
    VideoView* view() const { return form->findChild<VideoView*>("videoview"); }
    lintaro::VideoPlayer* player() const { return view()->player(); }
    QString info() const { return find<QLabel>("videoinfo")->text(); }

    void openVideo(const QString& name) {
        dialogs.openAnswers.push_back(lintaro::FileChoice{name, 0});
        action("OpenVideo1")->trigger();
    }
    // The frame the picture shows, read from its blocks.
    int pictureFrame() const {
        return ReadFrameNumber(view()->grab().toImage(), view()->pictureRect());
    }
    // Waits until the picture and the player both show frame n.
    ::testing::AssertionResult showsFrame(int n) {
        QElapsedTimer clock;
        clock.start();
        int seen = -2;
        while (clock.elapsed() < 20000) {
            QTest::qWait(15);
            seen = pictureFrame();
            if (seen == n && player()->shownFrame() == n) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "expected frame " << n << ", the picture shows "
                                             << seen << ", the player " << player()->shownFrame();
    }
    void selectDestination(int row) {
        form->findChild<lintaro::SubtitleView*>("OutPrint")->selectRow(row);
    }
};

TEST_F(VideoTest, WithoutAVideoNothingOfItExists) {
    const QList<QAction*> menus = form->menuBar()->actions();
    QStringList names;
    for (QAction* a : menus)
        names << a->objectName();
    EXPECT_EQ(names, (QStringList{"File1Action", "Edit1Action", "View1Action", "Video1Action",
                                  "Help1Action"}));
    EXPECT_EQ(action("Video1Action")->text(), "V&ideo");
    EXPECT_TRUE(action("OpenVideo1")->isEnabled());
    for (const char* name :
         {"CloseVideo1", "VideoPlay1", "VideoNextFrame1", "VideoPrevFrame1", "VideoSetStart1",
          "VideoSetEnd1", "VideoSyncPoint1", "VideoSyncPoint2", "VideoSync1", "VideoUseFramerate1"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_EQ(form->findChild<QDockWidget*>("videodock"), nullptr);
    EXPECT_EQ(form->findChild<QOpenGLWidget*>(), nullptr);
    // The keys, distinct and shown in the menu.
    QSet<QString> keys;
    for (const char* name : {"VideoPlay1", "VideoNextFrame1", "VideoPrevFrame1", "VideoSetStart1",
                             "VideoSetEnd1", "VideoSyncPoint1", "VideoSyncPoint2"}) {
        const QKeySequence key = action(name)->shortcut();
        EXPECT_FALSE(key.isEmpty()) << name;
        keys.insert(key.toString());
    }
    EXPECT_EQ(keys.size(), 7);
    // The menu's access key leaves Alt+D to the Delete button.
    setDestination(withTexts({"a", "b"}));
    showActive();
    form->findChild<lintaro::SubtitleView*>("OutPrint")->selectRow(0);
    form->OutPrintClick();
    dialogs.answers.push_back(lintaro::MsgAnswer::Yes);
    QTest::keyClick(find("zac"), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(form->outModel()->count(), 1u);
}

struct ClipCase {
    const char* name;
    QString Clips::*clip;
    const char* rateText;
    int lastFrame;
};

class VideoFramesTest : public VideoTest, public ::testing::WithParamInterface<ClipCase> {};

// Frames either side of a keyframe (every 50 frames at 25 fps, 48 at 23.976) and of the B-frames
// between: each request shows exactly its frame, whatever brought the view there.
TEST_P(VideoFramesTest, EveryWayToAFrameShowsExactlyThatFrame) {
    const ClipCase& c = GetParam();
    setDestination(rows({{"1", "5", "a"},
                         {"47", "", "b"},
                         {"48", "", "c"},
                         {"49", "", "d"},
                         {"50", "", "e"},
                         {"51", "", "f"},
                         {"97", "", "g"},
                         {"143", "", "h"},
                         {"100000", "", "past the end"}}));
    showActive();
    openVideo(clips().*c.clip);
    EXPECT_EQ(find<QWidget>("client")->width(), 647);
    ASSERT_TRUE(dialogs.messages.empty()) << messageTexts().join("\n").toStdString();
    auto* dock = find<QDockWidget>("videodock");
    EXPECT_FALSE(dock->isHidden());
    EXPECT_EQ(dock->windowTitle(), "Video");
    EXPECT_EQ(form->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_FALSE(view()->usesOpenGL());
    ASSERT_TRUE(showsFrame(0));
    EXPECT_EQ(player()->facts().lastFrame, c.lastFrame);
    EXPECT_EQ(find<QSlider>("videoposition")->maximum(), c.lastFrame);
    EXPECT_EQ(info(), QString("Frame 0, 0:00:00.000, %1 fps").arg(c.rateText));

    for (const int row : {0, 3, 4, 5, 1, 2, 6, 7, 8}) {
        selectDestination(row);
        const int start = std::min(form->outModel()->at(row).start == "100000"
                                       ? 100000
                                       : std::stoi(std::string(form->outModel()->at(row).start)),
                                   c.lastFrame);
        ASSERT_TRUE(showsFrame(start)) << "row " << row;
        EXPECT_EQ(find<QSlider>("videoposition")->value(), start);
        EXPECT_TRUE(info().startsWith(QString("Frame %1, ").arg(start))) << info().toStdString();
    }
    // Stepping back and forth across a keyframe, from the last frame too.
    action("VideoNextFrame1")->trigger();
    ASSERT_TRUE(showsFrame(c.lastFrame));
    selectDestination(4);
    ASSERT_TRUE(showsFrame(50));
    for (const int expected : {49, 48, 47}) {
        action("VideoPrevFrame1")->trigger();
        ASSERT_TRUE(showsFrame(expected));
    }
    for (const int expected : {48, 49, 50, 51}) {
        action("VideoNextFrame1")->trigger();
        ASSERT_TRUE(showsFrame(expected));
    }
    EXPECT_TRUE(player()->paused());
    // The slider seeks as the user moves it.
    find<QSlider>("videoposition")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_TRUE(showsFrame(51 + find<QSlider>("videoposition")->pageStep()));
    EXPECT_FALSE(player()->facts().variableRate);
}

INSTANTIATE_TEST_SUITE_P(Rates, VideoFramesTest,
                         ::testing::Values(ClipCase{"At25", &Clips::clip25, "25", 299},
                                           ClipCase{"At23976", &Clips::clip23, "23.976", 287}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holding Down through many rows ends on the last row's frame, not on a queue of old ones; the
// list never waits for a seek.
TEST_F(VideoTest, SeeksCoalesce) {
    std::vector<lintaro::SubtitleRow> many;
    for (int i = 0; i < 1000; ++i)
        many.push_back({std::to_string(i * 7 % 290), "", "row"});
    setDestination(many);
    openVideo(clips().clip25);
    ASSERT_TRUE(showsFrame(0));
    for (int i = 0; i < 1000; ++i)
        selectDestination(i);
    ASSERT_TRUE(showsFrame(999 * 7 % 290));
    // A source row moves nothing.
    setSource(rows({{"5", "", "source"}}));
    form->findChild<lintaro::SubtitleView*>("InPrint")->selectRow(0);
    QTest::qWait(200);
    EXPECT_EQ(player()->shownFrame(), 999 * 7 % 290);
}

TEST_F(VideoTest, FilesThatShowNoFrameAreRefusedAndChangeNothing) {
    openVideo(clips().clip25);
    ASSERT_TRUE(showsFrame(0));
    const QString missing = QDir(clips().dir.path()).filePath("missing.mp4");
    const struct {
        QString file;
        const char* reason;
    } cases[] = {{missing, "No such file or directory"},
                 {clips().text, "It is not a video file"},
                 {clips().audioOnly, "It has no video track"},
                 {clips().truncated, "It ends before its first frame"},
                 {clips().dir.path(), "Is a directory"}};
    for (const auto& c : cases) {
        dialogs.messages.clear();
        openVideo(c.file);
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.reason;
        EXPECT_EQ(dialogs.messages[0].text.toStdString(),
                  QString("Cannot open video \"%1\". %2.").arg(c.file, c.reason).toStdString());
    }
    // The film that was open stays, at its frame.
    EXPECT_EQ(player()->facts().lastFrame, 299);
    action("VideoNextFrame1")->trigger();
    EXPECT_TRUE(showsFrame(1));
}

TEST_F(VideoTest, ANameThatIsNoUtf8OpensAndASecondVideoReplacesTheFirst) {
    const std::string bytes = QFile::encodeName(clips().dir.path()).toStdString() + "/film\xff.mkv";
    const QString name = lintaro::ArgumentToFileName(bytes);
    ASSERT_TRUE(QFile::copy(
        clips().clip23,
        QString::fromStdString(std::string(QFile::encodeName(clips().dir.path()) + "/x.mkv"))));
    ASSERT_EQ(
        ::rename((QFile::encodeName(clips().dir.path()) + "/x.mkv").constData(), bytes.c_str()), 0);
    openVideo(clips().clip25);
    ASSERT_TRUE(showsFrame(0));
    openVideo(name);
    ASSERT_TRUE(dialogs.messages.empty()) << messageTexts().join("\n").toStdString();
    EXPECT_EQ(player()->facts().lastFrame, 287);
    action("VideoNextFrame1")->trigger();
    ASSERT_TRUE(showsFrame(1));
    EXPECT_TRUE(info().endsWith("23.976 fps"));
    action("CloseVideo1")->trigger();
    EXPECT_FALSE(find<QDockWidget>("videodock")->isVisible());
    EXPECT_FALSE(action("VideoPlay1")->isEnabled());
    EXPECT_EQ(form->width(), 647);
    ::unlink(bytes.c_str());
}

TEST_F(VideoTest, AVariableRateOpensWithAWarning) {
    openVideo(clips().variable);
    ASSERT_TRUE(dialogs.messages.empty()) << messageTexts().join("\n").toStdString();
    EXPECT_TRUE(player()->facts().variableRate);
    EXPECT_TRUE(info().contains("frame numbers are approximate")) << info().toStdString();
}

TEST(SubtitleOverlay, ControlCodesAreAppliedAndNeverShown) {
    using lintaro::OverlayRun;
    const auto lines = lintaro::ParseSubtitleText("{y:i}Hello|{c:$0000FF}red {y:b}bold|{Y:u}a|b");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], (lintaro::OverlayLine{{"Hello", false, true}}));
    EXPECT_EQ(lines[1],
              (lintaro::OverlayLine{{"red ", false, false, false, false, QColor(255, 0, 0)},
                                    {"bold", true, false, false, false, QColor(255, 0, 0)}}));
    // A capital code holds for the lines after it too.
    EXPECT_EQ(lines[2], (lintaro::OverlayLine{{"a", false, false, true}}));
    EXPECT_EQ(lines[3], (lintaro::OverlayLine{{"b", false, false, true}}));
    // Codes not drawn differently still vanish; a brace that is no code stays.
    const auto other = lintaro::ParseSubtitleText("{f:DejaVu Sans}{s:30}x {not code}");
    ASSERT_EQ(other.size(), 1);
    EXPECT_EQ(other[0], (lintaro::OverlayLine{{"x {not code}"}}));
}

TEST_F(VideoTest, TheDestinationsTextShowsOverThePictureAsItChanges) {
    chooseCodePage("Windows-1250");
    setDestination(rows({{"0", "10", "first|{y:i}line"},
                         {"5", "",
                          "\x8a"
                          "umnik"},
                         {"40", "60", "later"},
                         {"80", "90", "x"}}));
    form->outModel()->setCodePage("Windows-1250");
    openVideo(clips().clip25);
    ASSERT_TRUE(showsFrame(0));
    QTRY_COMPARE(view()->subtitles(), (QStringList{"first|{y:i}line"}));
    selectDestination(1);
    ASSERT_TRUE(showsFrame(5));
    QTRY_COMPARE(view()->subtitles(), (QStringList{"first|{y:i}line", u"Šumnik"_qs}));
    // Something is drawn in the lower part of the picture, where the clip is plain grey.
    const QImage image = view()->grab().toImage();
    const QRect lower = view()->pictureRect().adjusted(0, view()->pictureRect().height() / 2, 0, 0);
    int bright = 0;
    for (int y = lower.top(); y < lower.bottom(); y += 2)
        for (int x = lower.left(); x < lower.right(); x += 2)
            bright += qGray(image.pixel(x, y)) > 230;
    EXPECT_GT(bright, 20);
    // Typing shows at once for the selected row; a command, Undo and Redo show at once too.
    auto* editor = find<QTextEdit>("Besedilo");
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, "typed");
    QTRY_COMPARE(view()->subtitles(), (QStringList{"first|{y:i}line", "typed"}));
    find<QLineEdit>("zac")->setText("5");
    click("Button5"); // Modify
    QTRY_COMPARE(view()->subtitles(), (QStringList{"first|{y:i}line", "typed"}));
    action("mundo")->trigger();
    selectDestination(1);
    QTRY_COMPARE(view()->subtitles(), (QStringList{"first|{y:i}line", u"Šumnik"_qs}));
    // Playback moves the text with the picture and leaves the selection and the fields alone.
    const QString start = find<QLineEdit>("zac")->text();
    action("VideoPlay1")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(player()->shownFrame() >= 42, 10000);
    action("VideoPlay1")->trigger();
    QTRY_VERIFY(player()->paused());
    const int frame = int(player()->shownFrame());
    if (frame <= 60) QTRY_COMPARE(view()->subtitles(), QStringList{"later"});
    EXPECT_EQ(form->findChild<lintaro::SubtitleView*>("OutPrint")->selectedRow(), 1);
    EXPECT_EQ(find<QLineEdit>("zac")->text(), start);
}

// A file 2 s late and 4 % slow: two points put it in step; one undo step takes it back.
TEST_F(VideoTest, TwoPointsSynchroniseTheDestination) {
    // At 25 fps: video frame v is shown by the file at 50 + v * 1.04.
    setDestination(rows({{"102", "150", "one"}, {"154", "", "{y:i}two"}, {"258", "310", "three"}}));
    openVideo(clips().clip25);
    ASSERT_TRUE(showsFrame(0));
    EXPECT_FALSE(action("VideoSyncPoint1")->isEnabled());
    selectDestination(0);
    ASSERT_TRUE(showsFrame(102));
    EXPECT_TRUE(action("VideoSyncPoint1")->isEnabled());
    EXPECT_FALSE(action("VideoSync1")->isEnabled());
    find<QSlider>("videoposition")->setValue(50); // the user finds the line's real frame
    ASSERT_TRUE(showsFrame(50));
    action("VideoSyncPoint1")->trigger();
    EXPECT_EQ(form->panelText(0), "Sync point 1: destination frame 102 is video frame 50.");
    selectDestination(2);
    ASSERT_TRUE(showsFrame(258));
    find<QSlider>("videoposition")->setValue(200);
    ASSERT_TRUE(showsFrame(200));
    action("VideoSyncPoint2")->trigger();
    action("VideoSync1")->trigger();
    EXPECT_EQ(destination(),
              (std::vector<lintaro::SubtitleRow>{
                  {"50", "96", "one"}, {"100", "", "{y:i}two"}, {"200", "250", "three"}}));
    EXPECT_EQ(form->panelText(0), "3 rows re-timed: factor 0.961538, offset -48.08 frames.");
    action("mundo")->trigger();
    EXPECT_EQ(form->panelText(0), "Undone: Synchronise (3 rows).");
    EXPECT_EQ(destination()[0], (lintaro::SubtitleRow{"102", "150", "one"}));
    // A row that is no number stops the command before anything changes.
    form->outModel()->replace(1, {"154", "x", "two"});
    dialogs.messages.clear();
    action("VideoSync1")->trigger();
    ASSERT_EQ(messageTexts(), QStringList{"'x' is not a valid integer value."});
    EXPECT_EQ(destination()[0], (lintaro::SubtitleRow{"102", "150", "one"}));
    // Point 1 alone shifts; a destination replaced whole forgets the points.
    form->outModel()->replace(1, {"154", "", "two"});
    setDestination(rows({{"102", "", "a"}}));
    EXPECT_FALSE(action("VideoSync1")->isEnabled());
}

TEST_F(VideoTest, TheVideosFrameRateGoesIntoTheDestinationBox) {
    openVideo(clips().clip23);
    ASSERT_TRUE(showsFrame(0));
    find<QComboBox>("srcfr")->setEditText("25");
    action("VideoUseFramerate1")->trigger();
    EXPECT_EQ(find<QComboBox>("dstfr")->currentText(), "23.976");
    EXPECT_NEAR(lintaro::FrameRatio, 23.976 / 25, 1e-12);
    QLocale::setDefault(QLocale(QLocale::Slovenian, QLocale::Slovenia));
    action("VideoUseFramerate1")->trigger();
    EXPECT_EQ(find<QComboBox>("dstfr")->currentText(), "23,976");
}

// The keys work from the text editor and the fields, and never reach them.
TEST_F(VideoTest, KeysWorkWhereverTheFocusIs) {
    setDestination(rows({{"10", "20", "a"}}));
    showActive();
    openVideo(clips().clip25);
    ASSERT_TRUE(showsFrame(0));
    auto* editor = find<QTextEdit>("Besedilo");
    editor->setFocus();
    editor->setPlainText("text");
    QTest::keyClick(editor, Qt::Key_F9);
    ASSERT_TRUE(showsFrame(1));
    // A screen reader hears which frame a step shows.
    QTRY_COMPARE(form->findChild<lintaro::Announcer*>()->spoken(), "Frame 1");
    QTest::keyClick(editor, Qt::Key_F9);
    ASSERT_TRUE(showsFrame(2));
    QTest::keyClick(editor, Qt::Key_F8);
    ASSERT_TRUE(showsFrame(1));
    auto* start = find<QLineEdit>("zac");
    start->setFocus();
    start->setText("");
    QTest::keyClick(start, Qt::Key_F6);
    EXPECT_EQ(start->text(), "1");
    QTest::keyClick(start, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(find<QLineEdit>("konc")->text(), "1");
    EXPECT_EQ(start->text(), "1");
    selectDestination(0);
    ASSERT_TRUE(showsFrame(10));
    QTest::keyClick(editor, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(form->panelText(0), "Sync point 1: destination frame 10 is video frame 10.");
    EXPECT_EQ(editor->toPlainText(), "text");
    QTest::keyClick(editor, Qt::Key_F5);
    QTRY_VERIFY(!player()->paused());
    QTest::keyClick(editor, Qt::Key_F5);
    QTRY_VERIFY(player()->paused());
}
