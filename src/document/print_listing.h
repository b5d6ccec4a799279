#pragma once
// The print window's listing of a list: one line per row, in list order.
#include "document/subtitle.h"

#include <string>

namespace lintaro {

// Appends the line of one row: when frames is set, the start text, " - ", the end text, ":" and
// a tab; then, when texts is set, the subtitle text with each "|" turned into a space.
void AppendListingLine(std::string& out, RowView row, bool frames, bool texts);

// The rows' lines joined by "\n" (no newline after the last). An empty list gives an empty text.
std::string PrintListing(const SubtitleList& list, bool frames, bool texts);

} // namespace lintaro
