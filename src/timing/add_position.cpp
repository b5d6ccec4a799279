#include "timing/add_position.h"

#include "timing/conversions.h"

namespace lintaro {

std::optional<std::size_t> AddPosition(const SubtitleList& list, std::string_view start) {
    const std::vector<SubtitleRow>& rows = list.rows();
    if (rows.empty()) return std::nullopt;
    // The new start is converted before the first row's, as the walk compares them.
    const int32_t value = StrToInt(start);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (value <= StrToInt(rows[i].start)) return i;
    return std::nullopt;
}

} // namespace lintaro
