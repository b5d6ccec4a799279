/*
 * Checks the conversions between text and numbers, the rounding to whole numbers and the text of
 * an elapsed time. Most tests walk a table of cases under SCOPED_TRACE, so a failure shows the
 * input it came from. Text that does not convert must raise a ConversionError whose message quotes
 * the input unchanged, stray spaces and bytes included, while a number that cannot be rounded into
 * 64 bits raises a MathError. The tests share no state and can run in any order.
 */
#include "document/errors.h"
#include "timing/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lintaro {
namespace {

TEST(StrToInt, AcceptsDecimalAndHexForms) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Leading spaces come first, then one sign, then a hex prefix, as in " -x7FFFFFFF". Leading
    // zeros do not count towards overflow. -$80000000 is the lowest value, but $80000000 is
    // rejected below: hex digits are a magnitude, not a bit pattern.
    const Case cases[] = {
        {"0", 0},
        {"123", 123},
        {"+5", 5},
        {"007", 7},
        {"-50", -50},
        {"   42", 42},
        {"999999999", 999999999},
        {"1000000000", 1000000000},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"000000000000002147483647", 2147483647},
        {"$1F", 31},
        {"$ff", 255},
        {"0x10", 16},
        {"0X10", 16},
        {"x10", 16},
        {"X1a", 26},
        {"-$10", -16},
        {"+0x10", 16},
        {" -x7FFFFFFF", -2147483647},
        {"$7FFFFFFF", 2147483647},
        {"-$80000000", INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.expected);
    }
}

TEST(StrToInt, RejectsWithTheTextInTheMessage) {
    // Only spaces in front are skipped, so "5 " and a leading tab fail. The sign must stand before
    // the prefix: "-$10" converts, "$-5" does not.
    const char* const cases[] = {
        "",          " ",         "5 ",          "\t5", "1.0",        "1,000",       "-",
        "+",         "- 5",       "--5",         "+-5", "$",          "0x",          "x",
        "$-5",       "0x-5",      "$g",          "12a", "2147483648", "-2147483649", "99999999999",
        "$80000000", "$FFFFFFFF", "0x100000000", "a",   "1e3",        "\xe8",        "5\x1a",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        try {
            StrToInt(text);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(StrToFloat, AcceptsTheUsersSeparatorOnly) {
    struct Case {
        const char* text;
        char separator;
        double expected;
    };
    // Digits may be missing on one side of the separator, but not on both. A value too small for a
    // double becomes 0, as 1e-400 does, whereas 1e999 is too large and is rejected below.
    const Case cases[] = {
        {"23.976", '.', 23.976}, {"23,976", ',', 23.976},
        {"  25  ", '.', 25.0},   {"-1", '.', -1.0},
        {"+2.5", '.', 2.5},      {"1.", '.', 1.0},
        {".5", '.', 0.5},        {"1e3", '.', 1000.0},
        {"1.5E-2", '.', 0.015},  {"2,5e+1", ',', 25.0},
        {"0", '.', 0.0},         {"1e-400", '.', 0.0},
        {"007", '.', 7.0},       {"4.9e-324", '.', 4.9e-324},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " sep " + c.separator);
        EXPECT_EQ(StrToFloat(c.text, c.separator), c.expected);
    }
    // -0.0 compares equal to 0.0, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(StrToFloat("-0", '.')));
}

TEST(StrToFloat, RejectsWithTheTextInTheMessage) {
    struct Case {
        const char* text;
        char separator;
    };
    const Case cases[] = {
        {"23,976", '.'}, {"23.976", ','}, {"", '.'},        {"   ", '.'},  {"N/A", '.'},
        {"n/a", '.'},    {"1.2.3", '.'},  {"1,000.5", '.'}, {".", '.'},    {"-", '.'},
        {"e5", '.'},     {"1e", '.'},     {"1e+", '.'},     {"inf", '.'},  {"nan", '.'},
        {"0x1p3", '.'},  {"25fps", '.'},  {"1e999", '.'},   {"\t25", '.'}, {"2 5", '.'},
        {"RIZEV", '.'},  {"--1", '.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " sep " + c.separator);
        try {
            StrToFloat(c.text, c.separator);
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(c.text) + "' is not a valid floating point value");
        }
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int64_t expected;
    };
    // 0.49999999999999994 is the largest double below one half; adding 0.5 and taking the floor
    // would wrongly give 1. The same shortcut fails at 4503599627370497, where doubles are 1 apart
    // and the added half is itself rounded.
    const Case cases[] = {
        {1.5, 2},
        {2.5, 2},
        {-2.5, -2},
        {4.5, 4},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {0.49999999999999994, 0},
        {2.5000000000000004, 3},
        {47.952, 48},
        {-0.4, 0},
        {-1.6, -2},
        {4503599627370497.0, 4503599627370497},
        {-9223372036854775808.0, INT64_MIN},
        {9223372036854774784.0, 9223372036854774784},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        EXPECT_EQ(RoundHalfEven(c.value), c.expected);
    }
}

TEST(RoundHalfEven, ThrowsOutsideTheRange) {
    // 9223372036854775808.0 is one more than INT64_MAX. On the negative side INT64_MIN itself is
    // accepted above, so the case here is the next double below it.
    const double cases[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        9223372036854775808.0,
        -9223372036854777856.0,
        1e300,
    };
    for (double value : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        EXPECT_THROW(RoundHalfEven(value), MathError);
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-50), "-50");
    // INT64_MIN has no positive counterpart in 64 bits, so a conversion that negates first would
    // overflow here.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
}

TEST(ElapsedTimeText, FormatsWholeSecondsAcrossMidnight) {
    struct Case {
        double start, end;
        const char* expected;
    };
    // An end before the start counts as the next day: from 86399.5 to 0.5 is 0.5 - 86399.5 + 86400
    // = 1 second. Fractions are cut, not rounded, so 0.999 seconds shows as 0:00:00.
    const Case cases[] = {
        {100.0, 101.0, "0:00:01"},      {100.0, 100.999, "0:00:00"}, {0.0, 3725.5, "1:02:05"},
        {86399.5, 0.5, "0:00:01"},      {10.0, 10.0, "0:00:00"},     {0.0, 86399.0, "23:59:59"},
        {36000.25, 72000.0, "9:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.start) + " " + testing::PrintToString(c.end));
        EXPECT_EQ(ElapsedTimeText(c.start, c.end), c.expected);
    }
}

} // namespace
} // namespace lintaro
