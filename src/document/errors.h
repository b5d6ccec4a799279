#pragma once
// Every failure the user may see travels as one of these; what() is the text the user reads.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace lintaro {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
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

// A line of a subtitle file that does not parse. line is 1-based; text is the line's bytes.
struct ParseError : Error {
    ParseError(std::size_t line, std::string text);
    std::size_t line;
    std::string text;
};

} // namespace lintaro
