#pragma once
// Every failure the user may see travels as one of these; what() is the text the user reads in
// English. A window shows it in the user's language: format() is what it translates (context
// "Error"), and args() fill its %1, %2... in order.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Marks a text of the core for translation; the windows translate it when they show it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace lintaro {

struct Error : std::runtime_error {
    // A fixed text: it is its own format, with no arguments.
    explicit Error(const std::string& text) : std::runtime_error(text), text_(text) {}
    explicit Error(const char* text) : Error(std::string(text)) {}
    // A text made of a format with %1, %2... and the arguments put in their places. format must
    // live for the whole run (a string literal).
    Error(const char* format, std::vector<std::string> args);

    // The whole text: what() ends at a NUL byte that a quoted text may hold.
    const std::string& wholeText() const noexcept { return text_; }
    // The text to translate: the format, or what() for a fixed text.
    const char* format() const noexcept { return format_ ? format_ : what(); }
    const std::vector<std::string>& args() const noexcept;

private:
    std::string text_;
    const char* format_ = nullptr;
    std::shared_ptr<const std::vector<std::string>> args_;
};

// Puts the arguments in the places of %1 to %9 of format, in one pass: an argument that holds
// "%2" is not filled in again.
std::string FillFormat(std::string_view format, const std::vector<std::string>& args);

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
