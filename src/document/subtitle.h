#pragma once
// A subtitle row and the ordered list that holds rows.
#include "document/huge_buffer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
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

// A growable array of plain records in a HugeBuffer: growing remaps instead of copying, and a
// big one lies on huge pages (a Replace All over a million rows pins a million lines).
template <class T> class HugeArray {
public:
    std::size_t size() const { return buf_.size() / sizeof(T); }
    std::size_t capacityBytes() const { return buf_.capacity(); }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    // Room for `more` records after the last, so that as many push_back calls cannot fail.
    void reserveMore(std::size_t more) { buf_.grow(more * sizeof(T)); }
    void push_back(const T& value) {
        std::memcpy(buf_.grow(sizeof(T)), &value, sizeof(T));
        buf_.resize(buf_.size() + sizeof(T));
    }

private:
    T* data() { return reinterpret_cast<T*>(buf_.data()); }
    const T* data() const { return reinterpret_cast<const T*>(buf_.data()); }
    HugeBuffer buf_;
};

// Lines of a list's buffer that the undo history still needs: compaction keeps them (and moves
// them with the rest), and a changed row never overwrites one. Shared between the list and the
// records that pin lines in it, so that a record may outlive the list or travel with it.
struct LinePins {
    struct Line {
        std::size_t offset; // kFree: the entry is unused
        // The fields' lengths; a length beyond 32 bits is cut to them here, and the line's
        // entry in the list's side list of long lengths holds it.
        std::uint32_t start, end, text;
        // That entry (kNoSlot when the lengths fit the row's record), kept valid while the
        // line is pinned: putting the line back into the list never needs a new one.
        std::uint32_t slot;
        // The line's bytes, as the pins count them.
        std::size_t size() const { return std::size_t(start) + end + text + 4; }
    };
    static constexpr std::size_t kFree = ~std::size_t{0};
    static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
    HugeArray<Line> lines;
    std::vector<std::uint32_t> unused; // never shorter in capacity than `lines`: unpin never fails
    std::size_t bytes = 0;             // of the pinned lines (a line pinned twice counts twice)
    std::size_t released = 0;          // bytes let go since the list last counted them as unused
    std::size_t active() const { return lines.size() - unused.size(); }
    // Makes room for `more` pins; throws std::bad_alloc or std::length_error and then changes
    // nothing. The pins it made room for cannot fail.
    void reserve(std::size_t more);
    std::uint32_t pin(const Line& line); // after reserve
    void unpin(std::uint32_t id) noexcept;
};

// What one command changed in one list, operation by operation, in order: enough to take the
// change back and to make it again. It copies no row: each old and new line stays pinned in the
// list's buffer until the record goes. Filled by SubtitleList::startRecording; move-only.
class RowEdits {
public:
    enum class Kind : std::uint8_t { Insert, Remove, Change };
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    struct Op {
        std::size_t row;
        std::uint32_t before, after; // pinned lines; kNone where the row does not exist
        Kind kind;
    };

    RowEdits() = default;
    RowEdits(RowEdits&& other) noexcept;
    RowEdits& operator=(RowEdits&& other) noexcept;
    RowEdits(const RowEdits&) = delete;
    RowEdits& operator=(const RowEdits&) = delete;
    ~RowEdits() { release(); }

    bool empty() const { return ops_.empty(); }
    const std::vector<Op>& ops() const { return ops_; }
    // The lowest row index any operation touched (0 when empty).
    std::size_t firstRow() const;
    // Rows changed in place (Change operations).
    std::size_t changedRows() const;
    // Memory the record holds: its own records and the bytes of the lines that only it keeps.
    std::size_t bytes() const;

private:
    friend class SubtitleList;
    void release();
    std::vector<Op> ops_;
    std::shared_ptr<LinePins> pins_;
    std::size_t oldBytes_ = 0; // of the lines the rows had before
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
    // A copy holds the rows only: no pinned lines, no recording.
    SubtitleList(const SubtitleList& other);
    SubtitleList& operator=(const SubtitleList& other);
    SubtitleList(SubtitleList&& other) noexcept;
    SubtitleList& operator=(SubtitleList&& other) noexcept;
    ~SubtitleList() = default;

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
    // examining from index `from` to the last, then from 0 to from - 1. The last answer is kept
    // until the list changes, so asking again for the same row costs nothing (not for use from
    // two threads at once).
    std::optional<std::size_t> findByStart(std::size_t from, std::string_view text) const;

    // A copy of every row (for small lists and tests).
    std::vector<SubtitleRow> rows() const;
    // Replaces all rows at once.
    void assign(const std::vector<SubtitleRow>& rows);

    // Calls f(bytes, lineEndMissing) for the rows' lines in list order, as few pieces as
    // possible: a piece is whole lines "{start}{end}text" CR LF that lie one after the other in
    // the buffer; a line whose CR LF is not in the buffer comes alone, with lineEndMissing set.
    template <class F> void forEachSpan(F&& f) const;

    // The undo history. While a recording runs, every insert, remove, replace and setText is
    // added to `edits` (whose lines stay pinned in this list); clear and assign are not
    // recorded (a whole list goes into a step as a whole). undo and redo take operation k of a
    // record made on this list back, or make it again, without copying a row.
    //
    // Failures (std::bad_alloc, std::length_error) change nothing: an insert, remove, replace
    // or setText that throws leaves the rows, the record and the pinned lines as they were. A
    // record is undone from its last operation to its first and redone from its first to its
    // last; the first of those calls makes room for all of them, so that either it throws and
    // nothing changed, or none of the others can fail.
    void startRecording(RowEdits& edits);
    void stopRecording() { recording_ = nullptr; }
    bool recording() const { return recording_ != nullptr; }
    // Ends the recording and takes back what it recorded, leaving `edits` empty: a command that
    // failed midway leaves the list as it found it. Never fails.
    void abandonRecording() noexcept;
    void undo(const RowEdits& edits, std::size_t k);
    void redo(const RowEdits& edits, std::size_t k);
    void undo(const RowEdits& edits);
    void redo(const RowEdits& edits);
    // The bytes of a line that a record made on this list pins (an operation's `before` or
    // `after`), valid until the list next changes.
    RowView pinnedRow(const RowEdits& edits, std::uint32_t id) const;
    // Whether a record made on this list leaves every row's bytes as they were: each of its
    // operations wrote a row's line again unchanged (an insert or a removal always changes).
    bool changesNothing(const RowEdits& edits) const;
    // Lines of the buffer that records still hold.
    std::size_t pinnedLines() const { return pins_ ? pins_->active() : 0; }
    // Bytes in use for the rows, the pinned lines and the index.
    std::size_t memoryBytes() const { return bytes_.size() + index_.size() + big_.size() * 24; }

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

    // Every change to the rows goes through the writable index, which forgets the last search.
    Ref* refs() {
        lastFind_.valid = false;
        return reinterpret_cast<Ref*>(index_.data());
    }
    const Ref* refs() const { return reinterpret_cast<const Ref*>(index_.data()); }
    Line line(const Ref& r) const {
        Line l{r.lo | (std::size_t(r.hi & 0xFF) << 32), {(r.hi >> 8) & kBig, r.hi >> 20, r.text}};
        if (l.len.start == kBig) l.len = big_[r.text];
        return l;
    }
    Ref makeRef(std::size_t offset, Lengths len);
    // Room for one more row in the index, and while recording for one operation and `pins`
    // pinned lines; throws before anything changes.
    void reserveEdit(std::size_t pins, bool inserting);
    // Room in the index for undoing (back) or redoing a whole record.
    void reserveSteps(const RowEdits& edits, bool back);
    // Writes a row's line with CR LF at the buffer's end and returns its record.
    Ref writeLine(std::string_view start, std::string_view end, std::string_view text);
    // The same for a row whose start and end stay those of line `old` and whose text changes.
    Ref writeLine(const Line& old, std::string_view text);
    void insertRef(std::size_t i, Ref ref);
    void insertRow(std::size_t i, std::string_view start, std::string_view end,
                   std::string_view text);
    void compactIfWasteful() noexcept;
    void compact(std::size_t pinned);
    bool hasPins() const { return pins_ && pins_->active() > 0; }
    std::uint32_t pin(const Ref& r);
    Ref pinnedRef(const RowEdits& edits, std::uint32_t id);
    Lengths pinnedLengths(const LinePins::Line& l) const {
        return l.slot == LinePins::kNoSlot ? Lengths{l.start, l.end, l.text} : big_[l.slot];
    }
    // Undoes (back) or redoes edit k of a record.
    void step(const RowEdits& edits, std::size_t k, bool back);
    void record(RowEdits::Kind kind, std::size_t row, std::uint32_t before, std::uint32_t after,
                std::size_t oldBytes);

    HugeBuffer bytes_;
    HugeBuffer index_; // Ref records
    std::vector<Lengths> big_;
    std::size_t live_ = 0; // bytes of the rows' lines, without line ends
    std::size_t dead_ = 0; // bytes of lines that rows no longer use
    std::shared_ptr<LinePins> pins_;
    RowEdits* recording_ = nullptr;
    struct LastFind {
        bool valid = false;
        std::size_t from = 0;
        std::string text;
        std::optional<std::size_t> found;
    };
    mutable LastFind lastFind_; // findByStart's last question and answer
};

template <class F> void SubtitleList::forEachSpan(F&& f) const {
    const char* const base = bytes_.data();
    const std::size_t used = bytes_.size();
    const char* from = nullptr;
    std::size_t size = 0;
    const Ref* r = refs();
    for (std::size_t i = 0, n = count(); i < n; ++i) {
        const Line l = line(r[i]);
        const char* p = base + l.offset;
        std::size_t bytes = l.size();
        const bool crlf = l.offset + bytes + 2 <= used && p[bytes] == '\r' && p[bytes + 1] == '\n';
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
