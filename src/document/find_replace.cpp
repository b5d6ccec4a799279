/*
 * Finds and replaces text in subtitle rows, ignoring case for ASCII letters only. A CaselessNeedle
 * is prepared once and then reused for each row, and the searches go through its findIn. Row
 * ranges include from, exclude to and are cut to the length of the list. A replacement changes
 * only the first match in a row.
 */
#include "document/find_replace.h"

#include <algorithm>

namespace lintaro {

namespace {

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

CaselessNeedle::CaselessNeedle(std::string_view needle) : lower_(needle), fold_(needle.size(), 0) {
    for (std::size_t i = 0; i < lower_.size(); ++i) {
        const auto c = static_cast<unsigned char>(lower_[i]);
        if (IsAsciiLetter(c)) {
            // Setting bit 5 of a byte gives this lower-case letter only for the letter's two
            // cases; other bytes must match exactly, so they get no fold bit.
            lower_[i] = static_cast<char>(c | 0x20);
            fold_[i] = 0x20;
        }
    }
}

std::size_t CaselessNeedle::findIn(std::string_view text) const {
    const std::size_t m = lower_.size();
    // An empty needle is found nowhere, so the replace functions change nothing for it. The length
    // check also keeps the subtraction below from wrapping round.
    if (m == 0 || text.size() < m) return std::string_view::npos;
    const auto* const base = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const value = reinterpret_cast<const unsigned char*>(lower_.data());
    const auto* const fold = reinterpret_cast<const unsigned char*>(fold_.data());
    const unsigned char first = value[0];
    const unsigned char firstFold = fold[0];
    const std::size_t last = text.size() - m;
    for (std::size_t i = 0; i <= last; ++i) {
        if ((base[i] | firstFold) != first) continue;
        std::size_t k = 1;
        // For the needle "a1" the fold bytes are 0x20 and 0: 'A' (0x41) becomes 0x61 and matches,
        // while 0x11 is not mistaken for '1' (0x31).
        while (k < m && (base[i + k] | fold[k]) == value[k])
            ++k;
        if (k == m) return i;
    }
    return std::string_view::npos;
}

std::optional<std::size_t> FindRowContaining(const SubtitleList& list, std::size_t from,
                                             std::size_t to, const CaselessNeedle& needle) {
    to = std::min(to, list.count());
    for (std::size_t i = from; i < to; ++i)
        if (needle.findIn(list.at(i).text) != std::string_view::npos) return i;
    return std::nullopt;
}

std::optional<std::string> ReplaceFirst(std::string_view text, const CaselessNeedle& needle,
                                        std::string_view replacement) {
    const std::size_t at = needle.findIn(text);
    if (at == std::string_view::npos) return std::nullopt;
    std::string out;
    // A match proves that text is at least as long as the needle, so this cannot go below zero: 12
    // - 4 + 6 reserves 14 bytes.
    out.reserve(text.size() - needle.size() + replacement.size());
    out.append(text.substr(0, at));
    out.append(replacement);
    out.append(text.substr(at + needle.size()));
    return out;
}

RowsReplaced ReplaceFirstInRows(SubtitleList& list, std::size_t from, std::size_t to,
                                const CaselessNeedle& needle, std::string_view replacement) {
    RowsReplaced done;
    to = std::min(to, list.count());
    std::string changed; // one buffer for every row's new text
    for (std::size_t i = from; i < to; ++i) {
        const std::string_view text = list.at(i).text;
        const std::size_t at = needle.findIn(text);
        if (at == std::string_view::npos) continue;
        changed.assign(text.substr(0, at));
        changed.append(replacement);
        changed.append(text.substr(at + needle.size()));
        // The new text is complete in its own buffer before the row it was cut from is changed.
        list.setText(i, changed);
        // first and last enclose the changed rows, but rows between them may be untouched: changes
        // in rows 2, 5 and 9 give 2, 9 and a count of 3.
        if (done.count == 0) done.first = i;
        done.last = i;
        ++done.count;
    }
    return done;
}

} // namespace lintaro
