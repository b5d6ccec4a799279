#pragma once
// Re-timing a source list into a destination list.
#include "document/subtitle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lintaro {

// The option texts as the window holds them.
struct RetimeOptions {
    std::string offsetText;   // frames
    std::string srcfrText;    // source framerate, read only while secs is enabled
    std::string secsText;     // seconds, read only while secs is enabled
    std::string multiplyText; // units of 1/100000
    bool secsEnabled = false;
    double frameRatio = 1.0;
    char decimalSeparator = '.';
};

struct RetimeParams {
    int64_t offset = 0;  // total offset in frames
    double factor = 1.0; // multiplier / 100000 + FrameRatio - 1
};

// Converts the option texts in the order offset, framerate, seconds, multiplier; the first that
// does not convert throws ConversionError.
RetimeParams ComputeRetimeParams(const RetimeOptions& options);

// One frame: rounded(frame * factor + offset), as decimal text.
std::string RetimeFrame(std::string_view frameText, const RetimeParams& params);

// Appends one re-timed row per source row to dst. A row whose start or non-empty end does not
// convert throws ConversionError; the rows appended before it stay, the failing row is not
// appended.
void RetimeRows(const std::vector<SubtitleRow>& src, const RetimeParams& params,
                std::vector<SubtitleRow>& dst);
// The same into a list: dst's buffer is sized once for all the rows and written in order.
void RetimeList(const SubtitleList& src, const RetimeParams& params, SubtitleList& dst);

} // namespace lintaro
