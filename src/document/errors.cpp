#include "document/errors.h"

#include <utility>

namespace lintaro {

ParseError::ParseError(std::size_t line, std::string text)
    : Error("Parse error in line " + std::to_string(line)), line(line), text(std::move(text)) {}

} // namespace lintaro
