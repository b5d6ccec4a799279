#include "document/subtitle.h"

#include "document/errors.h" // the texts of failures

#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>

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

constexpr std::size_t kMaxOffset = (std::size_t{1} << 40) - 1;

// Operations from which a record grows by four at a time rather than two.
constexpr std::size_t kBigRecord = std::size_t{1} << 16;

char* Put(char* p, std::string_view s) {
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

std::size_t Less(std::size_t a, std::size_t b) {
    return a > b ? a - b : 0;
}

// Room for `more` elements after the last, growing geometrically as push_back would.
template <class T> void ReserveMore(std::vector<T>& v, std::size_t more) {
    if (v.capacity() - v.size() >= more) return;
    if (more > v.max_size() - v.size()) throw std::bad_alloc();
    v.reserve(std::max(v.size() + more, v.capacity() * 2));
}

} // namespace

void LinePins::reserve(std::size_t more) {
    const std::size_t fresh = more > unused.size() ? more - unused.size() : 0;
    if (fresh == 0) return;
    if (lines.size() + fresh >= RowEdits::kNone)
        throw std::length_error(QT_TRANSLATE_NOOP("Error", "The subtitle list is too large"));
    // Every line may come to be unused at once.
    ReserveMore(unused, lines.size() + fresh - unused.size());
    lines.reserveMore(fresh);
}

std::uint32_t LinePins::pin(const Line& line) {
    std::uint32_t id;
    if (!unused.empty()) {
        id = unused.back();
        unused.pop_back();
        lines[id] = line;
    } else {
        lines.push_back(line);
        id = static_cast<std::uint32_t>(lines.size() - 1);
    }
    bytes += line.size();
    return id;
}

void LinePins::unpin(std::uint32_t id) noexcept {
    Line& l = lines[id];
    bytes -= l.size();
    released += l.size();
    l.offset = kFree;
    unused.push_back(id);
}

RowEdits::RowEdits(RowEdits&& other) noexcept
    : ops_(std::move(other.ops_)), pins_(std::move(other.pins_)), oldBytes_(other.oldBytes_) {
    other.ops_.clear();
    other.oldBytes_ = 0;
}

RowEdits& RowEdits::operator=(RowEdits&& other) noexcept {
    if (this != &other) {
        release();
        ops_ = std::move(other.ops_);
        pins_ = std::move(other.pins_);
        oldBytes_ = other.oldBytes_;
        other.ops_.clear();
        other.oldBytes_ = 0;
    }
    return *this;
}

void RowEdits::release() {
    if (pins_) {
        for (const Op& op : ops_) {
            if (op.before != kNone) pins_->unpin(op.before);
            if (op.after != kNone) pins_->unpin(op.after);
        }
    }
    ops_.clear();
    pins_.reset();
    oldBytes_ = 0;
}

std::size_t RowEdits::firstRow() const {
    std::size_t first = ops_.empty() ? 0 : ops_.front().row;
    for (const Op& op : ops_)
        first = std::min(first, op.row);
    return first;
}

std::size_t RowEdits::changedRows() const {
    return std::size_t(std::count_if(ops_.begin(), ops_.end(),
                                     [](const Op& op) { return op.kind == Kind::Change; }));
}

std::size_t RowEdits::bytes() const {
    return sizeof(RowEdits) + ops_.capacity() * sizeof(Op) +
           ops_.size() * 2 * sizeof(LinePins::Line) + oldBytes_;
}

SubtitleList::SubtitleList(const SubtitleList& other)
    : bytes_(other.bytes_), index_(other.index_), big_(other.big_), live_(other.live_),
      dead_(other.dead_), lastFind_(other.lastFind_) {}

SubtitleList& SubtitleList::operator=(const SubtitleList& other) {
    if (this != &other) *this = SubtitleList(other);
    return *this;
}

SubtitleList::SubtitleList(SubtitleList&& other) noexcept
    : bytes_(std::move(other.bytes_)), index_(std::move(other.index_)), big_(std::move(other.big_)),
      live_(other.live_), dead_(other.dead_), pins_(std::move(other.pins_)),
      recording_(other.recording_), lastFind_(std::move(other.lastFind_)) {
    other.live_ = other.dead_ = 0;
    other.recording_ = nullptr;
    other.lastFind_.valid = false;
}

SubtitleList& SubtitleList::operator=(SubtitleList&& other) noexcept {
    if (this != &other) {
        bytes_ = std::move(other.bytes_);
        index_ = std::move(other.index_);
        big_ = std::move(other.big_);
        live_ = other.live_;
        dead_ = other.dead_;
        pins_ = std::move(other.pins_);
        recording_ = other.recording_;
        lastFind_ = std::move(other.lastFind_);
        other.live_ = other.dead_ = 0;
        other.recording_ = nullptr;
        other.lastFind_.valid = false;
    }
    return *this;
}

void SubtitleList::startRecording(RowEdits& edits) {
    assert(!recording_);
    if (!pins_) pins_ = std::make_shared<LinePins>();
    assert(!edits.pins_ || edits.pins_ == pins_);
    edits.pins_ = pins_;
    recording_ = &edits;
}

std::uint32_t SubtitleList::pin(const Ref& r) {
    const Line l = line(r);
    const bool big = ((r.hi >> 8) & kBig) == kBig;
    const auto cut = [](std::size_t n) {
        return static_cast<std::uint32_t>(std::min<std::size_t>(n, UINT32_MAX));
    };
    return pins_->pin({l.offset, cut(l.len.start), cut(l.len.end), cut(l.len.text),
                       big ? r.text : LinePins::kNoSlot});
}

SubtitleList::Ref SubtitleList::pinnedRef([[maybe_unused]] const RowEdits& edits,
                                          std::uint32_t id) {
    assert(edits.pins_ == pins_ && id != RowEdits::kNone);
    const LinePins::Line& l = pins_->lines[id];
    if (l.slot == LinePins::kNoSlot) return makeRef(l.offset, {l.start, l.end, l.text});
    // The line's long lengths still lie in their entry: no new one.
    Ref r;
    r.lo = static_cast<std::uint32_t>(l.offset);
    r.hi = static_cast<std::uint32_t>(l.offset >> 32) | (kBig << 8);
    r.text = l.slot;
    return r;
}

void SubtitleList::reserveEdit(std::size_t pins, bool inserting) {
    if (inserting) index_.grow(sizeof(Ref));
    if (!recording_) return;
    std::vector<RowEdits::Op>& ops = recording_->ops_;
    if (ops.size() == ops.capacity() && ops.size() >= kBigRecord) {
        // A command that changes many rows (Replace All over a million) grows its record by
        // four at a time: each move of the record to a bigger block costs fresh pages, and
        // those moves took as long as the rest of the recording.
        if (ops.size() > ops.max_size() / 4) throw std::bad_alloc();
        ops.reserve(ops.size() * 4);
    } else {
        ReserveMore(ops, 1);
    }
    pins_->reserve(pins);
}

void SubtitleList::reserveSteps(const RowEdits& edits, bool back) {
    // The most rows the list holds at once on the way.
    std::size_t rows = count(), peak = rows;
    const std::size_t n = edits.ops_.size();
    for (std::size_t j = 0; j < n; ++j) {
        const RowEdits::Op& op = edits.ops_[back ? n - 1 - j : j];
        if (op.kind == RowEdits::Kind::Change) continue;
        if ((op.kind == RowEdits::Kind::Insert) == back)
            --rows;
        else
            peak = std::max(peak, ++rows);
    }
    if (peak > count()) index_.grow((peak - count()) * sizeof(Ref));
}

void SubtitleList::abandonRecording() noexcept {
    RowEdits* edits = recording_;
    recording_ = nullptr;
    if (!edits) return;
    // The index never shrinks while a recording runs, and each pinned line keeps its lengths'
    // entry: taking the operations back needs no memory.
    for (std::size_t k = edits->ops_.size(); k-- > 0;)
        step(*edits, k, true);
    edits->release();
}

RowView SubtitleList::pinnedRow([[maybe_unused]] const RowEdits& edits, std::uint32_t id) const {
    assert(edits.pins_ == pins_ && id != RowEdits::kNone);
    const LinePins::Line& l = pins_->lines[id];
    const Lengths len = pinnedLengths(l);
    const char* p = bytes_.data() + l.offset + 1;
    return {std::string_view(p, len.start), std::string_view(p + len.start + 2, len.end),
            std::string_view(p + len.start + 3 + len.end, len.text)};
}

void SubtitleList::record(RowEdits::Kind kind, std::size_t row, std::uint32_t before,
                          std::uint32_t after, std::size_t oldBytes) {
    recording_->ops_.push_back({row, before, after, kind});
    recording_->oldBytes_ += oldBytes;
}

void SubtitleList::undo(const RowEdits& edits, std::size_t k) {
    if (k + 1 == edits.ops_.size()) reserveSteps(edits, true);
    step(edits, k, true);
}

void SubtitleList::redo(const RowEdits& edits, std::size_t k) {
    if (k == 0) reserveSteps(edits, false);
    step(edits, k, false);
}

// Undo and redo are mirror images: an insert undone is a remove redone, and a change points the
// row at its line from before or after the edit.
void SubtitleList::step(const RowEdits& edits, std::size_t k, bool back) {
    assert(!recording_);
    const RowEdits::Op& op = edits.ops_[k];
    if (op.kind == RowEdits::Kind::Change) {
        const std::size_t was = line(refs()[op.row]).size();
        const Ref ref = pinnedRef(edits, back ? op.before : op.after);
        refs()[op.row] = ref;
        live_ = live_ - was + line(ref).size();
        dead_ = Less(dead_ + was, line(ref).size());
    } else if ((op.kind == RowEdits::Kind::Insert) == back) {
        const std::size_t size = line(refs()[op.row]).size();
        Ref* r = refs();
        std::memmove(r + op.row, r + op.row + 1, (count() - op.row - 1) * sizeof(Ref));
        index_.resize(index_.size() - sizeof(Ref));
        live_ -= size;
        dead_ += size;
    } else {
        const Ref ref = pinnedRef(edits, back ? op.before : op.after);
        insertRef(op.row, ref);
        live_ += line(ref).size();
        dead_ = Less(dead_, line(ref).size());
    }
}

void SubtitleList::undo(const RowEdits& edits) {
    assert(!recording_);
    reserveSteps(edits, true);
    for (std::size_t k = edits.ops_.size(); k-- > 0;)
        step(edits, k, true);
}

void SubtitleList::redo(const RowEdits& edits) {
    assert(!recording_);
    reserveSteps(edits, false);
    for (std::size_t k = 0; k < edits.ops_.size(); ++k)
        step(edits, k, false);
}

bool SubtitleList::changesNothing(const RowEdits& edits) const {
    if (edits.pins_ != pins_) return edits.empty();
    for (const RowEdits::Op& op : edits.ops_) {
        if (op.kind != RowEdits::Kind::Change) return false;
        const LinePins::Line& before = pins_->lines[op.before];
        const LinePins::Line& after = pins_->lines[op.after];
        if (before.start != after.start || before.end != after.end || before.text != after.text)
            return false;
        if (std::memcmp(bytes_.data() + before.offset, bytes_.data() + after.offset,
                        before.size()) != 0)
            return false;
    }
    return true;
}

RowView SubtitleList::at(std::size_t i) const {
    assert(i < count());
    const Line l = line(refs()[i]);
    const char* p = bytes_.data() + l.offset + 1;
    return {std::string_view(p, l.len.start), std::string_view(p + l.len.start + 2, l.len.end),
            std::string_view(p + l.len.start + 3 + l.len.end, l.len.text)};
}

SubtitleList::Ref SubtitleList::makeRef(std::size_t offset, Lengths len) {
    if (offset > kMaxOffset)
        throw std::length_error(QT_TRANSLATE_NOOP("Error", "The subtitle list is too large"));
    Ref r;
    r.lo = static_cast<std::uint32_t>(offset);
    if (len.start < kBig && len.end <= kBig && len.text <= UINT32_MAX) {
        r.hi = static_cast<std::uint32_t>(offset >> 32) |
               static_cast<std::uint32_t>(len.start << 8) |
               static_cast<std::uint32_t>(len.end << 20);
        r.text = static_cast<std::uint32_t>(len.text);
    } else {
        if (big_.size() >= UINT32_MAX)
            throw std::length_error(QT_TRANSLATE_NOOP("Error", "The subtitle list is too large"));
        r.hi = static_cast<std::uint32_t>(offset >> 32) | (kBig << 8);
        r.text = static_cast<std::uint32_t>(big_.size());
        big_.push_back(len);
    }
    return r;
}

void SubtitleList::indexLine(std::size_t line, std::size_t start, std::size_t end,
                             std::size_t text) {
    const Ref r = makeRef(line, {start, end, text});
    lastFind_.valid = false;
    std::memcpy(index_.grow(sizeof(Ref)), &r, sizeof(Ref));
    index_.resize(index_.size() + sizeof(Ref));
    live_ += start + end + text + 4;
}

SubtitleList::Ref SubtitleList::writeLine(std::string_view start, std::string_view end,
                                          std::string_view text) {
    // Texts that lie in this buffer (another row's) move with it when it grows: copy them first.
    const char* const lo = bytes_.data();
    const char* const hi = lo + bytes_.size();
    auto inside = [&](std::string_view s) { return !s.empty() && s.data() >= lo && s.data() < hi; };
    if (inside(start) || inside(end) || inside(text)) {
        const SubtitleRow copy{std::string(start), std::string(end), std::string(text)};
        return writeLine(copy.start, copy.end, copy.text);
    }
    const std::size_t size = start.size() + end.size() + text.size() + 6;
    const std::size_t offset = bytes_.size();
    char* p = bytes_.grow(size);
    *p++ = '{';
    p = Put(p, start);
    *p++ = '}';
    *p++ = '{';
    p = Put(p, end);
    *p++ = '}';
    p = Put(p, text);
    *p++ = '\r';
    *p++ = '\n';
    const Ref r = makeRef(offset, {start.size(), end.size(), text.size()});
    bytes_.resize(offset + size);
    live_ += size - 2;
    return r;
}

SubtitleList::Ref SubtitleList::writeLine(const Line& old, std::string_view text) {
    const char* const lo = bytes_.data();
    if (!text.empty() && text.data() >= lo && text.data() < lo + bytes_.size()) {
        const std::string copy(text);
        return writeLine(old, copy);
    }
    // "{start}{end}" comes over from the old line, found again after the buffer grew.
    const std::size_t head = old.len.start + old.len.end + 4;
    const std::size_t size = head + text.size() + 2;
    const std::size_t offset = bytes_.size();
    char* p = bytes_.grow(size);
    std::memcpy(p, bytes_.data() + old.offset, head);
    p = Put(p + head, text);
    *p++ = '\r';
    *p++ = '\n';
    const Ref r = makeRef(offset, {old.len.start, old.len.end, text.size()});
    bytes_.resize(offset + size);
    live_ += size - 2;
    return r;
}

void SubtitleList::insertRef(std::size_t i, Ref ref) {
    const std::size_t n = count();
    index_.grow(sizeof(Ref));
    Ref* r = refs();
    std::memmove(r + i + 1, r + i, (n - i) * sizeof(Ref));
    r[i] = ref;
    index_.resize(index_.size() + sizeof(Ref));
}

void SubtitleList::append(std::string_view start, std::string_view end, std::string_view text) {
    insertRow(count(), start, end, text);
}

void SubtitleList::insert(std::size_t i, const SubtitleRow& row) {
    assert(i <= count());
    insertRow(i, row.start, row.end, row.text);
}

void SubtitleList::insertRow(std::size_t i, std::string_view start, std::string_view end,
                             std::string_view text) {
    // Everything that can fail comes before the list changes: the room, then the line (the
    // last that can fail, and which changes nothing when it does).
    reserveEdit(1, true);
    const Ref ref = writeLine(start, end, text);
    const std::uint32_t after = recording_ ? pin(ref) : RowEdits::kNone;
    insertRef(i, ref);
    if (recording_) record(RowEdits::Kind::Insert, i, RowEdits::kNone, after, 0);
}

void SubtitleList::remove(std::size_t i) {
    assert(i < count());
    reserveEdit(1, false);
    const std::size_t n = count();
    Ref* r = refs();
    const std::size_t size = line(r[i]).size();
    if (recording_) record(RowEdits::Kind::Remove, i, pin(r[i]), RowEdits::kNone, size);
    live_ -= size;
    dead_ += size;
    std::memmove(r + i, r + i + 1, (n - i - 1) * sizeof(Ref));
    index_.resize(index_.size() - sizeof(Ref));
    if (n == 1 && !hasPins()) {
        clear();
        return;
    }
    compactIfWasteful();
}

void SubtitleList::replace(std::size_t i, const SubtitleRow& row) {
    assert(i < count());
    reserveEdit(2, false);
    const Ref ref = writeLine(row.start, row.end, row.text);
    const std::size_t size = line(refs()[i]).size();
    if (recording_) {
        const std::uint32_t before = pin(refs()[i]);
        record(RowEdits::Kind::Change, i, before, pin(ref), size);
    }
    refs()[i] = ref;
    live_ -= size;
    dead_ += size;
    compactIfWasteful();
}

void SubtitleList::clear() {
    lastFind_.valid = false;
    if (hasPins()) {
        // The history still needs lines of the buffer: the rows go, the bytes stay.
        index_.release();
        dead_ = bytes_.size();
        live_ = 0;
        return;
    }
    bytes_.release();
    index_.release();
    std::vector<Lengths>().swap(big_);
    live_ = dead_ = 0;
}

void SubtitleList::setText(std::size_t i, std::string_view text) {
    assert(i < count());
    const Line old = line(refs()[i]);
    // A pinned line is never written over; the new text goes to the buffer's end.
    if (text.size() <= old.len.text && !recording_ && !hasPins()) {
        // The new text goes over the old one; CR LF after it where there is room, so that the
        // line still goes out in one piece on Save.
        char* p = bytes_.data() + old.offset + 1 + old.len.start + 3 + old.len.end;
        if (!text.empty()) std::memmove(p, text.data(), text.size());
        const std::size_t left = old.len.text - text.size();
        if (left >= 2) {
            p[text.size()] = '\r';
            p[text.size() + 1] = '\n';
        }
        const Lengths len{old.len.start, old.len.end, text.size()};
        Ref& r = refs()[i];
        // A row whose lengths lie aside keeps its entry there: a new one each time would pile up
        // without ever counting as dead bytes.
        if (((r.hi >> 8) & kBig) == kBig)
            big_[r.text] = len;
        else
            r = makeRef(old.offset, len);
        live_ -= left;
        dead_ += left;
    } else {
        reserveEdit(2, false);
        const Ref ref = writeLine(old, text);
        if (recording_) {
            const std::uint32_t before = pin(refs()[i]);
            record(RowEdits::Kind::Change, i, before, pin(ref), old.size());
        }
        refs()[i] = ref;
        live_ -= old.size();
        dead_ += old.size();
    }
    compactIfWasteful();
}

void SubtitleList::compactIfWasteful() noexcept {
    std::size_t pinned = 0;
    if (pins_) {
        dead_ += pins_->released;
        pins_->released = 0;
        pinned = pins_->bytes;
    }
    if (dead_ <= live_ + pinned) return;
    try {
        compact(pinned);
    } catch (const std::bad_alloc&) {
        // The rows stay where they are, with the bytes no row uses; a later change tries again.
    }
}

void SubtitleList::compact(std::size_t pinned) {
    // Each row's line goes over, in list order, to a buffer just big enough, with CR LF; then
    // each pinned line that no row holds, once however often it is pinned. All memory is taken
    // first: once the lines move, nothing can fail.
    const std::size_t n = count();
    std::vector<std::pair<std::size_t, std::uint32_t>> byOffset; // pinned lines, by old offset
    std::size_t bigLines = 0;
    if (hasPins()) {
        byOffset.reserve(pins_->active());
        pinned = 0; // the pins' own count may cut a long line short: the room comes from here
        for (std::size_t id = 0; id < pins_->lines.size(); ++id) {
            const LinePins::Line& l = pins_->lines[id];
            if (l.offset == LinePins::kFree) continue;
            byOffset.emplace_back(l.offset, std::uint32_t(id));
            const Lengths len = pinnedLengths(l);
            pinned += len.start + len.end + len.text + 4;
            if (l.slot != LinePins::kNoSlot) ++bigLines;
        }
        std::sort(byOffset.begin(), byOffset.end());
    }
    std::vector<char> moved(byOffset.size(), 0);
    const Ref* const old = refs();
    for (std::size_t i = 0; i < n; ++i)
        if (((old[i].hi >> 8) & kBig) == kBig) ++bigLines;
    std::vector<Lengths> freshBig;
    freshBig.reserve(bigLines);
    HugeBuffer fresh;
    fresh.reserve(live_ + 2 * n + (byOffset.empty() ? 0 : pinned + 2 * byOffset.size()));

    // A record for a line at `to`; long lengths get an entry of their own in the new side list.
    auto place = [&](std::size_t to, const Lengths& len) {
        Ref r;
        r.lo = static_cast<std::uint32_t>(to);
        if (len.start < kBig && len.end <= kBig && len.text <= UINT32_MAX) {
            r.hi = static_cast<std::uint32_t>(to >> 32) |
                   static_cast<std::uint32_t>(len.start << 8) |
                   static_cast<std::uint32_t>(len.end << 20);
            r.text = static_cast<std::uint32_t>(len.text);
        } else {
            r.hi = static_cast<std::uint32_t>(to >> 32) | (kBig << 8);
            r.text = static_cast<std::uint32_t>(freshBig.size());
            freshBig.push_back(len); // room taken above
        }
        return r;
    };
    // The pins of the line at old offset `from` now lie at `to`, with its record `r`.
    auto movePins = [&](std::size_t from, std::size_t to, const Ref& r) {
        const bool big = ((r.hi >> 8) & kBig) == kBig;
        auto it = std::lower_bound(byOffset.begin(), byOffset.end(),
                                   std::make_pair(from, std::uint32_t(0)));
        for (; it != byOffset.end() && it->first == from; ++it) {
            LinePins::Line& l = pins_->lines[it->second];
            l.offset = to;
            l.slot = big ? r.text : LinePins::kNoSlot;
            moved[std::size_t(it - byOffset.begin())] = 1;
        }
    };
    Ref* r = refs();
    char* const base = fresh.data();
    std::size_t to = 0;
    auto copyLine = [&](std::size_t from, std::size_t size) {
        std::memcpy(base + to, bytes_.data() + from, size);
        base[to + size] = '\r';
        base[to + size + 1] = '\n';
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Line l = line(r[i]);
        const std::size_t size = l.size();
        copyLine(l.offset, size);
        r[i] = place(to, l.len);
        if (!byOffset.empty()) movePins(l.offset, to, r[i]);
        to += size + 2;
    }
    for (std::size_t k = 0; k < byOffset.size(); ++k) {
        if (moved[k]) continue;
        const std::size_t from = byOffset[k].first;
        const Lengths len = pinnedLengths(pins_->lines[byOffset[k].second]);
        const std::size_t size = len.start + len.end + len.text + 4;
        copyLine(from, size);
        movePins(from, to, place(to, len));
        to += size + 2;
    }
    fresh.resize(to);
    bytes_ = std::move(fresh);
    big_ = std::move(freshBig);
    dead_ = 0;
}

std::optional<std::size_t> SubtitleList::findByStart(std::size_t from,
                                                     std::string_view text) const {
    const std::size_t n = count();
    from = std::min(from, n);
    if (lastFind_.valid && lastFind_.from == from && lastFind_.text == text) return lastFind_.found;
    // Most rows differ from the text in the start's length, which the row's record holds: the
    // search reads their bytes only where the lengths agree.
    const auto matches = [&](std::size_t i) {
        return line(refs()[i]).len.start == text.size() &&
               EqualIgnoringAsciiCase(at(i).start, text);
    };
    std::optional<std::size_t> found;
    for (std::size_t i = from; i < n && !found; ++i)
        if (matches(i)) found = i;
    for (std::size_t i = 0; i < from && !found; ++i)
        if (matches(i)) found = i;
    lastFind_ = {true, from, std::string(text), found};
    return found;
}

std::vector<SubtitleRow> SubtitleList::rows() const {
    std::vector<SubtitleRow> out;
    out.reserve(count());
    for (std::size_t i = 0; i < count(); ++i)
        out.push_back(at(i).toRow());
    return out;
}

void SubtitleList::assign(const std::vector<SubtitleRow>& rows) {
    clear();
    std::size_t size = 0;
    for (const SubtitleRow& row : rows)
        size += row.start.size() + row.end.size() + row.text.size() + 6;
    bytes_.reserve(size);
    reserveRows(rows.size());
    for (const SubtitleRow& row : rows)
        append(row);
}

} // namespace lintaro
