#pragma once
// A subtitle row and the ordered list that holds rows.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lintaro {

// Three byte strings, stored as they come: nothing checks that start and end are numbers.
struct SubtitleRow {
    std::string start, end, text;
    friend bool operator==(const SubtitleRow&, const SubtitleRow&) = default;
};

// Rows in list order, indexed from 0. Indices out of range are a programming error (asserted).
class SubtitleList {
public:
    SubtitleList() = default;
    explicit SubtitleList(std::vector<SubtitleRow> rows) : rows_(std::move(rows)) {}

    std::size_t count() const { return rows_.size(); }
    const SubtitleRow& at(std::size_t i) const;
    void append(SubtitleRow row);
    void insert(std::size_t i, SubtitleRow row); // i may equal count(): then it appends
    void remove(std::size_t i);
    void replace(std::size_t i, SubtitleRow row);
    void clear();
    void setText(std::size_t i, std::string text);
    // The subtitle text of row i, to be changed in place by a command that edits many rows.
    std::string& textAt(std::size_t i);

    // First row whose start text equals text (ASCII letters compared without regard to case),
    // examining from index `from` to the last, then from 0 to from - 1.
    std::optional<std::size_t> findByStart(std::size_t from, std::string_view text) const;

    const std::vector<SubtitleRow>& rows() const { return rows_; }
    // Replaces all rows at once (a bulk load).
    void assign(std::vector<SubtitleRow> rows) { rows_ = std::move(rows); }

private:
    std::vector<SubtitleRow> rows_;
};

} // namespace lintaro
