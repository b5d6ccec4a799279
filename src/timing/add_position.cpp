#include "timing/add_position.h"

#include "timing/conversions.h"

namespace lintaro {

std::optional<std::size_t> AddPosition(const SubtitleList& list, std::string_view start) {
    return AddPositionWithout(list, start, list.count());
}

std::optional<std::size_t> AddPositionWithout(const SubtitleList& list, std::string_view start,
                                              std::size_t leftOut) {
    const std::size_t n = list.count();
    const std::size_t walked = leftOut < n ? n - 1 : n;
    if (walked == 0) return std::nullopt;
    // The new start is converted before the first row's, as the walk compares them.
    const int32_t value = StrToInt(start);
    for (std::size_t i = 0; i < n; ++i) {
        if (i == leftOut) continue;
        if (value <= StrToInt(list.at(i).start)) return i < leftOut ? i : i - 1;
    }
    return std::nullopt;
}

} // namespace lintaro
