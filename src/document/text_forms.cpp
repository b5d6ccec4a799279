/*
 * Converts subtitle text between "|" and editor line breaks, one byte at a time, with no state
 * kept between calls.
 */
#include "document/text_forms.h"

namespace lintaro {

std::string LineBreaksToPipes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The CR alone carries the break, so "a\r\nb" gives "a|b", while a lone LF vanishes and
        // joins its neighbours: "a\nb" gives "ab".
        if (c == '\r')
            out.push_back('|');
        else if (c != '\n')
            out.push_back(c);
    }
    return out;
}

std::string PipesToLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '|')
            out.append("\r\n");
        else
            out.push_back(c);
    }
    return out;
}

std::string PipesToSpaces(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '|') c = ' ';
    }
    return out;
}

std::string EditorLinesToPipes(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        // The editor keeps the space at which it wrapped a line; one trailing space goes.
        if (!out.empty() && out.back() == ' ') out.pop_back();
        // The "|" goes only between lines, so {"a ", "b"} gives "a|b", and it shields the previous
        // line's end from the next trim.
        if (i + 1 < lines.size()) out.push_back('|');
    }
    return out;
}

} // namespace lintaro
