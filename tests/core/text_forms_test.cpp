/*
 * Checks the conversions between texts with line breaks and texts with pipes, using tables of
 * inputs and expected results. Going to pipes, CR alone counts and LF is dropped; going back, each
 * pipe becomes CR LF.
 */
#include "document/text_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lintaro {
namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(LineBreaksToPipes, ConvertsCrAndDropsLf) {
    const TextCase cases[] = {
        {"a\r\nb\r\n", "a|b|"}, {"a\nb", "ab"},
        {"a\rb", "a|b"},        {"", ""},
        {"  x  ", "  x  "},     {"\xe8\r\n\xb9", "\xe8|\xb9"},
    };
    for (const auto& c : cases) {
        // Printed in escaped form, so that CR and LF can be read in a failure message.
        SCOPED_TRACE(testing::PrintToString(c.input));
        EXPECT_EQ(LineBreaksToPipes(c.input), c.expected);
    }
}

TEST(PipesToLineBreaks, ConvertsEveryPipe) {
    const TextCase cases[] = {
        {"a||", "a\r\n\r\n"},   {"|", "\r\n"}, {"Hello|world", "Hello\r\nworld"},
        {"no pipe", "no pipe"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(PipesToLineBreaks(c.input), c.expected);
    }
}

TEST(PipesToSpaces, KeepsLength) {
    // One space for each pipe, with no merging or trimming, so positions in the text stay valid.
    EXPECT_EQ(PipesToSpaces("|a|"), " a ");
    EXPECT_EQ(PipesToSpaces("a||b"), "a  b");
    EXPECT_EQ(PipesToSpaces(""), "");
}

TEST(TextForms, BreaksRoundTripForTextsWithoutLineEnds) {
    for (const std::string text : {"", "|", "||", "a|b", "|x|", "\xb9|\x1a|}{"}) {
        SCOPED_TRACE(text);
        // The opposite order would not round-trip: "a\nb" becomes "ab" and the break is lost.
        EXPECT_EQ(LineBreaksToPipes(PipesToLineBreaks(text)), text);
    }
}

struct LinesCase {
    std::vector<std::string> lines;
    std::string expected;
};

TEST(EditorLinesToPipes, JoinsLinesAndDropsOneTrailingSpace) {
    // Pipes stand only between lines. Each line loses at most one space, so "a  " keeps one, " "
    // becomes empty and a tab stays.
    const LinesCase cases[] = {
        {{"Hello ", "world"}, "Hello|world"},
        {{"a  "}, "a "},
        {{"", "x"}, "|x"},
        {{" ", "x"}, "|x"},
        {{"a", "", "b"}, "a||b"},
        {{}, ""},
        {{"a"}, "a"},
        {{"tab\t", "x"}, "tab\t|x"},
        {{"a", " "}, "a|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lines));
        EXPECT_EQ(EditorLinesToPipes(c.lines), c.expected);
    }
}

} // namespace
} // namespace lintaro
