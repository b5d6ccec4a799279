#include "document/subtitle.h"

#include <algorithm>
#include <cassert>

namespace lintaro {

namespace {

unsigned char AsciiLower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(static_cast<unsigned char>(a[i])) !=
            AsciiLower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

const SubtitleRow& SubtitleList::at(std::size_t i) const {
    assert(i < rows_.size());
    return rows_[i];
}

void SubtitleList::append(SubtitleRow row) {
    rows_.push_back(std::move(row));
}

void SubtitleList::insert(std::size_t i, SubtitleRow row) {
    assert(i <= rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(i), std::move(row));
}

void SubtitleList::remove(std::size_t i) {
    assert(i < rows_.size());
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
}

void SubtitleList::replace(std::size_t i, SubtitleRow row) {
    assert(i < rows_.size());
    rows_[i] = std::move(row);
}

void SubtitleList::clear() {
    rows_.clear();
}

void SubtitleList::setText(std::size_t i, std::string text) {
    assert(i < rows_.size());
    rows_[i].text = std::move(text);
}

std::string& SubtitleList::textAt(std::size_t i) {
    assert(i < rows_.size());
    return rows_[i].text;
}

std::optional<std::size_t> SubtitleList::findByStart(std::size_t from,
                                                     std::string_view text) const {
    const std::size_t n = rows_.size();
    from = std::min(from, n);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t i = from + k;
        if (i >= n) i -= n;
        if (EqualIgnoringAsciiCase(rows_[i].start, text)) return i;
    }
    return std::nullopt;
}

} // namespace lintaro
