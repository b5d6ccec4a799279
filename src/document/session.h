#pragma once
// The session on disk: a log of what each command did to the lists, written as it happens, from
// which a later start rebuilds both lists after a crash.
//
// A session file is a header ("LINTSESS" and a format version) and then records, each
//   length (8 bytes, little-endian) | checksum (4 bytes) | type (1 byte) | payload (length bytes)
// where the checksum is the CRC-32C of the length, the type and the payload. The records are a
// list's snapshot (its attributes and all its rows), the row edits of one step (each change with
// the row's new bytes), the window's fields, and a mark that the lists match their files (after
// a Load or a Save). Reading stops at the first record that is cut short or does not match its
// checksum: everything before it is restored, nothing of it.
#include "document/errors.h"
#include "document/history.h"
#include "document/huge_buffer.h"
#include "document/subtitle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lintaro {

inline constexpr std::uint32_t kSessionFormatVersion = 1;

// A session file that cannot be read at all (not a session, or a format of a later version).
struct SessionError : Error {
    using Error::Error;
};

// What the window keeps besides the lists: the selected destination row and the texts of its
// fields, by name (UTF-8).
struct SessionFields {
    long long selectedRow = -1;
    std::vector<std::pair<std::string, std::string>> texts;
    // The text kept under `name` (empty when there is none).
    std::string text(std::string_view name) const;
    friend bool operator==(const SessionFields&, const SessionFields&) = default;
};

enum class SessionRecord : std::uint8_t { Snapshot = 1, Edits = 2, Fields = 3, Clean = 4 };

// The CRC-32C of bytes, continuing from `crc` (0 to start).
std::uint32_t Crc32c(std::string_view bytes, std::uint32_t crc = 0);

// Appends the bytes a session file starts with.
void AppendSessionHeader(HugeBuffer& out);

// Each appends one whole record to `out`. `time` is when the change happened (milliseconds since
// the epoch). Snapshot: lists replaced whole, with their attributes, in one record (a Load
// replaces both at once; `clean` when they match their files). Step edits: what applying a step
// (push or redo: undo false) or taking it back (undo true) did to the list of its side, `now`
// being that list as the step left it; a whole-list step is written as the snapshot of `now`.
// Fields: the window's fields. Clean: the lists now match their files.
struct SessionList {
    ListSide side;
    const ListAttributes& attributes;
    const SubtitleList& list;
};
void AppendSnapshot(HugeBuffer& out, const std::vector<SessionList>& lists, bool clean,
                    std::int64_t time);
void AppendStepEdits(HugeBuffer& out, const HistoryStep& step, bool undo, const SessionList& now,
                     std::int64_t time);
void AppendFields(HugeBuffer& out, const SessionFields& fields, std::int64_t time);
void AppendClean(HugeBuffer& out, std::int64_t time);

// A session rebuilt from its file.
struct RecoveredSession {
    SubtitleList lists[2]; // indexed by ListSide
    ListAttributes attributes[2];
    SessionFields fields;
    // Whether the lists hold changes made after their last Load or Save.
    bool unsaved = false;
    // When the lists last changed (milliseconds since the epoch; 0: never).
    std::int64_t lastChange = 0;
    // Bytes of the file that hold whole records; the rest (a torn or damaged end) was left out.
    std::size_t goodBytes = 0;
    bool damagedEnd = false;
    SubtitleList& list(ListSide side) { return lists[static_cast<int>(side)]; }
    ListAttributes& attributesOf(ListSide side) { return attributes[static_cast<int>(side)]; }
};

// Rebuilds the session from the bytes of its file, up to the last whole record. Throws
// SessionError when the bytes do not start as a session file of this format does.
RecoveredSession ReadSession(std::string_view bytes);

} // namespace lintaro
