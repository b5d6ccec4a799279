/*
 * Makes repeatable MicroDVD test data: one seeded generator supplies the durations, texts and gaps
 * in turn, so the same seed and row count give the same bytes with the same standard library. An
 * extra or reordered draw changes everything after it. The rows are built in memory as one string,
 * which can be used directly or written to a file.
 */
#include "generate.h"

#include <array>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>

namespace lintaro::bench {

namespace {

// Words of a subtitle in a Latin-2 code page: some carry bytes above 127 (c, s, z with caron).
constexpr std::array<std::string_view, 32> kWords = {
    "kaj",
    "je",
    "to",
    "ne",
    "vem",
    "pridi",
    "sem",
    "takoj",
    "\xe8"
    "as",
    "hi\xb9"
    "a",
    "no\xe8",
    "mo\xbe",
    "\xbe"
    "ena",
    "\xb9"
    "ola",
    "gremo",
    "domov",
    "kje",
    "si",
    "bil",
    "ves",
    "dan",
    "jutri",
    "zve\xe8"
    "er",
    "hvala",
    "prosim",
    "seveda",
    "morda",
    "nikoli",
    "vedno",
    "ura",
    "pozno",
    "zgodaj",
};

std::string MakeText(std::mt19937& rng) {
    std::uniform_int_distribution<std::size_t> lengthDist(20, 80);
    std::uniform_int_distribution<std::size_t> wordDist(0, kWords.size() - 1);
    std::uniform_int_distribution<int> pipesDist(0, 2);
    const std::size_t length = lengthDist(rng);

    std::string text;
    while (text.size() < length) {
        if (!text.empty()) text.push_back(' ');
        text.append(kWords[wordDist(rng)]);
    }
    // The loop stops at or past the length, so this cut may split the last word.
    text.resize(length);
    if (text.back() == ' ') text.back() = '.';
    // Display lines: a "|" in place of a space near each third of the text.
    const int pipes = pipesDist(rng);
    // With length 60 and two pipes, the searches for a space start at 20 and 40; with one pipe, at
    // 30.
    for (int k = 1; k <= pipes; ++k) {
        const std::size_t at = text.find(' ', length * k / (pipes + 1));
        if (at != std::string::npos && at + 1 < text.size()) text[at] = '|';
    }
    return text;
}

} // namespace

std::string GenerateMicroDvd(std::size_t rows, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long long> gapDist(5, 300);
    std::uniform_int_distribution<long long> durationDist(24, 200);
    std::string out;
    // For a million rows the average is about 74 bytes: 50 of text, 18 of frame digits, four
    // braces and CR LF.
    out.reserve(rows * 76);
    long long frame = 100;
    for (std::size_t i = 0; i < rows; ++i) {
        const long long duration = durationDist(rng);
        out += '{';
        out += std::to_string(frame);
        out += "}{";
        out += std::to_string(frame + duration);
        out += '}';
        out += MakeText(rng);
        out += "\r\n";
        // The gap is at least 5, so rows ascend without overlapping: 100 with duration 24 and gap
        // 5 leads to 129.
        frame += duration + gapDist(rng);
    }
    return out;
}

std::size_t WriteGeneratedFile(const std::filesystem::path& path, std::size_t rows,
                               std::uint32_t seed) {
    const std::string bytes = GenerateMicroDvd(rows, seed);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test after it also catches a late write failure.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return bytes.size();
}

} // namespace lintaro::bench
