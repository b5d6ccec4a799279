/*
 * Checks the search that ignores ASCII case and the replacing built on it, from a single text up
 * to a range of rows. A CaselessNeedle is made from the wanted text and then handed to each kind
 * of search or replacement. The find cases run as one named test each; the row tests build small
 * lists with Texts. Row ranges include their first row and exclude their end.
 */
#include "document/find_replace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lintaro {
namespace {

// findIn answers npos when there is no match, whereas ReplaceFirst and FindRowContaining answer
// nullopt.
constexpr auto npos = std::string_view::npos;

struct FindCase {
    const char* name;
    // Held as std::string so that a case can contain a zero byte; a plain C string would end
    // there.
    std::string text, needle;
    std::size_t expected;
};

// Shown by its name, in test names and failure messages alike.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class CaselessFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(CaselessFind, FindsTheFirstOccurrence) {
    const FindCase& c = GetParam();
    EXPECT_EQ(CaselessNeedle(c.needle).findIn(c.text), c.expected) << c.name;
}

// The function at the end turns each case's name into its test's name, so the names must be unique
// and made of letters, digits or underscores, or GoogleTest refuses them.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaselessFind,
    ::testing::Values(
        FindCase{"AsciiFolded", "Hello|World", "WORLD", 6},
        FindCase{"NeedleLowerTextUpper", "WORLDS", "world", 0},
        FindCase{"FirstOfSeveral", "a-a-a", "A", 0},
        FindCase{"AfterAPartialMatch", "aaab", "aab", 1}, FindCase{"AtTheVeryEnd", "xyz", "YZ", 1},
        FindCase{"WholeText", "abc", "ABC", 0}, FindCase{"AcrossALineBreak", "one|two", "E|T", 2},
        FindCase{"EmptyNeedleMatchesNothing", "abc", "", npos},
        FindCase{"EmptyText", "", "a", npos}, FindCase{"NeedleLongerThanText", "ab", "abc", npos},
        // Only a to z fold: bytes one case bit apart that are not letters stay apart.
        FindCase{"AtSignIsNotBacktick", "`", "@", npos},
        FindCase{"BracketIsNotBrace", "{x}", "[X]", npos},
        FindCase{"CaretIsNotTilde", "~", "^", npos},
        // Latin-2 c with caron, capital 0xC8 and small 0xE8: only the same byte matches.
        FindCase{"AccentedCapitalMissesSmall",
                 "\xe8"
                 "as",
                 "\xc8"
                 "AS",
                 npos},
        FindCase{"AccentedSameByteMatches",
                 "x \xc8"
                 "as",
                 "\xc8"
                 "AS",
                 2},
        // UTF-8 E with acute (C3 89) against e with acute (C3 A9).
        FindCase{"Utf8CapitalMissesSmall", "caf\xc3\xa9", "CAF\xc3\x89", npos},
        FindCase{"NulBytesCompareAsBytes", std::string("a\0b", 3), std::string("\0B", 2), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFirst, ReplacesOnlyTheFirstOccurrenceKeepingTheRest) {
    const CaselessNeedle a("a");
    EXPECT_EQ(ReplaceFirst("x-A-a", a, "b"), "x-b-a");
    // The replacement contains the needle but is not searched again, so the result does not grow
    // further.
    EXPECT_EQ(ReplaceFirst("a-a", a, "aa"), "aa-a");
    EXPECT_EQ(ReplaceFirst("abc", a, ""), "bc");
    // The match covers "e|t" at offsets 2 to 4, leaving "on" and "wo" around the replacement,
    // which goes in with its own case and line break.
    EXPECT_EQ(ReplaceFirst("one|two", CaselessNeedle("E|T"), "e T|x"), "one T|xwo");
    // nullopt sets "not found" apart from a replacement that leaves a shorter or even empty text.
    EXPECT_EQ(ReplaceFirst("xyz", a, "b"), std::nullopt);
    EXPECT_EQ(ReplaceFirst("xyz", CaselessNeedle(""), "b"), std::nullopt);
}

// Row i starts at 10 * i and ends one later, so rows with equal texts still differ in their times.
SubtitleList Texts(std::initializer_list<const char*> texts) {
    SubtitleList list;
    int frame = 0;
    for (const char* t : texts) {
        list.append({std::to_string(frame), std::to_string(frame + 1), t});
        frame += 10;
    }
    return list;
}

TEST(FindRowContaining, SearchesOnlyTheGivenRange) {
    const SubtitleList list = Texts({"Hello|World", "none", "WORLDS", "world"});
    const CaselessNeedle world("world");
    EXPECT_EQ(FindRowContaining(list, 0, 4, world), 0u);
    EXPECT_EQ(FindRowContaining(list, 1, 4, world), 2u);
    EXPECT_EQ(FindRowContaining(list, 3, 4, world), 3u);
    EXPECT_EQ(FindRowContaining(list, 1, 2, world), std::nullopt);
    // A range that starts at its end holds no rows, even though row 3 just before it matches.
    EXPECT_EQ(FindRowContaining(list, 4, 4, world), std::nullopt);
    EXPECT_EQ(FindRowContaining(list, 0, 99, CaselessNeedle("")), std::nullopt);
    // The end may lie past the last row: the search stops with the list, here at once.
    EXPECT_EQ(FindRowContaining(SubtitleList(), 0, 99, world), std::nullopt);
}

TEST(ReplaceFirstInRows, CountsChangedRowsAndLeavesStartsAndEnds) {
    SubtitleList list = Texts({"no", "a-a-a", "x", "A", "nothing here"});
    const SubtitleList before = list;
    const RowsReplaced done = ReplaceFirstInRows(list, 0, list.count(), CaselessNeedle("a"), "b");
    // Rows are counted, not occurrences: "a-a-a" changes once and "A" once, giving 2. first and
    // last are the outermost changed rows, 1 and 3, and row 2 between them is unchanged.
    EXPECT_EQ(done.count, 2u);
    EXPECT_EQ(done.first, 1u);
    EXPECT_EQ(done.last, 3u);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.count(); ++i) {
        texts.push_back(list.at(i).text);
        EXPECT_EQ(list.at(i).start, before.at(i).start);
        EXPECT_EQ(list.at(i).end, before.at(i).end);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"no", "b-a-a", "x", "b", "nothing here"}));

    // A part of the list only, and nothing to replace.
    SubtitleList part = Texts({"a", "a", "a"});
    // The range from 1 to 2 holds row 1 alone, so its neighbours keep their texts although they
    // match too.
    EXPECT_EQ(ReplaceFirstInRows(part, 1, 2, CaselessNeedle("a"), "b").count, 1u);
    EXPECT_EQ(part.at(0).text, "a");
    EXPECT_EQ(part.at(1).text, "b");
    EXPECT_EQ(part.at(2).text, "a");
    EXPECT_EQ(ReplaceFirstInRows(part, 0, 3, CaselessNeedle("zz"), "b").count, 0u);
    SubtitleList empty;
    EXPECT_EQ(ReplaceFirstInRows(empty, 0, 0, CaselessNeedle("a"), "b").count, 0u);
}

} // namespace
} // namespace lintaro
