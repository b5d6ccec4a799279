// The user's texts of failures: English in what(), and the format and arguments a window
// translates.
#include "document/errors.h"

#include <gtest/gtest.h>

namespace lintaro {
namespace {

TEST(ErrorText, ArgumentsFillTheirPlacesInOnePass) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* what;
    };
    // The argument "a%2b" must come out as it is: filled text is not scanned again, or the second
    // argument would land inside the first. A place without an argument, such as %3 here, and a
    // lone percent sign stay in the text.
    const Case cases[] = {
        {"'%1' is not a valid integer value", {"x"}, "'x' is not a valid integer value"},
        {"Cannot open file \"%1\". %2",
         {"a%2b", "No such file"},
         "Cannot open file \"a%2b\". No such file"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"no %3 argument, 100%", {"a"}, "no %3 argument, 100%"},
        {"'%1'", {""}, "''"},
    };
    for (const Case& c : cases) {
        const ConversionError e(c.format, c.args);
        EXPECT_STREQ(e.what(), c.what) << c.format;
        // The format keeps its places unfilled, since a translation is looked up by it and filled
        // afterwards from args().
        EXPECT_STREQ(e.format(), c.format);
        EXPECT_EQ(e.args(), c.args);
    }
}

TEST(ErrorText, AFixedTextIsItsOwnFormat) {
    const MathError e("Frame value out of range");
    EXPECT_STREQ(e.format(), "Frame value out of range");
    // A text given alone has no places to fill, so the argument list is empty.
    EXPECT_TRUE(e.args().empty());
    const IoError copy = IoError("Read error on file \"%1\". %2", {"f", "EIO"});
    const IoError again = copy; // copies share the arguments
    EXPECT_STREQ(again.what(), "Read error on file \"f\". EIO");
    EXPECT_EQ(again.args().size(), 2u);
}

} // namespace
} // namespace lintaro
