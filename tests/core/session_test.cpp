// The session on disk: a seeded run of commands, undos and redos written as they happen and read
// back against the lists themselves; a file cut or damaged at every byte of its last record; and
// arbitrary bytes, which must never crash the reader.
#include "document/session.h"
#include "saved_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace lintaro {
namespace {

using Rows = std::vector<SubtitleRow>;

// The two lists as a window keeps them, with a history whose steps are written to a session as
// they are pushed, undone and redone.
struct Recorder : HistoryObserver {
    SubtitleList lists[2];
    ListAttributes attributes[2];
    History history;
    HugeBuffer log;
    // Goes up by one for every record written after the header, so no two carry the same time and
    // a test can tell which record lastChange came from.
    std::int64_t clock = 1000;

    Recorder() {
        AppendSessionHeader(log);
        history.setObserver(this);
    }
    std::string file() const { return std::string(log.data(), log.size()); }
    SessionList now(ListSide side) { return {side, attributes[int(side)], lists[int(side)]}; }
    void stepPushed(const HistoryStep& step) override {
        // The command has already changed its list by the time it pushes the step, so now() hands
        // over the state after the change.
        AppendStepEdits(log, step, false, now(step.side), ++clock);
    }
    void stepUndone(const HistoryStep& step) override {
        AppendStepEdits(log, step, true, now(step.side), ++clock);
    }
    void stepRedone(const HistoryStep& step) override {
        AppendStepEdits(log, step, false, now(step.side), ++clock);
    }
    // Nothing to write: load() is what clears the history, and it follows with a snapshot of both
    // lists that later records build on.
    void historyCleared() override {}

    void load(const Rows& source) {
        history.clear();
        lists[0].assign(source);
        lists[1].clear();
        attributes[0] = {"windows-1250", "windows-1250", "film.sub", true};
        attributes[1] = {"windows-1250", "windows-1250", ""};
        AppendSnapshot(log, {now(ListSide::Source), now(ListSide::Destination)}, true, ++clock);
    }
    template <class F> void command(F&& change) {
        HistoryStep step;
        step.name = "Modify";
        lists[1].startRecording(step.edits);
        change(lists[1]);
        // Recording writes into step.edits, so it has to end before the step is moved into the
        // history. A change that recorded nothing, such as Replace All on an empty list, pushes no
        // step and so writes no record.
        lists[1].stopRecording();
        if (!step.edits.empty()) history.push(std::move(step));
    }
    void apply() { // a whole-list step: the source's rows replace the destination's
        HistoryStep step;
        step.name = "Apply to Dest.";
        step.wholeList = true;
        step.other = lists[0];
        step.otherAttributes = attributes[0];
        // After the swaps the destination holds the source's rows and the step holds the rows they
        // replaced, which is what an undo needs to bring them back.
        std::swap(lists[1], step.other);
        std::swap(attributes[1], step.otherAttributes);
        history.push(std::move(step));
    }
    void undo() {
        history.undo(
            [&](HistoryStep& s, bool back) { ApplyStep(s, back, lists[1], attributes[1]); });
    }
    void redo() {
        history.redo(
            [&](HistoryStep& s, bool back) { ApplyStep(s, back, lists[1], attributes[1]); });
    }
};

void ExpectSame(const RecoveredSession& got, const SubtitleList (&lists)[2],
                const ListAttributes (&attributes)[2]) {
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(SavedBytes(got.lists[side]), SavedBytes(lists[side]));
        EXPECT_EQ(got.attributes[side], attributes[side]);
    }
}

std::string Header() {
    HugeBuffer header;
    AppendSessionHeader(header);
    return std::string(header.data(), header.size());
}

Rows Numbered(int n) {
    Rows rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(
            {std::to_string(i * 10), std::to_string(i * 10 + 5), "row " + std::to_string(i)});
    return rows;
}

TEST(SessionTest, EveryCommandUndoAndRedoComesBackAsTheListsWere) {
    std::mt19937 random(34);
    Recorder r;
    r.load(Numbered(20));
    r.apply();
    for (int i = 0; i < 400; ++i) {
        const std::size_t n = r.lists[1].count();
        switch (random() % 7) {
        case 0:
            r.command([&](SubtitleList& l) {
                // There are n + 1 places, since a row may also go after the last one. \xE8 isn't
                // complete UTF-8 by itself, so the session has to carry text as raw bytes.
                l.insert(random() % (n + 1), {"5", "6", std::string(random() % 40, 'a') + "\xE8"});
            });
            break;
        case 1:
            if (n > 0) r.command([&](SubtitleList& l) { l.remove(random() % n); });
            break;
        case 2: // Modify: Delete, then Add elsewhere
            if (n > 1)
                r.command([&](SubtitleList& l) {
                    l.remove(random() % n);
                    // The removal leaves n - 1 rows, so n places are open: with 5 rows, 4 stay and
                    // places 0 to 4 are good. Both edits go into one step and are undone together.
                    l.insert(random() % n, {"7", "8", "moved|two lines"});
                });
            break;
        case 3: // Replace All
            r.command([&](SubtitleList& l) {
                for (std::size_t k = 0; k < l.count(); k += 3)
                    l.setText(k, "x" + std::to_string(i));
            });
            break;
        case 4:
            if (r.history.canUndo()) r.undo();
            break;
        case 5:
            if (r.history.canRedo()) r.redo();
            break;
        case 6:
            // Applying replaces the whole destination and wipes out earlier edits; at about one
            // round in 56 (1/7 * 1/8), edits have time to pile up in between.
            if (random() % 8 == 0) r.apply();
            break;
        }
        if (i % 50 == 0) {
            SCOPED_TRACE(i);
            const RecoveredSession got = ReadSession(r.file());
            ExpectSame(got, r.lists, r.attributes);
            EXPECT_FALSE(got.damagedEnd);
            EXPECT_EQ(got.lastChange, r.clock);
        }
    }
    const RecoveredSession got = ReadSession(r.file());
    ExpectSame(got, r.lists, r.attributes);
    EXPECT_TRUE(got.unsaved);
    EXPECT_EQ(got.goodBytes, r.file().size());
}

TEST(SessionTest, SavedOrFreshlyLoadedListsHoldNothingUnsaved) {
    Recorder r;
    r.load(Numbered(3));
    EXPECT_FALSE(ReadSession(r.file()).unsaved);
    r.apply();
    EXPECT_TRUE(ReadSession(r.file()).unsaved);
    AppendClean(r.log, ++r.clock);
    EXPECT_FALSE(ReadSession(r.file()).unsaved);
    r.command([](SubtitleList& l) { l.remove(0); });
    const RecoveredSession got = ReadSession(r.file());
    EXPECT_TRUE(got.unsaved);
    // The clean record was written at 1003 and this removal at 1004, so lastChange has to be 1004,
    // the time of the change.
    EXPECT_EQ(got.lastChange, r.clock);
    // An empty session (a program that changed nothing) holds nothing either.
    HugeBuffer header;
    AppendSessionHeader(header);
    EXPECT_FALSE(ReadSession(std::string_view(header.data(), header.size())).unsaved);
}

TEST(SessionTest, FieldsComeBackAsLastWritten) {
    Recorder r;
    r.load(Numbered(3));
    SessionFields fields{2, {{"zac", "120"}, {"Besedilo", "Dober dan|\xC4\x8D"}, {"empty", ""}}};
    AppendFields(r.log, {0, {{"zac", "1"}}}, ++r.clock);
    // Each fields record replaces the one before as a whole, so the earlier "1" for zac is gone.
    AppendFields(r.log, fields, ++r.clock);
    const RecoveredSession got = ReadSession(r.file());
    EXPECT_EQ(got.fields, fields);
    EXPECT_EQ(got.fields.text("Besedilo"), "Dober dan|\xC4\x8D");
    EXPECT_EQ(got.fields.text("konc"), "");
    // Fields alone are no unsaved change.
    EXPECT_FALSE(got.unsaved);
}

// The last record cut at every byte, or with any one byte changed: the session reads as it was
// before that record, and says that its end was damaged.
TEST(SessionTest, ATornOrDamagedLastRecordIsLeftOutWhole) {
    Recorder r;
    r.load(Numbered(4));
    r.apply();
    r.command([](SubtitleList& l) { l.insert(1, {"11", "12", "added"}); });
    const std::string before = r.file();
    // Copied now because the next command changes r.lists[1], and these are what a damaged file
    // must still give.
    SubtitleList lists[2] = {r.lists[0], r.lists[1]};
    const ListAttributes attributes[2] = {r.attributes[0], r.attributes[1]};
    // Two edits in one step make one record, so a reader that kept the removal but lost the text
    // change would show up here.
    r.command([](SubtitleList& l) {
        l.remove(0);
        l.setText(2, "changed");
    });
    // If the command wrote nothing, both loops would run zero times and the test would pass
    // without checking a thing.
    ASSERT_GT(r.file().size(), before.size());
    for (std::size_t cut = before.size(); cut < r.file().size(); ++cut) {
        SCOPED_TRACE(cut);
        const RecoveredSession got = ReadSession(std::string_view(r.file()).substr(0, cut));
        ExpectSame(got, lists, attributes);
        EXPECT_EQ(got.goodBytes, before.size());
        // A cut exactly at before.size() ends on a record boundary: a shorter session, not a
        // damaged one.
        EXPECT_EQ(got.damagedEnd, cut > before.size());
    }
    for (std::size_t at = before.size(); at < r.file().size(); ++at) {
        // XOR with a non-zero value can't leave a byte as it was: these turn the lowest bit, the
        // highest and all eight. The outer loop also reaches the record's length and checksum
        // bytes.
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE(at);
            std::string damaged = r.file();
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            const RecoveredSession got = ReadSession(damaged);
            ExpectSame(got, lists, attributes);
            EXPECT_TRUE(got.damagedEnd);
        }
    }
}

// A wrong or short header throws, unlike damage to the last record, which is left out and reported
// in damagedEnd.
TEST(SessionTest, BytesThatAreNoSessionOfThisFormatAreRefused) {
    HugeBuffer header;
    AppendSessionHeader(header);
    const std::string headerBytes(header.data(), header.size());
    std::string later = headerBytes;
    later[8] = 2;
    for (const std::string& bytes :
         {std::string(), std::string("LINTSES"), std::string("{1}{2}not a session\r\n"), later}) {
        SCOPED_TRACE(bytes);
        EXPECT_THROW(ReadSession(bytes), SessionError);
    }
}

// Arbitrary bytes after the header, and a real session with bytes changed, cut and inserted
// anywhere: the reader never crashes and never reads past what it was given (the sanitizer
// build runs this too).
TEST(SessionTest, ReadingArbitraryBytesNeverFails) {
    Recorder r;
    r.load(Numbered(6));
    r.apply();
    r.command([](SubtitleList& l) { l.insert(2, {"1", "2", "x"}); });
    r.undo();
    AppendFields(r.log, {1, {{"zac", "9"}}}, ++r.clock);
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        if (round % 3 == 0) {
            bytes = Header();
            const std::size_t n = random() % 200;
            for (std::size_t i = 0; i < n; ++i)
                bytes.push_back(static_cast<char>(random()));
        } else {
            bytes = r.file();
            for (int k = int(random() % 4); k >= 0; --k) {
                // The header takes 12 bytes and stays intact, or the reader could refuse the file
                // before reaching a record. At most four erasures of 15 bytes can't shrink this
                // session to its header, so the modulus isn't zero.
                const std::size_t at = 12 + random() % (bytes.size() - 12);
                switch (random() % 3) {
                case 0:
                    bytes[at] = static_cast<char>(random());
                    break;
                case 1:
                    bytes.erase(at, random() % 16);
                    break;
                default:
                    bytes.insert(at, std::string(random() % 9, char(random())));
                    break;
                }
            }
        }
        // A record with a valid checksum over nonsense, as a fault in the writer could leave.
        if (round % 5 == 0) {
            std::string nonsense;
            const std::size_t n = random() % 40;
            // At least one byte in four on average is 0xFF, so numbers read from the nonsense are
            // often huge, which tries the reader's bounds checks.
            for (std::size_t i = 0; i < n; ++i)
                nonsense.push_back(static_cast<char>(random() % 4 == 0 ? 0xFF : random()));
            std::string record(8, '\0');
            const std::uint64_t length = nonsense.size();
            // Lowest byte first. The length counts the payload only, without the kind byte in
            // front of it.
            for (int i = 0; i < 8; ++i)
                record[std::size_t(i)] = static_cast<char>(length >> (8 * i));
            const std::string body = std::string(1, char(1 + random() % 4)) + nonsense;
            // The checksum covers the length, then the kind byte and payload, but not itself; the
            // second argument carries the running value from one piece to the next.
            const std::uint32_t crc = Crc32c(body, Crc32c(record));
            for (int i = 0; i < 4; ++i)
                record.push_back(static_cast<char>(crc >> (8 * i)));
            bytes = Header() + record + body;
        }
        // A record of the real session with a byte of its payload changed and its checksum
        // made right again: a payload that reads wrong (a row past the list's end) is refused.
        if (round % 7 == 1) {
            bytes = r.file();
            std::vector<std::size_t> records;
            // Steps over 8 length bytes, 4 checksum bytes, 1 kind byte and the payload: a payload
            // of 20 puts the next record 33 bytes on.
            for (std::size_t at = 12; at + 13 <= bytes.size();) {
                records.push_back(at);
                std::uint64_t length = 0;
                // char may be signed: without the cast to unsigned char, a byte from 0x80 up would
                // fill all higher bits with ones.
                for (int i = 0; i < 8; ++i)
                    length |= std::uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
                at += 13 + length;
            }
            const std::size_t at = records[random() % records.size()];
            std::uint64_t length = 0;
            for (int i = 0; i < 8; ++i)
                length |= std::uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
            // An empty payload has no byte to change, and random() % 0 is undefined.
            if (length > 0) {
                bytes[at + 13 + random() % length] = static_cast<char>(random());
                const std::uint32_t crc =
                    Crc32c(std::string_view(bytes).substr(at + 12, 1 + length),
                           Crc32c(std::string_view(bytes).substr(at, 8)));
                for (int i = 0; i < 4; ++i)
                    bytes[at + 8 + i] = static_cast<char>(crc >> (8 * i));
            }
        }
        // Either outcome is fine for such bytes, a recovered session or a SessionError; any other
        // exception fails the test.
        try {
            const RecoveredSession got = ReadSession(bytes);
            EXPECT_LE(got.goodBytes, bytes.size());
        } catch (const SessionError&) {
        }
    }
}

TEST(SessionTest, Crc32cMatchesItsCheckValue) {
    EXPECT_EQ(Crc32c("123456789"), 0xE3069283u);
    // The same nine digits in two pieces give the same value, which the record checksums above
    // depend on.
    EXPECT_EQ(Crc32c("56789", Crc32c("1234")), 0xE3069283u);
}

} // namespace
} // namespace lintaro
