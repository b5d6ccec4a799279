#pragma once
// The MicroDVD file format: "{start}{end}text" per line. Bytes are never decoded.
#include "document/subtitle.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lintaro {

// Parses one line (without its line end); nullopt when the line does not parse.
std::optional<SubtitleRow> ParseMicroDvdLine(std::string_view line);

// Reads a file in two steps: Open() either opens the file or throws IoError and does nothing
// else (a name that is not a regular file, such as a FIFO or a device, is refused unread); next()
// then delivers the rows one by one. A line that does not parse throws ParseError (and nothing more
// is read); a failing read throws IoError. The file is closed when reading ends, either way, or
// when the reader is destroyed.
class MicroDvdReader {
public:
    static MicroDvdReader Open(const std::filesystem::path& path);
    MicroDvdReader(MicroDvdReader&&) noexcept;
    MicroDvdReader& operator=(MicroDvdReader&&) noexcept;
    ~MicroDvdReader();

    // The next row, or false at the end of the file (no bytes left, or a Ctrl-Z where a line
    // would begin).
    bool next(SubtitleRow& row);
    // Appends every remaining row to rows; rows read before a failure stay in rows.
    void readAll(std::vector<SubtitleRow>& rows);
    // Replaces list's rows by the file's: the file's bytes become the list's buffer, read at
    // once. Rows read before a failure stay in list.
    void readAll(SubtitleList& list);
    // Lines read so far (1-based number of the last line read).
    std::size_t lineCount() const;

private:
    struct Impl;
    explicit MicroDvdReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Opens and reads a whole file; throws IoError or ParseError as the reader does.
std::vector<SubtitleRow> ReadMicroDvdFile(const std::filesystem::path& path);
SubtitleList ReadMicroDvdList(const std::filesystem::path& path);

// Writes one "{start}{end}text" CR LF line per row. The file is replaced only once everything
// was written and flushed: on failure the old file is untouched and IoError names the file and
// the reason. A name that exists and is not a regular file (through links) is refused. A file in
// a folder that takes no new files is rewritten in place, after its new size was reserved.
void WriteMicroDvd(const std::filesystem::path& path, const std::vector<SubtitleRow>& rows);
void WriteMicroDvd(const std::filesystem::path& path, const SubtitleList& list);

} // namespace lintaro
