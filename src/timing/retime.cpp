#include "timing/retime.h"

#include "document/errors.h"
#include "timing/conversions.h"

#include <charconv>

namespace lintaro {

RetimeParams ComputeRetimeParams(const RetimeOptions& options) {
    RetimeParams params;
    params.offset = StrToInt(options.offsetText);
    if (options.secsEnabled) {
        const double framerate = StrToFloat(options.srcfrText, options.decimalSeparator);
        const int32_t seconds = StrToInt(options.secsText);
        const int64_t secondsInFrames = RoundHalfEven(framerate * seconds);
        if (__builtin_add_overflow(params.offset, secondsInFrames, &params.offset))
            throw MathError(QT_TRANSLATE_NOOP("Error", "Frame value out of range"));
    }
    const int32_t multiplier = StrToInt(options.multiplyText);
    // The multiplier and the framerate ratio add their departures from 1.
    params.factor = multiplier / 100000.0 + options.frameRatio - 1.0;
    return params;
}

namespace {

int64_t RetimedValue(std::string_view frameText, const RetimeParams& params) {
    const double frame = static_cast<double>(StrToInt(frameText));
    // Multiply first, then add: the offset is never scaled. Only the final value is rounded.
    return RoundHalfEven(frame * params.factor + static_cast<double>(params.offset));
}

void AssignRetimed(std::string& out, std::string_view frameText, const RetimeParams& params) {
    char digits[24];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, RetimedValue(frameText, params));
    out.assign(digits, result.ptr);
}

} // namespace

std::string RetimeFrame(std::string_view frameText, const RetimeParams& params) {
    return IntToStr(RetimedValue(frameText, params));
}

void RetimeRows(const std::vector<SubtitleRow>& src, const RetimeParams& params,
                std::vector<SubtitleRow>& dst) {
    dst.reserve(dst.size() + src.size());
    for (const SubtitleRow& row : src) {
        // Built in place; a row whose frame does not convert is taken off again.
        SubtitleRow& out = dst.emplace_back();
        try {
            AssignRetimed(out.start, row.start, params);
            if (!row.end.empty()) AssignRetimed(out.end, row.end, params);
        } catch (...) {
            dst.pop_back();
            throw;
        }
        out.text = row.text;
    }
}

} // namespace lintaro
