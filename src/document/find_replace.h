#pragma once
// Finding a piece of text in subtitle texts and replacing it. Bytes are compared with the ASCII
// letters folded (a matches A) and every other byte as it stands, accented letters included, so a
// position found is a position in the row's own bytes.
#include "document/subtitle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lintaro {

// A find text prepared for repeated searches.
class CaselessNeedle {
public:
    explicit CaselessNeedle(std::string_view needle);

    std::size_t size() const { return lower_.size(); }
    // Position of the first occurrence in text, or npos. An empty needle occurs nowhere.
    std::size_t findIn(std::string_view text) const;

private:
    std::string lower_; // the needle with its ASCII capitals in lower case
    std::string fold_;  // per byte: 0x20 for an ASCII letter, else 0
};

// The first row of [from, to) whose text contains the needle; nullopt when none does.
std::optional<std::size_t> FindRowContaining(const SubtitleList& list, std::size_t from,
                                             std::size_t to, const CaselessNeedle& needle);

// text with the first occurrence of the needle replaced by replacement; nullopt when the needle
// does not occur.
std::optional<std::string> ReplaceFirst(std::string_view text, const CaselessNeedle& needle,
                                        std::string_view replacement);

// What replacing in many rows did: how many rows changed, and the first and last of them (only
// meaningful when count > 0).
struct RowsReplaced {
    std::size_t count = 0;
    std::size_t first = 0;
    std::size_t last = 0;
};

// Replaces the first occurrence of the needle in the text of every row of [from, to); later
// occurrences in a row stay.
RowsReplaced ReplaceFirstInRows(SubtitleList& list, std::size_t from, std::size_t to,
                                const CaselessNeedle& needle, std::string_view replacement);

} // namespace lintaro
