#pragma once
// Every failure the user may see travels as one of these; what() is the text the user reads.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace lintaro {

struct Error : std::runtime_error {
    explicit Error(const std::string& text) : std::runtime_error(text), text_(text) {}
    explicit Error(const char* text) : Error(std::string(text)) {}
    // The whole text: what() ends at a NUL byte that a quoted text may hold.
    const std::string& wholeText() const noexcept { return text_; }

private:
    std::string text_;
};

// A text that is not a number: "'x' is not a valid integer value" and the like.
struct ConversionError : Error {
    using Error::Error;
};

// A floating point failure: division by zero, a result that cannot be rounded.
struct MathError : Error {
    using Error::Error;
};

// A file that cannot be opened, read or written; the text names the file and the reason.
struct IoError : Error {
    using Error::Error;
};

// The bytes of a bad line that a ParseError keeps: enough for the 100 characters its report shows
// (four bytes at most each), however long the line.
inline constexpr std::size_t kQuotedLineBytes = 400;

// A line of a subtitle file that does not parse. line is 1-based; text is the line's first bytes,
// at most kQuotedLineBytes of them.
struct ParseError : Error {
    ParseError(std::size_t line, std::string text);
    std::size_t line;
    std::string text;
};

} // namespace lintaro
