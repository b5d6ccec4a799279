#pragma once
// A subtitle row and the ordered list that holds rows.
#include "document/huge_buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lintaro {

// Three byte strings, stored as they come: nothing checks that start and end are numbers. The
// value a command builds from the edit fields.
struct SubtitleRow {
    std::string start, end, text;
    friend bool operator==(const SubtitleRow&, const SubtitleRow&) = default;
};

// A row as a list holds it: views into the list's bytes, valid until the list next changes.
struct RowView {
    std::string_view start, end, text;
    SubtitleRow toRow() const { return {std::string(start), std::string(end), std::string(text)}; }
    friend bool operator==(const RowView&, const RowView&) = default;
    friend bool operator==(const RowView& a, const SubtitleRow& b) {
        return a.start == b.start && a.end == b.end && a.text == b.text;
    }
};

// Rows in list order, indexed from 0. Indices out of range are a programming error (asserted).
//
// The bytes of all rows lie in one buffer, each row as the line "{start}{end}text", mostly
// followed by CR LF; an index of small records says where each row's line lies. After a Load the
// buffer is the file's bytes themselves. Reading a row gives views into the buffer; a changed row
// is written anew at the buffer's end (or over its old text, when the new one is not longer), and
// once the bytes no row uses outgrow the ones in use, the buffer is rewritten without them.
class SubtitleList {
public:
    SubtitleList() = default;
    explicit SubtitleList(const std::vector<SubtitleRow>& rows) { assign(rows); }

    std::size_t count() const { return index_.size() / sizeof(Ref); }
    RowView at(std::size_t i) const;
    void append(const SubtitleRow& row) { append(row.start, row.end, row.text); }
    void append(std::string_view start, std::string_view end, std::string_view text);
    void insert(std::size_t i, const SubtitleRow& row); // i may equal count(): then it appends
    void remove(std::size_t i);
    void replace(std::size_t i, const SubtitleRow& row);
    void clear();
    void setText(std::size_t i, std::string_view text);

    // First row whose start text equals text (ASCII letters compared without regard to case),
    // examining from index `from` to the last, then from 0 to from - 1.
    std::optional<std::size_t> findByStart(std::size_t from, std::string_view text) const;

    // A copy of every row (for small lists and tests).
    std::vector<SubtitleRow> rows() const;
    // Replaces all rows at once.
    void assign(const std::vector<SubtitleRow>& rows);

    // Calls f(bytes, lineEndMissing) for the rows' lines in list order, as few pieces as
    // possible: a piece is whole lines "{start}{end}text" CR LF that lie one after the other in
    // the buffer; a line whose CR LF is not in the buffer comes alone, with lineEndMissing set.
    template <class F>
    void forEachSpan(F&& f) const;

    // Memory: bytes mapped for the rows' bytes and for the index, and the bytes of the buffer
    // that no row uses any more.
    std::size_t bufferCapacity() const { return bytes_.capacity(); }
    std::size_t indexCapacity() const { return index_.capacity(); }
    std::size_t deadBytes() const { return dead_; }
    std::size_t liveBytes() const { return live_; }

    // Building a list in one pass (the reader, Apply): the bytes go straight into buffer(), then
    // indexLine() records each row. A row's line "{start}{end}text" begins at byte `line` of the
    // buffer; start, end and text are the fields' lengths.
    HugeBuffer& buffer() { return bytes_; }
    void reserveRows(std::size_t rows) { index_.reserve(rows * sizeof(Ref)); }
    void indexLine(std::size_t line, std::size_t start, std::size_t end, std::size_t text);

private:
    // 12 bytes a row: the line's offset (40 bits) and the start and end lengths (12 bits each),
    // and the text's length. A row whose lengths do not fit keeps them in big_, and `text` is its
    // place there.
    struct Ref {
        std::uint32_t lo, hi, text;
    };
    struct Lengths {
        std::size_t start, end, text;
    };
    static constexpr std::uint32_t kBig = 0xFFF;

    struct Line {
        std::size_t offset;
        Lengths len;
        std::size_t size() const { return len.start + len.end + len.text + 4; }
    };

    Ref* refs() { return reinterpret_cast<Ref*>(index_.data()); }
    const Ref* refs() const { return reinterpret_cast<const Ref*>(index_.data()); }
    Line line(const Ref& r) const {
        Line l{r.lo | (std::size_t(r.hi & 0xFF) << 32),
               {(r.hi >> 8) & kBig, r.hi >> 20, r.text}};
        if (l.len.start == kBig) l.len = big_[r.text];
        return l;
    }
    Ref makeRef(std::size_t offset, Lengths len);
    // Writes a row's line with CR LF at the buffer's end and returns its record.
    Ref writeLine(std::string_view start, std::string_view end, std::string_view text);
    void insertRef(std::size_t i, Ref ref);
    void compactIfWasteful();

    HugeBuffer bytes_;
    HugeBuffer index_; // Ref records
    std::vector<Lengths> big_;
    std::size_t live_ = 0; // bytes of the rows' lines, without line ends
    std::size_t dead_ = 0; // bytes of lines that rows no longer use
};

template <class F>
void SubtitleList::forEachSpan(F&& f) const {
    const char* const base = bytes_.data();
    const std::size_t used = bytes_.size();
    const char* from = nullptr;
    std::size_t size = 0;
    const Ref* r = refs();
    for (std::size_t i = 0, n = count(); i < n; ++i) {
        const Line l = line(r[i]);
        const char* p = base + l.offset;
        std::size_t bytes = l.size();
        const bool crlf =
            l.offset + bytes + 2 <= used && p[bytes] == '\r' && p[bytes + 1] == '\n';
        if (crlf && from + size == p) {
            size += bytes + 2;
            continue;
        }
        if (size > 0) f(std::string_view(from, size), false);
        from = p;
        size = crlf ? bytes + 2 : bytes;
        if (!crlf) {
            f(std::string_view(from, size), true);
            from = nullptr;
            size = 0;
        }
    }
    if (size > 0) f(std::string_view(from, size), false);
}

} // namespace lintaro
