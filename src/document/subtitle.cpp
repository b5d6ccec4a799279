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

char* Put(char* p, std::string_view s) {
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

} // namespace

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

void SubtitleList::insertRef(std::size_t i, Ref ref) {
    const std::size_t n = count();
    index_.grow(sizeof(Ref));
    Ref* r = refs();
    std::memmove(r + i + 1, r + i, (n - i) * sizeof(Ref));
    r[i] = ref;
    index_.resize(index_.size() + sizeof(Ref));
}

void SubtitleList::append(std::string_view start, std::string_view end, std::string_view text) {
    insertRef(count(), writeLine(start, end, text));
}

void SubtitleList::insert(std::size_t i, const SubtitleRow& row) {
    assert(i <= count());
    insertRef(i, writeLine(row.start, row.end, row.text));
}

void SubtitleList::remove(std::size_t i) {
    assert(i < count());
    const std::size_t n = count();
    Ref* r = refs();
    const std::size_t size = line(r[i]).size();
    live_ -= size;
    dead_ += size;
    std::memmove(r + i, r + i + 1, (n - i - 1) * sizeof(Ref));
    index_.resize(index_.size() - sizeof(Ref));
    if (n == 1) {
        clear();
        return;
    }
    compactIfWasteful();
}

void SubtitleList::replace(std::size_t i, const SubtitleRow& row) {
    assert(i < count());
    const Ref ref = writeLine(row.start, row.end, row.text);
    const std::size_t size = line(refs()[i]).size();
    refs()[i] = ref;
    live_ -= size;
    dead_ += size;
    compactIfWasteful();
}

void SubtitleList::clear() {
    bytes_.release();
    index_.release();
    std::vector<Lengths>().swap(big_);
    live_ = dead_ = 0;
}

void SubtitleList::setText(std::size_t i, std::string_view text) {
    assert(i < count());
    const Line old = line(refs()[i]);
    if (text.size() <= old.len.text) {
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
        const RowView row = at(i);
        refs()[i] = writeLine(row.start, row.end, text);
        live_ -= old.size();
        dead_ += old.size();
    }
    compactIfWasteful();
}

void SubtitleList::compactIfWasteful() {
    if (dead_ <= live_) return;
    // Each row's line goes over, in list order, to a buffer just big enough, with CR LF.
    const std::size_t n = count();
    HugeBuffer fresh;
    fresh.reserve(live_ + 2 * n);
    std::vector<Lengths> oldBig;
    oldBig.swap(big_);
    Ref* r = refs();
    char* const base = fresh.data();
    std::size_t to = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Line l{r[i].lo | (std::size_t(r[i].hi & 0xFF) << 32),
               {(r[i].hi >> 8) & kBig, r[i].hi >> 20, r[i].text}};
        if (l.len.start == kBig) l.len = oldBig[r[i].text];
        const std::size_t size = l.size();
        std::memcpy(base + to, bytes_.data() + l.offset, size);
        base[to + size] = '\r';
        base[to + size + 1] = '\n';
        r[i] = makeRef(to, l.len);
        to += size + 2;
    }
    fresh.resize(to);
    bytes_ = std::move(fresh);
    dead_ = 0;
}

std::optional<std::size_t> SubtitleList::findByStart(std::size_t from,
                                                     std::string_view text) const {
    const std::size_t n = count();
    from = std::min(from, n);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t i = from + k;
        if (i >= n) i -= n;
        if (EqualIgnoringAsciiCase(at(i).start, text)) return i;
    }
    return std::nullopt;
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
