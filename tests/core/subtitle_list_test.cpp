#include "document/subtitle.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace lintaro {
namespace {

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
    list.remove(1);
    EXPECT_EQ(Starts(list), (std::vector<std::string>{"0", "2", "3"}));
    EXPECT_EQ(list.at(1).start, "2");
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
    bytes.append({"\xc8", "", ""});
    EXPECT_EQ(bytes.findByStart(0, "\xe8"), std::nullopt);
    EXPECT_EQ(bytes.findByStart(0, "\xc8"), 0u);
}

TEST(SubtitleList, FindByStartFromOneExaminesFirstRowLast) {
    const SubtitleList list = MakeList({"5"});
    EXPECT_EQ(list.findByStart(1, "5"), 0u);
}

} // namespace
} // namespace lintaro
