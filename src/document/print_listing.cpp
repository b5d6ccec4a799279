/*
 * Builds the listing in one string: PrintListing separates the rows and has AppendListingLine add
 * each one at the end of the same buffer.
 */
#include "document/print_listing.h"

namespace lintaro {

void AppendListingLine(std::string& out, RowView row, bool frames, bool texts) {
    if (frames) {
        out += row.start;
        out += " - ";
        out += row.end;
        out += ":\t";
    }
    if (texts) {
        // Marks where the subtitle text begins, so the "|" replacement leaves everything already
        // in out untouched.
        const std::size_t from = out.size();
        out += row.text;
        for (std::size_t k = from; k < out.size(); ++k)
            if (out[k] == '|') out[k] = ' ';
    }
}

std::string PrintListing(const SubtitleList& list, bool frames, bool texts) {
    std::string out;
    for (std::size_t i = 0; i < list.count(); ++i) {
        if (i > 0) out += '\n';
        AppendListingLine(out, list.at(i), frames, texts);
    }
    return out;
}

} // namespace lintaro
