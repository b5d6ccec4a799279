/*
 * Pins the text PrintListing makes from a list: one line per row, with the frames, the subtitle
 * text, both or neither, and a newline only between rows, not after the last.
 */
#include "document/print_listing.h"

#include <gtest/gtest.h>

#include <string>

namespace lintaro {
namespace {

TEST(PrintListing, LineOfEachRowByFieldsShown) {
    const SubtitleList list({{"100", "250", "Hello|world"},
                             {"7", "x9", "a|b|c|"},
                             {"", "", ""},
                             {"1", "2", "\xe8\x7c\xb9"}}); // bytes kept, only "|" changes
    struct Case {
        bool frames, texts;
        std::string expected;
    };
    const Case cases[] = {
        {true, true, "100 - 250:\tHello world\n7 - x9:\ta b c \n - :\t\n1 - 2:\t\xe8 \xb9"},
        {true, false, "100 - 250:\t\n7 - x9:\t\n - :\t\n1 - 2:\t"},
        {false, true, "Hello world\na b c \n\n\xe8 \xb9"},
        {false, false, "\n\n\n"}, // still one, empty, line per row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << c.texts);
        EXPECT_EQ(PrintListing(list, c.frames, c.texts), c.expected);
    }
}

TEST(PrintListing, EmptyListGivesEmptyText) {
    EXPECT_EQ(PrintListing(SubtitleList{}, true, true), "");
    // One row with neither field shown is one empty line without a newline, so it gives the same
    // text as no rows at all.
    EXPECT_EQ(PrintListing(SubtitleList({{"1", "2", ""}}), false, false), "");
}

} // namespace
} // namespace lintaro
