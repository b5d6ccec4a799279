#pragma once
// Video frames and times: frame N is counted from 0 at the video's own frame rate, as a MicroDVD
// player counts. The seek rule, the frame a time shows, the texts the video view prints, the
// two-point synchronisation and the rows that cover a frame.
#include "document/subtitle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lintaro {

// The time to seek to for frame N of a constant-rate video: the middle of the window in which
// the player shows N, max(0, (N - 1/2) / fps). It tolerates timestamp errors of almost half a
// frame either way.
double FrameSeekSeconds(int64_t frame, double fps);

// The frame shown at a frame's time (the player's position after a seek): round(seconds * fps),
// never below 0.
int64_t FrameAtSeconds(double seconds, double fps);

// The frame shown after a seek to frame `asked`, from the player's position: `asked` when the
// position lies in the half-frame window the seek aimed at, from (asked - 1/2) / fps (the seek's
// own target, which a player reports where it has no frame time, as at the end) up to the middle
// of the next frame; otherwise the frame at that time.
int64_t FrameAfterSeek(double seconds, double fps, int64_t asked);

// Whether a time lies on a frame's time of a constant-rate video (within a quarter frame).
bool OnFrameGrid(double seconds, double fps);

// A time as h:mm:ss.mmm (milliseconds rounded, never negative): "0:01:02.040".
std::string VideoTimeText(double seconds);

// A frame rate as the destination framerate box takes it: at most three decimals, no trailing
// zeros, the given decimal separator ("23.976", "25", "29.97").
std::string FramerateText(double fps, char decimalSeparator);

// A point of the synchronisation: the destination row's start frame d is to become frame v.
struct SyncPoint {
    int64_t destination = 0;
    int64_t video = 0;
};

// frame := rounded(factor * frame + offset).
struct SyncFit {
    double factor = 1.0;
    double offset = 0.0;
};

// The fit through point 1 and, when given, point 2: factor = (v2 - v1) / (d2 - d1), offset =
// v1 - factor * d1; point 1 alone shifts by v1 - d1. Two points on the same destination frame
// throw Error.
SyncFit FitSyncPoints(const SyncPoint& first, const std::optional<SyncPoint>& second);

// One re-timed frame text, rounded half to even as Apply rounds; a text that is not a number
// throws ConversionError.
std::string SyncFrame(std::string_view frameText, const SyncFit& fit);

// The rows of a list re-timed by the fit: the index and the new row of each row whose start or
// end text changes (an empty end stays empty; the text stays byte for byte). Converts every row
// before it returns, so a start or end that is not a number throws ConversionError with nothing
// returned.
std::vector<std::pair<std::size_t, SubtitleRow>> SyncRows(const SubtitleList& rows,
                                                          const SyncFit& fit);

// Which rows of a list cover a frame: start <= frame <= end, a row with an empty end lasting
// until the next row's start (the last row for ever). A row whose start is not a number covers
// nothing; an end that is not a number counts as empty. Built once for a list, asked many times.
class CoverIndex {
public:
    CoverIndex() = default;
    explicit CoverIndex(const SubtitleList& rows);

    // The covering rows' indices in list order.
    std::vector<std::size_t> rowsAt(int64_t frame) const;
    std::size_t size() const { return spans_.size(); }

private:
    struct Span {
        int64_t start, end;
        std::size_t row;
    };
    std::vector<Span> spans_;     // by start
    std::vector<int64_t> maxEnd_; // the greatest end of spans_[0..i]
};

} // namespace lintaro
