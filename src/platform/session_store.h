#pragma once
// The session folders on disk: where they lie, their locks, and the writer that keeps one
// session's file, syncing it on a thread of its own so that the window never waits for the disk.
#include "document/session.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lintaro {

// $XDG_STATE_HOME/lintaro/sessions, or ~/.local/state/lintaro/sessions without the variable.
QString SessionsFolder();

// Makes the folder and its parents up to the state folder the user's alone (mode 0700); false
// with the system's reason when it cannot.
bool MakePrivateFolder(const QString& path, QString* reason);

// One session's folder, its lock (held for as long as this lives) and its file "session.log".
// Records are appended in order: a small one on the caller's thread at once (so that a killed
// process has it in the file), a large one, or any while others wait, by the writer thread. The
// thread syncs the file (fdatasync) within a second of each write. A failure to write is
// reported once through failed() and the writing stops until rewrite() succeeds.
class SessionStore : public QObject {
    Q_OBJECT
public:
    // A new session folder under `root`, locked. A folder that cannot be made leaves the store
    // failing (see failing()); the first rewrite() tries again.
    static std::unique_ptr<SessionStore> create(const QString& root);
    // Takes over a folder whose lock the caller holds (a restored session): its file goes on
    // after its first `goodBytes` (what a damaged end held is cut off).
    static std::unique_ptr<SessionStore>
    adopt(const QString& folder, std::unique_ptr<QLockFile> lock, std::uint64_t goodBytes);
    ~SessionStore() override;

    const QString& folder() const { return folder_; }
    // Appends records (whole ones, made by the core's Append functions).
    void append(HugeBuffer records);
    // Appends the records that `make` returns, made on the writer thread (a snapshot of a list
    // copied for it).
    void appendLater(std::function<HugeBuffer()> make);
    // Replaces the file with the bytes `make` returns (a header and a snapshot of everything):
    // written to a new file, synced, then put in the old one's place. Clears a failure.
    void rewrite(std::function<HugeBuffer()> make);
    // Bytes in the file now and waiting to be written.
    std::uint64_t fileBytes() const { return fileBytes_.load(); }
    bool failing() const { return failing_.load(); }
    // Why writing last failed (empty when it did not).
    QString failure() const;
    // Whether a rewrite waits or runs.
    bool rewritePending() const;
    // Writes what waits and syncs it (the program ends).
    void flush();
    // Deletes the folder with everything in it (the session holds nothing unsaved).
    void removeFolder();

signals:
    // The reason writing failed, once per failure (delivered on the store's own thread).
    void failed(const QString& reason);

private:
    struct Job {
        enum Kind { Append, Rewrite } kind;
        HugeBuffer bytes;
        std::function<HugeBuffer()> make;
    };
    explicit SessionStore(QString folder);
    void run();
    // Writes bytes to fd; false with the reason when it cannot.
    static bool writeAll(int fd, std::string_view bytes, QString* reason);
    void fail(const QString& reason); // with mutex_ held
    bool doRewrite(const HugeBuffer& bytes, QString* reason);

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    int fd_ = -1;
    std::atomic<std::uint64_t> fileBytes_{0};
    std::atomic<bool> failing_{false};
    bool reported_ = false;
    QString failure_;
    int rewrites_ = 0; // rewrites waiting or running

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;     // the thread is working on jobs_.front()
    bool unsynced_ = false; // bytes written since the last fdatasync
    bool stop_ = false;
    std::thread thread_;
};

// A session left by a program that no longer runs, locked by the caller while it decides.
struct FoundSession {
    QString folder;
    std::unique_ptr<QLockFile> lock;
    QDateTime written; // when its file was last written
};

// The sessions under `root` except `own` (none: empty) whose lock can be taken (their program no
// longer runs), each locked, the last written first. Nothing is read yet.
std::vector<FoundSession> FindLeftSessions(const QString& root, const QString& own);

// Reads the session in `folder` (an empty one when it has no file). Throws SessionError, with
// the reason, when the file cannot be read or is no session.
RecoveredSession ReadSessionFolder(const QString& folder);

// Removes a session's folder and everything in it, then lets its lock go.
void RemoveSessionFolder(const QString& folder, std::unique_ptr<QLockFile> lock);

} // namespace lintaro
