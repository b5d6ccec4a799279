/*
 * Checks how typed options become an offset and a factor, and how those two move a row's start and
 * end. ComputeRetimeParams converts the option texts and throws on the first bad one; RetimeFrame
 * then works on one field, and RetimeRows appends retimed rows to a destination. The tests start
 * from Defaults(), which moves no frame, and alter the options they are about, so a result can be
 * traced to its setting.
 */
#include "document/errors.h"
#include "test_files.h"
#include "timing/frame_ratio.h"
#include "timing/retime.h"

#include <gtest/gtest.h>

namespace lintaro {
namespace {

// Neutral options: an offset of 0 and a multiplier of 100000, which stands for a factor of 1. The
// "N/A" framerate is no number, and gives no error only because secsEnabled stays off and leaves
// it unread.
RetimeOptions Defaults() {
    RetimeOptions o;
    o.offsetText = "0";
    o.srcfrText = "N/A";
    o.secsText = "0";
    o.multiplyText = "100000";
    return o;
}

std::vector<SubtitleRow> Retime(const RetimeOptions& options, const std::vector<SubtitleRow>& src) {
    std::vector<SubtitleRow> dst;
    RetimeRows(src, ComputeRetimeParams(options), dst);
    return dst;
}

TEST(Retime, WorkedExample) {
    RetimeOptions o = Defaults();
    const FrameRateDecision fr = DecideFrameRatio("23.976", "25", '.');
    o.srcfrText = fr.srcText;
    o.secsEnabled = fr.secsEnabled;
    o.frameRatio = fr.frameRatio;
    o.secsText = "2";
    o.offsetText = "10";

    const RetimeParams p = ComputeRetimeParams(o);
    // 2 seconds at the source rate give 2 * 23.976 = 47.952 frames, rounded to 48, and the typed
    // 10 makes 58. The factor is 25 / 23.976, so 100 goes to 104.27 + 58 = 162.27, written as 162.
    EXPECT_EQ(p.offset, 58);
    EXPECT_NEAR(p.factor, 1.04270937604271, 1e-14);
    const std::vector<SubtitleRow> src = {{"100", "250", "Hello|world"}, {"500", "", "x"}};
    EXPECT_EQ(Retime(o, src),
              (std::vector<SubtitleRow>{{"162", "319", "Hello|world"}, {"579", "", "x"}}));

    // Multiplier and framerate add their departures from 1.
    o.multiplyText = "110000";
    o.secsEnabled = false;
    o.offsetText = "0";
    // 1 + 0.1 + 0.0427 gives 1.1427, so 1000 becomes 1143; multiplying 1.1 by 1.0427 would give
    // 1147. The ratio still counts with the seconds off.
    EXPECT_EQ(RetimeFrame("1000", ComputeRetimeParams(o)), "1143");
}

TEST(Retime, TiesRoundToEven) {
    RetimeOptions o = Defaults();
    o.multiplyText = "150000";
    const RetimeParams p = ComputeRetimeParams(o);
    EXPECT_EQ(p.factor, 1.5);
    // The products are 1.5, 4.5, 7.5 and 10.5, each exact in a double, so the tie rule alone
    // decides: rounding half up would give 5 for 3 and 11 for 7.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "2"}, {"3", "4"}, {"5", "8"}, {"7", "10"}};
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(RetimeFrame(in, p), out);
    }
}

TEST(Retime, FramesComputedFromTheOptions) {
    struct Case {
        const char* name;
        RetimeOptions options;
        const char* frame;
        const char* expected;
    };
    // Hands each case its own copy of the defaults, so a change made for one case can't reach the
    // next.
    auto with = [](auto change) {
        RetimeOptions o = Defaults();
        change(o);
        return o;
    };
    const Case cases[] = {
        {"defaults rewrite plain decimal", Defaults(), "+5", "5"},
        {"leading zeros dropped", Defaults(), "007", "7"},
        {"negative offset", with([](auto& o) { o.offsetText = "-100"; }), "50", "-50"},
        {"secs disabled adds nothing", with([](auto& o) { o.secsText = "10"; }), "50", "50"},
        {"secs enabled at 25 fps", with([](auto& o) {
             // 3 seconds at 25 give 75 frames, and 100 * 0.9 gives 90, hence 165.
             o.secsEnabled = true;
             o.srcfrText = "25";
             o.secsText = "3";
             o.multiplyText = "90000";
         }),
         "100", "165"},
        {"multiplier zero gives the offset", with([](auto& o) {
             o.multiplyText = "0";
             o.offsetText = "1000";
         }),
         "12345", "1000"},
        {"offset is not scaled", with([](auto& o) {
             // 10 * 2 + 7 = 27; scaling the offset too would give 34.
             o.multiplyText = "200000";
             o.offsetText = "7";
         }),
         "10", "27"},
        {"hex in a field", with([](auto& o) { o.offsetText = "$10"; }), "0x10", "32"},
        {"comma separator", with([](auto& o) {
             o.secsEnabled = true;
             o.srcfrText = "23,976";
             o.secsText = "1";
             o.decimalSeparator = ',';
         }),
         "0", "24"},
        {"no 32-bit wrap of the result", with([](auto& o) { o.multiplyText = "400000"; }),
         "2147483647", "8589934588"},
        {"no 32-bit wrap of the offset", with([](auto& o) {
             o.secsEnabled = true;
             o.srcfrText = "1000000";
             o.secsText = "3600";
         }),
         "0", "3600000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RetimeFrame(c.frame, ComputeRetimeParams(c.options)), c.expected);
    }
}

TEST(Retime, OptionsConvertInOrder) {
    struct Case {
        const char* name;
        RetimeOptions options;
        const char* message;
    };
    auto with = [](auto change) {
        RetimeOptions o = Defaults();
        change(o);
        return o;
    };
    // Where two texts are bad, the message names the one read first, which is how the order shows:
    // offset, framerate, seconds, multiplier.
    const Case cases[] = {
        {"offset first", with([](auto& o) {
             o.offsetText = "1x";
             o.multiplyText = "bad";
         }),
         "'1x' is not a valid integer value"},
        {"framerate before seconds", with([](auto& o) {
             o.secsEnabled = true;
             o.srcfrText = "N/A";
             o.secsText = "bad";
         }),
         "'N/A' is not a valid floating point value"},
        {"seconds before multiplier", with([](auto& o) {
             o.secsEnabled = true;
             o.srcfrText = "25";
             o.secsText = "2 ";
             o.multiplyText = "bad";
         }),
         "'2 ' is not a valid integer value"},
        {"multiplier last", with([](auto& o) { o.multiplyText = "1.5"; }),
         "'1.5' is not a valid integer value"},
        {"other decimal separator", with([](auto& o) {
             o.secsEnabled = true;
             o.srcfrText = "23.976";
             o.decimalSeparator = ',';
         }),
         "'23.976' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ComputeRetimeParams(c.options);
            ADD_FAILURE() << "converted";
        } catch (const ConversionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Seconds are not read at all while disabled.
    RetimeOptions o = Defaults();
    o.secsText = "junk";
    o.srcfrText = "junk";
    EXPECT_NO_THROW(ComputeRetimeParams(o));
}

TEST(Retime, FailingRowKeepsTheRowsBefore) {
    const RetimeParams p = ComputeRetimeParams(Defaults());
    struct Case {
        SubtitleRow bad;
        const char* message;
    };
    // An empty end is allowed, as in the row "two" below, but an empty start is an error. A bad
    // end drops the whole row even though its start converts.
    const Case cases[] = {
        {{"a", "5", "t"}, "'a' is not a valid integer value"},
        {{"5", " ", "t"}, "' ' is not a valid integer value"},
        {{"5", "6x", "t"}, "'6x' is not a valid integer value"},
        {{"", "", "t"}, "'' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::vector<SubtitleRow> src = {
            {"1", "2", "one"}, {"3", "", "two"}, c.bad, {"7", "8", "after"}};
        std::vector<SubtitleRow> dst;
        try {
            RetimeRows(src, p, dst);
            ADD_FAILURE() << "converted";
        } catch (const ConversionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // RetimeRows adds rows as it goes and doesn't roll back, so the two good rows stay; the
        // row after the bad one isn't reached.
        EXPECT_EQ(dst, (std::vector<SubtitleRow>{{"1", "2", "one"}, {"3", "", "two"}}));
    }
}

TEST(Retime, CopiesTextsByteForByteAndAppends) {
    const std::vector<SubtitleRow> src = {{"1", "", "|\xe8\xb9|{x}| "}, {"2", "3", ""}};
    std::vector<SubtitleRow> dst = {{"0", "0", "kept"}};
    RetimeRows(src, ComputeRetimeParams(Defaults()), dst);
    EXPECT_EQ(dst, (std::vector<SubtitleRow>{
                       {"0", "0", "kept"}, {"1", "", "|\xe8\xb9|{x}| "}, {"2", "3", ""}}));

    std::vector<SubtitleRow> empty;
    RetimeRows({}, ComputeRetimeParams(Defaults()), empty);
    EXPECT_TRUE(empty.empty());
}

TEST(Retime, ResultOutsideTheRangeIsAMathError) {
    RetimeOptions o = Defaults();
    o.secsEnabled = true;
    o.srcfrText = "1e300";
    o.secsText = "3600";
    // 1e300 * 3600 is still a finite double but far outside a 64-bit integer, so no whole number
    // of frames can be made from it.
    EXPECT_THROW(ComputeRetimeParams(o), MathError);
}

} // namespace
} // namespace lintaro
