#pragma once
// Conversions between the stored form of a subtitle text ("|" between display lines) and the
// editor's form. All work on bytes.
#include <string>
#include <string_view>
#include <vector>

namespace lintaro {

// Each CR becomes "|", each LF is dropped, every other byte stays.
std::string LineBreaksToPipes(std::string_view text);
// Each "|" becomes CR LF.
std::string PipesToLineBreaks(std::string_view text);
// Each "|" becomes one space; the length does not change.
std::string PipesToSpaces(std::string_view text);
// The editor's displayed lines (without line-break characters, an empty last line not counted)
// joined with "|"; after each line one trailing space of the result so far is removed.
std::string EditorLinesToPipes(const std::vector<std::string>& lines);

} // namespace lintaro
