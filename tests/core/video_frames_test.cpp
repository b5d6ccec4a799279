#include "document/errors.h"
#include "timing/video_frames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lintaro {
namespace {

TEST(VideoFrames, SeekTargetIsTheMiddleOfTheFramesWindow) {
    EXPECT_DOUBLE_EQ(FrameSeekSeconds(0, 25), 0.0);
    EXPECT_DOUBLE_EQ(FrameSeekSeconds(1, 25), 0.02);
    EXPECT_DOUBLE_EQ(FrameSeekSeconds(100, 25), 3.98);
    EXPECT_NEAR(FrameSeekSeconds(1, 24000.0 / 1001), 0.5 * 1001 / 24000, 1e-12);
    EXPECT_DOUBLE_EQ(FrameSeekSeconds(5, 0), 0.0);
}

// Every frame of an hour at the common rates: the seek target lies strictly between the times of
// the frame before and the frame itself, and the frame's own time reads back as the frame.
TEST(VideoFrames, SeekTargetAndReadBackAgreeForAnHour) {
    for (const double fps : {25.0, 24000.0 / 1001, 30000.0 / 1001, 50.0, 60000.0 / 1001}) {
        for (int64_t n = 1; n < static_cast<int64_t>(3600 * fps); n += 7) {
            const double target = FrameSeekSeconds(n, fps);
            ASSERT_GT(target, (n - 1) / fps) << fps << " " << n;
            ASSERT_LT(target, n / fps) << fps << " " << n;
            ASSERT_EQ(FrameAtSeconds(n / fps, fps), n) << fps;
            // A timestamp a millisecond off still reads as its frame.
            ASSERT_EQ(FrameAtSeconds(n / fps + 0.001, fps), n) << fps;
            ASSERT_EQ(FrameAtSeconds(n / fps - 0.001, fps), n) << fps;
        }
    }
    EXPECT_EQ(FrameAtSeconds(-0.01, 25), 0);
    // After a seek: the seek's own target and the frame's time both read as the frame asked for.
    for (const int64_t n : {1, 299, 100000}) {
        EXPECT_EQ(FrameAfterSeek(FrameSeekSeconds(n, 25), 25, n), n);
        EXPECT_EQ(FrameAfterSeek(n / 25.0, 25, n), n);
        EXPECT_EQ(FrameAfterSeek((n + 1) / 25.0, 25, n), n + 1);
        EXPECT_EQ(FrameAfterSeek((n - 1) / 25.0, 25, n), n - 1);
    }
    EXPECT_TRUE(OnFrameGrid(0.04, 25));
    EXPECT_FALSE(OnFrameGrid(0.02, 25));
}

TEST(VideoFrames, TimeAndFramerateTexts) {
    EXPECT_EQ(VideoTimeText(0), "0:00:00.000");
    EXPECT_EQ(VideoTimeText(62.04), "0:01:02.040");
    EXPECT_EQ(VideoTimeText(3723.4567), "1:02:03.457");
    EXPECT_EQ(VideoTimeText(-1), "0:00:00.000");
    const struct {
        double fps;
        char separator;
        const char* text;
    } cases[] = {
        {24000.0 / 1001, '.', "23.976"}, {25, '.', "25"},     {30000.0 / 1001, '.', "29.97"},
        {24000.0 / 1001, ',', "23,976"}, {12.5, ',', "12,5"}, {59.9999, '.', "60"},
        {60000.0 / 1001, '.', "59.94"}};
    for (const auto& c : cases)
        EXPECT_EQ(FramerateText(c.fps, c.separator), c.text) << c.fps;
}

TEST(VideoFrames, TwoPointsPutBothRowsOnTheirFrames) {
    // A file 2 s late and 4 % slow at 25 fps: row starts d map to video frames v.
    const SyncPoint p1{1050, 1000}, p2{27050, 26000};
    const SyncFit fit = FitSyncPoints(p1, p2);
    EXPECT_DOUBLE_EQ(fit.factor, 25000.0 / 26000.0);
    EXPECT_EQ(SyncFrame("1050", fit), "1000");
    EXPECT_EQ(SyncFrame("27050", fit), "26000");
    // Point 1 alone shifts.
    const SyncFit shift = FitSyncPoints({100, 150}, std::nullopt);
    EXPECT_EQ(SyncFrame("0", shift), "50");
    EXPECT_EQ(SyncFrame("-200", shift), "-150");
    EXPECT_THROW(FitSyncPoints({5, 10}, SyncPoint{5, 20}), Error);
    // Halves go to the even neighbour, as Apply rounds them.
    const SyncFit half = FitSyncPoints({0, 0}, SyncPoint{2, 1});
    EXPECT_EQ(SyncFrame("1", half), "0");
    EXPECT_EQ(SyncFrame("3", half), "2");
    EXPECT_EQ(SyncFrame("5", half), "2");
}

// Points anywhere in a long film: the two rows land exactly on their frames.
TEST(VideoFrames, PointsLandExactlyWhereverTheyAre) {
    for (int64_t d1 = 0; d1 < 200000; d1 += 9973)
        for (int64_t d2 = d1 + 1; d2 < 400000; d2 += 31337) {
            const SyncPoint p1{d1, d1 * 24 / 25 + 17}, p2{d2, d2 * 26 / 25 - 3};
            const SyncFit fit = FitSyncPoints(p1, p2);
            ASSERT_EQ(SyncFrame(std::to_string(d1), fit), std::to_string(p1.video));
            ASSERT_EQ(SyncFrame(std::to_string(d2), fit), std::to_string(p2.video));
        }
}

TEST(VideoFrames, SyncRowsKeepsTextsAndEmptyEndsAndChecksEveryRowFirst) {
    const SubtitleList rows({{"10", "20", "A|{y:i}b"}, {"30", "", "c"}, {"40", "45", ""}});
    const auto changed = SyncRows(rows, FitSyncPoints({10, 12}, std::nullopt));
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed[0].second, (SubtitleRow{"12", "22", "A|{y:i}b"}));
    EXPECT_EQ(changed[1].second, (SubtitleRow{"32", "", "c"}));
    EXPECT_EQ(changed[2].second, (SubtitleRow{"42", "47", ""}));
    // An unchanged row is not listed.
    EXPECT_TRUE(SyncRows(rows, SyncFit{}).empty());
    const SubtitleList bad({{"10", "20", "a"}, {"30", "x", "b"}});
    try {
        SyncRows(bad, SyncFit{});
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

TEST(VideoFrames, CoveringRows) {
    const SubtitleList rows({{"10", "20", "a"},
                             {"15", "18", "b"},
                             {"30", "", "c"},
                             {"x", "50", "not a number"},
                             {"40", "zz", "d"},
                             {"5", "12", "out of order"},
                             {"60", "", "last"}});
    const CoverIndex index(rows);
    const struct {
        int64_t frame;
        std::vector<std::size_t> rows;
    } cases[] = {{4, {}},      {5, {5}},  {10, {0, 5}}, {12, {0, 5}}, {13, {0}},     {15, {0, 1}},
                 {18, {0, 1}}, {19, {0}}, {20, {0}},    {21, {}},     {30, {2}},     {39, {2}},
                 {40, {4}},    {41, {}},  {59, {}},     {60, {6}},    {1000000, {6}}};
    for (const auto& c : cases)
        EXPECT_EQ(index.rowsAt(c.frame), c.rows) << c.frame;
    EXPECT_TRUE(CoverIndex(SubtitleList()).rowsAt(0).empty());
}

} // namespace
} // namespace lintaro
