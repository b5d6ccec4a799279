#include "timing/add_position.h"

#include "document/errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lintaro {
namespace {

SubtitleList ListOfStarts(const std::vector<std::string>& starts) {
    std::vector<SubtitleRow> rows;
    for (const auto& s : starts)
        rows.push_back({s, "", "t"});
    return SubtitleList(std::move(rows));
}

TEST(AddPosition, FirstRowWhoseStartIsNotSmaller) {
    struct Case {
        std::vector<std::string> starts;
        std::string start;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {{"10", "20", "30"}, "15", 1},
        {{"10", "20", "20", "30"}, "20", 1}, // before the first equal start
        {{"10", "20", "30"}, "5", 0},
        {{"10", "20", "30"}, "31", std::nullopt},
        {{"50", "10", "40"}, "30", 0}, // out of order: list order decides
        {{"5", "50", "10", "40"}, "30", 1},
        {{" 10", "+20", "$1E"}, "0x1d", 2}, // every integer form converts
        {{"10", "20", "junk"}, "15", 1},    // rows after the place are not converted
        {{}, "junk", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(AddPosition(ListOfStarts(c.starts), c.start), c.expected);
    }
}

TEST(AddPosition, WithoutARowWalksTheListAsIfItWereTakenOut) {
    struct Case {
        std::vector<std::string> starts;
        std::size_t leftOut;
        std::string start;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {{"10", "20", "30"}, 0, "25", 1}, // an index into the shorter list
        {{"10", "20", "30"}, 1, "20", 1},
        {{"10", "20", "30"}, 2, "25", std::nullopt},
        {{"10", "x", "30"}, 1, "20", 1}, // the row left out is not converted
        {{"x"}, 0, "junk", std::nullopt}, // nothing left to walk: nothing converted
        {{"10", "20"}, 2, "15", 1},       // past the end: no row left out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(AddPositionWithout(ListOfStarts(c.starts), c.start, c.leftOut), c.expected);
    }
}

TEST(AddPosition, ATextThatIsNotAnIntegerStopsTheWalk) {
    struct Case {
        std::vector<std::string> starts;
        std::string start;
        std::string message;
    };
    const Case cases[] = {
        {{"10"}, "a", "'a' is not a valid integer value"},
        {{"10"}, "", "'' is not a valid integer value"},
        {{"10", "a", "30"}, "20", "'a' is not a valid integer value"},
        {{"a"}, "b", "'b' is not a valid integer value"}, // the new start is converted first
        {{"10 "}, "5", "'10 ' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        try {
            AddPosition(ListOfStarts(c.starts), c.start);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace
} // namespace lintaro
