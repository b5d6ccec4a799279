#include "timing/retime.h"

#include "document/errors.h"
#include "timing/conversions.h"

#include <charconv>
#include <cstring>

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

// Writes the re-timed frame at p (at most 20 characters) and returns the end.
char* PutRetimed(char* p, std::string_view frameText, const RetimeParams& params) {
    return std::to_chars(p, p + 20, RetimedValue(frameText, params)).ptr;
}

} // namespace

std::string RetimeFrame(std::string_view frameText, const RetimeParams& params) {
    return IntToStr(RetimedValue(frameText, params));
}

void RetimeRows(const std::vector<SubtitleRow>& src, const RetimeParams& params,
                std::vector<SubtitleRow>& dst) {
    SubtitleList out;
    try {
        RetimeList(SubtitleList(src), params, out);
    } catch (...) {
        for (const SubtitleRow& row : out.rows())
            dst.push_back(row);
        throw;
    }
    dst.reserve(dst.size() + out.count());
    for (std::size_t i = 0; i < out.count(); ++i)
        dst.push_back(out.at(i).toRow());
}

void RetimeList(const SubtitleList& src, const RetimeParams& params, SubtitleList& dst) {
    const std::size_t n = src.count();
    // A re-timed frame has at most 20 characters: the bytes of every line are known to fit in
    // the source's bytes plus 40 a row. Only what is written takes memory.
    HugeBuffer& bytes = dst.buffer();
    bytes.reserve(bytes.size() + src.liveBytes() + 42 * n);
    dst.reserveRows(dst.count() + n);
    for (std::size_t i = 0; i < n; ++i) {
        const RowView row = src.at(i);
        const std::size_t line = bytes.size();
        char* const first = bytes.data() + line;
        char* p = first;
        *p++ = '{';
        p = PutRetimed(p, row.start, params);
        const std::size_t start = static_cast<std::size_t>(p - first) - 1;
        *p++ = '}';
        *p++ = '{';
        char* const endFrom = p;
        if (!row.end.empty()) p = PutRetimed(p, row.end, params);
        const std::size_t end = static_cast<std::size_t>(p - endFrom);
        *p++ = '}';
        if (!row.text.empty()) std::memcpy(p, row.text.data(), row.text.size());
        p += row.text.size();
        *p++ = '\r';
        *p++ = '\n';
        // A row whose frame did not convert has thrown by now and is not in the list.
        bytes.resize(line + static_cast<std::size_t>(p - first));
        dst.indexLine(line, start, end, row.text.size());
    }
}

} // namespace lintaro
