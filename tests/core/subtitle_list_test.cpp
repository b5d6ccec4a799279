/*
 * Exercises SubtitleList through its edits and its search by start text. MakeList builds lists
 * from start texts alone and Starts reads them back, so that shifted indices show up as plain
 * string vectors. The search tests first fix which row is found, then run every change on a list
 * that has already been searched, since an answer from before the change may no longer fit the
 * rows.
 */
#include "document/subtitle.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <functional>

namespace lintaro {
namespace {

// The text is derived from the start, so rows with the same start are equal in every field and
// only their index tells them apart.
SubtitleList MakeList(std::initializer_list<const char*> starts) {
    SubtitleList list;
    for (const char* s : starts)
        list.append({s, "", std::string("text ") + s});
    return list;
}

std::vector<std::string> Starts(const SubtitleList& list) {
    std::vector<std::string> out;
    for (const auto& row : list.rows())
        out.push_back(row.start);
    return out;
}

TEST(SubtitleList, InsertAndRemoveShiftIndices) {
    SubtitleList list = MakeList({"1", "2", "3"});
    list.insert(0, {"0", "", ""});
    EXPECT_EQ(Starts(list), (std::vector<std::string>{"0", "1", "2", "3"}));
    // The insertion moved "1" to index 1, so this removes the row that was first before, not "2".
    list.remove(1);
    EXPECT_EQ(Starts(list), (std::vector<std::string>{"0", "2", "3"}));
    EXPECT_EQ(list.at(1).start, "2");
    // An index equal to the count is valid for insert and puts the row last.
    list.insert(list.count(), {"9", "", ""});
    EXPECT_EQ(Starts(list), (std::vector<std::string>{"0", "2", "3", "9"}));
    list.clear();
    EXPECT_EQ(list.count(), 0u);
}

TEST(SubtitleList, StoresFieldsUnchecked) {
    SubtitleList list;
    list.append({"a", "", "x|y"});
    EXPECT_EQ(list.at(0), (SubtitleRow{"a", "", "x|y"}));
    list.setText(0, "new");
    EXPECT_EQ(list.at(0), (SubtitleRow{"a", "", "new"}));
}

TEST(SubtitleList, FindByStartWrapsAroundAndIgnoresCase) {
    const SubtitleList list = MakeList({"10", "Ab", "20", "aB", "10"});
    struct Case {
        std::size_t from;
        const char* text;
        std::optional<std::size_t> expected;
    };
    // From 2, "AB" finds "aB" at 3; from 4, "ab" runs past the end and comes round to 1. From 5,
    // the row count, the search begins at row 0. "1" must not match "10": the whole start is
    // compared.
    const Case cases[] = {
        {0, "10", 0},          {1, "10", 4},           {4, "10", 4}, {1, "ab", 1},
        {2, "AB", 3},          {4, "ab", 1},           {5, "10", 0}, {1, "30", std::nullopt},
        {0, "", std::nullopt}, {1, "1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.text);
        EXPECT_EQ(list.findByStart(c.from, c.text), c.expected);
    }
    EXPECT_EQ(SubtitleList().findByStart(1, "1"), std::nullopt);
    // Only ASCII letters fold: other bytes must match exactly.
    SubtitleList bytes;
    // 0xC8 and 0xE8 differ only in bit 0x20, just as an ASCII capital and its small letter do, so
    // folding by that bit alone would match them.
    bytes.append({"\xc8", "", ""});
    EXPECT_EQ(bytes.findByStart(0, "\xe8"), std::nullopt);
    EXPECT_EQ(bytes.findByStart(0, "\xc8"), 0u);
    // Start texts too long for a row's record are held apart; they are found all the same.
    const std::string longStart(5000, '7');
    SubtitleList longStarts;
    // The first row shares 5000 bytes with the second and the last is a prefix of both, so
    // comparing only a leading part would find the wrong row.
    for (const std::string& start : {longStart + "8", longStart, std::string("7")})
        longStarts.append({start, "", ""});
    EXPECT_EQ(longStarts.findByStart(0, longStart), 1u);
    EXPECT_EQ(longStarts.findByStart(0, "7"), 2u);
}

// The list keeps its last search's answer: every kind of change must make it search again. The
// same rows in a new list are the reference.
TEST(SubtitleList, FindByStartAnswersAnewAfterEveryChange) {
    const std::vector<std::function<void(SubtitleList&)>> changes = {
        [](SubtitleList& l) { l.append({"5", "", ""}); },
        [](SubtitleList& l) { l.insert(0, {"5", "", ""}); },
        [](SubtitleList& l) { l.insert(1, {"5", "", ""}); },
        [](SubtitleList& l) { l.remove(1); },
        [](SubtitleList& l) { l.remove(0); },
        [](SubtitleList& l) { l.replace(2, {"5", "", ""}); },
        [](SubtitleList& l) { l.replace(1, {"6", "", ""}); },
        [](SubtitleList& l) { l.clear(); },
        [](SubtitleList& l) { l.assign({{"6", "", ""}, {"5", "", ""}}); },
        [](SubtitleList& l) { l = MakeList({"5"}); },
        [](SubtitleList& l) {
            RowEdits edits;
            l.startRecording(edits);
            l.remove(1);
            l.stopRecording();
            l.undo(edits);
        },
        [](SubtitleList& l) {
            RowEdits edits;
            l.startRecording(edits);
            l.replace(2, {"5", "", ""});
            l.stopRecording();
            l.undo(edits);
            l.redo(edits);
        },
    };
    for (std::size_t c = 0; c < changes.size(); ++c) {
        for (const std::size_t from : {0u, 1u}) {
            SCOPED_TRACE(std::to_string(c) + " from " + std::to_string(from));
            SubtitleList list = MakeList({"5", "5", "7", "8"});
            // Gives the list an answer to keep; without this search there would be nothing out of
            // date to catch. Rows 0 and 1 both hold "5", so each search finds the row it starts
            // from.
            ASSERT_EQ(list.findByStart(from, "5"), from);
            changes[c](list);
            // After remove(0) the rows are "5", "7", "8": from 1 the right answer is now 0, while
            // the earlier answer 1 would point at "7".
            EXPECT_EQ(list.findByStart(from, "5"), SubtitleList(list.rows()).findByStart(from, "5"));
        }
    }
    // The answer travels with the rows, and a list moved from answers for its new rows.
    SubtitleList list = MakeList({"1", "5"});
    ASSERT_EQ(list.findByStart(0, "5"), 1u);
    SubtitleList moved = std::move(list);
    EXPECT_EQ(moved.findByStart(0, "5"), 1u);
    EXPECT_EQ(SubtitleList(moved).findByStart(0, "5"), 1u);
    // The earlier answer was 1, an index that the single new row does not have.
    list = MakeList({"5"});
    EXPECT_EQ(list.findByStart(0, "5"), 0u);
}

TEST(SubtitleList, FindByStartFromOneExaminesFirstRowLast) {
    const SubtitleList list = MakeList({"5"});
    EXPECT_EQ(list.findByStart(1, "5"), 0u);
}

} // namespace
} // namespace lintaro
