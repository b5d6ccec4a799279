/*
 * Turns list changes into checksummed binary records and plays such records back into a session.
 * The Append functions for records put the payload between BeginRecord, which leaves length and
 * checksum as zeros, and EndRecord, which fills them in once the size is known. ReadSession takes
 * the records in file order, checks bounds and checksum, and hands the payload to ApplyRecord,
 * which parses it with a Cursor. Edits hold row numbers rather than whole lists, so they replay
 * correctly only on top of the records before them. Writer and reader share no layout description:
 * a payload changed on one side must be changed on the other.
 */
#include "document/session.h"

#include <array>
#include <cstring>
#include <optional>

namespace lintaro {

namespace {

constexpr char kMagic[8] = {'L', 'I', 'N', 'T', 'S', 'E', 'S', 'S'};
// 8 magic bytes and the 4-byte version, so the first record starts at offset 12.
constexpr std::size_t kHeaderBytes = sizeof(kMagic) + 4;
// length (8), checksum (4), type (1)
constexpr std::size_t kRecordHead = 13;

// ---- CRC-32C (Castagnoli), with the processor's instruction where it has one ----

constexpr std::uint32_t kPolynomial = 0x82F63B78u;

// Tables for folding in eight bytes per step. t[0] advances the checksum over one byte; t[k] gives
// the effect of a byte followed by k zero bytes, which is why each table is derived from the one
// before.
struct Crc32cTables {
    std::array<std::array<std::uint32_t, 256>, 8> t{};
    constexpr Crc32cTables() {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (c >> 1) ^ kPolynomial : c >> 1;
            t[0][i] = c;
        }
        // Needs t[0] complete, since any of its entries may be looked up here.
        for (std::uint32_t i = 0; i < 256; ++i)
            for (std::size_t k = 1; k < 8; ++k)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    }
};
constexpr Crc32cTables kTables;

// Works on the raw running state; Crc32c does the inversions before and after.
std::uint32_t Crc32cTable(const unsigned char* p, std::size_t n, std::uint32_t c) {
    const auto& t = kTables.t;
    while (n >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        w ^= c;
        // On a little-endian machine the low byte of w is the first in memory. Seven bytes follow
        // it, so it takes t[7]; the last byte takes t[0].
        c = t[7][w & 0xFF] ^ t[6][(w >> 8) & 0xFF] ^ t[5][(w >> 16) & 0xFF] ^
            t[4][(w >> 24) & 0xFF] ^ t[3][(w >> 32) & 0xFF] ^ t[2][(w >> 40) & 0xFF] ^
            t[1][(w >> 48) & 0xFF] ^ t[0][w >> 56];
        p += 8;
        n -= 8;
    }
    while (n-- > 0)
        c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return c;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The target attribute allows the SSE4.2 instruction in this function alone, so call it only when
// kHardwareCrc is true. It gives the same result as Crc32cTable, so a file's checksums do not
// depend on the processor that wrote it.
__attribute__((target("sse4.2"))) std::uint32_t Crc32cHardware(const unsigned char* p,
                                                               std::size_t n, std::uint32_t c) {
    std::uint64_t c64 = c;
    while (n >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        c64 = __builtin_ia32_crc32di(c64, w);
        p += 8;
        n -= 8;
    }
    // The state fills just the low 32 bits of the 64-bit operand, so the cast loses nothing.
    c = static_cast<std::uint32_t>(c64);
    while (n-- > 0)
        c = __builtin_ia32_crc32qi(c, *p++);
    return c;
}
const bool kHardwareCrc = __builtin_cpu_supports("sse4.2");
#endif

// ---- writing ----
// Records are written into HugeBuffers: a list-wide record is tens of megabytes, which fresh
// small pages would make slow to fill.

void PutFixed(HugeBuffer& out, std::uint64_t v, int bytes) {
    // Low byte first whatever the machine's own order, and at most 8 bytes: 258 in 4 bytes is
    // written as 2, 1, 0, 0.
    char buf[8];
    for (int i = 0; i < bytes; ++i)
        buf[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out.append(buf, std::size_t(bytes));
}

void PutByte(HugeBuffer& out, char c) {
    out.append(&c, 1);
}

// Seven bits per byte, low group first, the high bit set on all but the last byte: 300 becomes
// 0xAC 0x02. Nothing is checked here, so the caller must provide the room.
char* PutVarint(char* p, std::uint64_t v) {
    while (v >= 0x80) {
        *p++ = static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<char>(v);
    return p;
}

// Must agree with PutVarint, because room is measured with it: 0 and 127 take one byte, 128 takes
// two.
std::size_t VarintSize(std::uint64_t v) {
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

void PutVarint(HugeBuffer& out, std::uint64_t v) {
    // 64 bits in groups of seven need at most 10 bytes.
    char buf[10];
    out.append(buf, std::size_t(PutVarint(buf, v) - buf));
}

void PutBytes(HugeBuffer& out, std::string_view s) {
    PutVarint(out, s.size());
    out.append(s.data(), s.size());
}

char* PutBytes(char* p, std::string_view s) {
    p = PutVarint(p, s.size());
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

// The order of the fields is the one ReadAttributes expects.
void PutAttributes(HugeBuffer& out, const ListAttributes& a) {
    PutBytes(out, a.codePage);
    PutBytes(out, a.detectedCodePage);
    PutBytes(out, a.fileName);
    PutByte(out, a.loaded ? 1 : 0);
}

// Starts a record: its head, to be filled in by EndRecord, and the change's time.
std::size_t BeginRecord(HugeBuffer& out, SessionRecord type, std::int64_t time) {
    // An offset rather than a pointer, so it stays right even if the buffer moves while the
    // payload grows.
    const std::size_t at = out.size();
    const char head[kRecordHead] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<char>(type)};
    out.append(head, kRecordHead);
    PutFixed(out, static_cast<std::uint64_t>(time), 8);
    return at;
}

// Takes everything from `at` to the end of the buffer as this record, so a record must be ended
// before the next one is begun.
void EndRecord(HugeBuffer& out, std::size_t at) {
    // The time counts as payload but the type byte does not: a Clean record has length 8.
    const std::uint64_t length = out.size() - at - kRecordHead;
    char* head = out.data() + at;
    for (int i = 0; i < 8; ++i)
        head[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    std::uint32_t crc = Crc32c(std::string_view(head, 8));
    // Skips the checksum's own bytes 8 to 11 and continues the first sum over the type and the
    // payload.
    crc = Crc32c(std::string_view(head + 12, out.size() - at - 12), crc);
    for (int i = 0; i < 4; ++i)
        head[8 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
}

// Room for `size` more bytes, written through the pointer returned; Commit marks them used.
char* Room(HugeBuffer& out, std::size_t size) {
    return out.grow(size);
}

// ---- reading ----

// Thrown inside the reader where a record's payload does not read as its type says.
struct Malformed {};

// Reads bytes from front to back. All reads go through take, which checks the bounds, so a wrong
// length ends in Malformed and not in a read past the end. The views handed out point into the
// caller's bytes and live no longer than those.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}
    bool atEnd() const { return rest_.empty(); }
    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1)[0]); }
    std::uint64_t fixed(int bytes) {
        const std::string_view s = take(std::size_t(bytes));
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= std::uint64_t(static_cast<unsigned char>(s[std::size_t(i)])) << (8 * i);
        return v;
    }
    std::uint64_t varint() {
        std::uint64_t v = 0;
        // Stops after ten bytes: if the tenth still announces another, the value is refused. 0xAC
        // 0x02 reads back as 44 + (2 << 7) = 300.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = byte();
            v |= std::uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        throw Malformed{};
    }
    std::string_view bytes() {
        const std::uint64_t n = varint();
        // Compared as 64 bits before the cast, so a huge length cannot be cut down to a plausible
        // one.
        if (n > rest_.size()) throw Malformed{};
        return take(std::size_t(n));
    }
    // A count of items that each take at least `least` bytes: never more than could be there.
    std::size_t count(std::size_t least) {
        const std::uint64_t n = varint();
        // Dividing avoids the overflow that n * least could have. With 10 bytes left and least 3,
        // a count of 4 is refused, so callers can reserve memory by the result.
        if (n > rest_.size() / least) throw Malformed{};
        return std::size_t(n);
    }

private:
    std::string_view take(std::size_t n) {
        if (n > rest_.size()) throw Malformed{};
        const std::string_view s = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return s;
    }
    std::string_view rest_;
};

ListSide ReadSide(Cursor& c) {
    const std::uint8_t side = c.byte();
    // The side is used as an index into two-element arrays, so it is checked before the cast.
    if (side > 1) throw Malformed{};
    return static_cast<ListSide>(side);
}

ListAttributes ReadAttributes(Cursor& c) {
    ListAttributes a;
    a.codePage = std::string(c.bytes());
    a.detectedCodePage = std::string(c.bytes());
    a.fileName = std::string(c.bytes());
    const std::uint8_t loaded = c.byte();
    if (loaded > 1) throw Malformed{};
    a.loaded = loaded == 1;
    return a;
}

SubtitleRow ReadRow(Cursor& c) {
    SubtitleRow row;
    row.start = std::string(c.bytes());
    row.end = std::string(c.bytes());
    row.text = std::string(c.bytes());
    return row;
}

// A list's rows as the snapshot holds them, built in one pass as a reader builds a list.
SubtitleList ReadRows(Cursor& c) {
    // A row takes at least three bytes: the one-byte lengths of three empty texts.
    const std::size_t n = c.count(3);
    SubtitleList list;
    list.reserveRows(n);
    HugeBuffer& buffer = list.buffer();
    for (std::size_t i = 0; i < n; ++i) {
        // Declarators are initialised from left to right, so the texts are read in file order.
        const std::string_view start = c.bytes(), end = c.bytes(), text = c.bytes();
        // The 6 is four braces and CR LF. Start "0", end "25" and text "Hi" give 1 + 2 + 2 + 6 =
        // 11 bytes.
        const std::size_t size = start.size() + end.size() + text.size() + 6;
        const std::size_t offset = buffer.size();
        // Fetched anew for each row, since growing the buffer may move it.
        char* p = buffer.grow(size);
        *p++ = '{';
        if (!start.empty()) std::memcpy(p, start.data(), start.size());
        p += start.size();
        *p++ = '}';
        *p++ = '{';
        if (!end.empty()) std::memcpy(p, end.data(), end.size());
        p += end.size();
        *p++ = '}';
        if (!text.empty()) std::memcpy(p, text.data(), text.size());
        p += text.size();
        *p++ = '\r';
        *p++ = '\n';
        buffer.resize(offset + size);
        // The lengths come from the record, so nothing here has to search the line for its braces.
        list.indexLine(offset, start.size(), end.size(), text.size());
    }
    return list;
}

// One edit as read, with its own copy of the row's bytes, kept until the whole record has been
// checked. For a Remove, line stays empty.
struct EditOp {
    RowEdits::Kind kind;
    std::size_t row;
    SubtitleRow line;
};

// Applies one record to the session; the session changes only when the whole record reads.
void ApplyRecord(RecoveredSession& s, SessionRecord type, std::string_view payload) {
    Cursor c(payload);
    // All record types start with the time, but Fields and Clean leave lastChange as it was.
    const auto time = static_cast<std::int64_t>(c.fixed(8));
    switch (type) {
    case SessionRecord::Snapshot: {
        const bool clean = c.byte() != 0;
        const std::size_t n = c.count(4);
        if (n == 0 || n > 2) throw Malformed{};
        // Filled first and moved into the session at the end, so a failure halfway changes
        // nothing. An optional that is already set shows that a side came twice, which is refused.
        std::optional<SubtitleList> lists[2];
        ListAttributes attributes[2];
        for (std::size_t k = 0; k < n; ++k) {
            const int side = static_cast<int>(ReadSide(c));
            if (lists[side]) throw Malformed{};
            attributes[side] = ReadAttributes(c);
            lists[side] = ReadRows(c);
        }
        if (!c.atEnd()) throw Malformed{};
        for (int side = 0; side < 2; ++side) {
            // A side the record does not mention keeps its rows and attributes.
            if (!lists[side]) continue;
            s.lists[side] = std::move(*lists[side]);
            s.attributes[side] = std::move(attributes[side]);
        }
        s.unsaved = !clean;
        s.lastChange = time;
        return;
    }
    case SessionRecord::Edits: {
        const int side = static_cast<int>(ReadSide(c));
        // An edit takes at least two bytes: its kind and a one-byte row number, which is all a
        // Remove has.
        const std::size_t n = c.count(2);
        std::vector<EditOp> ops;
        ops.reserve(n);
        // Every row index is checked against the list as the edits before it leave it.
        std::size_t rows = s.lists[side].count();
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint8_t kind = c.byte();
            const std::uint64_t row = c.varint();
            EditOp op{RowEdits::Kind::Insert, std::size_t(row), {}};
            switch (kind) {
            case 0: // insert
                // Equal is allowed here: inserting at the row count appends.
                if (row > rows) throw Malformed{};
                op.line = ReadRow(c);
                ++rows;
                break;
            case 1: // remove
                // With 2 rows, removing row 2 is refused, but after an insert earlier in the same
                // record there are 3 rows and it is accepted.
                if (row >= rows) throw Malformed{};
                op.kind = RowEdits::Kind::Remove;
                --rows;
                break;
            case 2: // change
                if (row >= rows) throw Malformed{};
                op.kind = RowEdits::Kind::Change;
                op.line = ReadRow(c);
                break;
            default:
                throw Malformed{};
            }
            ops.push_back(std::move(op));
        }
        if (!c.atEnd()) throw Malformed{};
        SubtitleList& list = s.lists[side];
        // Runs in stored order, because each row number already counts on the edits before it.
        for (const EditOp& op : ops) {
            if (op.kind == RowEdits::Kind::Insert)
                list.insert(op.row, op.line);
            else if (op.kind == RowEdits::Kind::Remove)
                list.remove(op.row);
            else
                list.replace(op.row, op.line);
        }
        // Stays set until a Clean record or a clean snapshot follows.
        s.unsaved = true;
        s.lastChange = time;
        return;
    }
    case SessionRecord::Fields: {
        SessionFields fields;
        // The cast restores negative values: -1 is stored as eight 0xFF bytes.
        fields.selectedRow = static_cast<long long>(c.fixed(8));
        const std::size_t n = c.count(2);
        for (std::size_t k = 0; k < n; ++k) {
            // Read in a statement of its own, because the order in which one call's arguments are
            // evaluated is not fixed, and the name comes first in the file.
            std::string name(c.bytes());
            fields.texts.emplace_back(std::move(name), std::string(c.bytes()));
        }
        if (!c.atEnd()) throw Malformed{};
        s.fields = std::move(fields);
        return;
    }
    case SessionRecord::Clean:
        if (!c.atEnd()) throw Malformed{};
        s.unsaved = false;
        return;
    }
    // Reached for a type byte that is no SessionRecord, since ReadSession casts it unchecked.
    throw Malformed{};
}

} // namespace

std::uint32_t Crc32c(std::string_view bytes, std::uint32_t crc) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // The inversion on entry undoes the one on exit of the call before, so summing A and then
    // continuing with B gives the same value as summing both at once.
    crc = ~crc;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (kHardwareCrc) return ~Crc32cHardware(p, bytes.size(), crc);
#endif
    return ~Crc32cTable(p, bytes.size(), crc);
}

std::string SessionFields::text(std::string_view name) const {
    // If a name occurs twice, the first one wins.
    for (const auto& [key, value] : texts)
        if (key == name) return value;
    return {};
}

void AppendSessionHeader(HugeBuffer& out) {
    out.append(kMagic, sizeof(kMagic));
    PutFixed(out, kSessionFormatVersion, 4);
}

void AppendSnapshot(HugeBuffer& out, const std::vector<SessionList>& lists, bool clean,
                    std::int64_t time) {
    const std::size_t at = BeginRecord(out, SessionRecord::Snapshot, time);
    PutByte(out, clean ? 1 : 0);
    PutVarint(out, lists.size());
    for (const SessionList& l : lists) {
        PutByte(out, static_cast<char>(l.side));
        PutAttributes(out, l.attributes);
        const std::size_t n = l.list.count();
        // The rows' size first, so that the bytes are written in one pass into room made once.
        std::size_t size = VarintSize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const RowView r = l.list.at(i);
            size += VarintSize(r.start.size()) + VarintSize(r.end.size()) +
                    VarintSize(r.text.size()) + r.start.size() + r.end.size() + r.text.size();
        }
        // The size is exact: one row of "0", "25" and "Hi" takes 1 byte for the count, 3 for the
        // lengths and 5 for the texts, 9 in all. The resize below counts that many bytes as
        // written, so both loops must cover the same items.
        const std::size_t from = out.size();
        char* p = PutVarint(Room(out, size), n);
        for (std::size_t i = 0; i < n; ++i) {
            const RowView r = l.list.at(i);
            p = PutBytes(p, r.start);
            p = PutBytes(p, r.end);
            p = PutBytes(p, r.text);
        }
        out.resize(from + size);
    }
    EndRecord(out, at);
}

void AppendStepEdits(HugeBuffer& out, const HistoryStep& step, bool undo, const SessionList& now,
                     std::int64_t time) {
    if (step.wholeList) {
        // The list as it now stands is the whole result, so undo makes no difference here. The
        // braces copy two references, not the rows.
        AppendSnapshot(out, {now}, false, time);
        return;
    }
    const std::size_t at = BeginRecord(out, SessionRecord::Edits, time);
    PutByte(out, static_cast<char>(step.side));
    const auto& ops = step.edits.ops();
    // Taken back, the operations run last to first, each the mirror of itself.
    const auto kindOf = [undo](RowEdits::Kind kind) {
        if (undo && kind == RowEdits::Kind::Insert) return RowEdits::Kind::Remove;
        if (undo && kind == RowEdits::Kind::Remove) return RowEdits::Kind::Insert;
        // A Change mirrors to a Change; what differs is whether its before or its after row is
        // written.
        return kind;
    };
    // Reversed so that each row number fits again on replay: Insert at 0, then Remove at 5, is
    // written when undone as Insert at 5, then Remove at 0.
    const auto opAt = [&](std::size_t k) -> const RowEdits::Op& {
        return undo ? ops[ops.size() - 1 - k] : ops[k];
    };
    // The size first, so that a list-wide step (Replace All) is written in one pass into room
    // made once.
    std::size_t size = VarintSize(ops.size());
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const RowEdits::Op& op = opAt(k);
        size += 1 + VarintSize(op.row);
        if (kindOf(op.kind) == RowEdits::Kind::Remove) continue;
        // Not list.at(op.row): a later edit of the same step may have moved or replaced that row.
        const RowView r = now.list.pinnedRow(step.edits, undo ? op.before : op.after);
        size += VarintSize(r.start.size()) + VarintSize(r.end.size()) + VarintSize(r.text.size()) +
                r.start.size() + r.end.size() + r.text.size();
    }
    const std::size_t from = out.size();
    char* p = PutVarint(Room(out, size), ops.size());
    // Must skip the same operations as the size loop, or the bytes written would not match the
    // room made.
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const RowEdits::Op& op = opAt(k);
        const RowEdits::Kind kind = kindOf(op.kind);
        *p++ = static_cast<char>(kind == RowEdits::Kind::Insert   ? 0
                                 : kind == RowEdits::Kind::Remove ? 1
                                                                  : 2);
        // The row number follows the kind byte, whose 0, 1 and 2 are the cases ApplyRecord
        // switches on.
        p = PutVarint(p, op.row);
        if (kind == RowEdits::Kind::Remove) continue;
        const RowView r = now.list.pinnedRow(step.edits, undo ? op.before : op.after);
        p = PutBytes(p, r.start);
        p = PutBytes(p, r.end);
        p = PutBytes(p, r.text);
    }
    out.resize(from + size);
    EndRecord(out, at);
}

void AppendFields(HugeBuffer& out, const SessionFields& fields, std::int64_t time) {
    const std::size_t at = BeginRecord(out, SessionRecord::Fields, time);
    PutFixed(out, static_cast<std::uint64_t>(fields.selectedRow), 8);
    PutVarint(out, fields.texts.size());
    for (const auto& [name, text] : fields.texts) {
        PutBytes(out, name);
        PutBytes(out, text);
    }
    EndRecord(out, at);
}

void AppendClean(HugeBuffer& out, std::int64_t time) {
    // BeginRecord runs first, as the argument, and the time it writes is the whole payload.
    EndRecord(out, BeginRecord(out, SessionRecord::Clean, time));
}

RecoveredSession ReadSession(std::string_view bytes) {
    // The size is tested first, so memcmp and the version read stay within the bytes.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
        throw SessionError(QT_TRANSLATE_NOOP("Error", "The file is not a session file."));
    Cursor header(bytes.substr(sizeof(kMagic), 4));
    // Versions must be equal: older formats are refused as well as later ones.
    if (header.fixed(4) != kSessionFormatVersion)
        throw SessionError(
            QT_TRANSLATE_NOOP("Error", "The session was written by another version of Lintaro."));
    RecoveredSession s;
    std::size_t at = kHeaderBytes;
    while (at < bytes.size()) {
        const std::string_view rest = bytes.substr(at);
        if (rest.size() < kRecordHead) break;
        Cursor head(rest);
        const std::uint64_t length = head.fixed(8);
        const auto crc = static_cast<std::uint32_t>(head.fixed(4));
        // The subtraction cannot wrap, because rest holds at least kRecordHead bytes, whereas
        // adding to a huge length could.
        if (length > rest.size() - kRecordHead) break;
        // The same order as in EndRecord: the length first, then from offset 12 on. The + 1 is the
        // type byte.
        const std::uint32_t actual =
            Crc32c(rest.substr(12, std::size_t(length) + 1), Crc32c(rest.substr(0, 8)));
        // Later records are not tried either: their row numbers count on this one having been
        // applied.
        if (actual != crc) break;
        const auto type = static_cast<SessionRecord>(rest[12]);
        try {
            ApplyRecord(s, type, rest.substr(kRecordHead, std::size_t(length)));
        } catch (const Malformed&) {
            // The session was not touched, and `at` still points to this record's start, so it
            // counts as part of the damaged end.
            break;
        }
        // Moves on only after the record was applied. A file of the header and one Clean record
        // ends at 12 + 13 + 8 = 33; with 5 torn bytes behind it, goodBytes is 33 and damagedEnd is
        // true.
        at += kRecordHead + std::size_t(length);
    }
    s.goodBytes = at;
    s.damagedEnd = at < bytes.size();
    return s;
}

} // namespace lintaro
