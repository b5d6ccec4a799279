/*
 * Tests how MicroDVD subtitle lines are parsed, read from files and written back. Single lines go
 * straight to the parser, while file cases write exact bytes into a scratch folder, read them
 * through a helper that turns a parse error into plain values, and compare rows, line number and
 * quoted text. The writer tests compare raw bytes, read rows back, and look at what a write does
 * to modes, owners, links and neighbouring files. Failures are told apart by the full message of
 * the IoError. Some cases depend on the user: root is needed to change owners or mount a small
 * file system, and permission bits are tried as an unprivileged user.
 */
#include "document/errors.h"
#include "document/microdvd.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace lintaro {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;
using Rows = std::vector<SubtitleRow>;

// ---- Parsing one line -------------------------------------------------------------------------

TEST(ParseMicroDvdLine, AcceptedLines) {
    struct Case {
        std::string line;
        SubtitleRow expected;
    };
    // The start field takes at least one character, so in {}}{2}x the first closing brace is the
    // field itself and the second one ends it. The end field may be empty, and braces after it
    // belong to the text. Bytes before the first brace, a byte order mark included, are dropped.
    // The row with the zero byte passes its length, 9, because a plain literal would stop at that
    // byte.
    const Case cases[] = {
        {"{100}{250}Hello|world", {"100", "250", "Hello|world"}},
        {"{100}{}Hello", {"100", "", "Hello"}},
        {"{100}{250}", {"100", "250", ""}},
        {"xx{100} junk {250}text", {"100", "250", "text"}},
        {"{a}{b}c", {"a", "b", "c"}},
        {"{1}{2}a}b{c", {"1", "2", "a}b{c"}},
        {"{}}{2}x", {"}", "2", "x"}},
        {"{{}{2}x", {"{", "2", "x"}},
        {"{1}{2}  spaced  ", {"1", "2", "  spaced  "}},
        {"\xef\xbb\xbf{1}{2}\xe8", {"1", "2", "\xe8"}},
        {"{1}{2}a\x1a", {"1", "2", "a\x1a"}},
        {std::string("{1}{2}a\0b", 9), {"1", "2", std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        EXPECT_EQ(ParseMicroDvdLine(c.line), c.expected);
    }
}

TEST(ParseMicroDvdLine, RejectedLines) {
    // An empty start is refused in {}{250}x, although an empty end is accepted above. {1}x} has a
    // closing brace but no second opening one, and {1}{2 never closes its end field.
    for (const char* line :
         {"", "   ", "no brace", "{", "{100", "{100}", "{100}{250", "{}{250}x", "{1}x}", "{1}{2"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ParseMicroDvdLine(line), std::nullopt);
    }
}

// ---- Reading files ----------------------------------------------------------------------------

struct ReadOutcome {
    // Rows read before a bad line stay here together with the error, so a case can check both.
    // Line numbers count from 1, and an unset errorLine means the whole file was read.
    Rows rows;
    std::optional<std::size_t> errorLine;
    std::string errorText;
};

// Opening stands outside the try block, so an IoError goes on to the caller and fails the test,
// and only a ParseError becomes part of the outcome. The rows are read straight into the outcome,
// which is how those before the bad line survive the throw.
ReadOutcome ReadAllOf(const std::filesystem::path& path) {
    ReadOutcome out;
    MicroDvdReader reader = MicroDvdReader::Open(path);
    try {
        reader.readAll(out.rows);
    } catch (const ParseError& e) {
        out.errorLine = e.line;
        out.errorText = e.text;
        EXPECT_EQ(std::string(e.what()), "Parse error in line " + std::to_string(e.line));
    }
    return out;
}

TEST(MicroDvdReader, FixtureFiles) {
    struct Case {
        const char* file;
        Rows rows;
        std::optional<std::size_t> errorLine = std::nullopt;
        std::string errorText = "";
    };
    // Text bytes are compared raw, with no conversion from the file's encoding. Ctrl-Z inside a
    // line is kept as text, and a blank last line is an error with its own number and an empty
    // quote.
    const Case cases[] = {
        {"latin2.sub",
         {{"1", "50", "Dober dan|\xe8\xb9\xbe \xc8\xa9\xae"},
          {"60", "90", "\xb1\xea\xb3 \xa3\xd3"}}},
        {"ctrl_z.sub", {{"1", "2", "first"}, {"3", "4", "second with \x1a inside"}}},
        {"lone_cr.sub", {{"1", "2", "ab"}, {"3", "4", "c"}}},
        {"no_final_line_end.sub", {{"1", "2", "one"}, {"3", "4", "two"}}},
        {"utf8_bom.sub", {{"10", "20", "\xc5\xa1ola"}, {"30", "40", "two"}}},
        {"blank_last_line.sub", {{"1", "2", "one"}, {"3", "4", "two"}}, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ReadOutcome out = ReadAllOf(FixturePath(c.file));
        EXPECT_EQ(out.rows, c.rows);
        EXPECT_EQ(out.errorLine, c.errorLine);
        EXPECT_EQ(out.errorText, c.errorText);
    }
}

TEST(MicroDvdReader, LineRules) {
    struct Case {
        const char* name;
        std::string bytes;
        Rows rows;
        std::optional<std::size_t> errorLine = std::nullopt;
        std::string errorText = "";
    };
    const std::string longText(10000, 'x');
    const Case cases[] = {
        {"empty file", "", {}},
        {"Ctrl-Z first", "\x1a{1}{2}x\r\n", {}},
        {"Ctrl-Z on line 3",
         "{1}{2}a\r\n{3}{4}b\r\n\x1a garbage",
         {{"1", "2", "a"}, {"3", "4", "b"}}},
        {"rows as line ends", "{1}{2}a\r\n{3}{4}b\r\n", {{"1", "2", "a"}, {"3", "4", "b"}}},
        {"LF alone", "{1}{2}a\n{3}{4}b\n", {{"1", "2", "a"}, {"3", "4", "b"}}},
        {"CR CR LF", "{1}{2}a\r\r\n", {{"1", "2", "a"}}},
        {"lone CR only", "\r", {}, 1, ""},
        {"CR LF CR LF at the end", "{1}{2}a\r\n\r\n", {{"1", "2", "a"}}, 2, ""},
        {"blank line in the middle", "{1}{2}a\n\n{3}{4}b\n", {{"1", "2", "a"}}, 2, ""},
        {"stops at the bad line", "{1}{2}a\n{bad\r\n{3}{4}b\n", {{"1", "2", "a"}}, 2, "{bad"},
        {"error text without lone CRs", "{1\r2\n", {}, 1, "{12"},
        {"spaces line", "   \n", {}, 1, "   "},
        {"long line", "{1}{2}" + longText + "\r\n", {{"1", "2", longText}}},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir / "in.sub", c.bytes);
        const ReadOutcome out = ReadAllOf(dir / "in.sub");
        EXPECT_EQ(out.rows, c.rows);
        EXPECT_EQ(out.errorLine, c.errorLine);
        EXPECT_EQ(out.errorText, c.errorText);
    }
}

// Line ends, lone CRs and Ctrl-Z that fall exactly on the boundary of the reader's blocks.
TEST(MicroDvdReader, BlockBoundaries) {
    // Has to equal the reader's block size. With another value the cases would still pass, but the
    // bytes under test would no longer meet at a block edge.
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    struct Case {
        const char* name;
        std::string atBoundary; // placed so that its second byte starts a new block
        Rows tail;
    };
    const Case cases[] = {
        {"CR | LF", "\r\n{5}{6}z\r\n", {{"5", "6", "z"}}},
        {"lone CR | text", "\rq\r\n", {}},
        {"LF | Ctrl-Z", "\n\x1a{5}{6}z\r\n", {}},
        {"LF | last line without end", "\n{5}{6}z", {{"5", "6", "z"}}},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        Rows expected;
        // Each row adds fewer than 100 bytes, so stopping 200 short of the block leaves room for
        // the last row's braces and keeps the length computed for its filler from going below
        // zero. The varying text lengths give rows of many sizes.
        for (int i = 0; bytes.size() < kBlock - 200; ++i) {
            const std::string text = "text " + std::to_string(i) + std::string(i % 50, '\xe8');
            bytes += "{" + std::to_string(i) + "}{" + std::to_string(i + 1) + "}" + text + "\r\n";
            expected.push_back({std::to_string(i), std::to_string(i + 1), text});
        }
        // A last row that runs up to the boundary.
        const std::string last = "{7}{8}" + std::string(kBlock - 1 - bytes.size() - 6, 'y');
        // The six bytes of {7}{8} and the filler bring the total to one byte less than a block.
        // The first byte of atBoundary is then the last of block one, and its second byte opens
        // block two.
        bytes += last + c.atBoundary;
        ASSERT_EQ(bytes[kBlock - 1], c.atBoundary[0]);
        std::string lastText = last.substr(6);
        // Only the lone CR case changes the last row: the CR vanishes and the q from the next
        // block joins the text. In the other cases the line ends at the boundary.
        if (c.atBoundary[0] == '\r' && c.atBoundary[1] != '\n') lastText += "q";
        expected.push_back({"7", "8", lastText});
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());

        WriteBytes(dir / "big.sub", bytes);
        const ReadOutcome out = ReadAllOf(dir / "big.sub");
        EXPECT_EQ(out.errorLine, std::nullopt);
        EXPECT_EQ(out.rows.size(), expected.size());
        // Compared as a bool, because EXPECT_EQ would print thousands of rows on a mismatch.
        EXPECT_TRUE(out.rows == expected);
    }
}

TEST(MicroDvdReader, LineLongerThanSeveralBlocks) {
    ScratchDir dir;
    // The extra 17 bytes keep the line end away from a block edge, so the line is pieced together
    // from several blocks and the next row starts in the middle of one.
    const std::string text(3 * (std::size_t{1} << 20) + 17, '\xb9');
    WriteBytes(dir / "long.sub", "{1}{2}" + text + "\r\n{3}{4}b");
    const Rows rows = ReadMicroDvdFile(dir / "long.sub");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].text == text);
    EXPECT_EQ(rows[1], (SubtitleRow{"3", "4", "b"}));
}

// A bad line is quoted from its first bytes only, enough for the characters an error shows: a
// very long one is never held twice.
TEST(MicroDvdReader, ABadLineLongerThanSeveralBlocksIsQuotedFromItsStart) {
    ScratchDir dir;
    // Zero bytes as filler also show that the quote is cut by length and does not end at the first
    // zero.
    const std::string bad = "bad" + std::string(3 * (std::size_t{1} << 20), '\0');
    WriteBytes(dir / "bad.sub", "{1}{2}a\r\n{3}{4}b\r\n" + bad + "\r\n{5}{6}c\r\n");
    const ReadOutcome out = ReadAllOf(dir / "bad.sub");
    EXPECT_EQ(out.errorLine, std::optional<std::size_t>(3));
    // 100 characters of up to four bytes each.
    EXPECT_EQ(out.errorText.size(), 400u);
    EXPECT_EQ(out.errorText, bad.substr(0, 400));
}

TEST(MicroDvdReader, NextDeliversRowsOneByOne) {
    ScratchDir dir;
    WriteBytes(dir / "in.sub", "{1}{2}a\r\n{3}{}b\r\nbad\r\n{5}{6}c\r\n");
    MicroDvdReader reader = MicroDvdReader::Open(dir / "in.sub");
    // The row is reused between calls, so every field has to be overwritten. The empty end of the
    // second line must replace the 2 left by the first.
    SubtitleRow row{"old", "old", "old"};
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row, (SubtitleRow{"1", "2", "a"}));
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row, (SubtitleRow{"3", "", "b"}));
    // Counts the lines delivered so far, not those in the file, which has four.
    EXPECT_EQ(reader.lineCount(), 2u);
    try {
        reader.next(row);
        ADD_FAILURE() << "no parse error";
    } catch (const ParseError& e) {
        EXPECT_EQ(e.line, 3u);
        EXPECT_EQ(e.text, "bad");
    }
    // Nothing further is read after the failing line.
    EXPECT_FALSE(reader.next(row));
}

// The text of the IoError that an action throws, or "no error".
std::string IoErrorOf(const std::function<void()>& action) {
    // Only IoError is turned into text. Any other exception passes through and fails the test that
    // called.
    try {
        action();
    } catch (const IoError& e) {
        return e.what();
    }
    return "no error";
}

TEST(MicroDvdReader, OpenErrorsNameTheFile) {
    ScratchDir dir;
    const auto missing = dir / "missing.sub";
    try {
        MicroDvdReader::Open(missing);
        ADD_FAILURE() << "opened";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"" + missing.string() + "\". No such file or directory");
    }
    try {
        // Linux lets a folder be opened for reading and fails only when it is read. The message
        // must still say that the file cannot be opened.
        ReadMicroDvdFile(dir.path());
        ADD_FAILURE() << "opened a folder";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"" + dir.path().string() + "\". Is a directory");
    }
}

TEST(MicroDvdReader, RefusesWhatIsNotARegularFileWithoutWaiting) {
    // A FIFO without a writer would keep the open waiting for good; a device reads as whatever
    // it gives. Neither is read, also not through a link.
    ScratchDir dir;
    const auto fifo = dir / "pipe.sub";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The link's target is relative, so it is looked up in the link's own folder.
    std::filesystem::create_symlink("pipe.sub", dir / "link.sub");
    test::FifoUnblocker unblocker(fifo);
    for (const std::filesystem::path& name :
         {fifo, dir / "link.sub", std::filesystem::path("/dev/null")}) {
        SCOPED_TRACE(name.string());
        // The message names the path as the caller gave it, so for the link it shows the link and
        // not the pipe behind it.
        EXPECT_EQ(IoErrorOf([&] { ReadMicroDvdFile(name); }),
                  "Cannot open file \"" + name.string() + "\". It is not a regular file");
    }
}

// ---- Writing files ----------------------------------------------------------------------------

TEST(WriteMicroDvd, WritesCrLfAfterEveryRow) {
    struct Case {
        Rows rows;
        std::string bytes;
    };
    const Case cases[] = {
        {{{"100", "250", "Hello|world"}}, "{100}{250}Hello|world\r\n"},
        {{{"100", "", "Hi"}}, "{100}{}Hi\r\n"},
        {{}, ""},
        {{{"1", "2", "\xe8\xb9"}, {"a", "", ""}}, "{1}{2}\xe8\xb9\r\n{a}{}\r\n"},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        // Longer than any of the results, so a write that did not cut the file would leave a
        // visible tail.
        WriteBytes(dir / "out.sub", "old contents that are longer than the new ones\r\n");
        WriteMicroDvd(dir / "out.sub", c.rows);
        EXPECT_EQ(ReadBytes(dir / "out.sub"), c.bytes);
    }
    WriteMicroDvd(dir / "list.sub", SubtitleList(Rows{{"1", "2", "x"}}));
    EXPECT_EQ(ReadBytes(dir / "list.sub"), "{1}{2}x\r\n");
}

TEST(WriteMicroDvd, RowsReadBackUnchanged) {
    // Ctrl-Z in a text survives because every written line begins with a brace, never with the
    // text. No field holds a line end, which the reader would take as the end of the row.
    const Rows rows = {{"1", "2", "a|b"},          {"3", "", ""},     {"x", "y", "{z}"},
                       {"5", "6", "\xe8\x1a\xff"}, {"{", "7", " s "}, {"-5", "9999999999", "|"}};
    ScratchDir dir;
    WriteMicroDvd(dir / "round.sub", rows);
    EXPECT_EQ(ReadMicroDvdFile(dir / "round.sub"), rows);

    // Rows longer than the writer's block, between short ones.
    Rows large;
    // Lengths run from 700 to 712 bytes, so the rows do not line up with the writer's blocks.
    for (int i = 0; i < 3000; ++i)
        large.push_back({std::to_string(i), "", std::string(700 + i % 13, 'a' + i % 26)});
    large.insert(large.begin() + 1500, {"1", "2", std::string(3 << 20, '\xe8')});
    // Six bytes of braces, the text and CR LF make exactly 1 << 20 bytes, a line as long as one
    // block.
    large.push_back({"3", "4", std::string((1 << 20) - 8, 'z')});
    WriteMicroDvd(dir / "large.sub", large);
    EXPECT_TRUE(ReadMicroDvdFile(dir / "large.sub") == large);
}

TEST(WriteMicroDvd, KeepsModeOwnerAndWritesThroughLinks) {
    ScratchDir dir;
    const auto target = dir / "real.sub";
    WriteBytes(target, "old");
    // Mode 0640 differs from the 0644 that a new file gets under the usual mask, so a replacement
    // that forgot the old mode would show.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::filesystem::create_symlink("real.sub", dir / "link.sub");

    WriteMicroDvd(dir / "link.sub", Rows{{"1", "2", "new"}});
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.sub"));
    EXPECT_EQ(ReadBytes(target), "{1}{2}new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A file of another user, replaced by root, stays that user's.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(target.c_str(), test::kUnprivilegedId, test::kUnprivilegedId), 0);
        WriteMicroDvd(target, Rows{});
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, test::kUnprivilegedId);
        EXPECT_EQ(st.st_gid, test::kUnprivilegedId);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }

    // The mask is fixed so that the mode of a new file is known: 0666 without 022 is 0644. It
    // belongs to the whole process, so it is put back right after the write.
    const mode_t mask = ::umask(022);
    WriteMicroDvd(dir / "fresh.sub", Rows{});
    ::umask(mask);
    ASSERT_EQ(::stat((dir / "fresh.sub").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// The folder iterator gives hidden names too, so a leftover temporary file would be seen. Its
// order is unspecified, hence the sort.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WriteMicroDvd, FailureNamesTheFileAndLeavesNoTrace) {
    ScratchDir dir;
    const Rows rows = {{"1", "2", "x"}};

    const auto noFolder = dir / "no such folder" / "out.sub";
    try {
        WriteMicroDvd(noFolder, rows);
        ADD_FAILURE() << "written";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + noFolder.string() + "\". No such file or directory");
    }

    // A folder is not written over: it and its contents stay, and nothing is left beside it.
    const auto busy = dir / "busy.sub";
    std::filesystem::create_directory(busy);
    // A folder with something in it cannot be replaced by a rename, and the file inside shows
    // whether anything was removed on the way.
    WriteBytes(busy / "inside", "keep");
    WriteBytes(dir / "other.sub", "other");
    try {
        WriteMicroDvd(busy, rows);
        ADD_FAILURE() << "written";
    } catch (const IoError& e) {
        const std::string message = e.what();
        // Only the beginning is compared, which leaves the system's reason open.
        EXPECT_EQ(message.rfind("Cannot write file \"" + busy.string() + "\". ", 0), 0u) << message;
    }
    EXPECT_EQ(ReadBytes(busy / "inside"), "keep");
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"busy.sub", "other.sub"}));
}

TEST(WriteMicroDvd, RefusesATargetThatIsNotARegularFile) {
    ScratchDir dir;
    const auto fifo = dir / "pipe.sub", link = dir / "link.sub", device = dir / "null.sub";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("pipe.sub", link);
    std::vector<std::filesystem::path> targets = {fifo, link};
    // A device node of its own, as only root may make one.
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) targets.push_back(device);
    // Opening a FIFO for writing waits for a reader, so a writer that did not check the type first
    // would hang here.
    for (const auto& target : targets) {
        SCOPED_TRACE(target.string());
        EXPECT_EQ(IoErrorOf([&] {
                      WriteMicroDvd(target, Rows{{"1", "2", "x"}});
                  }),
                  "Cannot write file \"" + target.string() + "\". It is not a regular file");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // There are three targets only if the device node could be made.
    if (targets.size() == 3) {
        EXPECT_TRUE(std::filesystem::is_character_file(device));
    }
    EXPECT_EQ(Entries(dir.path()).size(), targets.size()); // nothing left beside them
}

TEST(WriteMicroDvd, RewritingInPlaceFindsAFullDiskBeforeTheOldContentsAreCut) {
    // A writable file in a folder that takes no new files is rewritten in place. Root may
    // create files in any folder, so the write runs as another user.
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system for the test needs root";
    ScratchDir dir;
    dir.openToEveryone();
    // 128 KiB is enough for the 60,000 new bytes once the filler is gone, but not while it is
    // there.
    test::SmallFileSystem fs(dir / "fs", 128 * 1024);
    if (!fs.mounted()) GTEST_SKIP() << "cannot mount a small file system: " << fs.whyNot();
    const auto folder = dir / "fs" / "fixed";
    const auto file = folder / "out.sub";
    std::filesystem::create_directory(folder);
    const std::string old(8192, 'o');
    WriteBytes(file, old);
    // The unprivileged user owns the file and may write it, while mode 0555 on the folder forbids
    // creating another file beside it. Together they force the rewrite in place.
    ASSERT_EQ(::chown(file.c_str(), test::kUnprivilegedId, test::kUnprivilegedId), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // Fill what is left of the file system.
    const auto filler = dir / "fs" / "filler";
    {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        // A short write still counts as progress, so the loop goes on until the file system takes
        // nothing more.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    // Each line has 10 bytes of braces and numbers, 18 of text and 2 of line end: 30 bytes, 2,000
    // times. The old file holds only 8,192, so the rest needs space that the filler has taken.
    const Rows rows(2000, SubtitleRow{"100", "200", "a new line of text"}); // 60,000 bytes

    test::RunUnprivileged([&] {
        EXPECT_EQ(IoErrorOf([&] { WriteMicroDvd(file, rows); }),
                  "Cannot write file \"" + file.string() + "\". No space left on device");
        EXPECT_TRUE(ReadBytes(file) == old) << "the old contents were cut";
    });
    // Removed outside the unprivileged runs, since the filler was created by root with mode 0600.
    // The same write must then succeed.
    std::filesystem::remove(filler);
    test::RunUnprivileged([&] {
        EXPECT_EQ(IoErrorOf([&] { WriteMicroDvd(file, rows); }), "no error");
        const std::string bytes = ReadBytes(file);
        EXPECT_EQ(bytes.size(), 60000u);
        EXPECT_EQ(bytes.substr(0, 24), "{100}{200}a new line of ");
    });
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"out.sub"});
}

TEST(WriteMicroDvd, ThePermissionsOfTheFileAndItsFolderApply) {
    struct Case {
        const char* what;
        bool folderWritable;
        int fileMode;      // -1: no file yet
        const char* error; // nullptr: written
    };
    // In the first case the folder alone would allow a rename over the file, so the refusal has to
    // come from the file's own mode. In the third the folder takes no new file, so success means
    // the file was rewritten in place.
    const Case cases[] = {
        {"a read-only file in a writable folder", true, 0444, "Cannot write file"},
        {"a read-only file in a read-only folder", false, 0444, "Cannot write file"},
        {"a writable file in a read-only folder", false, 0644, nullptr},
        {"a new file in a read-only folder", false, -1, "Cannot create file"},
        {"a new file in a writable folder", true, -1, nullptr},
    };
    const Rows rows = {{"1", "2", "new"}};
    const std::string old = "{1}{2}older contents, longer than the new ones\r\n";
    ScratchDir dir;
    dir.openToEveryone();
    // Root is not held back by permission bits, so the cases would prove nothing if run as root.
    test::RunUnprivileged([&] {
        int index = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const auto folder = dir / ("case" + std::to_string(index++));
            const auto file = folder / "out.sub";
            std::filesystem::create_directory(folder);
            // The old file has to be there before the folder loses its write permission, or it
            // could not be created.
            if (c.fileMode >= 0) {
                WriteBytes(file, old);
                ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
            }
            if (!c.folderWritable) {
                ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
            }

            const std::string error = IoErrorOf([&] { WriteMicroDvd(file, rows); });
            if (c.error) {
                // The parentheses make the first addition one of a literal and a std::string; two
                // bare character pointers cannot be added.
                EXPECT_EQ(error, c.error + (" \"" + file.string() + "\". Permission denied"));
                // A file that was never created is expected to read as empty.
                EXPECT_EQ(ReadBytes(file), c.fileMode >= 0 ? old : "");
            } else {
                EXPECT_EQ(error, "no error");
                EXPECT_EQ(ReadBytes(file), "{1}{2}new\r\n");
            }
            // Nothing is left beside the file.
            EXPECT_EQ(Entries(folder), c.fileMode >= 0 || !c.error
                                           ? std::vector<std::string>{"out.sub"}
                                           : std::vector<std::string>{});
        }
    });
}

} // namespace
} // namespace lintaro
