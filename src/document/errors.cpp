/*
 * Fills numbered placeholders and builds errors that keep their finished text beside the format
 * and arguments it came from.
 */
#include "document/errors.h"

#include <utility>

namespace lintaro {

std::string FillFormat(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const std::size_t n = std::size_t(format[i + 1] - '1');
            // A placeholder without an argument stays as it is: "%1 of %2" with only "3" gives "3
            // of %2".
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The delegated constructor reads args first; only then does the body move them away.
Error::Error(const char* format, std::vector<std::string> args) : Error(FillFormat(format, args)) {
    format_ = format;
    args_ = std::make_shared<const std::vector<std::string>>(std::move(args));
}

const std::vector<std::string>& Error::args() const noexcept {
    static const std::vector<std::string> none;
    return args_ ? *args_ : none;
}

ParseError::ParseError(std::size_t line, std::string text)
    : Error("Parse error in line " + std::to_string(line)), line(line), text(std::move(text)) {}

} // namespace lintaro
