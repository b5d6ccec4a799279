#include "document/microdvd.h"

#include "document/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lintaro {

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr char kCtrlZ = 26;
constexpr std::size_t kWritebackStep = std::size_t{8} << 20;

std::string Reason(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void ThrowIo(const char* what, const std::filesystem::path& path, int error) {
    throw IoError(std::string(what) + " \"" + path.string() + "\". " + Reason(error));
}

// Throws IoError unless st describes a regular file.
void RefuseIrregular(const char* what, const std::filesystem::path& path, const struct stat& st) {
    if (S_ISREG(st.st_mode)) return;
    if (S_ISDIR(st.st_mode)) ThrowIo(what, path, EISDIR);
    throw IoError(std::string(what) + " \"" + path.string() + "\". It is not a regular file");
}

// The three fields of a line that parses, as views into the line.
struct LineFields {
    std::string_view start, end, text;
};

bool SplitLine(std::string_view line, LineFields& fields) {
    const std::size_t open1 = line.find('{');
    if (open1 == std::string_view::npos || open1 + 1 >= line.size()) return false;
    // The start text's first character is taken whatever it is, even a "}".
    const std::size_t close1 = line.find('}', open1 + 2);
    if (close1 == std::string_view::npos) return false;
    const std::size_t open2 = line.find('{', close1 + 1);
    if (open2 == std::string_view::npos) return false;
    const std::size_t close2 = line.find('}', open2 + 1);
    if (close2 == std::string_view::npos) return false;
    fields.start = line.substr(open1 + 1, close1 - open1 - 1);
    fields.end = line.substr(open2 + 1, close2 - open2 - 1);
    fields.text = line.substr(close2 + 1);
    return true;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes and reports the error of close, if any (0 otherwise).
    int close() {
        int error = 0;
        if (fd_ >= 0 && ::close(fd_) != 0) error = errno;
        fd_ = -1;
        return error;
    }

private:
    int fd_;
};

} // namespace

std::optional<SubtitleRow> ParseMicroDvdLine(std::string_view line) {
    LineFields fields;
    if (!SplitLine(line, fields)) return std::nullopt;
    return SubtitleRow{std::string(fields.start), std::string(fields.end),
                       std::string(fields.text)};
}

// ---------------------------------------------------------------------------------------------
// Reader

struct MicroDvdReader::Impl {
    std::filesystem::path path;
    FileDescriptor fd;
    std::size_t fileSize = 0; // from fstat; 0 when unknown
    std::size_t bytesRead = 0;
    std::unique_ptr<char[]> block;
    std::size_t pos = 0, len = 0;
    bool eof = false;  // read() has returned 0
    bool done = false; // reading ended (end of file, parse error or read error)
    std::size_t lines = 0;
    std::string carry;   // the start of a line that crosses a block boundary
    std::string scratch; // a line with lone CRs, after dropping them

    // Reads the next block; false at the end of the file.
    bool fill() {
        pos = len = 0;
        if (eof) return false;
        for (;;) {
            const ssize_t n = ::read(fd.get(), block.get(), kBlockSize);
            if (n > 0) {
                len = static_cast<std::size_t>(n);
                bytesRead += len;
                return true;
            }
            if (n == 0) {
                eof = true;
                return false;
            }
            if (errno != EINTR) {
                const int error = errno;
                finish();
                ThrowIo("Read error on file", path, error);
            }
        }
    }

    void finish() {
        done = true;
        fd.reset();
        block.reset();
        len = pos = 0;
        std::string().swap(carry);
        std::string().swap(scratch);
    }

    // The next line without its line end and with lone CRs dropped; false at the end of the
    // file. The view stays valid until the next call.
    bool nextLine(std::string_view& line) {
        if (done) return false;
        if (pos == len && !fill()) {
            finish();
            return false;
        }
        if (block[pos] == kCtrlZ) {
            finish();
            return false;
        }
        ++lines;
        carry.clear();
        bool fromCarry = false;
        for (;;) {
            const char* begin = block.get() + pos;
            const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', len - pos));
            if (lf) {
                const std::size_t n = static_cast<std::size_t>(lf - begin);
                pos += n + 1;
                if (fromCarry) {
                    carry.append(begin, n);
                    line = carry;
                } else {
                    line = std::string_view(begin, n);
                }
                break;
            }
            carry.append(begin, len - pos);
            fromCarry = true;
            if (!fill()) { // the last line has no line end
                line = carry;
                break;
            }
        }
        // CR LF ends a line; a CR on its own is dropped. Either way no CR stays.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (std::memchr(line.data(), '\r', line.size())) {
            scratch.clear();
            for (char c : line) {
                if (c != '\r') scratch.push_back(c);
            }
            line = scratch;
        }
        return true;
    }

    [[noreturn]] void failParse(std::string_view line) {
        std::string text(line.substr(0, kQuotedLineBytes)); // never a copy of a huge line

        const std::size_t n = lines;
        finish();
        throw ParseError(n, std::move(text));
    }

    // An estimate of the rows left, from the line length in the current block.
    std::size_t estimateRemainingRows() {
        if (done || fileSize == 0) return 0;
        if (pos == len && !fill()) return 0;
        std::size_t lfs = 0;
        const char* p = block.get() + pos;
        const char* const end = block.get() + len;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr) {
            ++lfs;
            ++p;
        }
        const std::size_t sample = len - pos;
        const std::size_t remaining = fileSize > bytesRead ? fileSize - bytesRead + sample : sample;
        if (lfs == 0) return 1;
        return static_cast<std::size_t>(static_cast<double>(remaining) * lfs / sample * 1.02) + 1;
    }
};

MicroDvdReader::MicroDvdReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MicroDvdReader::MicroDvdReader(MicroDvdReader&&) noexcept = default;
MicroDvdReader& MicroDvdReader::operator=(MicroDvdReader&&) noexcept = default;
MicroDvdReader::~MicroDvdReader() = default;

MicroDvdReader MicroDvdReader::Open(const std::filesystem::path& path) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    // Only a regular file is read: a FIFO or a terminal would wait for a writer for good, and
    // opening a device may do something. So the name is looked at before it is opened, and the
    // file is opened without waiting and looked at again, in case the name changed meanwhile.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) ThrowIo("Cannot open file", path, errno);
    RefuseIrregular("Cannot open file", path, st);
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowIo("Cannot open file", path, errno);
    impl->fd.reset(fd);
    if (::fstat(fd, &st) != 0) ThrowIo("Cannot open file", path, errno);
    RefuseIrregular("Cannot open file", path, st);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        ThrowIo("Cannot open file", path, errno);
    if (st.st_size > 0) impl->fileSize = static_cast<std::size_t>(st.st_size);
    impl->block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    return MicroDvdReader(std::move(impl));
}

bool MicroDvdReader::next(SubtitleRow& row) {
    std::string_view line;
    if (!impl_->nextLine(line)) return false;
    LineFields fields;
    if (!SplitLine(line, fields)) impl_->failParse(line);
    row.start.assign(fields.start);
    row.end.assign(fields.end);
    row.text.assign(fields.text);
    return true;
}

void MicroDvdReader::readAll(std::vector<SubtitleRow>& rows) {
    const std::size_t estimate = impl_->estimateRemainingRows();
    if (estimate > 0) rows.reserve(rows.size() + estimate);
    std::string_view line;
    LineFields fields;
    while (impl_->nextLine(line)) {
        if (!SplitLine(line, fields)) impl_->failParse(line);
        rows.emplace_back(SubtitleRow{std::string(fields.start), std::string(fields.end),
                                      std::string(fields.text)});
    }
    // A file whose first block misled the estimate leaves spare room (or a doubled vector):
    // give it back once the list is complete.
    if (rows.capacity() > rows.size() + rows.size() / 4 + 1024) rows.shrink_to_fit();
}

std::size_t MicroDvdReader::lineCount() const {
    return impl_->lines;
}

std::vector<SubtitleRow> ReadMicroDvdFile(const std::filesystem::path& path) {
    MicroDvdReader reader = MicroDvdReader::Open(path);
    std::vector<SubtitleRow> rows;
    reader.readAll(rows);
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Writer

namespace {

// The file that a path names, through any symbolic links (also one that points nowhere yet).
std::filesystem::path ResolveLinks(const std::filesystem::path& path) {
    std::filesystem::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
        const std::filesystem::path target = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// What the rows are written to: normally a temporary file beside the target, renamed over it
// only once everything was written and flushed, so that a failed write leaves the old file as it
// was. Every failure throws IoError naming the file the user chose.
class OutputFile {
public:
    // size: the number of bytes that will be written.
    OutputFile(const std::filesystem::path& shownName, const std::filesystem::path& target,
               const struct stat* existing, std::size_t size)
        : shownName_(shownName), target_(target) {
        // A hidden name in the target's folder, so that the rename stays on one file system.
        std::string leaf = ".";
        leaf += target.filename().string();
        leaf += ".XXXXXX";
        name_ = ((target.has_parent_path() ? target.parent_path() : ".") / leaf).string();
        fd_.reset(::mkstemp(name_.data()));
        if (fd_.get() >= 0) return;
        const int error = errno;
        name_.clear();
        if (!existing || (error != EACCES && error != EPERM))
            ThrowIo("Cannot create file", shownName_, error);
        // A folder that takes no new files, holding a file that may be written: the file can only
        // be rewritten in place, so this one case is not atomic and a write that fails part-way
        // leaves what was written so far.
        int fd;
        do {
            fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) fail(errno);
        fd_.reset(fd);
        struct stat st {};
        if (::fstat(fd, &st) != 0) fail(errno);
        RefuseIrregular("Cannot write file", shownName_, st);
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) fail(errno);
        // The old contents are cut only once the room for the new ones is reserved, so that a
        // full disk is found while they are still whole. Where the file system cannot reserve
        // room, the save fails instead.
        if (size > 0) {
            int error;
            do {
                error = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
            } while (error == EINTR);
            if (error != 0) {
                (void)::ftruncate(fd, st.st_size); // a reservation that stopped part-way
                fail(error);
            }
        }
        inPlace_ = true;
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() {
        if (!committed_ && !name_.empty()) {
            fd_.reset();
            ::unlink(name_.c_str());
        }
    }

    void write(const char* data, std::size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(fd_.get(), data, size);
            if (n < 0) {
                if (errno == EINTR) continue;
                fail(errno);
            }
            data += n;
            size -= static_cast<std::size_t>(n);
            written_ += static_cast<std::size_t>(n);
        }
        // Start the disk on what is written so far, so that the final fsync has less to wait
        // for. Only a hint: a failure here shows again at fsync.
        if (written_ - started_ >= kWritebackStep) {
            ::sync_file_range(fd_.get(), static_cast<off_t>(started_),
                              static_cast<off_t>(written_ - started_), SYNC_FILE_RANGE_WRITE);
            started_ = written_;
        }
    }

    // The replaced file keeps its owner and group where this user may give them (root, or a
    // group the user belongs to) and its permission bits; a new file gets the usual ones.
    void commit(mode_t mode, const struct stat* existing) {
        if (!name_.empty()) {
            if (existing) (void)::fchown(fd_.get(), existing->st_uid, existing->st_gid);
            if (::fchmod(fd_.get(), mode) != 0) fail(errno);
        }
        // Rewritten in place: what is left of the old contents after the new ones goes.
        if (inPlace_ && ::ftruncate(fd_.get(), static_cast<off_t>(written_)) != 0) fail(errno);
        if (::fsync(fd_.get()) != 0) fail(errno);
        if (const int error = fd_.close(); error != 0) fail(error);
        if (!name_.empty() && ::rename(name_.c_str(), target_.c_str()) != 0) fail(errno);
        committed_ = true;
    }

private:
    [[noreturn]] void fail(int error) { ThrowIo("Cannot write file", shownName_, error); }

    std::filesystem::path shownName_, target_;
    std::string name_; // the temporary file; empty when the target is written in place
    FileDescriptor fd_;
    bool committed_ = false;
    bool inPlace_ = false;
    std::size_t written_ = 0, started_ = 0;
};

// Collects lines in a large block and writes it out whenever the next line would not fit.
class LineWriter {
public:
    explicit LineWriter(OutputFile& file)
        : file_(file), block_(std::make_unique_for_overwrite<char[]>(kBlockSize)) {}

    void writeRow(const SubtitleRow& row) {
        const std::size_t size = row.start.size() + row.end.size() + row.text.size() + 6;
        if (used_ + size > kBlockSize) flush();
        if (size > kBlockSize) { // a line longer than the block goes out in pieces
            const std::string* parts[] = {&row.start, &row.end, &row.text};
            const char* glue[] = {"{", "}{", "}", "\r\n"};
            for (int i = 0; i < 3; ++i) {
                file_.write(glue[i], std::strlen(glue[i]));
                file_.write(parts[i]->data(), parts[i]->size());
            }
            file_.write(glue[3], 2);
            return;
        }
        char* p = block_.get() + used_;
        *p++ = '{';
        p = put(p, row.start);
        *p++ = '}';
        *p++ = '{';
        p = put(p, row.end);
        *p++ = '}';
        p = put(p, row.text);
        *p++ = '\r';
        *p++ = '\n';
        used_ += size;
    }

    void flush() {
        file_.write(block_.get(), used_);
        used_ = 0;
    }

private:
    static char* put(char* p, const std::string& s) {
        std::memcpy(p, s.data(), s.size());
        return p + s.size();
    }

    OutputFile& file_;
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;
};

} // namespace

void WriteMicroDvd(const std::filesystem::path& path, const std::vector<SubtitleRow>& rows) {
    const std::filesystem::path target = ResolveLinks(path);
    mode_t mode = NewFileMode();
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // Only a regular file is replaced: the rename would put a file in place of a device, a
    // FIFO or a socket.
    if (exists) RefuseIrregular("Cannot write file", path, st);
    if (exists) {
        mode = st.st_mode & 07777;
        // The rename needs only the folder's permission: a file this user may not write must
        // not be replaced all the same.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            ThrowIo("Cannot write file", path, errno);
    }

    std::size_t size = 0;
    for (const SubtitleRow& row : rows)
        size += row.start.size() + row.end.size() + row.text.size() + 6;
    OutputFile file(path, target, exists ? &st : nullptr, size);
    LineWriter writer(file);
    for (const SubtitleRow& row : rows)
        writer.writeRow(row);
    writer.flush();
    file.commit(mode, exists ? &st : nullptr);
}

void WriteMicroDvd(const std::filesystem::path& path, const SubtitleList& list) {
    WriteMicroDvd(path, list.rows());
}

} // namespace lintaro
