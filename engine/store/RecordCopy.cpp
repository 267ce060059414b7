#include "engine/store/RecordCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

#include "engine/core/Debugger.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "pocket38 record copy\n";
// A copy is a record; anything far larger is not one of ours.
constexpr size_t kMaxBytes = size_t{64} << 20;

struct CopyState {
    std::filesystem::path file;
    bool lastKept = false;
};

CopyState& State() {
    static CopyState s;
    return s;
}

// One copy to write: the file, the record's text, its save number and its journal.
struct Job {
    std::filesystem::path file;
    std::string text;
    int64_t save = 0;
    std::string journal;
};

// Writes the copy; false with `error` set when it did not reach the disk.
bool WriteCopy(const Job& job, std::string& error);

#ifndef __EMSCRIPTEN__
// Natively the copy is written by a thread of its own: its syncs would otherwise hold up the
// frame that saves. Only the latest copy matters, so a copy still waiting is replaced by the
// next. Whoever looks at the copy waits for the thread first.
class Writer {
  public:
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    void Queue(Job job) {
        {
            std::lock_guard lock(mutex_);
            next_ = std::move(job);
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !next_ && !busy_; });
    }
    // What a write that failed said (empty: none failed since the last ask). The log is the
    // main thread's, so the thread only keeps it.
    std::string TakeError() {
        std::lock_guard lock(mutex_);
        return std::exchange(error_, {});
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return next_ || stop_; });
            if (!next_) return;  // stopping, nothing left to write
            Job job = std::move(*next_);
            next_.reset();
            busy_ = true;
            lock.unlock();
            std::string error;
            const bool kept = WriteCopy(job, error);
            lock.lock();
            State().lastKept = kept;
            if (!kept) error_ = std::move(error);
            busy_ = false;
            idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> next_;
    std::string error_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    State();  // made first, so it outlives the thread's last write at exit
    static Writer w;
    return w;
}
#endif

void LogError(const std::string& error) {
    if (!error.empty()) Debugger::LogError(error);
}

// Waits for a copy still being written.
void Settle() {
#ifndef __EMSCRIPTEN__
    TheWriter().Wait();
    LogError(TheWriter().TakeError());
#endif
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// "<name> <decimal>\n" at the front of `rest`, which moves past it.
bool TakeNumber(std::string_view& rest, std::string_view name, int64_t& value) {
    if (rest.substr(0, name.size()) != name || rest.size() <= name.size() + 1 ||
        rest[name.size()] != ' ')
        return false;
    rest.remove_prefix(name.size() + 1);
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc() || end == rest.data() + rest.size() || *end != '\n' || value < 0)
        return false;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()) + 1);
    return true;
}

}  // namespace

void RecordCopy::SetFile(const std::filesystem::path& file) {
    Settle();
    State().file = file;
    State().lastKept = false;
}

const std::filesystem::path& RecordCopy::File() {
    Settle();
    return State().file;
}

bool RecordCopy::LastWriteKept() {
    Settle();
    return State().lastKept;
}

namespace {

bool WriteCopy(const Job& job, std::string& error) {
    std::filesystem::path temp = job.file;
    temp += ".new";
    // A copy without a journal has the form the first copies had.
    std::string head = std::string(kMagic) + "save " + std::to_string(job.save) + "\n";
    if (!job.journal.empty())
        head += "journal " + std::to_string(job.journal.size()) + "\n" + job.journal + "\n";
    head += "length " + std::to_string(job.text.size()) + "\n";
    // Never through a link planted in the folder.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAll(fd, head) && WriteAll(fd, job.text) && fsync(fd) == 0;
    const int saved = errno;
    if (fd >= 0 && close(fd) != 0) ok = false;
    if (ok && rename(temp.c_str(), job.file.c_str()) != 0) ok = false;
    if (!ok) {
        error = "record copy: " + job.file.string() +
                " not written: " + std::strerror(errno ? errno : saved);
        unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = open(job.file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)fsync(dir);
        close(dir);
    }
    return true;
}

}  // namespace

bool RecordCopy::Write(std::string_view text, int64_t save, std::string_view journal) {
    auto& s = State();
    if (s.file.empty()) {
        Settle();
        s.lastKept = false;
        return false;
    }
    Job job{s.file, std::string(text), save, std::string(journal)};
#ifndef __EMSCRIPTEN__
    LogError(TheWriter().TakeError());
    TheWriter().Queue(std::move(job));
    return true;
#else
    std::string error;
    s.lastKept = WriteCopy(job, error);
    LogError(error);
    return s.lastKept;
#endif
}

std::optional<RecordCopy::Copy> RecordCopy::Read() {
    Settle();
    const auto& file = State().file;
    if (file.empty()) return std::nullopt;
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT)
            Debugger::LogError("record copy: " + file.string() +
                               " does not open: " + std::strerror(errno));
        return std::nullopt;
    }
    struct stat st {};
    std::string bytes;
    bool ok =
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= kMaxBytes;
    if (ok) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ok = done == bytes.size();
    }
    close(fd);
    std::string_view rest(bytes);
    Copy copy;
    int64_t length = 0;
    ok = ok && rest.substr(0, kMagic.size()) == kMagic;
    if (ok) rest.remove_prefix(kMagic.size());
    ok = ok && TakeNumber(rest, "save", copy.save);
    int64_t journalLength = 0;
    if (ok && rest.starts_with("journal ")) {
        ok = TakeNumber(rest, "journal", journalLength) &&
             static_cast<size_t>(journalLength) < rest.size() &&
             rest[static_cast<size_t>(journalLength)] == '\n';
        if (ok) {
            copy.journal.assign(rest.substr(0, static_cast<size_t>(journalLength)));
            rest.remove_prefix(static_cast<size_t>(journalLength) + 1);
        }
    }
    ok = ok && TakeNumber(rest, "length", length) && static_cast<size_t>(length) == rest.size();
    if (!ok) {
        Debugger::LogError("record copy: " + file.string() + " is damaged; it is not used");
        return std::nullopt;
    }
    copy.text.assign(rest);
    return copy;
}

}  // namespace engine
