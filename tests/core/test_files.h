#pragma once
// Helpers for tests that touch files: a scratch folder removed afterwards, whole-file bytes, and
// checks run in a child process, also as an unprivileged user.
#include "document/subtitle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lintaro {

inline void PrintTo(const SubtitleRow& row, std::ostream* os) {
    *os << "{" << testing::PrintToString(row.start) << ", " << testing::PrintToString(row.end)
        << ", " << testing::PrintToString(row.text) << "}";
}

} // namespace lintaro

namespace lintaro::test {

inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(LINTARO_FIXTURES) / "core" / name;
}

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lintaro-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        // Folders a test made read-only are opened again, so that their contents can go.
        std::error_code ec;
        using std::filesystem::perms;
        std::filesystem::permissions(path_, perms::owner_all, ec);
        const auto options = std::filesystem::directory_options::skip_permission_denied;
        for (auto it = std::filesystem::recursive_directory_iterator(path_, options, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Lets every user create files here (the folder is private at first).
    void openToEveryone() const {
        std::filesystem::permissions(path_, std::filesystem::perms::all);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs body in a forked child process and waits for it. The failures of the checks body makes
// there are reported here, with their file and line, as are an exception that escapes body, a
// child that dies, and one that is still running after a minute (it is killed).
inline void RunInChild(const std::function<void()>& body) {
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    std::fflush(nullptr); // nothing buffered is written twice
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0) << "fork failed";
    if (pid == 0) {
        ::close(out[0]);
        // Every failure goes to the parent as "file NUL line NUL message NUL".
        class Forwarder : public testing::EmptyTestEventListener {
        public:
            explicit Forwarder(int fd) : fd_(fd) {}
            void OnTestPartResult(const testing::TestPartResult& result) override {
                if (!result.failed()) return;
                std::string record = result.file_name() ? result.file_name() : "";
                record += '\0';
                record += std::to_string(result.line_number());
                record += '\0';
                record += result.message();
                record += '\0';
                for (std::size_t done = 0; done < record.size();) {
                    const ssize_t n = ::write(fd_, record.data() + done, record.size() - done);
                    if (n <= 0 && errno != EINTR) break;
                    if (n > 0) done += static_cast<std::size_t>(n);
                }
            }

        private:
            int fd_;
        };
        testing::UnitTest::GetInstance()->listeners().Append(new Forwarder(out[1]));
        try {
            body();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception in the child process: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "exception in the child process";
        }
        ::_exit(0);
    }
    ::close(out[1]);

    std::string records;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        records.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (timedOut) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    for (std::size_t pos = 0;;) {
        std::string fields[3];
        bool complete = true;
        for (std::string& field : fields) {
            const std::size_t end = records.find('\0', pos);
            if (end == std::string::npos) {
                complete = false;
                break;
            }
            field = records.substr(pos, end - pos);
            pos = end + 1;
        }
        if (!complete) break;
        ADD_FAILURE_AT(fields[0].c_str(), std::atoi(fields[1].c_str())) << fields[2];
    }
    if (timedOut)
        ADD_FAILURE() << "the child process was still running after a minute";
    else if (WIFSIGNALED(status))
        ADD_FAILURE() << "the child process was ended by signal " << WTERMSIG(status);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "the child process ended with status " << status;
}

// A FIFO that does not keep a reader waiting for good: while this object lives, a reader that
// opened it and waits for a writer is given one after a while, which closes again at once, so
// that the reader sees an empty file. A test that must not open the FIFO then fails instead of
// hanging.
class FifoUnblocker {
public:
    explicit FifoUnblocker(const std::filesystem::path& fifo) {
        thread_ = std::thread([fifo, this] {
            const auto start = std::chrono::steady_clock::now();
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) continue;
                // Opening for writing without waiting succeeds only while a reader has it open.
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
        });
    }
    ~FifoUnblocker() {
        stop_ = true;
        thread_.join();
    }
    FifoUnblocker(const FifoUnblocker&) = delete;
    FifoUnblocker& operator=(const FifoUnblocker&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A file system of its own, in memory and of a fixed size, mounted on a folder for the object's
// life. Mounting needs root; mounted() tells whether it worked and why not.
class SmallFileSystem {
public:
    SmallFileSystem(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
        std::filesystem::create_directories(folder);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            mounted_ = true;
        else
            why_ = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return why_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string why_;
};

// The user that RunUnprivileged runs as: "nobody".
constexpr uid_t kUnprivilegedId = 65534;

// Runs body where the permission bits of files and folders apply: as the unprivileged user in a
// child process when this process is root, otherwise here. Files that body uses must be open to
// that user (see ScratchDir::openToEveryone).
inline void RunUnprivileged(const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    RunInChild([&] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
            ::setuid(kUnprivilegedId) != 0) {
            ADD_FAILURE() << "cannot become user " << kUnprivilegedId << ": "
                          << std::strerror(errno);
            return;
        }
        body();
    });
}

} // namespace lintaro::test
