#include "document/print_listing.h"

namespace lintaro {

std::string PrintListing(const SubtitleList& list, bool frames, bool texts) {
    const std::vector<SubtitleRow>& rows = list.rows();
    std::size_t size = rows.size();
    for (const SubtitleRow& row : rows) {
        if (frames) size += row.start.size() + row.end.size() + 5;
        if (texts) size += row.text.size();
    }
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) out += '\n';
        const SubtitleRow& row = rows[i];
        if (frames) {
            out += row.start;
            out += " - ";
            out += row.end;
            out += ":\t";
        }
        if (texts) {
            const std::size_t from = out.size();
            out += row.text;
            for (std::size_t k = from; k < out.size(); ++k)
                if (out[k] == '|') out[k] = ' ';
        }
    }
    return out;
}

} // namespace lintaro
