#pragma once
// Realistic MicroDVD files for the benchmarks: rising frames, texts of 20 to 80 bytes with up to
// two "|" and some Latin-2 letters, CR LF line ends.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace lintaro::bench {

// The bytes of a file of `rows` lines; the same seed gives the same bytes.
std::string GenerateMicroDvd(std::size_t rows, std::uint32_t seed = 20240521);

// Writes GenerateMicroDvd(rows, seed) to path (replacing it); returns the file's size.
std::size_t WriteGeneratedFile(const std::filesystem::path& path, std::size_t rows,
                               std::uint32_t seed = 20240521);

} // namespace lintaro::bench
