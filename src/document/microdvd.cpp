#include "document/microdvd.h"

#include "document/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>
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

// What failed, as a format with the file's name as %1 and the system's reason as %2, and the
// text for a name that is not a regular file.
struct IoTexts {
    const char* failed;
    const char* notRegular;
};
constexpr IoTexts kOpenFailed = {
    QT_TRANSLATE_NOOP("Error", "Cannot open file \"%1\". %2"),
    QT_TRANSLATE_NOOP("Error", "Cannot open file \"%1\". It is not a regular file")};
constexpr IoTexts kReadFailed = {QT_TRANSLATE_NOOP("Error", "Read error on file \"%1\". %2"),
                                 nullptr};
constexpr IoTexts kCreateFailed = {QT_TRANSLATE_NOOP("Error", "Cannot create file \"%1\". %2"),
                                   nullptr};
constexpr IoTexts kWriteFailed = {
    QT_TRANSLATE_NOOP("Error", "Cannot write file \"%1\". %2"),
    QT_TRANSLATE_NOOP("Error", "Cannot write file \"%1\". It is not a regular file")};

[[noreturn]] void ThrowIo(const IoTexts& what, const std::filesystem::path& path, int error) {
    throw IoError(what.failed, {path.string(), Reason(error)});
}

// Throws IoError unless st describes a regular file.
void RefuseIrregular(const IoTexts& what, const std::filesystem::path& path,
                     const struct stat& st) {
    if (S_ISREG(st.st_mode)) return;
    if (S_ISDIR(st.st_mode)) ThrowIo(what, path, EISDIR);
    throw IoError(what.notRegular, {path.string()});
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
//
// The whole file is read into the list's buffer at once, and the rows are indexed where they
// lie. A line already in the form "{start}{end}text" is used as it stands; any other line that
// parses (text before or between the fields, CRs to drop) is rewritten in that form over its own
// bytes, which it never outgrows.

struct MicroDvdReader::Impl {
    std::filesystem::path path;
    FileDescriptor fd;
    std::size_t fileSize = 0; // from fstat; 0 when unknown
    std::size_t lines = 0;
    // For next() and readAll(rows): the file read whole, the rows delivered so far, and the
    // failure that comes after them.
    bool loaded = false;
    SubtitleList list;
    std::size_t delivered = 0;
    std::exception_ptr failure;

    // Reads the file into list's buffer and indexes its rows.
    void readInto(SubtitleList& list);
    void index(SubtitleList& list, std::size_t end);
    // Reads the file into `list` for delivery one row at a time.
    void load() {
        if (loaded) return;
        loaded = true;
        try {
            readInto(list);
        } catch (const Error&) {
            failure = std::current_exception();
        }
    }
    // Rethrows the failure once every row before it was delivered.
    void failIfDone() {
        if (delivered < list.count() || !failure) return;
        const std::exception_ptr e = std::exchange(failure, nullptr);
        try {
            std::rethrow_exception(e);
        } catch (const ParseError& parse) {
            lines = parse.line;
            throw;
        }
    }
};

void MicroDvdReader::Impl::readInto(SubtitleList& out) {
    out.clear();
    HugeBuffer& buffer = out.buffer();
    // Room for the file as fstat saw it and a little more, which also tells a file that grew.
    buffer.reserve(fileSize + 4096);
    int readError = 0;
    for (;;) {
        if (buffer.capacity() == buffer.size()) buffer.grow(kBlockSize);
        const std::size_t room = buffer.capacity() - buffer.size();
        const ssize_t n = ::read(fd.get(), buffer.data() + buffer.size(), room);
        if (n > 0) {
            buffer.resize(buffer.size() + static_cast<std::size_t>(n));
            continue;
        }
        if (n == 0) break;
        if (errno == EINTR) continue;
        readError = errno;
        break;
    }
    fd.reset();
    if (readError == 0) {
        index(out, buffer.size());
        return;
    }
    // The complete lines read before the failure give their rows; then the error.
    const char* data = buffer.data();
    const void* lastLf = buffer.size() ? ::memrchr(data, '\n', buffer.size()) : nullptr;
    const std::size_t complete =
        lastLf ? static_cast<std::size_t>(static_cast<const char*>(lastLf) - data) + 1 : 0;
    index(out, complete);
    ThrowIo(kReadFailed, path, readError);
}

void MicroDvdReader::Impl::index(SubtitleList& out, std::size_t end) {
    HugeBuffer& buffer = out.buffer();
    char* const b = buffer.data();
    // A first guess at the number of rows, from the first lines, so that the index grows rarely.
    if (end > 0) {
        const std::size_t sample = std::min<std::size_t>(end, 64 * 1024);
        const auto lfs = static_cast<std::size_t>(std::count(b, b + sample, '\n'));
        out.reserveRows(lfs == 0 ? 1 : end / sample * lfs + lfs + 16);
    }
    std::size_t pos = 0;
    while (pos < end) {
        if (b[pos] == kCtrlZ) break;
        ++lines;
        const auto* lf = static_cast<const char*>(std::memchr(b + pos, '\n', end - pos));
        std::size_t lineEnd = lf ? static_cast<std::size_t>(lf - b) : end;
        const std::size_t next = lf ? lineEnd + 1 : end;
        // CR LF ends a line; a CR on its own is dropped. Either way no CR stays.
        if (lineEnd > pos && b[lineEnd - 1] == '\r') --lineEnd;
        if (std::memchr(b + pos, '\r', lineEnd - pos)) {
            lineEnd = static_cast<std::size_t>(std::remove(b + pos, b + lineEnd, '\r') - b);
        }
        const std::string_view line(b + pos, lineEnd - pos);
        LineFields f;
        if (!SplitLine(line, f)) // quoted from its start only: never a copy of a huge line
            throw ParseError(lines, std::string(line.substr(0, kQuotedLineBytes)));
        const char* const start = b + pos + 1;
        if (f.start.data() != start || f.end.data() != start + f.start.size() + 2) {
            char* p = b + pos;
            *p++ = '{';
            std::memmove(p, f.start.data(), f.start.size());
            p += f.start.size();
            *p++ = '}';
            *p++ = '{';
            std::memmove(p, f.end.data(), f.end.size());
            p += f.end.size();
            *p++ = '}';
            std::memmove(p, f.text.data(), f.text.size());
        }
        out.indexLine(pos, f.start.size(), f.end.size(), f.text.size());
        pos = next;
    }
    // Bytes after a Ctrl-Z, or after the last complete line, belong to no row.
    buffer.resize(pos);
}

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
    if (::stat(path.c_str(), &st) != 0) ThrowIo(kOpenFailed, path, errno);
    RefuseIrregular(kOpenFailed, path, st);
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowIo(kOpenFailed, path, errno);
    impl->fd.reset(fd);
    if (::fstat(fd, &st) != 0) ThrowIo(kOpenFailed, path, errno);
    RefuseIrregular(kOpenFailed, path, st);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        ThrowIo(kOpenFailed, path, errno);
    if (st.st_size > 0) impl->fileSize = static_cast<std::size_t>(st.st_size);
    return MicroDvdReader(std::move(impl));
}

bool MicroDvdReader::next(SubtitleRow& row) {
    impl_->load();
    impl_->failIfDone();
    if (impl_->delivered >= impl_->list.count()) {
        impl_->list.clear();
        return false;
    }
    const RowView view = impl_->list.at(impl_->delivered++);
    impl_->lines = impl_->delivered;
    row.start.assign(view.start);
    row.end.assign(view.end);
    row.text.assign(view.text);
    return true;
}

void MicroDvdReader::readAll(std::vector<SubtitleRow>& rows) {
    impl_->load();
    rows.reserve(rows.size() + impl_->list.count() - impl_->delivered);
    while (impl_->delivered < impl_->list.count()) {
        rows.push_back(impl_->list.at(impl_->delivered++).toRow());
        impl_->lines = impl_->delivered;
    }
    impl_->failIfDone();
    impl_->list.clear();
}

void MicroDvdReader::readAll(SubtitleList& list) {
    if (impl_->loaded) {
        // Rows were taken one by one before: the rest follow them.
        std::vector<SubtitleRow> rest;
        readAll(rest);
        for (const SubtitleRow& row : rest)
            list.append(row);
        return;
    }
    impl_->loaded = true;
    impl_->readInto(list);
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

SubtitleList ReadMicroDvdList(const std::filesystem::path& path) {
    MicroDvdReader reader = MicroDvdReader::Open(path);
    SubtitleList list;
    reader.readAll(list);
    return list;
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
            ThrowIo(kCreateFailed, shownName_, error);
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
        RefuseIrregular(kWriteFailed, shownName_, st);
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
    [[noreturn]] void fail(int error) { ThrowIo(kWriteFailed, shownName_, error); }

    std::filesystem::path shownName_, target_;
    std::string name_; // the temporary file; empty when the target is written in place
    FileDescriptor fd_;
    bool committed_ = false;
    bool inPlace_ = false;
    std::size_t written_ = 0, started_ = 0;
};

// Collects small pieces in a large block and writes it out when the next piece would not fit; a
// large piece goes out directly from where it lies.
class SpanWriter {
public:
    explicit SpanWriter(OutputFile& file) : file_(file) {}

    void write(const char* data, std::size_t size) {
        if (size >= kDirect) {
            flush();
            file_.write(data, size);
            return;
        }
        if (!block_) block_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
        if (used_ + size > kBlockSize) flush();
        std::memcpy(block_.get() + used_, data, size);
        used_ += size;
    }

    void flush() {
        if (used_ > 0) file_.write(block_.get(), used_);
        used_ = 0;
    }

private:
    static constexpr std::size_t kDirect = kBlockSize / 4;
    OutputFile& file_;
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;
};

} // namespace

void WriteMicroDvd(const std::filesystem::path& path, const std::vector<SubtitleRow>& rows) {
    WriteMicroDvd(path, SubtitleList(rows));
}

void WriteMicroDvd(const std::filesystem::path& path, const SubtitleList& list) {
    const std::filesystem::path target = ResolveLinks(path);
    mode_t mode = NewFileMode();
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    // Only a regular file is replaced: the rename would put a file in place of a device, a
    // FIFO or a socket.
    if (exists) RefuseIrregular(kWriteFailed, path, st);
    if (exists) {
        mode = st.st_mode & 07777;
        // The rename needs only the folder's permission: a file this user may not write must
        // not be replaced all the same.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            ThrowIo(kWriteFailed, path, errno);
    }

    // The list's lines are "{start}{end}text", most of them with their CR LF, one after the
    // other in its buffer: they go out as they lie, in as few pieces as they allow.
    std::size_t size = 0;
    list.forEachSpan([&size](std::string_view bytes, bool addLineEnd) {
        size += bytes.size() + (addLineEnd ? 2 : 0);
    });
    OutputFile file(path, target, exists ? &st : nullptr, size);
    SpanWriter writer(file);
    list.forEachSpan([&writer](std::string_view bytes, bool addLineEnd) {
        writer.write(bytes.data(), bytes.size());
        if (addLineEnd) writer.write("\r\n", 2);
    });
    writer.flush();
    file.commit(mode, exists ? &st : nullptr);
}

} // namespace lintaro
