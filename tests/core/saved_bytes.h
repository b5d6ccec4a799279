#pragma once
// The bytes a list would save, and the lines a table of rows stands for, to compare the two.
#include "document/subtitle.h"

#include <string>
#include <string_view>
#include <vector>

namespace lintaro {

// The lines the list would save, joined: the pieces forEachSpan gives, with the line ends it
// says are missing.
inline std::string SavedBytes(const SubtitleList& list) {
    std::string out;
    list.forEachSpan([&out](std::string_view bytes, bool addLineEnd) {
        out += bytes;
        if (addLineEnd) out += "\r\n";
    });
    return out;
}

inline std::string LinesOf(const std::vector<SubtitleRow>& rows) {
    std::string out;
    for (const SubtitleRow& row : rows)
        out += "{" + row.start + "}{" + row.end + "}" + row.text + "\r\n";
    return out;
}

} // namespace lintaro
