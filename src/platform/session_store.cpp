/*
 * Keeps a session's records in a log inside a locked folder, and finds, reads and removes the
 * folders that ended programs left. append() writes small records at once and queues the rest; the
 * writer thread in run() works through the queue in order and then syncs. mutex_ guards the queue,
 * the flags and the failure text that both threads share. After a failed write, appends are
 * dropped until a rewrite is queued to replace the whole log. For recovery, the lock that
 * FindLeftSessions() took can pass on to adopt() or RemoveSessionFolder().
 */
#include "platform/session_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lintaro {

namespace {

// Records up to this size go to the file at once, on the caller's thread: a write into the page
// cache, which outlives the process.
constexpr std::size_t kDirectBytes = 256 * 1024;

const char* kLogName = "session.log";
const char* kNewName = "session.new";
const char* kLockName = "lock";

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

std::unique_ptr<QLockFile> TakeLock(const QString& folder) {
    auto lock = std::make_unique<QLockFile>(folder + u'/' + QLatin1String(kLockName));
    // A lock is stale only when its program no longer runs, however old it is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    QFile::setPermissions(folder + u'/' + QLatin1String(kLockName),
                          QFile::ReadOwner | QFile::WriteOwner);
    return lock;
}

// A rename is sure to survive a power cut only when the folder itself is synced too.
void SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString SessionsFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is not to be used: the desktop falls back to ~/.local/state.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/lintaro/sessions");
}

// Climbs to the nearest folder that exists and makes the missing ones on the way back. With only
// ~/.local there, it makes state, then lintaro, then sessions, each with mode 0700.
bool MakePrivateFolder(const QString& path, QString* reason) {
    const QString parent = QFileInfo(path).path();
    if (!QFileInfo(parent).isDir()) {
        // The state folder itself may be missing: a new one is the user's alone (0700).
        if (!MakePrivateFolder(parent, reason)) return false;
    }
    if (::mkdir(Native(path).constData(), 0700) != 0 && errno != EEXIST) {
        *reason = QStringLiteral("%1: %2").arg(path, SystemReason(errno));
        return false;
    }
    return true;
}

// Started in the body, once all members that run() uses are built. It sleeps until there is a job
// or something to sync, so create() and adopt() can still set fd_ and lock_.
SessionStore::SessionStore(QString folder) : folder_(std::move(folder)) {
    thread_ = std::thread([this] { run(); });
}

std::unique_ptr<SessionStore> SessionStore::create(const QString& root) {
    // The process id and four hex digits tell apart sessions begun in the same second: process
    // 4321 with the random value 175 gives a name ending in "-4321-00af".
    const QString name =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss")) +
        QStringLiteral("-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate() & 0xFFFF, 4, 16, QLatin1Char('0'));
    std::unique_ptr<SessionStore> store(new SessionStore(root + u'/' + name));
    QString reason;
    HugeBuffer header;
    AppendSessionHeader(header);
    const QString folder = store->folder_;
    if (MakePrivateFolder(root, &reason) && MakePrivateFolder(folder, &reason)) {
        // Folders made before (by hand, or by an older program) become the user's alone too.
        ::chmod(Native(root).constData(), 0700);
        ::chmod(Native(QFileInfo(root).path()).constData(), 0700);
        store->lock_ = TakeLock(folder);
        const int fd = store->lock_
                           ? ::open(Native(folder + u'/' + QLatin1String(kLogName)).constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600)
                           : -1;
        if (!store->lock_)
            reason = QStringLiteral("%1: %2").arg(
                folder, QCoreApplication::translate("TForm1", "the lock cannot be taken"));
        else if (fd < 0)
            reason = QStringLiteral("%1: %2").arg(folder, SystemReason(errno));
        if (fd >= 0 && writeAll(fd, {header.data(), header.size()}, &reason)) {
            store->fd_ = fd;
            store->fileBytes_ = header.size();
            return store;
        }
        if (fd >= 0) ::close(fd);
    }
    // The folder and lock, if got, stay with the failing store, so the first rewrite goes on from
    // there.
    const std::lock_guard guard(store->mutex_);
    store->failing_ = true;
    store->failure_ = reason;
    store->reported_ = true; // the window shows failure() when it takes the store
    return store;
}

std::unique_ptr<SessionStore> SessionStore::adopt(const QString& folder,
                                                  std::unique_ptr<QLockFile> lock,
                                                  std::uint64_t goodBytes) {
    std::unique_ptr<SessionStore> store(new SessionStore(folder));
    store->lock_ = std::move(lock);
    const QString log = folder + u'/' + QLatin1String(kLogName);
    // Without O_CREAT a missing log is a failure. The cut comes before any append: of a log of
    // 1000 bytes with 900 good ones the last 100 go, and O_APPEND puts the next record at 900.
    const int fd = ::open(Native(log).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0 && ::ftruncate(fd, off_t(goodBytes)) == 0) {
        store->fd_ = fd;
        store->fileBytes_ = goodBytes;
        return store;
    }
    const std::lock_guard guard(store->mutex_);
    store->failure_ = QStringLiteral("%1: %2").arg(log, SystemReason(errno));
    if (fd >= 0) ::close(fd);
    store->failing_ = true;
    store->reported_ = true; // the window shows failure() when it takes the store
    return store;
}

// run() returns only when the queue is empty and nothing is marked for syncing, so this waits for
// the queued work. The file is closed after the join, as the thread uses it until then.
SessionStore::~SessionStore() {
    {
        const std::lock_guard guard(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

bool SessionStore::writeAll(int fd, std::string_view bytes, QString* reason) {
    while (!bytes.empty()) {
        // write() may take fewer bytes than asked: if 4 of 10 go, the next round offers the other
        // 6. After an interruption nothing was written and the same bytes are tried again.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            *reason = SystemReason(errno);
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

void SessionStore::fail(const QString& reason) {
    failing_ = true;
    failure_ = reason;
    // Later failures replace the text but give no second signal; a successful doRewrite() clears
    // reported_ and so arms it again.
    if (reported_) return;
    reported_ = true;
    emit failed(reason);
}

QString SessionStore::failure() const {
    const std::lock_guard guard(mutex_);
    return failure_;
}

void SessionStore::append(HugeBuffer records) {
    std::unique_lock guard(mutex_);
    // While a rewrite waits, the records are queued behind it instead, because its snapshot may
    // not hold them.
    if (failing_ && rewrites_ == 0) return; // the next rewrite writes everything anew
    // Writing here is allowed only with an empty queue and an idle thread, or a small record would
    // land before a large one still waiting. A record of exactly 262144 bytes still goes directly;
    // one byte more is queued.
    if (jobs_.empty() && !busy_ && fd_ >= 0 && records.size() <= kDirectBytes) {
        QString reason;
        if (!writeAll(fd_, {records.data(), records.size()}, &reason)) {
            fail(reason);
            return;
        }
        fileBytes_ += records.size();
        unsynced_ = true;
    } else {
        jobs_.push_back({Job::Append, std::move(records), {}});
    }
    guard.unlock();
    wake_.notify_one();
}

// The function runs later on the writer thread without the mutex, so what it captured must stay
// valid and unchanged until then. An exception derived from std::exception counts as a failed
// write.
void SessionStore::appendLater(std::function<HugeBuffer()> make) {
    {
        const std::lock_guard guard(mutex_);
        if (failing_ && rewrites_ == 0) return;
        jobs_.push_back({Job::Append, {}, std::move(make)});
    }
    wake_.notify_one();
}

// Accepted even while failing, for it is the way out of that state. Counting it in rewrites_ at
// once lets the appends that follow be queued.
void SessionStore::rewrite(std::function<HugeBuffer()> make) {
    {
        const std::lock_guard guard(mutex_);
        ++rewrites_;
        jobs_.push_back({Job::Rewrite, {}, std::move(make)});
    }
    wake_.notify_one();
}

bool SessionStore::rewritePending() const {
    const std::lock_guard guard(mutex_);
    return rewrites_ > 0;
}

// Runs on the writer thread without mutex_, which it takes only for the exchange at the end. Any
// failure before the rename leaves the old log untouched.
bool SessionStore::doRewrite(const HugeBuffer& bytes, QString* reason) {
    const QString root = QFileInfo(folder_).path();
    if (!MakePrivateFolder(root, reason) || !MakePrivateFolder(folder_, reason)) return false;
    if (!lock_) {
        lock_ = TakeLock(folder_);
        if (!lock_) {
            *reason = QStringLiteral("%1: %2").arg(
                folder_, QCoreApplication::translate("TForm1", "the lock cannot be taken"));
            return false;
        }
    }
    const QString fresh = folder_ + u'/' + QLatin1String(kNewName);
    const QString log = folder_ + u'/' + QLatin1String(kLogName);
    int fd = ::open(Native(fresh).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        *reason = QStringLiteral("%1: %2").arg(fresh, SystemReason(errno));
        return false;
    }
    // Synced before the rename, so that after a crash the log's name leads to the old content or
    // to the whole new one, never to half a file.
    if (!writeAll(fd, {bytes.data(), bytes.size()}, reason) || ::fdatasync(fd) != 0) {
        if (reason->isEmpty()) *reason = SystemReason(errno);
        ::close(fd);
        ::unlink(Native(fresh).constData());
        return false;
    }
    ::close(fd);
    if (::rename(Native(fresh).constData(), Native(log).constData()) != 0) {
        *reason = QStringLiteral("%1: %2").arg(log, SystemReason(errno));
        ::unlink(Native(fresh).constData());
        return false;
    }
    SyncFolder(folder_);
    fd = ::open(Native(log).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        *reason = QStringLiteral("%1: %2").arg(log, SystemReason(errno));
        return false;
    }
    const std::lock_guard guard(mutex_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    fileBytes_ = bytes.size();
    failing_ = false;
    reported_ = false;
    failure_.clear();
    return true;
}

void SessionStore::run() {
    std::unique_lock guard(mutex_);
    for (;;) {
        wake_.wait(guard, [this] { return stop_ || !jobs_.empty() || unsynced_; });
        if (!jobs_.empty()) {
            // Set while the job is out of the queue but unfinished, so that append() does not
            // overtake it and flush() keeps waiting.
            busy_ = true;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // A failing store drops the appends still queued, while a rewrite is always tried.
            const bool skip = job.kind == Job::Append && failing_;
            guard.unlock();
            QString reason;
            bool ok = true;
            HugeBuffer bytes;
            if (!skip) {
                try {
                    bytes = job.make ? job.make() : std::move(job.bytes);
                } catch (const std::exception& e) {
                    ok = false;
                    reason = QString::fromUtf8(e.what());
                }
            }
            if (ok && !skip) {
                if (job.kind == Job::Rewrite)
                    ok = doRewrite(bytes, &reason);
                else
                    ok = writeAll(fd_, {bytes.data(), bytes.size()}, &reason);
            }
            guard.lock();
            busy_ = false;
            // Lowered under the same hold of the mutex as fail(), so append() sees either a
            // pending rewrite or its outcome.
            if (job.kind == Job::Rewrite) --rewrites_;
            if (!skip && !ok) fail(reason);
            if (!skip && ok && job.kind == Job::Append) {
                fileBytes_ += bytes.size();
                unsynced_ = true;
            }
            idle_.notify_all();
            continue;
        }
        if (unsynced_) {
            // Cleared before syncing: a write that comes during fdatasync() sets it again and gets
            // a sync of its own.
            unsynced_ = false;
            const int fd = fd_;
            guard.unlock();
            const bool ok = fd < 0 || ::fdatasync(fd) == 0;
            const int error = errno;
            guard.lock();
            if (!ok && fd == fd_) fail(SystemReason(error));
            idle_.notify_all();
            continue;
        }
        // Reached only without jobs and without unsynced bytes, so a stop waits for both.
        if (stop_) return;
    }
}

void SessionStore::flush() {
    std::unique_lock guard(mutex_);
    idle_.wait(guard, [this] { return jobs_.empty() && !busy_ && !unsynced_; });
}

// After the flush the descriptor is given up and failing_ makes later appends do nothing, without
// a signal. Only then are the files deleted and the lock passed on.
void SessionStore::removeFolder() {
    flush();
    {
        const std::lock_guard guard(mutex_);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        failing_ = true;
    }
    RemoveSessionFolder(folder_, std::move(lock_));
}

// The other files go while the lock still keeps programs out; the lock file goes last. rmdir()
// takes only an empty folder, so a subfolder would leave it standing.
void RemoveSessionFolder(const QString& folder, std::unique_ptr<QLockFile> lock) {
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name != QLatin1String(kLockName)) dir.remove(name);
    if (lock) lock->unlock();
    dir.remove(QLatin1String(kLockName));
    QDir().rmdir(folder);
}

// Taking the lock is itself the test whether a session is still in use, and holding it keeps a
// second program from recovering the same one.
std::vector<FoundSession> FindLeftSessions(const QString& root, const QString& own) {
    std::vector<FoundSession> found;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = dir.filePath(name);
        if (!own.isEmpty() && QFileInfo(folder) == QFileInfo(own)) continue;
        std::unique_ptr<QLockFile> lock = TakeLock(folder);
        if (!lock) continue; // its program runs, or the folder is not ours to lock
        const QFileInfo file(folder + u'/' + QLatin1String(kLogName));
        found.push_back({folder, std::move(lock),
                         file.exists() ? file.lastModified() : QFileInfo(folder).lastModified()});
    }
    // Stable, so sessions written at the same moment keep the name order of the listing.
    std::stable_sort(found.begin(), found.end(), [](const FoundSession& a, const FoundSession& b) {
        return a.written > b.written;
    });
    return found;
}

RecoveredSession ReadSessionFolder(const QString& folder) {
    const QString path = folder + u'/' + QLatin1String(kLogName);
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {}; // a program that ended before it wrote anything
        throw SessionError(SystemReason(errno).toStdString());
    }
    // Read into a buffer on huge pages: a session of a million rows is tens of megabytes.
    HugeBuffer bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(std::size_t(info.st_size));
    for (;;) {
        char* to = bytes.grow(1 << 20);
        const ssize_t n = ::read(fd, to, bytes.capacity() - bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw SessionError(SystemReason(error).toStdString());
        }
        if (n == 0) break;
        bytes.resize(bytes.size() + std::size_t(n));
    }
    ::close(fd);
    return ReadSession(std::string_view(bytes.data(), bytes.size()));
}

} // namespace lintaro
