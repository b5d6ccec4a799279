/*
 * Converts between video frames and seconds, formats both for display, and re-times or looks up
 * subtitle rows by frame. FitSyncPoints turns one or two point pairs into a linear fit, which
 * SyncRows applies to a list through SyncFrame, handing back the changed rows and leaving the list
 * alone. CoverIndex parses a list once into spans ordered by start; rowsAt then answers from those
 * spans, so an index built before the list changes still describes the old rows.
 */
#include "timing/video_frames.h"

#include "document/errors.h"
#include "timing/conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lintaro {

double FrameSeekSeconds(int64_t frame, double fps) {
    // Written as a negated comparison so that a NaN rate is caught along with zero and negative
    // ones.
    if (!(fps > 0)) return 0.0;
    return std::max(0.0, (static_cast<double>(frame) - 0.5) / fps);
}

int64_t FrameAtSeconds(double seconds, double fps) {
    if (!(fps > 0) || !(seconds > 0)) return 0;
    return static_cast<int64_t>(std::floor(seconds * fps + 0.5));
}

int64_t FrameAfterSeek(double seconds, double fps, int64_t asked) {
    const double frames = seconds * fps;
    const double n = static_cast<double>(asked);
    // The seek target multiplied back by fps can land a hair under asked - 0.5, and FrameAtSeconds
    // would then give the frame before. For frame 10 at 25 fps the target is 0.38 s, or 9.5
    // frames; the 1e-6 slack keeps the answer at 10.
    if (frames >= n - 0.5 - 1e-6 && frames < n + 0.5) return asked;
    return FrameAtSeconds(seconds, fps);
}

bool OnFrameGrid(double seconds, double fps) {
    const double frames = seconds * fps;
    return std::fabs(frames - std::floor(frames + 0.5)) <= 0.25;
}

std::string VideoTimeText(double seconds) {
    // Rounding to whole milliseconds comes before the split into fields, so 59.9996 s carries over
    // to 0:01:00.000 instead of showing 60 seconds.
    const int64_t ms = seconds > 0 ? static_cast<int64_t>(std::floor(seconds * 1000.0 + 0.5)) : 0;
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%03lld",
                  static_cast<long long>(ms / 3600000), static_cast<long long>(ms / 60000 % 60),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return text;
}

std::string FramerateText(double fps, char decimalSeparator) {
    // Thousandths, rounded, then the decimals that are not zeros; no locale takes part.
    const int64_t thousandths = fps > 0 ? static_cast<int64_t>(std::floor(fps * 1000.0 + 0.5)) : 0;
    std::string s = std::to_string(thousandths / 1000);
    int64_t decimals = thousandths % 1000;
    if (decimals == 0) return s;
    // Adding 1000 keeps the leading zeros: 50 thousandths become "1050", then "050", and the loop
    // below trims that to "05". The loop needs no check for an empty text because decimals is not
    // zero here.
    std::string digits = std::to_string(1000 + decimals).substr(1);
    while (digits.back() == '0')
        digits.pop_back();
    return s + decimalSeparator + digits;
}

SyncFit FitSyncPoints(const SyncPoint& first, const std::optional<SyncPoint>& second) {
    SyncFit fit;
    if (!second) {
        fit.offset = static_cast<double>(first.video - first.destination);
        return fit;
    }
    // Equal destinations would make the divisor below zero.
    if (second->destination == first.destination)
        throw Error(QT_TRANSLATE_NOOP(
            "Error", "The two sync points are on rows that start at the same frame."));
    // Points 100 to 110 and 200 to 230 give factor 120 / 100 = 1.2 and offset 110 - 120 = -10, so
    // 200 maps back to 230.
    fit.factor = static_cast<double>(second->video - first.video) /
                 static_cast<double>(second->destination - first.destination);
    fit.offset =
        static_cast<double>(first.video) - fit.factor * static_cast<double>(first.destination);
    return fit;
}

std::string SyncFrame(std::string_view frameText, const SyncFit& fit) {
    const double frame = static_cast<double>(StrToInt(frameText));
    return IntToStr(RoundHalfEven(fit.factor * frame + fit.offset));
}

std::vector<std::pair<std::size_t, SubtitleRow>> SyncRows(const SubtitleList& rows,
                                                          const SyncFit& fit) {
    std::vector<std::pair<std::size_t, SubtitleRow>> changed;
    for (std::size_t i = 0, n = rows.count(); i < n; ++i) {
        const RowView row = rows.at(i);
        std::string start = SyncFrame(row.start, fit);
        std::string end = row.end.empty() ? std::string() : SyncFrame(row.end, fit);
        // Texts are compared, not numbers, so a row whose number stays but whose spelling changes
        // is reported too.
        if (start == row.start && end == row.end) continue;
        changed.emplace_back(i,
                             SubtitleRow{std::move(start), std::move(end), std::string(row.text)});
    }
    return changed;
}

namespace {

// A frame text as a number: plain decimal digits at once, anything else as StrToInt reads it;
// nullopt where it is not a number.
std::optional<int64_t> FrameNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Nine digits cannot overflow the sum; longer texts, and those with any other character, go on
    // to StrToInt.
    if (text.size() <= 9) {
        int64_t value = 0;
        std::size_t k = 0;
        for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
            value = value * 10 + (text[k] - '0');
        if (k == text.size()) return value;
    }
    try {
        return StrToInt(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

} // namespace

CoverIndex::CoverIndex(const SubtitleList& rows) {
    const std::size_t n = rows.count();
    spans_.reserve(n);
    std::vector<std::optional<int64_t>> starts(n);
    for (std::size_t i = 0; i < n; ++i)
        starts[i] = FrameNumber(rows.at(i).start);
    // The next row that has a start, for the rows with an empty end.
    std::optional<int64_t> next;
    std::vector<int64_t> ends(n);
    // Walking backwards keeps in next the start of the nearest later row that has one. With starts
    // 100 and 150, an empty first end becomes 149; if the later start were 80, the max would hold
    // the end at 100, so the row still covers its own first frame.
    for (std::size_t i = n; i-- > 0;) {
        if (!starts[i]) continue;
        const int64_t start = *starts[i];
        const std::optional<int64_t> end = FrameNumber(rows.at(i).end);
        if (end)
            ends[i] = *end;
        else if (next)
            ends[i] = std::max(start, *next - 1);
        else
            ends[i] = std::numeric_limits<int64_t>::max();
        next = start;
    }
    bool sorted = true;
    for (std::size_t i = 0; i < n; ++i) {
        if (!starts[i]) continue;
        if (!spans_.empty() && spans_.back().start > *starts[i]) sorted = false;
        spans_.push_back({*starts[i], ends[i], i});
    }
    if (!sorted)
        std::stable_sort(spans_.begin(), spans_.end(),
                         [](const Span& a, const Span& b) { return a.start < b.start; });
    // These running maxima never decrease, which is what lets rowsAt stop early.
    maxEnd_.resize(spans_.size());
    int64_t most = std::numeric_limits<int64_t>::min();
    for (std::size_t i = 0; i < spans_.size(); ++i)
        maxEnd_[i] = most = std::max(most, spans_[i].end);
}

std::vector<std::size_t> CoverIndex::rowsAt(int64_t frame) const {
    std::vector<std::size_t> found;
    // The spans that start at or before the frame; of those, walk back while one may still last.
    auto i = static_cast<std::size_t>(
        std::upper_bound(spans_.begin(), spans_.end(), frame,
                         [](int64_t f, const Span& s) { return f < s.start; }) -
        spans_.begin());
    // Once the greatest end up to here is before the frame, no earlier span can reach it. With
    // spans 0-500, 10-20 and 30-40, frame 100 walks back through all three and finds only the
    // first, while frame 600 stops at once.
    while (i > 0 && maxEnd_[i - 1] >= frame) {
        --i;
        if (spans_[i].end >= frame) found.push_back(spans_[i].row);
    }
    // The walk collected rows by descending start, so list order has to be restored.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace lintaro
