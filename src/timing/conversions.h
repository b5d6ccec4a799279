#pragma once
// Number conversions from text, rounding of computed frames, and the elapsed-time text.
#include <cstdint>
#include <string>
#include <string_view>

namespace lintaro {

// A 32-bit signed integer: spaces before, an optional sign, decimal digits or a hexadecimal
// number after "$", "0x" or "x" (either case of x), nothing after. Anything else, overflow
// included, throws ConversionError "'text' is not a valid integer value".
int32_t StrToInt(std::string_view text);

// A double: blanks before and after, an optional sign, digits with at most one
// decimalSeparator, an optional exponent; no digit grouping. Failure throws ConversionError
// "'text' is not a valid floating point value".
double StrToFloat(std::string_view text, char decimalSeparator);

// To the nearest integer, halves to the even neighbour. A NaN, an infinity or a value outside
// the 64-bit range throws MathError.
int64_t RoundHalfEven(double value);

// The integer as decimal text, "-" in front when negative.
std::string IntToStr(int64_t value);

// The time from one time of day to a later one (seconds since midnight each; a pass over
// midnight counts forward) as h:mm:ss, whole seconds, such as 0:00:01.
std::string ElapsedTimeText(double startSecondsOfDay, double endSecondsOfDay);

} // namespace lintaro
