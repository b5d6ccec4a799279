/*
 * Checks how the texts of the source and destination framerate boxes become a ratio, warnings,
 * corrected texts and the switch for seconds. DecideFrameRatio takes both texts with the decimal
 * separator and returns everything in one FrameRateDecision. Text that does not convert brings a
 * warning and is replaced by N/A; the ratio is destination over source, or 1 when either side
 * gives no rate. A division that fails comes back as an error text in the result.
 */
#include "timing/frame_ratio.h"

#include <gtest/gtest.h>

namespace lintaro {
namespace {

// Builds the whole message, with a carriage return after the heading. Warnings are compared in
// full, so a change of wording has to be made here as well.
std::string Warning(const std::string& heading, const std::string& text) {
    return heading + "\rSorry, " + text +
           " is not a valid framerate number. Try to change decimal separator (use dot (.) "
           "instead of comma (,) or comma instead of dot).";
}

// Each expected warning begins with one of these headings, and the first test uses that to work
// out the box it belongs to.
const std::string kSource = "Source Subtitle Framerate Error:";
const std::string kDestination = "Destination Subtitle Framerate Error:";

struct Case {
    const char* src;
    const char* dst;
    char separator;
    std::vector<std::string> warnings;
    const char* srcAfter;
    const char* dstAfter;
    double ratio;
    bool secsEnabled;
};

TEST(DecideFrameRatio, WarningsTextsRatioAndSeconds) {
    // -1 converts, so it brings no warning and its text stays, yet it counts as no rate and the
    // ratio is 1. Seconds depend on the source alone: "25" with "N/A" enables them, "N/A" with
    // "25" does not. When both texts fail, the source's warning comes first.
    const Case cases[] = {
        {"23.976", "25", '.', {}, "23.976", "25", 25 / 23.976, true},
        {"23,976", "25", ',', {}, "23,976", "25", 25 / 23.976, true},
        {"25", "N/A", '.', {}, "25", "N/A", 1.0, true},
        {"N/A", "25", '.', {}, "N/A", "25", 1.0, false},
        {"N/A", "N/A", '.', {}, "N/A", "N/A", 1.0, false},
        {"23.976", "N/A", '.', {}, "23.976", "N/A", 1.0, true},
        {"23,976", "N/A", '.', {Warning(kSource, "23,976")}, "N/A", "N/A", 1.0, false},
        {"N/A", "23,976", '.', {Warning(kDestination, "23,976")}, "N/A", "N/A", 1.0, false},
        {"25", "25fps", '.', {Warning(kDestination, "25fps")}, "25", "N/A", 1.0, true},
        {"", "N/A", '.', {Warning(kSource, "")}, "N/A", "N/A", 1.0, false},
        {"n/a", "N/A", '.', {Warning(kSource, "n/a")}, "N/A", "N/A", 1.0, false},
        {"RIZEV", "25", '.', {Warning(kSource, "RIZEV")}, "N/A", "25", 1.0, false},
        {"-1", "25", '.', {}, "-1", "25", 1.0, false},
        {"25", " -1.0 ", '.', {}, "25", " -1.0 ", 1.0, true},
        {"abc",
         "x,y",
         '.',
         {Warning(kSource, "abc"), Warning(kDestination, "x,y")},
         "N/A",
         "N/A",
         1.0,
         false},
        {"25", "0", '.', {}, "25", "0", 0.0, true},
        {"0", "N/A", '.', {}, "0", "N/A", 1.0, true},
        {" 25 ", "50", '.', {}, " 25 ", "50", 2.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.src) + " -> " + c.dst);
        const FrameRateDecision d = DecideFrameRatio(c.src, c.dst, c.separator);
        EXPECT_EQ(d.warnings, c.warnings);
        // Each warning names the box it is about.
        std::vector<FramerateBox> boxes;
        for (const std::string& w : c.warnings)
            boxes.push_back(w.rfind(kSource, 0) == 0 ? FramerateBox::Source
                                                     : FramerateBox::Destination);
        EXPECT_EQ(d.warningBoxes, boxes);
        EXPECT_EQ(d.srcText, c.srcAfter);
        EXPECT_EQ(d.dstText, c.dstAfter);
        EXPECT_EQ(d.error, std::nullopt);
        EXPECT_DOUBLE_EQ(d.frameRatio, c.ratio);
        EXPECT_EQ(d.secsEnabled, c.secsEnabled);
    }
}

TEST(DecideFrameRatio, WorkedExampleRatio) {
    const FrameRateDecision d = DecideFrameRatio("23.976", "25", '.');
    // The expected value is rounded to 14 decimals, hence a tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(d.frameRatio, 1.04270937604271, 1e-14);
}

TEST(DecideFrameRatio, DivisionFailuresAfterTheWarnings) {
    struct ErrorCase {
        const char* src;
        const char* dst;
        std::vector<std::string> warnings;
        const char* dstAfter;
        const char* error;
    };
    // 0 over 0 is an invalid operation, not a division by zero, and -0 counts as zero. 1e300 /
    // 1e-300 would be 1e600, beyond the largest double of about 1.8e308.
    const ErrorCase cases[] = {
        {"0", "25", {}, "25", "Floating point division by zero"},
        {"-0", "25", {}, "25", "Floating point division by zero"},
        {"0.0", "0", {}, "0", "Invalid floating point operation"},
        {"1e-300", "1e300", {}, "1e300", "Floating point overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.src) + " -> " + c.dst);
        const FrameRateDecision d = DecideFrameRatio(c.src, c.dst, '.');
        EXPECT_EQ(d.warnings, c.warnings);
        // Both texts are valid numbers, so a failed division leaves them in place and does not
        // turn them into N/A.
        EXPECT_EQ(d.srcText, c.src);
        EXPECT_EQ(d.dstText, c.dstAfter);
        EXPECT_EQ(d.error, c.error);
    }
}

TEST(DecideFrameRatio, DoesNotTouchTheGlobalRatio) {
    // The call's own ratio is about 1.0427, so storing it in the global would show against this
    // 1.0.
    FrameRatio = 1.0;
    DecideFrameRatio("23.976", "25", '.');
    EXPECT_EQ(FrameRatio, 1.0);
}

TEST(FramerateItems, OnlyTheSourceBoxOffersRizev) {
    // The order matters to the comparison. Fractional rates are listed with a comma and with a
    // dot, because only the form with the user's separator converts.
    const std::vector<std::string> dst = {"N/A", "23,976", "23.976", "24",
                                          "25",  "29,97",  "29.97",  "30"};
    std::vector<std::string> src = dst;
    src.push_back("RIZEV");
    EXPECT_EQ(DestinationFramerateItems(), dst);
    EXPECT_EQ(SourceFramerateItems(), src);
}

} // namespace
} // namespace lintaro
