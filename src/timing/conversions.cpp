#include "timing/conversions.h"

#include "document/errors.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lintaro {

namespace {

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    throw ConversionError(QT_TRANSLATE_NOOP("Error", "'%1' is not a valid integer value"),
                          {std::string(text)});
}

[[noreturn]] void ThrowNotFloat(std::string_view text) {
    throw ConversionError(QT_TRANSLATE_NOOP("Error", "'%1' is not a valid floating point value"),
                          {std::string(text)});
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

int32_t StrToInt(std::string_view text) {
    // Plain decimal digits, as every frame of a well-formed file is, read at once: nine digits
    // cannot pass the limit. Add converts the start of every row it walks past.
    if (!text.empty() && text.size() <= 9) {
        int32_t plain = 0;
        std::size_t k = 0;
        for (; k < text.size() && IsDigit(text[k]); ++k)
            plain = plain * 10 + (text[k] - '0');
        if (k == text.size()) return plain;
    }
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) ThrowNotInteger(text);

    // The magnitude is gathered in 64 bits and checked after every digit, so it never wraps.
    constexpr int64_t limit = int64_t{1} << 31; // |INT32_MIN|
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit =
            base == 16 ? HexDigitValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0) ThrowNotInteger(text);
        magnitude = magnitude * base + digit;
        if (magnitude > limit) ThrowNotInteger(text);
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) ThrowNotInteger(text);
    return static_cast<int32_t>(value);
}

double StrToFloat(std::string_view text, char decimalSeparator) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    const std::string_view body = text.substr(begin, end - begin);

    // Validate by hand, then hand a normalised copy ("." as separator, no "+") to from_chars.
    std::string normal;
    normal.reserve(body.size());
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        if (body[i] == '-') normal.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    bool seenSeparator = false;
    // Decimal exponent of the first non-zero digit, relative to the separator; tells an
    // underflow from an overflow when from_chars reports the value out of range.
    long leadExponent = 0;
    bool seenNonZero = false;
    long integerDigits = 0;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            if (!seenSeparator) ++integerDigits;
            if (c != '0' && !seenNonZero) {
                seenNonZero = true;
                leadExponent = seenSeparator ? -(mantissaDigits - integerDigits) : integerDigits;
            }
            normal.push_back(c);
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
            normal.push_back('.');
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) ThrowNotFloat(text);
    long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        normal.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            negativeExponent = body[i] == '-';
            normal.push_back(body[i]);
            ++i;
        }
        int exponentDigits = 0;
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            ++exponentDigits;
            normal.push_back(body[i]);
            if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
        }
        if (exponentDigits == 0) ThrowNotFloat(text);
        if (negativeExponent) exponent = -exponent;
    }
    if (i != body.size()) ThrowNotFloat(text);

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent: the nearest double is zero. Too large: not a number we can hold.
        if (seenNonZero && leadExponent + exponent < 0) return normal.front() == '-' ? -0.0 : 0.0;
        ThrowNotFloat(text);
    }
    if (ec != std::errc() || ptr != normal.data() + normal.size()) ThrowNotFloat(text);
    return value;
}

int64_t RoundHalfEven(double value) {
    if (std::isnan(value))
        throw MathError(QT_TRANSLATE_NOOP("Error", "Frame value is not a number"));
    constexpr double two63 = 9223372036854775808.0;
    // floor(x) of a finite double is exact, and so is x - floor(x): the tie test is exact.
    const double lower = std::floor(value);
    if (!(lower >= -two63 && lower < two63))
        throw MathError(QT_TRANSLATE_NOOP("Error", "Frame value out of range"));
    // Every double from 2^52 up is a whole number, so lower + 1 cannot leave the range.
    const int64_t whole = static_cast<int64_t>(lower);
    const double fraction = value - lower;
    if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) return whole + 1;
    return whole;
}

std::string IntToStr(int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ElapsedTimeText(double startSecondsOfDay, double endSecondsOfDay) {
    double difference = endSecondsOfDay - startSecondsOfDay;
    if (!std::isfinite(difference)) difference = 0.0;
    if (difference < 0.0) difference += 86400.0;
    if (difference < 0.0) difference = 0.0;
    const long long total = difference >= 1e15 ? 0 : static_cast<long long>(difference);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return buffer;
}

} // namespace lintaro
