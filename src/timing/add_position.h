#pragma once
// Where a new row goes in a list ordered by start frame.
#include "document/subtitle.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace lintaro {

// The index before which Add inserts a row whose start text is `start`: the first row, in list
// order, whose start is greater than or equal to it; nullopt when there is none (append). The
// list is walked as it stands, never sorted. `start` and the start text of each row walked are
// converted with StrToInt; the first that does not convert throws ConversionError. Rows after
// the insertion point are not converted. Expects a non-empty list (an empty one gives nullopt
// without converting anything).
std::optional<std::size_t> AddPosition(const SubtitleList& list, std::string_view start);

// The same walk over the list as it would stand without row `leftOut` (which is skipped, never
// converted); the index is one into that shorter list.
std::optional<std::size_t> AddPositionWithout(const SubtitleList& list, std::string_view start,
                                              std::size_t leftOut);

} // namespace lintaro
